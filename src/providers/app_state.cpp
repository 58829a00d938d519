#include "providers/app_state.h"

#include "providers/session_alert_settings.h"
#include "util/chime.h"

#include <QPointer>

namespace {

// The value in `slot`, made by `make` the first time.
template <class T, class Make>
T *_lazy(std::unique_ptr<T> &slot, Make &&make) {
    if (!slot) slot = make();
    return slot.get();
}

}  // namespace

AppState::AppState(std::shared_ptr<SettingsStore> store, QString databasePath, Clock clock,
                   QObject *parent)
    : QObject(parent),
      m_store(std::move(store)),
      m_databasePath(std::move(databasePath)),
      m_clock(std::move(clock)) {
    Q_ASSERT(m_store);
}

AppState::~AppState() {
    // Closing first lets every query run still queued finish while its value is alive; the
    // members then go in reverse order of declaration, the database last (or with the last
    // family value somebody still holds).
    if (m_database) m_database->close().waitForFinished();
}

AppDatabase &AppState::database() {
    if (!m_database) m_database = std::make_shared<AppDatabase>(m_databasePath);
    return *m_database;
}

DatabaseStartup *AppState::databaseStartupProvider() {
    return _lazy(m_databaseStartup, [&] {
        auto startup = std::make_unique<DatabaseStartup>(database(), repository(), m_store, this);
        // The secrets are read once the opening is done: a file being upgraded has its table
        // by then, and one with a problem is read once a backup has taken its place.
        connect(startup.get(), &DatabaseStartup::readyReached, this,
                [this] { accessSecretsProvider()->load(); });
        return startup;
    });
}

AppRepository &AppState::repository() {
    return *_lazy(m_repository,
                  [&] { return std::make_unique<AppRepository>(database(), m_clock); });
}

VenueClock *AppState::clockProvider() {
    return _lazy(m_clockObject, [&] { return std::make_unique<VenueClock>(m_clock); });
}

// --- settings

template <class T>
T *AppState::setting(std::unique_ptr<T> &slot) {
    return _lazy(slot, [&] { return std::make_unique<T>(m_store, this); });
}

ThemeModeSetting *AppState::themeModeProvider() {
    return setting(m_themeMode);
}

LocaleSetting *AppState::localeProvider() {
    return setting(m_locale);
}

VenueNameSetting *AppState::venueNameProvider() {
    return setting(m_venueName);
}

CurrencySetting *AppState::currencyProvider() {
    return setting(m_currency);
}

DefaultRateSetting *AppState::defaultRateProvider() {
    return setting(m_defaultRate);
}

SessionEndSoundSetting *AppState::sessionEndSoundProvider() {
    return setting(m_sessionEndSound);
}

SessionEndNotifySetting *AppState::sessionEndNotifyProvider() {
    return setting(m_sessionEndNotify);
}

SidebarModeSetting *AppState::sidebarModeProvider() {
    return setting(m_sidebarMode);
}

SidebarExpanded *AppState::sidebarExpandedProvider() {
    return setting(m_sidebarExpanded);
}

PinSetting *AppState::pinProvider() {
    return _lazy(m_pin,
                 [&] { return std::make_unique<PinSetting>(*accessSecretsProvider(), this); });
}

AutoLockSetting *AppState::autoLockProvider() {
    return setting(m_autoLock);
}

StartLockedSetting *AppState::startLockedProvider() {
    return setting(m_startLocked);
}

CurrentCashier *AppState::currentCashierProvider() {
    return setting(m_currentCashier);
}

MaintenanceConfigSetting *AppState::maintenanceConfigProvider() {
    return setting(m_maintenanceConfig);
}

// --- access

AccessSecrets *AppState::accessSecretsProvider() {
    return _lazy(m_accessSecrets, [&] {
        auto secrets = std::make_unique<AccessSecrets>(repository(), m_store, this);
        if (m_databaseStartup && m_databaseStartup->ready()) secrets->load();
        return secrets;
    });
}

AppLocked *AppState::appLockedProvider() {
    return _lazy(m_appLocked, [&] {
        return std::make_unique<AppLocked>(startLockedProvider()->value(), *pinProvider(),
                                           *currentCashierProvider(), *sessionRoleProvider(), this);
    });
}

