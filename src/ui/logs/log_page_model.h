#pragma once

#include "l10n/app_localizations.h"
#include "l10n/language_manager.h"
#include "providers/models/cashiers_model.h"
#include "providers/ranges/logs_of_range.h"
#include "providers/ranges/range_holder.h"
#include "providers/settings.h"
#include "providers/venue_clock.h"
#include "ui/logs/log_rows.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <optional>

// The activity-log page: the entries of the log's range, narrowed by group and search, and
// their export. It follows the range's list as the range changes; group and search live as
// long as the page (a new shell starts them anew).
class LogPageModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The entries of the log's range, and the range, which a new page sets to today.
    Q_PROPERTY(LogsOfRange *logs MEMBER m_logs REQUIRED)
    Q_PROPERTY(RangeHolder *range MEMBER m_range REQUIRED)
    // The rows' texts follow both.
    Q_PROPERTY(LanguageManager *language MEMBER m_language REQUIRED)
    Q_PROPERTY(CurrencySetting *currency MEMBER m_currency REQUIRED)
    // Dates the export's name.
    Q_PROPERTY(VenueClock *clock MEMBER m_clock REQUIRED)
    // The names of the cashiers the entries name.
    Q_PROPERTY(CashiersModel *cashiers MEMBER m_cashiers REQUIRED)

    // One of the values of `groups` ("all", "sessions", …).
    Q_PROPERTY(QString group READ group WRITE setGroup NOTIFY groupChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    // [{ value, label }] in the order offered, for the group drop-down.
    Q_PROPERTY(QVariantList groups READ groups NOTIFY textsChanged)
    Q_PROPERTY(LogRowsModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY statusChanged)
    // The list's failure, empty when there is none.
    Q_PROPERTY(QString errorText READ errorText NOTIFY statusChanged)
public:
    explicit LogPageModel(QObject *parent = nullptr) : QObject(parent) {}

    void classBegin() override {}
    // A new page starts the log on today, once it has been built, if it is still there.
    void componentComplete() override;
    // Follows the range's list, once the inputs are set, and leaves the range as it is (a
    // test starts the page so).
    void start();

    QString group() const;
    void setGroup(const QString &group);
    const QString &query() const { return m_query; }
    void setQuery(const QString &query);
    QVariantList groups() const;
    LogRowsModel *rows() { return &m_rows; }
    bool loading() const;
    QString errorText() const;

    // Where exports are proposed and named; the application's export folder unless set.
    void setExportFolder(const QString &folder) { m_exportFolder = folder; }

    // Begins an export: the file the save dialog proposes (its name for now in the export
    // folder, made here when missing), or, with no entry shown, no file and a notice that
    // says so.
    Q_INVOKABLE QUrl startExport();
    // Writes the entries shown as a CSV file to `file`, a local file URL (none: under its own
    // name in the export folder), and opens it; tells the outcome through `notice`. Returns
    // the file's path, empty when nothing was written. A failure to write goes to the
    // application's error output, with no notice.
    Q_INVOKABLE QString exportCsv(const QUrl &file = QUrl());

signals:
    void groupChanged();
    void queryChanged();
    void textsChanged();
    void statusChanged();
    // A message for a toast, with a symbol or none.
    void notice(const QString &message, const QString &icon);

private:
    void followList();
    void refilter();
    void nameCashiers();

    LogsOfRange *m_logs = nullptr;
    RangeHolder *m_range = nullptr;
    LanguageManager *m_language = nullptr;
    CurrencySetting *m_currency = nullptr;
    VenueClock *m_clock = nullptr;
    CashiersModel *m_cashiers = nullptr;
    LogGroup m_group = LogGroup::all;
    QString m_query;
    LogRowsModel m_rows;
    std::optional<AppLocalizations> m_l10n;
    QPointer<ActivityLogsModel> m_list;
    QList<QMetaObject::Connection> m_following;
    QString m_exportFolder;
    bool m_started = false;
};
