#include "ui/receipts/document_preview_model.h"

#include "l10n/app_localizations.h"
#include "ui/receipts/document_output.h"
#include "ui/receipts/receipt_document.h"
#include "ui/receipts/shift_report_document.h"
#include "util/csv_export.h"
#include "util/error_report.h"
#include "util/when_done.h"

#include <QPrintDialog>
#include <QPrinter>

#include <optional>
#include <utility>

namespace {
const QString kComponent = QStringLiteral("receipts");
const QString kDownloadDoneIcon = QStringLiteral("\uf091");  // download_done
}  // namespace

DocumentPreviewModel::DocumentPreviewModel(QObject *parent)
    : QObject(parent), m_exportFolder(exportsFolder()) {}

QString DocumentPreviewModel::html() const {
    return m_document ? m_document->html(PaperLayout::sheet) : QString();
}

void DocumentPreviewModel::showReceipt(const QString &sessionId) {
    if (!m_repository) return;
    whenDone(this, m_repository->receiptFor(sessionId), [this](QFuture<Receipt> done) {
        if (!succeeded(kComponent, done)) return;
        show(
            [receipt = done.result(), this](const AppLocalizations &l10n) {
                return std::make_unique<ReceiptDocument>(receipt, venueName(), l10n);
            },
            "receiptTitle");
    });
}

void DocumentPreviewModel::showShiftReport(const QString &shiftId, const QVariant &countedCash) {
    if (!m_repository) return;
    std::optional<double> counted;
    if (countedCash.isValid() && !countedCash.isNull()) counted = countedCash.toDouble();
    whenDone(this, m_repository->shiftReportFor(shiftId),
             [this, counted](QFuture<ShiftReport> done) {
                 if (!succeeded(kComponent, done)) return;
                 show(
                     [report = done.result(), counted, this](const AppLocalizations &l10n) {
                         return std::make_unique<ShiftReportDocument>(report, counted, venueName(),
                                                                      l10n);
                     },
                     "printShiftTitle");
             });
}

QString DocumentPreviewModel::venueName() const {
    const QString &name = m_venueName->value();
    return name.isEmpty() ? QStringLiteral("Parlorbox") : name;
}

void DocumentPreviewModel::show(Maker make, const char *titleKey) {
    m_make = std::move(make);
    m_titleKey = titleKey;
    followLanguage();
    rebuild();
}

void DocumentPreviewModel::followLanguage() {
    if (m_following) return;
    m_following = true;
    connect(m_language, &LanguageManager::languageChanged, this, &DocumentPreviewModel::rebuild);
    connect(m_currency, &CurrencySetting::valueChanged, this, &DocumentPreviewModel::rebuild);
}

void DocumentPreviewModel::rebuild() {
    if (!m_make) return;
    const AppLocalizations l10n = lookupAppLocalizations(m_language->language());
    m_document = m_make(l10n);
    m_title = l10n.text(m_titleKey);
    emit documentChanged();
}

void DocumentPreviewModel::print() {
    if (!m_document) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_title);
    QPrintDialog dialog(&printer);
    dialog.setWindowTitle(m_title);
    if (dialog.exec() != QDialog::Accepted) return;
    try {
        paintDocument(*m_document, printer);
    } catch (...) {
        reportError(kComponent, std::current_exception());
    }
}

void DocumentPreviewModel::savePdf() {
    if (!m_document) return;
    QString path;
    try {
        path = ::savePdf(*m_document, m_clock->now(), m_exportFolder);
    } catch (...) {
        reportError(kComponent, std::current_exception());
        return;
    }
    const AppLocalizations l10n = lookupAppLocalizations(m_language->language());
    emit toastRequested(l10n.text("exportSaved", {path}), kDownloadDoneIcon);
    emit saved(path);
}
