#include "providers/app_state.h"

#include "providers/session_alert_settings.h"
#include "providers/settings_log.h"
#include "providers/startup_maintenance.h"
#include "providers/time_rules_setting.h"
#include "util/chime.h"
#include "util/error_report.h"

namespace {

// The value in `slot`, made by `make` the first time.
template <class T, class Make>
T *_lazy(std::unique_ptr<T> &slot, Make &&make) {
    // The slot is filled only once make has returned, so a make that reached its own provider
    // again would find it empty and recurse without end. Dependencies must therefore run one way:
    // activeSessionByStationProvider asks activeSessionsProvider, never the reverse.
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
#define PARLORBOX_MAKE_SETTING(name, Notifier, key, fallback, sensitive) \
    m_##name = std::make_unique<Notifier>(m_store, settings::keys::name, this);
#define PARLORBOX_MAKE_GROUP(name, Notifier) m_##name = std::make_unique<Notifier>(m_store, this);
    PARLORBOX_SETTINGS(PARLORBOX_MAKE_SETTING, PARLORBOX_SETTINGS_SKIP, PARLORBOX_MAKE_GROUP)
#undef PARLORBOX_MAKE_SETTING
#undef PARLORBOX_MAKE_GROUP
    // Whatever screen or service changes a preference, through the store they all write. Only
    // once the database is ready to hold the entry: before that nobody has signed in.
    logSettingChanges(*m_store, this, loggedSettings(),
                      [this](const QString &key, const std::optional<QString> &before,
                             const std::optional<QString> &after) {
                          if (m_settingUpVenue) return;
                          if (!m_databaseStartup || !m_databaseStartup->ready()) return;
                          reportFailure(QStringLiteral("settings"),
                                        repository().logSettingChange(key, before, after), this);
                      });
}

AppState::~AppState() {
    // The maintenance uses the repository and the store until it ends.
    m_maintenance.waitForFinished();
    // Closing first lets every query run still queued finish while its value is alive; the
    // members then go in reverse order of declaration, the database last (or with the last
    // family value somebody still holds).
    if (m_database) m_database->close().waitForFinished();
}

void AppState::start() {
    databaseStartupProvider()->start();
}

// The pointer is set once and not replaced, so the reference stays good as long as the container
// does.
AppDatabase &AppState::database() {
    if (!m_database) m_database = std::make_shared<AppDatabase>(m_databasePath);
    return *m_database;
}

DatabaseStartup *AppState::databaseStartupProvider() {
    return _lazy(m_databaseStartup, [&] {
        auto startup = std::make_unique<DatabaseStartup>(database(), repository(), m_store, this);
        connect(startup.get(), &DatabaseStartup::readyReached, this, &AppState::startFloorServices);
        return startup;
    });
}

AppRepository &AppState::repository() {
    return *_lazy(m_repository, [&] {
        auto repository = std::make_unique<AppRepository>(database(), m_clock);
        // The log names whoever is signed in: the cashier or the admin signing in or out
        // changes it.
        OptionalTextSetting *cashier = currentCashierProvider();
        SessionRole *role = sessionRoleProvider();
        const auto name = [repo = repository.get(), cashier, role] {
            repo->setActor(cashier->value(), role->role() == SessionRole::Role::admin);
        };
        name();
        connect(cashier, &OptionalTextSetting::valueChanged, repository.get(), name);
        connect(role, &SessionRole::valueChanged, repository.get(), name);
        // Every bill and time adjustment applies the venue's rules of its moment.
        followTimeRules(*repository, *bookedOvertimeProvider(), *cashiersAdjustTimeProvider());
        return repository;
    });
}

VenueClock *AppState::clockProvider() {
    return _lazy(m_clockObject, [&] { return std::make_unique<VenueClock>(m_clock); });
}

// --- settings

PinSetting *AppState::pinProvider() {
    return _lazy(m_pin,
                 [&] { return std::make_unique<PinSetting>(*accessSecretsProvider(), this); });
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
    // The start-locked setting is read once, at this moment, and passed as a plain value, while
    // the PIN, cashier and role are passed as objects. Those three are declared before
    // m_appLocked, so they outlive it.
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
        TextSetting *locale = localeProvider();
        language->setLanguage(locale->value());
        connect(locale, &TextSetting::valueChanged, language.get(),
                [manager = language.get(), locale] { manager->setLanguage(locale->value()); });
        return language;
    });
}

// --- floor services

void AppState::startFloorServices() {
    if (m_sessionEndAlerts) return;
    // Once the opening is done: a file being upgraded has its tables by then, and one with a
    // problem is read once a backup has taken its place.
    accessSecretsProvider()->load();
    reportFailure(QStringLiteral("wallet_backfill"), repository().backfillWalletLedgerIfEmpty(),
                  this);
    m_maintenance = runStartupMaintenance(repository(), *m_store, m_clock(), backupCopyProvider());
    // After the start-up maintenance has read its schedule: a file made this moment holds
    // nothing to keep yet, so a new venue's first backup comes with its next start.
    // A new venue's own defaults are nobody's change: they stay out of the log.
    if (databaseStartupProvider()->newVenue()) {
        m_settingUpVenue = true;
        maintenanceConfigProvider()->setUpNewVenue();
        m_settingUpVenue = false;
    }

    StationsModel *stations = stationsProvider();
    // With their stretches: a paused session's end moves on, and it never ends by itself.
    m_sessionEndAlerts = std::make_unique<SessionEndAlerts>(
        repository(), m_clock, latestActiveTimelines(repository().watchActiveTimelines()),
        [stations] { return stations->items(); },
        sessionAlertSettingsFrom(sessionEndSoundProvider(), sessionEndNotifyProvider(),
                                 localeProvider(), currentCashierProvider()),
        desktopNotifier(), std::make_unique<MediaChime>(), this);
    m_sessionEndAlerts->start();
    // Without a monotonic clock (a test's clock moved by hand) nothing is compared: only what a
    // clock set back while the counter was closed left is mended.
    const MonotonicClock monotonic =
        m_monotonic ? m_monotonic : [clock = m_clock] { return clock().toMSecsSinceEpoch(); };
    m_clockWatch = std::make_unique<ClockWatch>(
        repository(), m_clock, monotonic, [locale = localeProvider()] { return locale->value(); },
        this);
    if (m_monotonic) {
        m_clockWatch->start();
    } else {
        m_clockWatch->mend();
    }
    emit floorServicesStarted();
}

UpdateService *AppState::updateServiceProvider() {
    return _lazy(m_updateService, [&] { return std::make_unique<UpdateService>(); });
}

UpdateCheck *AppState::updateCheckProvider() {
    // The check works on a reference to the service, so m_updateService has to stay declared
    // before m_updateCheck.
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
    // It is given the same PIN and role objects as appLockedProvider(), so the rights and the lock
    // work from one state.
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
    // The map reuses the query of the sessions model instead of watching the active sessions a
    // second time, so the list and the map follow the same results. membersByIdProvider and
    // categoriesProvider do likewise.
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
    // The summary and reportSessionsProvider() share one range object, so moving the report range
    // moves both. The transactions and the log have ranges of their own.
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

LiveFamilies *AppState::familiesProvider() {
    return _lazy(m_families, [&] {
        AppRepository &repo = repository();  // opens the database the values keep
        return std::make_unique<LiveFamilies>(m_database, repo, this);
    });
}
