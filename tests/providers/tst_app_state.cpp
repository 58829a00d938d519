#include "data/table_ops.h"
#include "l10n/app_localizations.h"
#include "providers/app_state.h"
#include "state_fixture.h"
#include "test_support.h"
#include "util/formatting.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

#include <optional>

Q_DECLARE_METATYPE(std::optional<bool>)

class TestAppState : public QObject {
    Q_OBJECT
private slots:
    void valuesAreMadeOnceAndKept();
    void familiesKeepOneValuePerKey();
    void qmlSeesTheValuesAsProperties();
    void databaseOpensOnFirstUse();
    void destroyingTheContainerClosesTheDatabase();
    void closingASessionUpdatesEveryValue();
    void familiesFollowTheirRows();
    void sessionProviderForAnUnknownIdIsNone();
    void settingsNotifiersAreShared();
    void languageFollowsTheLocaleSetting();
    void everySettingIsAPropertyOfTheContainer();
    void moneyShowsTheStoredSymbolFromTheStart();
    void nothingStartsBeforeStart();
    void sessionEndMonitorClosesPrepaidSessionsOverAtStart();
    void sessionEndMonitorAnnouncesAndClosesWithoutScreens();
    void startupMaintenanceRunsOnceTheDatabaseIsReady();
    void logNamesWhoeverIsSignedIn();
    void aNewVenueBacksItselfUpDaily_data();
    void aNewVenueBacksItselfUpDaily();
    void aNewVenuesFirstBackupComesWithItsNextStart();
};

void TestAppState::valuesAreMadeOnceAndKept() {
    StateVenue venue;
    AppState &state = *venue.state;
    QCOMPARE(&state.repository().database(), &state.database());
    QCOMPARE(&state.repository(), &state.repository());
    QCOMPARE(state.settingsStoreProvider(), venue.store);

    QCOMPARE(state.stationsProvider(), state.stationsProvider());
    QCOMPARE(state.activeSessionsProvider(), state.activeSessionsProvider());
    QCOMPARE(state.activeSessionByStationProvider(), state.activeSessionByStationProvider());
    QCOMPARE(state.membersProvider(), state.membersProvider());
    QCOMPARE(state.membersByIdProvider(), state.membersByIdProvider());
    QCOMPARE(state.productsProvider(), state.productsProvider());
    QCOMPARE(state.categoriesProvider(), state.categoriesProvider());
    QCOMPARE(state.campaignsProvider(), state.campaignsProvider());
    QCOMPARE(state.cashiersProvider(), state.cashiersProvider());
    QCOMPARE(state.activeShiftProvider(), state.activeShiftProvider());
    QCOMPARE(state.todayRevenueProvider(), state.todayRevenueProvider());
    QCOMPARE(state.themeModeProvider(), state.themeModeProvider());
    QCOMPARE(state.pinProvider(), state.pinProvider());
    QCOMPARE(state.appLockedProvider(), state.appLockedProvider());
    QCOMPARE(state.isAdminProvider(), state.isAdminProvider());
    // Derived values share the live query of the list they come from.
    QCOMPARE(state.activeSessionsProvider()->query().use_count() >= 2, true);

    // Everything is owned by the container, never by QML; a family value by its handles
    // alone, so that no parent can delete it under an observer.
    QCOMPARE(state.stationsProvider()->parent(), &state);
    QCOMPARE(state.familiesProvider(), state.familiesProvider());
    QCOMPARE(state.familiesProvider()->parent(), &state);
    QCOMPARE(state.familiesProvider()->sessionProvider(u"x"_qs)->parent(), nullptr);
    QCOMPARE(state.familiesProvider()->orderItemsProvider(u"x"_qs)->parent(), nullptr);
    QCOMPARE(state.familiesProvider()->memberSessionsProvider(u"m"_qs)->parent(), nullptr);
    QCOMPARE(state.familiesProvider()->walletTransactionsProvider(u"m"_qs)->parent(), nullptr);
}

