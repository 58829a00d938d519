#pragma once

#include "data/app_repository.h"
#include "l10n/app_localizations.h"
#include "l10n/language_manager.h"
#include "providers/ranges/transactions_of_range.h"
#include "providers/settings.h"
#include "providers/venue_clock.h"
#include "ui/transactions/transaction_rows.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

// The transactions page: the search, the rows of the range it keeps, their count and total,
// and their export. The search lives as long as the page, which the home shell keeps while it
// lives, so it survives switching pages and starts empty after an unlock.
class TransactionsPageModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The money movements of the page's range that the search keeps.
    Q_PROPERTY(TransactionsOfRange *transactions MEMBER m_transactions REQUIRED)
    // Reads every match for an export.
    Q_PROPERTY(AppRepository *repository MEMBER m_repository REQUIRED)
    // The rows' texts follow both.
    Q_PROPERTY(LanguageManager *language MEMBER m_language REQUIRED)
    Q_PROPERTY(CurrencySetting *currency MEMBER m_currency REQUIRED)
    // Dates the export's name.
    Q_PROPERTY(VenueClock *clock MEMBER m_clock REQUIRED)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(TransactionRowsModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY statusChanged)
    // The error's description when the list could not be read, else empty.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY statusChanged)
    // Read and no row matches.
    Q_PROPERTY(bool empty READ empty NOTIFY statusChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY totalsChanged)
    // The money taken in the range ("Money taken: …"), not the sum of the entries: a checkout's
    // entry holds the part a wallet paid too.
    Q_PROPERTY(QString totalText READ totalText NOTIFY totalsChanged)
    // "Cash … · Card …", and what older records did not say, when there is any.
    Q_PROPERTY(QString takenByMethodText READ takenByMethodText NOTIFY totalsChanged)
    Q_PROPERTY(bool exporting READ exporting NOTIFY exportingChanged)
public:
    explicit TransactionsPageModel(QObject *parent = nullptr);
    ~TransactionsPageModel() override;

    void classBegin() override {}
    void componentComplete() override { start(); }
    // Follows the range's list, once the inputs are set (by QML, or by a test).
    void start();

    const QString &query() const { return m_query; }
    void setQuery(const QString &query);

    TransactionRowsModel *rows() { return &m_rows; }
    bool loading() const;
    QString errorMessage() const;
    bool empty() const;
    QString countText() const;
    QString totalText() const;
    QString takenByMethodText() const;
    bool exporting() const { return m_exporting; }

    // Begins an export: the file the save dialog proposes (its name for now in the exports
    // folder, made here when missing), or, when the list shows nothing, no file and a toast
    // that says so.
    Q_INVOKABLE QUrl startExport();
    // Writes every transaction the search keeps in the range (not only the rows loaded so
    // far) to `file`, a local file URL (none: under its own name in the exports folder), and
    // opens it; tells the outcome through toastRequested. A failure to write goes to the
    // error report, with no toast.
    Q_INVOKABLE void exportCsv(const QUrl &file = QUrl());
    // Where exports are proposed and named; the exports folder unless a test chose another.
    void setExportFolder(const QString &folder) { m_exportFolder = folder; }

signals:
    void queryChanged();
    void statusChanged();
    void totalsChanged();
    void exportingChanged();
    void toastRequested(const QString &message, const QString &icon);
    // An export wrote its file (the path), for those that wait for it.
    void exported(const QString &path);

private:
    void applySearch();
    void followModel();
    void setExporting(bool exporting);
    void writeCsv(const QString &csv);

    TransactionsOfRange *m_transactions = nullptr;
    AppRepository *m_repository = nullptr;
    LanguageManager *m_language = nullptr;
    CurrencySetting *m_currency = nullptr;
    VenueClock *m_clock = nullptr;
    QString m_query;
    TransactionRowsModel m_rows;
    std::optional<AppLocalizations> m_l10n;
    QString m_exportFolder;
    QString m_exportPath;  // the file of the export under way; empty: named in the folder
    bool m_started = false;
    bool m_exporting = false;
};
