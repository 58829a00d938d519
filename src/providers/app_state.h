#pragma once

#include "cloud/app_version.h"
#include "cloud/update_check.h"
#include "cloud/update_dismissed.h"
#include "cloud/update_service.h"
#include "data/app_database.h"
#include "data/app_repository.h"
#include "floor/clock_watch.h"
#include "floor/session_alerts.h"
#include "l10n/language_manager.h"
#include "providers/access_control.h"
#include "providers/access_secrets.h"
#include "providers/backup_copy_setting.h"
#include "providers/database_startup.h"
#include "providers/derived/active_session_by_station.h"
#include "providers/derived/members_by_id.h"
#include "providers/derived/product_categories.h"
#include "providers/live_families.h"
#include "providers/maintenance_config.h"
#include "providers/models/activity_logs_model.h"
#include "providers/models/campaigns_model.h"
#include "providers/models/cashiers_model.h"
#include "providers/models/members_model.h"
#include "providers/models/order_items_model.h"
#include "providers/models/products_model.h"
#include "providers/models/sessions_model.h"
#include "providers/models/stations_model.h"
#include "providers/models/wallet_transactions_model.h"
#include "providers/ranges/logs_of_range.h"
#include "providers/ranges/range_holder.h"
#include "providers/ranges/report_summary_value.h"
#include "providers/ranges/sessions_of_range.h"
#include "providers/ranges/transactions_of_range.h"
#include "providers/settings.h"
#include "providers/settings_damage.h"
#include "providers/settings_list.h"
#include "providers/settings_store.h"
#include "providers/sign_in_throttle.h"
#include "providers/values/active_shift_value.h"
#include "providers/values/session_value.h"
#include "providers/values/today_revenue.h"
#include "providers/venue_clock.h"
#include "util/restart.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <memory>

// What the container makes of each row of the settings table: a notifier over its key, held
// as a member, with a getter and a QML property of the same name.
#define PARLORBOX_SETTING_PROPERTY(name, Notifier, key, fallback, sensitive) \
    Q_PROPERTY(Notifier *name##Provider READ name##Provider CONSTANT)
#define PARLORBOX_GROUP_PROPERTY(name, Notifier) \
    Q_PROPERTY(Notifier *name##Provider READ name##Provider CONSTANT)
#define PARLORBOX_SETTING_GETTER(name, Notifier, key, fallback, sensitive) \
    Notifier *name##Provider() const {                                     \
        return m_##name.get();                                             \
    }
#define PARLORBOX_GROUP_GETTER(name, Notifier) \
    Notifier *name##Provider() const {         \
        return m_##name.get();                 \
    }
#define PARLORBOX_SETTING_MEMBER(name, Notifier, key, fallback, sensitive) \
    std::unique_ptr<Notifier> m_##name;
#define PARLORBOX_GROUP_MEMBER(name, Notifier) std::unique_ptr<Notifier> m_##name;