void TestAppState::familiesKeepOneValuePerKey() {
    StateVenue venue;
    AppState &state = *venue.state;
    // Held, as the pages hold them.
    const auto sessionA = state.familiesProvider()->sessionProvider(u"a"_qs);
    const auto sessionB = state.familiesProvider()->sessionProvider(u"b"_qs);
    const auto itemsA = state.familiesProvider()->orderItemsProvider(u"a"_qs);
    const auto itemsB = state.familiesProvider()->orderItemsProvider(u"b"_qs);
    const auto memberSessions = state.familiesProvider()->memberSessionsProvider(u"m"_qs);
    const auto ledgerM = state.familiesProvider()->walletTransactionsProvider(u"m"_qs);
    const auto ledgerN = state.familiesProvider()->walletTransactionsProvider(u"n"_qs);
    QCOMPARE(state.familiesProvider()->sessionProvider(u"a"_qs), sessionA);
    QVERIFY(sessionA != sessionB);
    QCOMPARE(state.familiesProvider()->orderItemsProvider(u"a"_qs), itemsA);
    QVERIFY(itemsA != itemsB);
    QCOMPARE(state.familiesProvider()->memberSessionsProvider(u"m"_qs), memberSessions);
    QVERIFY(memberSessions.get() != state.activeSessionsProvider());
    QCOMPARE(state.familiesProvider()->walletTransactionsProvider(u"m"_qs), ledgerM);
    QVERIFY(ledgerM != ledgerN);
}

void TestAppState::qmlSeesTheValuesAsProperties() {
    StateVenue venue;
    AppState &state = *venue.state;
    QCOMPARE(state.property("stationsProvider").value<StationsModel *>(), state.stationsProvider());
    QCOMPARE(state.property("todayRevenueProvider").value<TodayRevenue *>(),
             state.todayRevenueProvider());
    QCOMPARE(state.property("appLockedProvider").value<AppLocked *>(), state.appLockedProvider());
    QCOMPARE(state.property("familiesProvider").value<LiveFamilies *>(), state.familiesProvider());
    // A family value reaches QML only through the view-model holding its handle: QML would
    // take over an object without a parent returned by an invokable.
    const QMetaObject *meta = state.familiesProvider()->metaObject();
    QCOMPARE(meta->indexOfMethod("sessionProvider(QString)"), -1);
    QCOMPARE(meta->indexOfMethod("orderItemsProvider(QString)"), -1);
    QCOMPARE(meta->indexOfMethod("memberSessionsProvider(QString)"), -1);
    QCOMPARE(meta->indexOfMethod("walletTransactionsProvider(QString)"), -1);

    // A binding on a list reads the model's count and status properties.
    StationsModel *stations = state.stationsProvider();
    QTRY_COMPARE(stations->property("status").value<LiveStatus::Status>(), LiveStatus::Ready);
    await(venue.repo().createStation(StationKind::xbox, u"Xbox"_qs, 10));
    QTRY_COMPARE(stations->property("count").toInt(), 1);
    QCOMPARE(stations->roleNames().value(StationsModel::HourlyRateRole), QByteArray("hourlyRate"));
}

void TestAppState::databaseOpensOnFirstUse() {
    StateVenue venue;
    // Both values work from the settings alone, so asking for them must not create the database
    // file.
    venue.state->themeModeProvider();
    venue.state->appLockedProvider();
    QVERIFY(!QFileInfo::exists(venue.databasePath()));

    // The list needs rows, so this is the request that creates the file. Ready also means the
    // first query has finished.
    QTRY_COMPARE(venue.state->stationsProvider()->status(), LiveStatus::Ready);
    QVERIFY(QFileInfo::exists(venue.databasePath()));
}

void TestAppState::destroyingTheContainerClosesTheDatabase() {
    StateVenue venue;
    // Writes a row so that there is something in the log and something to find again after the
    // restart.
    await(venue.repo().createStation(StationKind::xbox, u"Xbox"_qs, 10));
    QTRY_COMPARE(venue.state->stationsProvider()->count(), 1);
    const QString wal = venue.databasePath() + u"-wal"_qs;
    QVERIFY(QFileInfo::exists(wal));  // an open connection in WAL mode keeps its log

    // Destruction has to wait for the connections to close: the check below follows at once,
    // without a QTRY.
    venue.state.reset();
    // The last connection to close folds the log back and removes it.
    QVERIFY(!QFileInfo::exists(wal));

    // The container is already gone, so the reset inside does nothing. Finding the station again
    // shows that the row reached the main file.
    venue.restart();
    QTRY_COMPARE(venue.state->stationsProvider()->count(), 1);
}

