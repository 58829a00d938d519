#pragma once

#include "data/app_repository.h"
#include "l10n/language_manager.h"
#include "providers/settings.h"
#include "providers/venue_clock.h"
#include "ui/receipts/printable_document.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class AppLocalizations;

// The preview of one printed document (a session's receipt or a shift's report): reads it
// from the repository, shows its rich text, prints it through the desktop's print dialog and
// saves it as PDF into the exports folder. The texts follow the language on screen.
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
    Q_PROPERTY(QString title READ title NOTIFY documentChanged)
    // The document's rich text as a sheet shows it; empty until it has been read.
    Q_PROPERTY(QString html READ html NOTIFY documentChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY documentChanged)
public:
    explicit DocumentPreviewModel(QObject *parent = nullptr);

    const QString &title() const { return m_title; }
    QString html() const;
    bool ready() const { return m_document != nullptr; }
    const PrintableDocument *document() const { return m_document.get(); }

    // Reads and shows the receipt of a closed session.
    Q_INVOKABLE void showReceipt(const QString &sessionId);
    // Reads and shows a shift's report with the counted cash (a number), or with the count
    // stored with the shift when `countedCash` is undefined or null.
    Q_INVOKABLE void showShiftReport(const QString &shiftId, const QVariant &countedCash);

    // Asks for a printer in the desktop's print dialog and prints there.
    Q_INVOKABLE void print();
    // Writes the PDF and opens it; tells the outcome through toastRequested. A failure to
    // write goes to the error report, with no toast.
    Q_INVOKABLE void savePdf();
    // Where savePdf() writes; the exports folder unless a test chose another.
    void setExportFolder(const QString &folder) { m_exportFolder = folder; }

signals:
    void documentChanged();
    void toastRequested(const QString &message, const QString &icon);
    // savePdf() wrote its file (the path), for those that wait for it.
    void saved(const QString &path);

private:
    using Maker = std::function<std::unique_ptr<PrintableDocument>(const AppLocalizations &)>;
    void show(Maker make, const char *titleKey);
    void rebuild();
    void followLanguage();
    QString venueName() const;

    AppRepository *m_repository = nullptr;
    VenueNameSetting *m_venueName = nullptr;
    LanguageManager *m_language = nullptr;
    CurrencySetting *m_currency = nullptr;
    VenueClock *m_clock = nullptr;
    Maker m_make;
    const char *m_titleKey = nullptr;
    std::unique_ptr<PrintableDocument> m_document;
    QString m_title;
    QString m_exportFolder;
    bool m_following = false;
};