// The one state container of a run. It owns the database (opened on first use), the
// repository over it, the settings notifiers, the lock, the floor services and every live
// value but the families'. The settings notifiers are made with it; each of its other values
// is made the first time something asks for it and kept until the container goes, so a
// screen that opens again finds the current value at once. Nothing starts because something
// looked at it: start() opens the database and the floor services follow its readiness.
// They are parented to the container (QML never takes them over) and destroyed before the
// repository and the database, which closes last.
//
// The families (one value per session or member) are shared by their observers instead: a
// value lives while somebody holds its handle, so the pages of a busy day do not leave a
// query behind each that re-runs after every commit (see ValueFamily). A family value has no
// parent. The view-model that holds the handle shows it to QML as a property (never as the
// result of an invokable, which would hand an object without a parent over to QML) and lets
// go of it when the page closes. A handle that outlives the container keeps the closed
// database object alive: the value keeps its last result, or turns to an error for a run that
// was still on its way, and is harmless to drop later.
class AppState : public QObject {
    Q_OBJECT
    Q_PROPERTY(AppRepository *repositoryProvider READ repositoryProvider CONSTANT)
    Q_PROPERTY(DatabaseStartup *databaseStartupProvider READ databaseStartupProvider CONSTANT)
    Q_PROPERTY(VenueClock *clockProvider READ clockProvider CONSTANT)
    // One property per notifier of the settings table (themeModeProvider, currencyProvider, …).
    PARLORBOX_SETTINGS(PARLORBOX_SETTING_PROPERTY, PARLORBOX_SETTINGS_SKIP,
                       PARLORBOX_GROUP_PROPERTY)
    Q_PROPERTY(PinSetting *pinProvider READ pinProvider CONSTANT)
    Q_PROPERTY(LanguageManager *languageProvider READ languageProvider CONSTANT)
    Q_PROPERTY(AppLocked *appLockedProvider READ appLockedProvider CONSTANT)
    Q_PROPERTY(SessionRole *sessionRoleProvider READ sessionRoleProvider CONSTANT)
    Q_PROPERTY(SignInThrottle *signInThrottleProvider READ signInThrottleProvider CONSTANT)
    Q_PROPERTY(AccessRights *isAdminProvider READ isAdminProvider CONSTANT)
    Q_PROPERTY(SettingsDamage *settingsDamageProvider READ settingsDamageProvider CONSTANT)
    Q_PROPERTY(StationsModel *stationsProvider READ stationsProvider CONSTANT)
    Q_PROPERTY(SessionsModel *activeSessionsProvider READ activeSessionsProvider CONSTANT)
    Q_PROPERTY(ActiveSessionByStation *activeSessionByStationProvider READ
                   activeSessionByStationProvider CONSTANT)
    Q_PROPERTY(MembersModel *membersProvider READ membersProvider CONSTANT)
    Q_PROPERTY(MembersById *membersByIdProvider READ membersByIdProvider CONSTANT)
    Q_PROPERTY(ProductsModel *productsProvider READ productsProvider CONSTANT)
    Q_PROPERTY(ProductCategories *categoriesProvider READ categoriesProvider CONSTANT)
    Q_PROPERTY(CampaignsModel *campaignsProvider READ campaignsProvider CONSTANT)
    Q_PROPERTY(CashiersModel *cashiersProvider READ cashiersProvider CONSTANT)
    Q_PROPERTY(ActiveShiftValue *activeShiftProvider READ activeShiftProvider CONSTANT)
    Q_PROPERTY(TodayRevenue *todayRevenueProvider READ todayRevenueProvider CONSTANT)
    Q_PROPERTY(RangeHolder *reportRangeProvider READ reportRangeProvider CONSTANT)
    Q_PROPERTY(RangeHolder *txnRangeProvider READ txnRangeProvider CONSTANT)
    Q_PROPERTY(RangeHolder *logRangeProvider READ logRangeProvider CONSTANT)
    Q_PROPERTY(ReportSummaryValue *reportSummaryProvider READ reportSummaryProvider CONSTANT)
    Q_PROPERTY(SessionsOfRange *reportSessionsProvider READ reportSessionsProvider CONSTANT)
    Q_PROPERTY(TransactionsOfRange *transactionsProvider READ transactionsProvider CONSTANT)
    Q_PROPERTY(LogsOfRange *activityLogsProvider READ activityLogsProvider CONSTANT)
    Q_PROPERTY(SessionEndAlerts *sessionEndAlertsProvider READ sessionEndAlertsProvider NOTIFY
                   floorServicesStarted)
    Q_PROPERTY(ClockWatch *clockWatchProvider READ clockWatchProvider NOTIFY floorServicesStarted)
    Q_PROPERTY(UpdateService *updateServiceProvider READ updateServiceProvider CONSTANT)
    Q_PROPERTY(UpdateCheck *updateCheckProvider READ updateCheckProvider CONSTANT)
    Q_PROPERTY(UpdateDismissed *updateDismissedProvider READ updateDismissedProvider CONSTANT)
    Q_PROPERTY(AppVersion *appVersionProvider READ appVersionProvider CONSTANT)
    Q_PROPERTY(LiveFamilies *familiesProvider READ familiesProvider CONSTANT)
    Q_PROPERTY(RestartRequest *restartProvider READ restartProvider CONSTANT)
public:
    // `store` is the settings store loaded at start.
    explicit AppState(std::shared_ptr<SettingsStore> store,
                      QString databasePath = AppDatabase::defaultPath(),
                      Clock clock = systemClock(), QObject *parent = nullptr);
    ~AppState() override;