void TestAppState::closingASessionUpdatesEveryValue() {
    StateVenue venue;
    AppRepository &repo = venue.repo();
    // Two stations with a session each, so that closing one shows the other being left alone.
    const QString a = await(repo.createStation(StationKind::playstation, u"PS5 #1"_qs, 60));
    const QString b = await(repo.createStation(StationKind::playstation, u"PS5 #2"_qs, 60));
    const QString onA = await(repo.startSession(a, std::nullopt, std::nullopt, false, 0));
    const QString onB = await(repo.startSession(b, std::nullopt, std::nullopt, false, 0));

    SessionsModel *active = venue.state->activeSessionsProvider();
    // Checks the model's signals against its contents during each change that follows, and reports
    // a mismatch as a test failure.
    QAbstractItemModelTester tester(active, QAbstractItemModelTester::FailureReportingMode::QtTest);
    ActiveSessionByStation *byStation = venue.state->activeSessionByStationProvider();
    TodayRevenue *revenue = venue.state->todayRevenueProvider();
    QTRY_COMPARE(active->count(), 2);
    QTRY_COMPARE(byStation->count(), 2);
    // Waits for the status because the value 0 would look the same before the first result. Open
    // sessions don't count as revenue yet.
    QTRY_COMPARE(revenue->status(), LiveStatus::Ready);
    QCOMPARE(revenue->value(), 0.0);
    QCOMPARE(byStation->sessionIdFor(a), onA);

    // Attached once both sessions are in the map, so it counts the changes caused by the checkout.
    QSignalSpy mapChanges(byStation, &ActiveSessionByStation::changed);
    // One hour on the fake clock, which gives the session time to charge for.
    venue.clock.advance(3600);
    const Charge charge = await(repo.checkout(onA, PaymentMethod::cash, std::nullopt));
    QVERIFY(charge.total > 0);
    QTRY_COMPARE(active->count(), 1);
    QCOMPARE(active->items().at(0).id, onB);
    QTRY_VERIFY(!byStation->contains(a));
    QCOMPARE(byStation->sessionIdFor(b), onB);
    // One checkout must cause one notification, since each one makes the bindings on the map run
    // again.
    QCOMPARE(mapChanges.count(), 1);
    // Compared with the total the checkout returned, so this test doesn't depend on how the price
    // is worked out.
    QTRY_COMPARE(revenue->value(), charge.total);
}

void TestAppState::familiesFollowTheirRows() {
    StateVenue venue;
    AppRepository &repo = venue.repo();
    const QString station = await(repo.createStation(StationKind::xbox, u"Xbox"_qs, 10));
    const QString member = await(repo.createMember(u"Ada"_qs, 20));
    const QString session = await(repo.startSession(station, std::nullopt, member, true, 5));

    const std::shared_ptr<OrderItemsModel> items =
        venue.state->familiesProvider()->orderItemsProvider(session);
    const std::shared_ptr<SessionsModel> memberSessions =
        venue.state->familiesProvider()->memberSessionsProvider(member);
    const std::shared_ptr<WalletTransactionsModel> ledger =
        venue.state->familiesProvider()->walletTransactionsProvider(member);
    const std::shared_ptr<SessionValue> value =
        venue.state->familiesProvider()->sessionProvider(session);
    QTRY_COMPARE(memberSessions->count(), 1);
    QTRY_COMPARE(ledger->count(), 1);  // the prepayment
    QTRY_VERIFY(value->exists());
    QTRY_COMPARE(items->status(), LiveStatus::Ready);
    QCOMPARE(items->count(), 0);

    await(repo.addOrderItem(session, u"Cola"_qs, 1, 3));
    QTRY_COMPARE(items->count(), 1);
    QCOMPARE(items->items().at(0).nameSnapshot, u"Cola"_qs);
    venue.clock.advance(3600);  // 10 for the hour and 3 for the cola, 5 of it prepaid
    await(repo.checkout(session, PaymentMethod::wallet, std::nullopt));
    QTRY_COMPARE(value->sessionStatus(), u"closed"_qs);
    QTRY_COMPARE(ledger->count(), 2);
    QCOMPARE(ledger->items().at(0).kind, WalletTxnKind::sessionCharge);  // newest first
    QTRY_COMPARE(memberSessions->items().at(0).status, SessionStatus::closed);
}

