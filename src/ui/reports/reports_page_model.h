#pragma once

#include "data/report_summary.h"
#include "l10n/app_localizations.h"
#include "l10n/language_manager.h"
#include "providers/derived/members_by_id.h"
#include "providers/models/cashiers_model.h"
#include "providers/models/stations_model.h"
#include "providers/ranges/report_summary_value.h"
#include "providers/ranges/sessions_of_range.h"
#include "ui/reports/recent_sessions_model.h"
#include "ui/reports/report_rows.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// The reports page: the five figures, the rows of its panels, the chart's buckets and the
// sessions of the range, all as texts ready to show. Worked out again whenever the summary,
// the names it shows or the language change.
class ReportsPageModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The figures of the reports' range and its closed sessions.
    Q_PROPERTY(ReportSummaryValue *summaryValue MEMBER m_summaryValue REQUIRED)
    Q_PROPERTY(SessionsOfRange *sessionsOfRange MEMBER m_sessionsOfRange REQUIRED)
    // The names the rows show, which may change while the page is open.
    Q_PROPERTY(StationsModel *stationList MEMBER m_stationList REQUIRED)
    Q_PROPERTY(CashiersModel *cashierList MEMBER m_cashierList REQUIRED)
    Q_PROPERTY(MembersById *membersById MEMBER m_membersById REQUIRED)
    Q_PROPERTY(LanguageManager *language MEMBER m_language REQUIRED)

    Q_PROPERTY(bool empty READ empty NOTIFY summaryChanged)
    Q_PROPERTY(QString revenueText READ revenueText NOTIFY summaryChanged)
    Q_PROPERTY(QString sessionsText READ sessionsText NOTIFY summaryChanged)
    Q_PROPERTY(QString averageDurationText READ averageDurationText NOTIFY summaryChanged)
    Q_PROPERTY(QString ordersText READ ordersText NOTIFY summaryChanged)
    Q_PROPERTY(QString packagesText READ packagesText NOTIFY summaryChanged)
    // Cash and card received in the range; revenueText is the sales.
    Q_PROPERTY(QString moneyTakenText READ moneyTakenText NOTIFY summaryChanged)
    Q_PROPERTY(QList<qreal> bucketValues READ bucketValues NOTIFY summaryChanged)
    Q_PROPERTY(QStringList bucketLabels READ bucketLabels NOTIFY summaryChanged)
    Q_PROPERTY(ReportRowsModel *methods READ methods CONSTANT)
    Q_PROPERTY(ReportRowsModel *moneyTaken READ moneyTaken CONSTANT)
    Q_PROPERTY(ReportRowsModel *kinds READ kinds CONSTANT)
    Q_PROPERTY(ReportRowsModel *products READ products CONSTANT)
    Q_PROPERTY(ReportRowsModel *cashiers READ cashiers CONSTANT)
    Q_PROPERTY(RecentSessionsModel *sessions READ sessions CONSTANT)
public:
    // From this width the panels sit in pairs; narrower they are stacked.
    static constexpr qreal wideWidth = 900;

    explicit ReportsPageModel(QObject *parent = nullptr) : QObject(parent) {}

    void classBegin() override {}
    void componentComplete() override { start(); }
    // Follows the inputs, once they are set (by QML, or by a test).
    void start();

    Q_INVOKABLE static bool wide(qreal width) { return width >= wideWidth; }

    const ReportSummary &summary() const { return m_summary; }
    // Shows `summary` instead of the range's own (until the range delivers anew).
    void setSummary(const ReportSummary &summary);

    // Nothing closed and no money moved.
    bool empty() const { return m_summary.sessionCount == 0 && m_summary.taken.all.count == 0; }
    QString revenueText() const;
    QString sessionsText() const;
    QString averageDurationText() const;
    QString ordersText() const;
    QString packagesText() const;
    QString moneyTakenText() const;
    QList<qreal> bucketValues() const;
    QStringList bucketLabels() const;
    ReportRowsModel *methods() { return &m_methods; }
    ReportRowsModel *moneyTaken() { return &m_moneyTaken; }
    ReportRowsModel *kinds() { return &m_kinds; }
    ReportRowsModel *products() { return &m_products; }
    ReportRowsModel *cashiers() { return &m_cashiers; }
    RecentSessionsModel *sessions() { return &m_sessions; }

signals:
    void summaryChanged();

private:
    void followLanguage();
    void rebuildRows();
    void refreshNames();

    ReportSummaryValue *m_summaryValue = nullptr;
    SessionsOfRange *m_sessionsOfRange = nullptr;
    StationsModel *m_stationList = nullptr;
    CashiersModel *m_cashierList = nullptr;
    MembersById *m_membersById = nullptr;
    LanguageManager *m_language = nullptr;
    ReportSummary m_summary;
    std::optional<AppLocalizations> m_l10n;
    ReportRowsModel m_methods;
    ReportRowsModel m_moneyTaken;
    ReportRowsModel m_kinds;
    ReportRowsModel m_products;
    ReportRowsModel m_cashiers;
    RecentSessionsModel m_sessions;
    bool m_started = false;
};