    const std::shared_ptr<SettingsStore> &settingsStoreProvider() const { return m_store; }
    AppDatabase &database();
    AppRepository &repository();
    AppRepository *repositoryProvider() { return &repository(); }
    // Opens the database. Once it is ready the floor services start, whatever the screens
    // show: the admin PIN and the sign-in counts are read, the wallet ledger is filled in for
    // a file from before it, the start-up maintenance runs and the session-end monitor begins.
    // Called once per run, before the screens; later calls do nothing.
    void start();
    // The opening of the database (started by start()): the screens stay on the start-up
    // screen until it is ready.
    DatabaseStartup *databaseStartupProvider();
    // The run's clock, replaceable in tests; screens that measure time read it too.
    const Clock &clock() const { return m_clock; }
    VenueClock *clockProvider();

    // Settings: one notifier per row of the settings table, made with the container (so the
    // currency symbol of money formatting is the stored one from the start).
    PARLORBOX_SETTINGS(PARLORBOX_SETTING_GETTER, PARLORBOX_SETTINGS_SKIP, PARLORBOX_GROUP_GETTER)
    PinSetting *pinProvider();
    // The installed translations, following the locale setting.
    LanguageManager *languageProvider();

    // Access
    // The admin PIN and the sign-in counts, read from the database as soon as its opening
    // (databaseStartupProvider) is done, first moving in those an older release left in the
    // settings file. Nothing is known before.
    AccessSecrets *accessSecretsProvider();
    AppLocked *appLockedProvider();
    SessionRole *sessionRoleProvider();
    // Wrong PINs per account and the lock-outs they earn, kept in the database.
    SignInThrottle *signInThrottleProvider();
    // isAdmin, and the features it opens.
    AccessRights *isAdminProvider();
    // The settings file that could not be read at start, until somebody signs in.
    SettingsDamage *settingsDamageProvider();

    // Live lists and the values derived from them
    StationsModel *stationsProvider();
    SessionsModel *activeSessionsProvider();
    ActiveSessionByStation *activeSessionByStationProvider();
    MembersModel *membersProvider();
    MembersById *membersByIdProvider();
    ProductsModel *productsProvider();
    ProductCategories *categoriesProvider();
    CampaignsModel *campaignsProvider();
    CashiersModel *cashiersProvider();
    ActiveShiftValue *activeShiftProvider();
    TodayRevenue *todayRevenueProvider();

    // Reporting: one range per page for the whole run, and the lists that follow them. The
    // transactions of a range are paged; the activity log shows its newest 1000 entries.
    // The reports' figures are summed by the database; their sessions table reads as it
    // scrolls.
    static constexpr qint64 kTransactionsPage = 200;
    static constexpr qint64 kReportSessionsPage = 100;
    ReportRange *reportRangeProvider();
    ReportSummaryValue *reportSummaryProvider();
    SessionsOfRange *reportSessionsProvider();
    TxnRange *txnRangeProvider();
    LogRange *logRangeProvider();
    TransactionsOfRange *transactionsProvider();
    LogsOfRange *activityLogsProvider();

    // The session-end monitor, ticking from the moment the database is ready for the rest of
    // the run; none before (floorServicesStarted says when it comes).
    SessionEndAlerts *sessionEndAlertsProvider() const { return m_sessionEndAlerts.get(); }
    // The watch on the wall clock, with its notice after a jump; none before the floor
    // services start.
    ClockWatch *clockWatchProvider() const { return m_clockWatch.get(); }
    // The monotonic clock the watch compares the wall clock with, set before start(): the
    // application gives bootClock(). Without one the wall clock is taken as it comes (the
    // watch only mends at start), which a test's fake clock moved by hand needs.
    void setMonotonicClock(MonotonicClock clock) { m_monotonic = std::move(clock); }