SessionRole *AppState::sessionRoleProvider() {
    return _lazy(m_sessionRole, [&] { return std::make_unique<SessionRole>(this); });
}

SignInThrottle *AppState::signInThrottleProvider() {
    return _lazy(m_signInThrottle,
                 [&] { return std::make_unique<SignInThrottle>(*accessSecretsProvider(), this); });
}

SettingsDamage *AppState::settingsDamageProvider() {
    return _lazy(m_settingsDamage, [&] {
        auto damage = std::make_unique<SettingsDamage>(m_store->damagedCopy(), this);
        // Whoever signs in first has read it on the lock screen.
        AppLocked *locked = appLockedProvider();
        connect(locked, &AppLocked::lockedChanged, damage.get(), [locked, damage = damage.get()] {
            if (!locked->locked()) damage->dismiss();
        });
        return damage;
    });
}

LanguageManager *AppState::languageProvider() {
    return _lazy(m_language, [&] {
        auto language = std::make_unique<LanguageManager>(this);
        LocaleSetting *locale = localeProvider();
        language->setLanguage(locale->value());
        connect(locale, &LocaleSetting::valueChanged, language.get(),
                [manager = language.get(), locale] { manager->setLanguage(locale->value()); });
        return language;
    });
}

SessionEndAlerts *AppState::sessionEndAlertsProvider() {
    return _lazy(m_sessionEndAlerts, [&] {
        SessionsModel *sessions = activeSessionsProvider();
        StationsModel *stations = stationsProvider();
        auto alerts = std::make_unique<SessionEndAlerts>(
            repository(), m_clock,
            [sessions]() -> std::optional<QList<Session>> {
                if (sessions->status() != LiveStatus::Ready) return std::nullopt;
                return sessions->items();
            },
            [stations] { return stations->items(); },
            sessionAlertSettingsFrom(sessionEndSoundProvider(), sessionEndNotifyProvider(),
                                     localeProvider(), currentCashierProvider()),
            desktopNotifier(), std::make_unique<MediaChime>(), this);
        alerts->start();
        return alerts;
    });
}

UpdateService *AppState::updateServiceProvider() {
    return _lazy(m_updateService, [&] { return std::make_unique<UpdateService>(); });
}

UpdateCheck *AppState::updateCheckProvider() {
    return _lazy(m_updateCheck,
                 [&] { return std::make_unique<UpdateCheck>(*updateServiceProvider(), this); });
}

UpdateDismissed *AppState::updateDismissedProvider() {
    return _lazy(m_updateDismissed, [&] { return std::make_unique<UpdateDismissed>(this); });
}

AppVersion *AppState::appVersionProvider() {
    return _lazy(m_appVersion, [&] { return std::make_unique<AppVersion>(this); });
}

AccessRights *AppState::isAdminProvider() {
    return _lazy(m_accessRights, [&] {
        return std::make_unique<AccessRights>(*pinProvider(), *sessionRoleProvider(), this);
    });
}

// --- live lists and derived values

StationsModel *AppState::stationsProvider() {
    return _lazy(m_stations, [&] {
        return std::make_unique<StationsModel>(repository().watchStations(), this);
    });
}

SessionsModel *AppState::activeSessionsProvider() {
    return _lazy(m_activeSessions, [&] {
        return std::make_unique<SessionsModel>(repository().watchActiveSessions(), this);
    });
}

ActiveSessionByStation *AppState::activeSessionByStationProvider() {
    return _lazy(m_activeSessionByStation, [&] {
        return std::make_unique<ActiveSessionByStation>(activeSessionsProvider()->query(), this);
    });
}

MembersModel *AppState::membersProvider() {
    return _lazy(m_members,
                 [&] { return std::make_unique<MembersModel>(repository().watchMembers(), this); });
}

MembersById *AppState::membersByIdProvider() {
    return _lazy(m_membersById,
                 [&] { return std::make_unique<MembersById>(membersProvider()->query(), this); });
}

ProductsModel *AppState::productsProvider() {
    return _lazy(m_products, [&] {
        return std::make_unique<ProductsModel>(repository().watchProducts(), this);
    });
}