void TestAppState::sessionProviderForAnUnknownIdIsNone() {
    StateVenue venue;
    const std::shared_ptr<SessionValue> value =
        venue.state->familiesProvider()->sessionProvider(u"gone"_qs);
    QTRY_COMPARE(value->status(), LiveStatus::Ready);
    QVERIFY(!value->exists());
    QCOMPARE(value->sessionId(), QString());
}

void TestAppState::settingsNotifiersAreShared() {
    StateVenue venue;
    QVERIFY(venue.secretsRead());
    AppState &state = *venue.state;
    QSignalSpy cashierChanges(state.currentCashierProvider(), &OptionalTextSetting::valueChanged);
    Cashier lin;
    lin.id = u"c-lin"_qs;
    state.appLockedProvider()->unlockAsCashier(lin);
    QCOMPARE(cashierChanges.count(), 1);
    QCOMPARE(state.currentCashierProvider()->text(), u"c-lin"_qs);
    QCOMPARE(state.sessionRoleProvider()->value(), u"cashier"_qs);

    QSignalSpy adminChanges(state.isAdminProvider(), &AccessRights::isAdminChanged);
    state.pinProvider()->set(u"8642"_qs);
    QCOMPARE(adminChanges.count(), 1);
    QVERIFY(!state.isAdminProvider()->isAdmin());
}

void TestAppState::languageFollowsTheLocaleSetting() {
    StateVenue venue;
    // Fetched before the locale is set, so the same object has to follow the setting from English
    // to Turkish to Arabic.
    LanguageManager *language = venue.state->languageProvider();
    // Nothing stored: English.
    QCOMPARE(language->language(), u"en"_qs);
    QCOMPARE(qtTrId("navStations"), u"Stations"_qs);

    QSignalSpy changed(language, &LanguageManager::languageChanged);
    venue.state->localeProvider()->set(u"tr"_qs);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(qtTrId("navStations"),
             lookupAppLocalizations(QStringLiteral("tr")).text("navStations"));
    venue.state->localeProvider()->set(u"ar"_qs);
    QVERIFY(language->rightToLeft());

    // The next run starts in the stored language.
    venue.restart();
    // Fetched again, because `language` belonged to the container that restart() deleted.
    QCOMPARE(venue.state->languageProvider()->language(), u"ar"_qs);
}