    // The update check: the service, the result of one check per run (checked again on
    // demand), the banner's dismissal (memory only) and the running version.
    UpdateService *updateServiceProvider();
    UpdateCheck *updateCheckProvider();
    UpdateDismissed *updateDismissedProvider();
    AppVersion *appVersionProvider();

    // The values per session or member, each shared while somebody holds it.
    LiveFamilies *familiesProvider();

    // Whether the application starts again once this run ends (after a restore).
    RestartRequest *restartProvider() { return &m_restart; }

signals:
    // The database became ready and the floor services run (once per run).
    void floorServicesStarted();

private:
    void startFloorServices();

    // Declared in the order of dependence: members are destroyed in reverse, so every value
    // goes before the repository and the database it reads.
    std::shared_ptr<SettingsStore> m_store;
    QString m_databasePath;
    Clock m_clock;
    MonotonicClock m_monotonic;
    // Shared with the family values, which may outlive the container.
    std::shared_ptr<AppDatabase> m_database;
    std::unique_ptr<AppRepository> m_repository;
    std::unique_ptr<DatabaseStartup> m_databaseStartup;
    std::unique_ptr<AccessSecrets> m_accessSecrets;
    std::unique_ptr<VenueClock> m_clockObject;

    PARLORBOX_SETTINGS(PARLORBOX_SETTING_MEMBER, PARLORBOX_SETTINGS_SKIP, PARLORBOX_GROUP_MEMBER)
    std::unique_ptr<PinSetting> m_pin;

    std::unique_ptr<LanguageManager> m_language;
    std::unique_ptr<SessionRole> m_sessionRole;
    std::unique_ptr<SignInThrottle> m_signInThrottle;
    std::unique_ptr<AppLocked> m_appLocked;
    std::unique_ptr<AccessRights> m_accessRights;
    std::unique_ptr<SettingsDamage> m_settingsDamage;

    std::unique_ptr<StationsModel> m_stations;
    std::unique_ptr<SessionsModel> m_activeSessions;
    std::unique_ptr<ActiveSessionByStation> m_activeSessionByStation;
    std::unique_ptr<MembersModel> m_members;
    std::unique_ptr<MembersById> m_membersById;
    std::unique_ptr<ProductsModel> m_products;
    std::unique_ptr<ProductCategories> m_categories;
    std::unique_ptr<CampaignsModel> m_campaigns;
    std::unique_ptr<CashiersModel> m_cashiers;
    std::unique_ptr<ActiveShiftValue> m_activeShift;
    std::unique_ptr<TodayRevenue> m_todayRevenue;
    std::unique_ptr<ReportRange> m_reportRange;
    std::unique_ptr<ReportSummaryValue> m_reportSummary;
    std::unique_ptr<SessionsOfRange> m_reportSessions;
    std::unique_ptr<TxnRange> m_txnRange;
    std::unique_ptr<LogRange> m_logRange;
    std::unique_ptr<TransactionsOfRange> m_transactions;
    std::unique_ptr<LogsOfRange> m_activityLogs;

    // While a new venue's defaults are written, which the activity log leaves out.
    bool m_settingUpVenue = false;
    // Swallows its own failures; waited for before the database closes.
    QFuture<void> m_maintenance;
    std::unique_ptr<SessionEndAlerts> m_sessionEndAlerts;
    std::unique_ptr<ClockWatch> m_clockWatch;
    std::unique_ptr<UpdateService> m_updateService;
    std::unique_ptr<UpdateCheck> m_updateCheck;
    std::unique_ptr<UpdateDismissed> m_updateDismissed;
    std::unique_ptr<AppVersion> m_appVersion;

    std::unique_ptr<LiveFamilies> m_families;
    RestartRequest m_restart;
};
