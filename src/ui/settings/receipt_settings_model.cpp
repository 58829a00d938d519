#include "ui/settings/receipt_settings_model.h"

#include "l10n/app_localizations.h"
#include "util/formatting.h"

#include <QVariantMap>

namespace {

QVariantMap item(const QString &value, const QString &label) {
    return {{QStringLiteral("value"), value}, {QStringLiteral("label"), label}};
}

}  // namespace

ReceiptSettingsModel::ReceiptSettingsModel(QObject *parent)
    : QObject(parent), m_queues(PrintQueues::system()) {}

void ReceiptSettingsModel::start() {
    if (m_started || !m_printer || !m_paper || !m_autoPrint || !m_language) return;
    m_started = true;
    // The entries first: a missing printer's is added or dropped with the choice.
    connect(m_printer, &OptionalTextSetting::valueChanged, this,
            &ReceiptSettingsModel::updateItems);
    connect(m_printer, &OptionalTextSetting::valueChanged, this, &ReceiptSettingsModel::changed);
    connect(m_language, &LanguageManager::languageChanged, this,
            &ReceiptSettingsModel::updateItems);
    connect(m_language, &LanguageManager::languageChanged, this, &ReceiptSettingsModel::changed);
    connect(m_paper, &TextSetting::valueChanged, this, &ReceiptSettingsModel::changed);
    connect(m_autoPrint, &BoolSetting::valueChanged, this, &ReceiptSettingsModel::changed);
    refreshPrinters();
}

void ReceiptSettingsModel::refreshPrinters() {
    if (!m_started) return;
    m_names = m_queues.names ? m_queues.names() : QStringList();
    updateItems();
    emit changed();
}

void ReceiptSettingsModel::updateItems() {
    const AppLocalizations l10n = lookupAppLocalizations(m_language->language());
    QVariantList items{item(QString(), l10n.text("settingsReceiptPrinterNone"))};
    for (const QString &name : m_names) items.append(item(name, name));
    if (printerMissing())
        items.append(item(printer(), l10n.text("settingsReceiptPrinterGone", {printer()})));
    if (items == m_items) return;
    m_items = std::move(items);
    emit printerItemsChanged();
}

QString ReceiptSettingsModel::printer() const {
    return m_started ? m_printer->text() : QString();
}

bool ReceiptSettingsModel::printerMissing() const {
    return !printer().isEmpty() && !m_names.contains(printer());
}

QString ReceiptSettingsModel::printerNote() const {
    if (!m_started) return {};
    const AppLocalizations l10n = lookupAppLocalizations(m_language->language());
    if (printerMissing()) return l10n.text("settingsReceiptPrinterMissing", {isolated(printer())});
    if (m_names.isEmpty()) return l10n.text("printNoPrinter");
    return {};
}

QVariantList ReceiptSettingsModel::paperItems() {
    const auto segment = [](ReceiptPaper paper, const char *labelKey) {
        return QVariantMap{{QStringLiteral("value"), receiptPaperName(paper)},
                           {QStringLiteral("labelKey"), QString::fromLatin1(labelKey)}};
    };
    return {segment(ReceiptPaper::roll58, "paper58mm"), segment(ReceiptPaper::roll80, "paper80mm"),
            segment(ReceiptPaper::a4, "paperA4")};
}

QString ReceiptSettingsModel::paper() const {
    // A stored name the printing does not know is printed as A4, and shown so.
    return m_started ? receiptPaperName(receiptPaperNamed(m_paper->value())) : QString();
}

bool ReceiptSettingsModel::autoPrint() const {
    return m_started && m_autoPrint->value();
}

void ReceiptSettingsModel::choosePrinter(const QString &queue) {
    if (!m_started || queue == printer()) return;
    if (queue.isEmpty()) {
        m_printer->set(std::nullopt);
        return;
    }
    if (m_queues.paperOf) m_paper->set(receiptPaperName(suggestedPaper(m_queues.paperOf(queue))));
    m_printer->set(queue);
}

void ReceiptSettingsModel::choosePaper(const QString &paper) {
    if (!m_started) return;
    for (ReceiptPaper known : {ReceiptPaper::roll58, ReceiptPaper::roll80, ReceiptPaper::a4}) {
        if (paper == receiptPaperName(known)) {
            m_paper->set(paper);
            return;
        }
    }
}

void ReceiptSettingsModel::setAutoPrint(bool on) {
    if (m_started) m_autoPrint->set(on);
}