void TestAppState::everySettingIsAPropertyOfTheContainer() {
    StateVenue venue;
    AppState &state = *venue.state;
    // Made with the container, over its store, and seen by QML under the getter's name.
#define CHECK_PROPERTY(name, Notifier, ...)                                                 \
    QVERIFY(state.name##Provider());                                                        \
    QCOMPARE(state.property(#name "Provider").value<Notifier *>(), state.name##Provider()); \
    QCOMPARE(state.name##Provider()->parent(), &state);
    PARLORBOX_SETTINGS(CHECK_PROPERTY, PARLORBOX_SETTINGS_SKIP, CHECK_PROPERTY)
#undef CHECK_PROPERTY

    // A setting changed through the container is in its store.
    state.defaultRateProvider()->set(42.5);
    QCOMPARE(venue.store->getDouble(settings::keys::defaultRate.name.toString()), 42.5);
}

void TestAppState::moneyShowsTheStoredSymbolFromTheStart() {
    QTemporaryDir dir;
    const auto store = await(SettingsStore::load(dir.filePath(u"settings.json"_qs)));
    store->setString(u"currency_symbol"_qs, u"€"_qs);
    setCurrencySymbol(u"₺"_qs);
    {
        FakeClock clock;
        AppState state(store, dir.filePath(u"parlorbox.sqlite"_qs), clock.clock());
        // Nobody has read the currency setting: the container alone put its symbol in place.
        QCOMPARE(money(5), u"€5,00"_qs);
    }
    setCurrencySymbol(u"₺"_qs);  // process-wide: never leak a test's symbol
}

void TestAppState::nothingStartsBeforeStart() {
    StateVenue venue;
    QSignalSpy started(venue.state.get(), &AppState::floorServicesStarted);
    DatabaseStartup *startup = venue.state->databaseStartupProvider();
    QTest::qWait(200);
    QCOMPARE(startup->phase(), DatabaseStartup::Phase::Opening);
    QVERIFY(!QFileInfo::exists(venue.databasePath()));
    QCOMPARE(venue.state->sessionEndAlertsProvider(), nullptr);
    QCOMPARE(started.count(), 0);

    venue.state->start();
    QTRY_VERIFY(startup->ready());
    QTRY_COMPARE(started.count(), 1);
    QVERIFY(venue.state->sessionEndAlertsProvider()->isRunning());
    venue.state->start();  // a second call changes nothing
    QTest::qWait(50);
    QCOMPARE(started.count(), 1);
}

void TestAppState::sessionEndMonitorClosesPrepaidSessionsOverAtStart() {
    StateVenue venue;
    AppRepository &repo = venue.repo();
    const QString station = await(repo.createStation(StationKind::xbox, u"Xbox 1"_qs, 60));
    const QString session = await(repo.startSession(station, 30, std::nullopt, false, 30));
    venue.clock.advance(31 * 60);

    // Nothing but the start of the container: the session ran out before the monitor's first
    // check, which closes it without announcing it.
    venue.state->start();
    QTRY_VERIFY(venue.state->sessionEndAlertsProvider());
    SessionEndAlerts *alerts = venue.state->sessionEndAlertsProvider();
    QSignalSpy messages(alerts, &SessionEndAlerts::inAppMessage);
    QTRY_VERIFY(alerts->isPrimed());
    QTRY_COMPARE(venue.state->activeSessionsProvider()->items().size(), 0);
    const Session closed = await(repo.database().run(
        [session](Connection &c) { return sql::byId(c, tables::sessions, session); }));
    QCOMPARE(closed.paymentMethod, PaymentMethod::cash);
    QCOMPARE(closed.totalCost, std::optional<double>(30));
    QCOMPARE(messages.count(), 0);
}

void TestAppState::sessionEndMonitorAnnouncesAndClosesWithoutScreens() {
    StateVenue venue;
    venue.state->sessionEndSoundProvider()->set(false);
    AppRepository &repo = venue.repo();
    const QString station = await(repo.createStation(StationKind::xbox, u"Xbox 1"_qs, 60));
    const QString settled = await(repo.startSession(station, 30, std::nullopt, false, 30));

    venue.state->start();
    QTRY_VERIFY(venue.state->sessionEndAlertsProvider());
    SessionEndAlerts *alerts = venue.state->sessionEndAlertsProvider();
    QSignalSpy messages(alerts, &SessionEndAlerts::inAppMessage);
    QSignalSpy closes(alerts, &SessionEndAlerts::autoCloseFinished);
    QTRY_VERIFY(alerts->isPrimed());
    QCOMPARE(messages.count(), 0);

    venue.clock.advance(30 * 60);
    QTRY_COMPARE(messages.count(), 1);
    QCOMPARE(messages.at(0).at(0).toString(),
             lookupAppLocalizations(u"en"_qs).text("notifSessionEndBody", {u"Xbox 1"_qs}));
    QTRY_COMPARE(closes.count(), 1);
    QCOMPARE(closes.at(0).at(0).toString(), settled);
    QCOMPARE(closes.at(0).at(1).toBool(), true);
    QTRY_COMPARE(venue.state->activeSessionsProvider()->items().size(), 0);
    const Session closed = await(repo.database().run(
        [settled](Connection &c) { return sql::byId(c, tables::sessions, settled); }));
    QCOMPARE(closed.status, SessionStatus::closed);
    QCOMPARE(closed.totalCost, std::optional<double>(30));
}

void TestAppState::startupMaintenanceRunsOnceTheDatabaseIsReady() {
    StateVenue venue;
    settings::write(*venue.store, settings::keys::maintAutoBackup, true);
    venue.restart();
    QCOMPARE(await(venue.repo().listBackups()).size(), 0);

    venue.state->start();
    const qint64 nowMs = venue.clock.now().toMSecsSinceEpoch();
    QTRY_COMPARE(settings::read(*venue.store, settings::keys::maintLastBackup),
                 std::optional<qint64>(nowMs));
    QCOMPARE(await(venue.repo().listBackups()).size(), 1);
}

// Every entry names the cashier signed in as it is written: kept while the lock is up, the
// admin by an empty id, and the one of the settings again after a restart.
void TestAppState::logNamesWhoeverIsSignedIn() {
    StateVenue venue;
    QVERIFY(venue.secretsRead());
    const QString mia = await(venue.repo().createCashier(u"Mia"_qs, std::nullopt));
    Cashier cashier;
    cashier.id = mia;
    cashier.name = u"Mia"_qs;
    AppLocked *lock = venue.state->appLockedProvider();
    lock->unlockAsCashier(cashier);
    await(venue.repo().createMember(u"Ada"_qs, 0));
    lock->lock();
    await(venue.repo().createMember(u"Bea"_qs, 0));
    venue.restart();
    QVERIFY(venue.secretsRead());
    await(venue.repo().createMember(u"Cem"_qs, 0));
    QVERIFY(venue.state->appLockedProvider()->unlockSetup());
    await(venue.repo().createMember(u"Dan"_qs, 0));

    const QStringList named = await(venue.state->database().run([](Connection &c) {
        QStringList rows;
        for (const ActivityLog &entry : sql::select(c, tables::activityLogs, "ORDER BY rowid"))
            rows << entry.detail + u'=' + entry.cashierId.value_or(u"-"_qs);
        return rows;
    }));
    QCOMPARE(named, (QStringList{u"Mia=-"_qs, u"Ada="_qs + mia, u"Bea="_qs + mia, u"Cem="_qs + mia,
                                 u"Dan="_qs}));
}

void TestAppState::aNewVenueBacksItselfUpDaily_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<std::optional<bool>>("chosen");  // the automatic backup as stored before
    QTest::addColumn<bool>("autoBackup");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<bool>("stored");  // the switch is a stored value afterwards
    QTest::newRow("a new venue") << "nothing" << std::optional<bool>() << true << "daily" << true;
    QTest::newRow("a new venue whose owner chose off first")
        << "nothing" << std::optional<bool>(false) << false << "daily" << true;
    // Its absent key keeps the meaning it always had: off, weekly, and nothing is written.
    QTest::newRow("a venue of a release from before the record of its file")
        << "file" << std::optional<bool>() << false << "weekly" << false;
    QTest::newRow("a venue that ran before")
        << "file and record" << std::optional<bool>() << false << "weekly" << false;
    QTest::newRow("a venue that ran before with backups on")
        << "file and record" << std::optional<bool>(true) << true << "weekly" << true;
}

void TestAppState::aNewVenueBacksItselfUpDaily() {
    QFETCH(QString, before);
    QFETCH(std::optional<bool>, chosen);
    QFETCH(bool, autoBackup);
    QFETCH(QString, frequency);
    QFETCH(bool, stored);
    StateVenue venue;
    if (before != u"nothing") {
        // An earlier run's database file, with (or without) its record in the settings.
        AppDatabase earlier(venue.databasePath());
        await(earlier.open());
        await(earlier.close());
        if (before == u"file and record")
            settings::write(*venue.store, settings::keys::databaseFile, venue.databasePath());
    }
    if (chosen) settings::write(*venue.store, settings::keys::maintAutoBackup, *chosen);
    venue.restart();
    QVERIFY(venue.secretsRead());

    const MaintenanceConfig config = venue.state->maintenanceConfigProvider()->value();
    QCOMPARE(config.autoBackup, autoBackup);
    QCOMPARE(config.frequency, frequency);
    // What the next start reads.
    QCOMPARE(MaintenanceConfig::read(*venue.store), config);
    QCOMPARE(venue.store->keys().contains(settings::keys::maintAutoBackup.name.toString()), stored);
    venue.restart();
    QCOMPARE(venue.state->maintenanceConfigProvider()->value(), config);
}

void TestAppState::aNewVenuesFirstBackupComesWithItsNextStart() {
    StateVenue venue;
    // The backups folder is this program's, shared by its cases.
    QDir(venue.repo().backupsDir()).removeRecursively();
    QVERIFY(venue.secretsRead());
    QVERIFY(venue.state->maintenanceConfigProvider()->value().autoBackup);
    // The file made a moment ago holds nothing worth a backup.
    venue.restart();
    QCOMPARE(await(venue.repo().listBackups()).size(), 0);
    QCOMPARE(settings::read(*venue.store, settings::keys::maintLastBackup), std::nullopt);

    venue.state->start();
    QTRY_COMPARE(settings::read(*venue.store, settings::keys::maintLastBackup),
                 std::optional<qint64>(venue.clock.now().toMSecsSinceEpoch()));
    QCOMPARE(await(venue.repo().listBackups()).size(), 1);
}

QTEST_GUILESS_MAIN(TestAppState)
#include "tst_app_state.moc"
