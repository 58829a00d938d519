#pragma once

#include "l10n/language_manager.h"
#include "providers/settings.h"
#include "ui/receipts/receipt_printer.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The receipts group: the receipt printer (one of this computer's print queues, or none, and
// then the print dialog asks), the paper it holds, and whether each checkout prints its
// receipt there. Every choice takes effect at once through its setting. A printer chosen
// before that is no longer there stays chosen, and is said to be missing.
class ReceiptSettingsModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(OptionalTextSetting *printerSetting MEMBER m_printer REQUIRED)
    Q_PROPERTY(TextSetting *paperSetting MEMBER m_paper REQUIRED)
    Q_PROPERTY(BoolSetting *autoPrintSetting MEMBER m_autoPrint REQUIRED)
    Q_PROPERTY(LanguageManager *language MEMBER m_language REQUIRED)

    // [{ value: queue ("" for none), label }]: none first, then the queues, then a chosen
    // printer that is missing.
    Q_PROPERTY(QVariantList printerItems READ printerItems NOTIFY printerItemsChanged)
    // The chosen queue, "" for none.
    Q_PROPERTY(QString printer READ printer NOTIFY changed)
    Q_PROPERTY(bool printerMissing READ printerMissing NOTIFY changed)
    // Why the printer cannot be used as it is (missing, or no queue at all); empty when it can.
    Q_PROPERTY(QString printerNote READ printerNote NOTIFY changed)
    // [{ value, labelKey }]: 58 mm, 80 mm, A4.
    Q_PROPERTY(QVariantList paperItems READ paperItems CONSTANT)
    Q_PROPERTY(QString paper READ paper NOTIFY changed)
    Q_PROPERTY(bool autoPrint READ autoPrint NOTIFY changed)
    // Printing after checkout needs a printer to print on.
    Q_PROPERTY(bool canAutoPrint READ canAutoPrint NOTIFY changed)
public:
    explicit ReceiptSettingsModel(QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override { start(); }
    // Follows the settings and lists the queues, once the inputs are set (by QML, or a test).
    void start();

    // Where the queues come from: this computer's, unless a test chose others (before start,
    // or followed by refreshPrinters).
    void setQueues(PrintQueues queues) { m_queues = std::move(queues); }

    const QVariantList &printerItems() const { return m_items; }
    QString printer() const;
    bool printerMissing() const;
    QString printerNote() const;
    static QVariantList paperItems();
    QString paper() const;
    bool autoPrint() const;
    bool canAutoPrint() const { return !printer().isEmpty(); }

    // Remembers the queue `queue` ("" for none); a newly chosen queue brings the paper of its
    // default size when that is a roll of 58 or 80 mm, else A4.
    Q_INVOKABLE void choosePrinter(const QString &queue);
    // An unknown paper changes nothing.
    Q_INVOKABLE void choosePaper(const QString &paper);
    Q_INVOKABLE void setAutoPrint(bool on);
    // Lists the queues again (one was added or removed since the group opened).
    Q_INVOKABLE void refreshPrinters();

signals:
    void changed();
    // Only when the entries differ: a list made anew under an open menu would keep it open.
    void printerItemsChanged();

private:
    void updateItems();

    OptionalTextSetting *m_printer = nullptr;
    TextSetting *m_paper = nullptr;
    BoolSetting *m_autoPrint = nullptr;
    LanguageManager *m_language = nullptr;
    PrintQueues m_queues;
    QStringList m_names;
    QVariantList m_items;
    bool m_started = false;
};