ProductCategories *AppState::categoriesProvider() {
    return _lazy(m_categories, [&] {
        return std::make_unique<ProductCategories>(productsProvider()->query(), this);
    });
}

CampaignsModel *AppState::campaignsProvider() {
    return _lazy(m_campaigns, [&] {
        return std::make_unique<CampaignsModel>(repository().watchCampaigns(), this);
    });
}

CashiersModel *AppState::cashiersProvider() {
    return _lazy(m_cashiers, [&] {
        return std::make_unique<CashiersModel>(repository().watchCashiers(), this);
    });
}

ActiveShiftValue *AppState::activeShiftProvider() {
    return _lazy(m_activeShift, [&] {
        return std::make_unique<ActiveShiftValue>(repository().watchActiveShift(), this);
    });
}

TodayRevenue *AppState::todayRevenueProvider() {
    return _lazy(m_todayRevenue,
                 [&] { return std::make_unique<TodayRevenue>(repository(), this); });
}

// --- reporting

ReportRange *AppState::reportRangeProvider() {
    return _lazy(m_reportRange, [&] { return std::make_unique<ReportRange>(m_clock, this); });
}

ReportSummaryValue *AppState::reportSummaryProvider() {
    return _lazy(m_reportSummary, [&] {
        return std::make_unique<ReportSummaryValue>(repository(), *reportRangeProvider(), this);
    });
}

SessionsOfRange *AppState::reportSessionsProvider() {
    return _lazy(m_reportSessions, [&] {
        return std::make_unique<SessionsOfRange>(*reportRangeProvider(), repository(),
                                                 kReportSessionsPage, this);
    });
}

TxnRange *AppState::txnRangeProvider() {
    return _lazy(m_txnRange, [&] { return std::make_unique<TxnRange>(m_clock, this); });
}

LogRange *AppState::logRangeProvider() {
    return _lazy(m_logRange, [&] { return std::make_unique<LogRange>(m_clock, this); });
}

TransactionsOfRange *AppState::transactionsProvider() {
    return _lazy(m_transactions, [&] {
        return std::make_unique<TransactionsOfRange>(*txnRangeProvider(), repository(),
                                                     kTransactionsPage, this);
    });
}

LogsOfRange *AppState::activityLogsProvider() {
    return _lazy(m_activityLogs, [&] {
        return std::make_unique<LogsOfRange>(*logRangeProvider(), repository(), this);
    });
}

// --- families

template <class T, class Make>
std::shared_ptr<T> AppState::member(ValueFamily<T> &family, const QString &key, Make &&make) {
    database();  // opened before the value, which keeps it
    return family.get(key, m_database, std::forward<Make>(make));
}

std::shared_ptr<SessionValue> AppState::sessionProvider(const QString &sessionId) {
    return member(m_sessions, sessionId, [&] {
        return std::make_unique<SessionValue>(repository().watchSession(sessionId));
    });
}

std::shared_ptr<OrderItemsModel> AppState::orderItemsProvider(const QString &sessionId) {
    return member(m_orderItems, sessionId, [&] {
        return std::make_unique<OrderItemsModel>(repository().watchOrderItems(sessionId));
    });
}

std::shared_ptr<SessionsModel> AppState::memberSessionsProvider(const QString &memberId) {
    return member(m_memberSessions, memberId, [&] {
        return std::make_unique<SessionsModel>(
            // The value may outlive the container; a page asked for after that reads nothing.
            [repo = QPointer(&repository()), memberId](qint64 limit) -> Live<QList<Session>> {
                return repo ? repo->watchMemberSessions(memberId, limit) : nullptr;
            },
            kMemberHistoryPage);
    });
}

std::shared_ptr<WalletTransactionsModel> AppState::walletTransactionsProvider(
    const QString &memberId) {
    return member(m_walletTransactions, memberId, [&] {
        return std::make_unique<WalletTransactionsModel>(
            // The value may outlive the container; a page asked for after that reads nothing.
            [repo = QPointer(&repository()),
             memberId](qint64 limit) -> Live<QList<WalletTransaction>> {
                return repo ? repo->watchWalletTransactions(memberId, limit) : nullptr;
            },
            kMemberHistoryPage);
    });
}
