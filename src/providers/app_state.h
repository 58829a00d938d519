#pragma once

#include "cloud/app_version.h"
#include "cloud/update_check.h"
#include "cloud/update_dismissed.h"
#include "cloud/update_service.h"
#include "data/app_database.h"
#include "data/app_repository.h"
#include "floor/session_alerts.h"
#include "l10n/language_manager.h"
#include "providers/access_control.h"
#include "providers/access_secrets.h"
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
#include "providers/settings_store.h"
#include "providers/sign_in_throttle.h"
#include "providers/values/active_shift_value.h"
#include "providers/values/session_value.h"
#include "providers/values/today_revenue.h"
#include "providers/venue_clock.h"

#include <QObject>
#include <QString>

#include <memory>

// The one state container of a run. It owns the database (opened on first use), the
// repository over it, the settings notifiers, the lock and every live value but the
// families'. Each of its own values is made the first time something asks for it and kept
// until the container goes, so a screen that opens again finds the current value at once.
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
    Q_PROPERTY(ThemeModeSetting *themeModeProvider READ themeModeProvider CONSTANT)
    Q_PROPERTY(LocaleSetting *localeProvider READ localeProvider CONSTANT)
    Q_PROPERTY(VenueNameSetting *venueNameProvider READ venueNameProvider CONSTANT)
    Q_PROPERTY(CurrencySetting *currencyProvider READ currencyProvider CONSTANT)
    Q_PROPERTY(DefaultRateSetting *defaultRateProvider READ defaultRateProvider CONSTANT)
    Q_PROPERTY(
        SessionEndSoundSetting *sessionEndSoundProvider READ sessionEndSoundProvider CONSTANT)
    Q_PROPERTY(
        SessionEndNotifySetting *sessionEndNotifyProvider READ sessionEndNotifyProvider CONSTANT)
    Q_PROPERTY(SidebarModeSetting *sidebarModeProvider READ sidebarModeProvider CONSTANT)
    Q_PROPERTY(SidebarExpanded *sidebarExpandedProvider READ sidebarExpandedProvider CONSTANT)
    Q_PROPERTY(PinSetting *pinProvider READ pinProvider CONSTANT)
    Q_PROPERTY(AutoLockSetting *autoLockProvider READ autoLockProvider CONSTANT)
    Q_PROPERTY(StartLockedSetting *startLockedProvider READ startLockedProvider CONSTANT)
    Q_PROPERTY(CurrentCashier *currentCashierProvider READ currentCashierProvider CONSTANT)
    Q_PROPERTY(
        MaintenanceConfigSetting *maintenanceConfigProvider READ maintenanceConfigProvider CONSTANT)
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
    Q_PROPERTY(SessionEndAlerts *sessionEndAlertsProvider READ sessionEndAlertsProvider CONSTANT)
    Q_PROPERTY(UpdateService *updateServiceProvider READ updateServiceProvider CONSTANT)
    Q_PROPERTY(UpdateCheck *updateCheckProvider READ updateCheckProvider CONSTANT)
    Q_PROPERTY(UpdateDismissed *updateDismissedProvider READ updateDismissedProvider CONSTANT)
    Q_PROPERTY(AppVersion *appVersionProvider READ appVersionProvider CONSTANT)
    Q_PROPERTY(LiveFamilies *familiesProvider READ familiesProvider CONSTANT)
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
    // The opening of the database, started by the first look at it: the screens stay on the
    // start-up screen until it is ready.
    DatabaseStartup *databaseStartupProvider();
    // The run's clock, replaceable in tests; screens that measure time read it too.
    const Clock &clock() const { return m_clock; }
    VenueClock *clockProvider();

    // Settings
    ThemeModeSetting *themeModeProvider();
    LocaleSetting *localeProvider();
    VenueNameSetting *venueNameProvider();
    CurrencySetting *currencyProvider();
    DefaultRateSetting *defaultRateProvider();
    SessionEndSoundSetting *sessionEndSoundProvider();
    SessionEndNotifySetting *sessionEndNotifyProvider();
    SidebarModeSetting *sidebarModeProvider();
    SidebarExpanded *sidebarExpandedProvider();
    PinSetting *pinProvider();
    AutoLockSetting *autoLockProvider();
    StartLockedSetting *startLockedProvider();
    CurrentCashier *currentCashierProvider();
    MaintenanceConfigSetting *maintenanceConfigProvider();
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

    // The session-end monitor, ticking from its first observation for the rest of the run.
    SessionEndAlerts *sessionEndAlertsProvider();

    // The update check: the service, the result of one check per run (checked again on
    // demand), the banner's dismissal (memory only) and the running version.
    UpdateService *updateServiceProvider();
    UpdateCheck *updateCheckProvider();
    UpdateDismissed *updateDismissedProvider();
    AppVersion *appVersionProvider();

    // The values per session or member, each shared while somebody holds it.
    LiveFamilies *familiesProvider();

private:
    // The notifier in `slot`, made over the store on first use.
    template <class T>
    T *setting(std::unique_ptr<T> &slot);

    // Declared in the order of dependence: members are destroyed in reverse, so every value
    // goes before the repository and the database it reads.
    std::shared_ptr<SettingsStore> m_store;
    QString m_databasePath;
    Clock m_clock;
    // Shared with the family values, which may outlive the container.
    std::shared_ptr<AppDatabase> m_database;
    std::unique_ptr<AppRepository> m_repository;
    std::unique_ptr<DatabaseStartup> m_databaseStartup;
    std::unique_ptr<AccessSecrets> m_accessSecrets;
    std::unique_ptr<VenueClock> m_clockObject;

    std::unique_ptr<ThemeModeSetting> m_themeMode;
    std::unique_ptr<LocaleSetting> m_locale;
    std::unique_ptr<VenueNameSetting> m_venueName;
    std::unique_ptr<CurrencySetting> m_currency;
    std::unique_ptr<DefaultRateSetting> m_defaultRate;
    std::unique_ptr<SessionEndSoundSetting> m_sessionEndSound;
    std::unique_ptr<SessionEndNotifySetting> m_sessionEndNotify;
    std::unique_ptr<SidebarModeSetting> m_sidebarMode;
    std::unique_ptr<SidebarExpanded> m_sidebarExpanded;
    std::unique_ptr<PinSetting> m_pin;
    std::unique_ptr<AutoLockSetting> m_autoLock;
    std::unique_ptr<StartLockedSetting> m_startLocked;
    std::unique_ptr<CurrentCashier> m_currentCashier;
    std::unique_ptr<MaintenanceConfigSetting> m_maintenanceConfig;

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

    std::unique_ptr<SessionEndAlerts> m_sessionEndAlerts;
    std::unique_ptr<UpdateService> m_updateService;
    std::unique_ptr<UpdateCheck> m_updateCheck;
    std::unique_ptr<UpdateDismissed> m_updateDismissed;
    std::unique_ptr<AppVersion> m_appVersion;

    std::unique_ptr<LiveFamilies> m_families;
};
