#include "ui/receipts/document_preview_model.h"

#include "l10n/app_localizations.h"
#include "ui/common/failure_text.h"
#include "ui/receipts/receipt_document.h"
#include "ui/receipts/receipt_printer.h"
#include "ui/receipts/shift_report_document.h"
#include "util/csv_export.h"
#include "util/error_report.h"
#include "util/formatting.h"
#include "util/when_done.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <stdexcept>
#include <utility>

namespace {
const QString kComponent = QStringLiteral("receipts");
const QString kDownloadDoneIcon = QStringLiteral("\uf091");  // download_done
const QString kPrintIcon = QStringLiteral("\ue8ad");         // print

PrinterChoice chooseInDialog(QPrinter &printer, const QString &title) {
    // With no queue the dialog offers nothing but Qt's "print to file" into the home folder.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) return PrinterChoice::noPrinter;
    QPrintDialog dialog(&printer);
    dialog.setWindowTitle(title);
    // A file is what Save PDF is for, into a folder the user picks; here a printer prints.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    return dialog.exec() == QDialog::Accepted ? PrinterChoice::chosen : PrinterChoice::cancelled;
}

// The printer a toast names: the queue, or the file a printer writes to.
QString printerShownName(const QPrinter &printer) {
    if (!printer.printerName().isEmpty()) return printer.printerName();
    return QFileInfo(printer.outputFileName()).fileName();
}

}  // namespace

DocumentPreviewModel::DocumentPreviewModel(QObject *parent)
    : QObject(parent), m_exportFolder(exportsFolder()), m_choosePrinter(chooseInDialog) {}

DocumentPreviewModel::~DocumentPreviewModel() = default;

QString DocumentPreviewModel::html() const {
    return m_document ? m_document->html(PaperLayout::sheet) : QString();
}

void DocumentPreviewModel::showReceipt(const QString &sessionId) {
    if (!m_repository) return;
    whenDone(this, m_repository->receiptFor(sessionId), [this](QFuture<Receipt> done) {
        if (!succeeded(kComponent, done)) {
            emit readFailed();
            return;
        }
        show(
            [receipt = done.result(), this](const AppLocalizations &l10n) {
                return std::make_unique<ReceiptDocument>(receipt, venueName(), l10n);
            },
            "receiptTitle", true);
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
                     "shiftReportTitle", false);
             });
}

QString DocumentPreviewModel::venueName() const {
    const QString &name = m_venueName->value();
    return name.isEmpty() ? QStringLiteral("Parlorbox") : name;
}

void DocumentPreviewModel::show(Maker make, const char *titleKey, bool receipt) {
    m_make = std::move(make);
    m_titleKey = titleKey;
    m_receipt = receipt;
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
    // A failure on show is told in the new language too.
    if (m_printFailure || m_saveFailure) emit failureChanged();
}

QString DocumentPreviewModel::failure() const {
    if (m_saveFailure) return failureText(m_saveFailure);
    if (!m_printFailure || !m_language) return QString();
    const AppLocalizations l10n = lookupAppLocalizations(m_language->language());
    const QString printer = isolated(m_printFailure->printer());
    switch (m_printFailure->reason()) {
        case PrintFailure::Reason::noPrinter:
            return l10n.text("printNoPrinter");
        case PrintFailure::Reason::gone:
            return l10n.text("printPrinterGone", {printer});
        case PrintFailure::Reason::stopped:
            return l10n.text("printPrinterStopped", {printer});
        case PrintFailure::Reason::notStarted:
            break;
    }
    return l10n.text("printNotStarted");
}

void DocumentPreviewModel::setFailure(std::optional<PrintFailure> print, std::exception_ptr save) {
    const bool had = m_printFailure || m_saveFailure;
    m_printFailure = std::move(print);
    m_saveFailure = std::move(save);
    if (had || m_printFailure || m_saveFailure) emit failureChanged();
}

void DocumentPreviewModel::print() {
    if (!m_document) return;
    // One printer for the preview's prints: the dialog opens on the queue and paper of the
    // last one, or of the receipt printer for a receipt's first.
    if (!m_printer || m_onReceiptPrinter) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        const QString queue = m_receiptPrinter->text();
        if (m_receipt && !queue.isEmpty() && !QPrinterInfo::printerInfo(queue).isNull()) {
            m_printer->setPrinterName(queue);
            m_printer->setPageSize(receiptPage(receiptPaperNamed(m_receiptPaper->value())));
        }
    }
    m_onReceiptPrinter = false;
    m_printer->setDocName(m_title);
    switch (m_choosePrinter(*m_printer, m_title)) {
        case PrinterChoice::cancelled:
            return;
        case PrinterChoice::noPrinter: {
            const PrintFailure failure(PrintFailure::Reason::noPrinter, QString());
            reportError(kComponent, std::make_exception_ptr(failure));
            setFailure(failure, nullptr);
            return;
        }
        case PrinterChoice::chosen:
            printOnChosen();
            return;
    }
}

void DocumentPreviewModel::printOnReceiptPrinter() {
    if (!m_document) return;
    m_onReceiptPrinter = true;
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setDocName(m_title);
    try {
        setUpReceiptPrinter(*m_printer, m_receiptPrinter->value(),
                            receiptPaperNamed(m_receiptPaper->value()));
    } catch (const PrintFailure &failure) {
        reportError(kComponent, std::current_exception());
        setFailure(failure, nullptr);
        return;
    }
    printOnChosen();
}

void DocumentPreviewModel::retry() {
    if (!m_printFailure) return;
    // The queue may have come back, or another been chosen meanwhile: it is set up again.
    if (m_onReceiptPrinter) {
        printOnReceiptPrinter();
        return;
    }
    if (m_printFailure->reason() == PrintFailure::Reason::noPrinter || !m_printer) {
        print();
        return;
    }
    printOnChosen();
}

void DocumentPreviewModel::printOnChosen() {
    if (!m_document || !m_printer) return;
    try {
        printDocument(*m_document, *m_printer);
    } catch (const PrintFailure &failure) {
        reportError(kComponent, std::current_exception());
        setFailure(failure, nullptr);
        return;
    }
    setFailure(std::nullopt, nullptr);
    const QString printer = printerShownName(*m_printer);
    const AppLocalizations l10n = lookupAppLocalizations(m_language->language());
    emit toastRequested(l10n.text("printSent", {isolated(printer)}), kPrintIcon);
    emit printed(printer);
}

QUrl DocumentPreviewModel::pdfSuggestion() {
    if (!m_document) return {};
    return proposedExport(m_exportFolder, pdfFileName(m_document->filePrefix(), m_clock->now()));
}

void DocumentPreviewModel::savePdf(const QUrl &file) {
    if (!m_document) return;
    const QString path = file.toLocalFile();
    try {
        if (path.isEmpty())
            throw std::runtime_error("cannot save to " + file.toString().toStdString());
        savePdfAs(*m_document, path,
                  m_receipt ? receiptPage(receiptPaperNamed(m_receiptPaper->value()))
                            : QPageSize(QPageSize::A4));
    } catch (...) {
        reportError(kComponent, std::current_exception());
        setFailure(std::nullopt, std::current_exception());
        return;
    }
    setFailure(std::nullopt, nullptr);
    const AppLocalizations l10n = lookupAppLocalizations(m_language->language());
    emit toastRequested(l10n.text("exportSaved", {path}), kDownloadDoneIcon);
    emit saved(path);
}
