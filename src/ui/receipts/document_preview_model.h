#pragma once

#include "data/app_repository.h"
#include "l10n/language_manager.h"
#include "providers/settings.h"
#include "providers/venue_clock.h"
#include "ui/receipts/document_output.h"
#include "ui/receipts/printable_document.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class AppLocalizations;
class QPrinter;

// How a print found its printer.
enum class PrinterChoice {
    chosen,     // the printer is set up for the print
    cancelled,  // nothing to print, nothing to tell
    noPrinter   // no queue to choose from
};
// Sets up `printer` for a print of the document titled `title`.
using PrinterChooser = std::function<PrinterChoice(QPrinter &printer, const QString &title)>;

// The preview of one printed document (a session's receipt or a shift's report): reads it
// from the repository, shows its rich text, prints it through the desktop's print dialog (or
// a receipt on the remembered receipt printer without one) and saves it as PDF where the save
// dialog says, a receipt on the remembered receipt paper. A print that does not go out, or a
// save that fails, is told in `failure` until the next try. The texts follow the language on
// screen.
class DocumentPreviewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppRepository *repository MEMBER m_repository REQUIRED)
    // The venue's name heads the document.
    Q_PROPERTY(VenueNameSetting *venueName MEMBER m_venueName REQUIRED)
    // The document is made again in another language or with another currency symbol.
    Q_PROPERTY(LanguageManager *language MEMBER m_language REQUIRED)
    Q_PROPERTY(CurrencySetting *currency MEMBER m_currency REQUIRED)
    // Dates the saved file's name.
    Q_PROPERTY(VenueClock *clock MEMBER m_clock REQUIRED)
    // The receipt printer of the settings (its queue, none when none is chosen) and its paper:
    // the print dialog opens on them for a receipt, and a receipt's PDF has that paper.
    Q_PROPERTY(OptionalTextSetting *receiptPrinter MEMBER m_receiptPrinter REQUIRED)
    Q_PROPERTY(TextSetting *receiptPaper MEMBER m_receiptPaper REQUIRED)
    Q_PROPERTY(QString title READ title NOTIFY documentChanged)
    // The document's rich text as a sheet shows it; empty until it has been read.
    Q_PROPERTY(QString html READ html NOTIFY documentChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY documentChanged)
    // Why the last print or save did not go out, in the language on screen; empty when it did.
    Q_PROPERTY(QString failure READ failure NOTIFY failureChanged)
    // The failure is a print's, which retry() tries again.
    Q_PROPERTY(bool canRetry READ canRetry NOTIFY failureChanged)
public:
    explicit DocumentPreviewModel(QObject *parent = nullptr);
    ~DocumentPreviewModel() override;

    const QString &title() const { return m_title; }
    QString html() const;
    bool ready() const { return m_document != nullptr; }
    const PrintableDocument *document() const { return m_document.get(); }
    OptionalTextSetting *receiptPrinterSetting() const { return m_receiptPrinter; }

    // Reads and shows the receipt of a closed session.
    Q_INVOKABLE void showReceipt(const QString &sessionId);
    // Reads and shows a shift's report with the counted cash (a number), or with the count
    // stored with the shift when `countedCash` is undefined or null.
    Q_INVOKABLE void showShiftReport(const QString &shiftId, const QVariant &countedCash);

    QString failure() const;
    bool canRetry() const { return m_printFailure.has_value(); }

    // Asks for a printer in the desktop's print dialog and prints there; a toast names the
    // printer the job went to. No printer to choose, a queue gone or stopped, or a printer
    // that does not start is a failure, told with a retry.
    Q_INVOKABLE void print();
    // Prints a receipt on the remembered receipt printer, on its paper, without a dialog; a
    // toast names the printer. No printer remembered, or a print that does not go out, is a
    // failure, told with a retry.
    Q_INVOKABLE void printOnReceiptPrinter();
    // The failed print again: on the printer chosen for it (the remembered receipt printer as
    // the settings now name it), or through the dialog when there was none to choose.
    Q_INVOKABLE void retry();
    // The file the save dialog proposes: the document's file name for now, in the visible
    // exports folder (made here when missing).
    Q_INVOKABLE QUrl pdfSuggestion();
    // Writes the PDF to `file` (a local file URL) and opens it; tells the outcome through
    // toastRequested, or a failure to write in `failure`.
    Q_INVOKABLE void savePdf(const QUrl &file);
    // The folder pdfSuggestion() proposes; the exports folder unless a test chose another.
    void setExportFolder(const QString &folder) { m_exportFolder = folder; }
    // How print() finds its printer: the desktop's print dialog unless a test chose another.
    void setPrinterChooser(PrinterChooser chooser) { m_choosePrinter = std::move(chooser); }

signals:
    void documentChanged();
    void failureChanged();
    void toastRequested(const QString &message, const QString &icon);
    // savePdf() wrote its file (the path), for those that wait for it.
    void saved(const QString &path);
    // print() or retry() sent the job (the printer's name), for those that wait for it.
    void printed(const QString &printer);
    // The receipt asked for could not be read: there is nothing to show or print.
    void readFailed();

private:
    using Maker = std::function<std::unique_ptr<PrintableDocument>(const AppLocalizations &)>;
    void show(Maker make, const char *titleKey, bool receipt);
    void rebuild();
    void followLanguage();
    QString venueName() const;
    void printOnChosen();
    void setFailure(std::optional<PrintFailure> print, std::exception_ptr save);

    AppRepository *m_repository = nullptr;
    VenueNameSetting *m_venueName = nullptr;
    LanguageManager *m_language = nullptr;
    CurrencySetting *m_currency = nullptr;
    VenueClock *m_clock = nullptr;
    OptionalTextSetting *m_receiptPrinter = nullptr;
    TextSetting *m_receiptPaper = nullptr;
    Maker m_make;
    const char *m_titleKey = nullptr;
    std::unique_ptr<PrintableDocument> m_document;
    QString m_title;
    QString m_exportFolder;
    bool m_following = false;
    // The document is a receipt: it takes the receipt paper and may go to the receipt printer.
    bool m_receipt = false;
    // The last print went to the receipt printer, without a dialog.
    bool m_onReceiptPrinter = false;
    PrinterChooser m_choosePrinter;
    // The printer of the last print, kept with what was chosen for it, for the retry.
    std::unique_ptr<QPrinter> m_printer;
    std::optional<PrintFailure> m_printFailure;
    std::exception_ptr m_saveFailure;
};
