#include "providers/maintenance_config.h"
#include "providers/settings.h"
#include "providers/settings_store.h"
#include "stdout_capture.h"
#include "test_support.h"
#include "util/formatting.h"

#include <QtTest>

#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace keys = settings::keys;
using ThemeMode = ThemeModeSetting::ThemeMode;

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void everyRowReadsItsDefaultAndRoundTrips_data();
    void everyRowReadsItsDefaultAndRoundTrips();
    void everyKeyIsNamedOnce();
    void theStoreNeverPrintsAValue_data();
    void theStoreNeverPrintsAValue();

    void freshInstallReadsTheDefaults_data();
    void freshInstallReadsTheDefaults();
    void valuesSurviveAReload();
    void setterNotifiesWithTheNewValue();
    void venueNameIsTrimmed();
    void blankVenueNameRemovesTheKey_data();
    void blankVenueNameRemovesTheKey();
    void themeToggle_data();
    void themeToggle();
    void unknownThemeTextReadsLight_data();
    void unknownThemeTextReadsLight();
    void sidebarExpandedToggles();
    void currentCashierSetAndCleared();
    void currencyDrivesMoneyFormatting();
    void maintenanceSettersChangeOneField_data();
    void maintenanceSettersChangeOneField();
    void maintenanceCopyWithKeepsOmittedFields();

private:
    std::shared_ptr<SettingsStore> reload();
    template <class Notifier>
    void checkRow(const typename Notifier::Key &key);

    // The folder holds the file behind m_store, so it has to stay until the store is gone;
    // cleanup() releases them in that order.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::shared_ptr<SettingsStore> m_store;
};

namespace {

// One fixed file name per folder, so init() and reload() open the same file.
QString path(const QTemporaryDir &dir) {
    return dir.filePath(u"settings.json"_qs);
}

// Every key stored under a type it does not have.
void storeMistypedValues(SettingsStore &s) {
    s.setInt(keys::themeMode.name.toString(), 2);
    s.setBool(keys::locale.name.toString(), true);
    s.setInt(keys::venueName.name.toString(), 7);
    s.setDouble(keys::currency.name.toString(), 1.0);
    s.setInt(keys::defaultRate.name.toString(), 120);  // an int is not a double
    s.setString(keys::sessionEndSound.name.toString(), u"false"_qs);
    s.setInt(keys::sessionEndNotify.name.toString(), 0);
    s.setBool(keys::sidebarMode.name.toString(), true);
    s.setString(keys::sidebarExpanded.name.toString(), u"true"_qs);
    s.setDouble(keys::autoLock.name.toString(), 15.0);
    s.setInt(keys::startLocked.name.toString(), 0);
    s.setInt(keys::currentCashier.name.toString(), 5);
    s.setString(keys::maintAuto.name.toString(), u"true"_qs);
    s.setInt(keys::maintAutoBackup.name.toString(), 1);
    s.setBool(keys::maintFreq.name.toString(), true);
    s.setDouble(keys::maintBackupRetention.name.toString(), 20.0);
    s.setString(keys::maintLogsRetention.name.toString(), u"30"_qs);
    s.setDouble(keys::maintLastRun.name.toString(), 1.0);
    s.setString(keys::maintLastBackup.name.toString(), u"1"_qs);
}

// One check of a row of the settings table, run over the test's store.
using RowCheck = std::function<void(TestSettings &)>;

// What a fresh store reads for a row's key.
template <class Notifier>
auto defaultFor(const typename Notifier::Key &key) {
    if constexpr (std::is_same_v<Notifier, ThemeModeSetting>) {
        return ThemeModeSetting::fromName(key.fallback.toString());
    } else if constexpr (std::is_same_v<Notifier, OptionalTextSetting>) {
        return std::optional<QString>();
    } else {
        return settings::fallbackOf(key);
    }
}

// A value that is not `value`, of its type.
bool otherThan(bool value) {
    return !value;
}
qint64 otherThan(qint64 value) {
    return value + 7;
}
double otherThan(double value) {
    return value + 12.5;
}
QString otherThan(const QString &value) {
    return value + u"Ab"_qs;
}
std::optional<QString> otherThan(const std::optional<QString> &value) {
    return value ? std::nullopt : std::optional(u"c-7"_qs);
}
ThemeMode otherThan(ThemeMode value) {
    return value == ThemeMode::dark ? ThemeMode::light : ThemeMode::dark;
}

}  // namespace

Q_DECLARE_METATYPE(RowCheck)

void TestSettings::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_store = await(SettingsStore::load(path(*m_dir)));
    setCurrencySymbol(u"₺"_qs);
}

void TestSettings::cleanup() {
    // The store goes first, while its folder still exists; removing the folder first could leave a
    // save with nowhere to go.
    m_store.reset();
    m_dir.reset();
    setCurrencySymbol(u"₺"_qs);  // process-wide: never leak a test's symbol
}

std::shared_ptr<SettingsStore> TestSettings::reload() {
    // Setters return before their save is on disk, so without the flush the new store could load
    // an older file.
    m_store->flush();
    m_store = await(SettingsStore::load(path(*m_dir)));
    return m_store;
}

template <class Notifier>
void TestSettings::checkRow(const typename Notifier::Key &key) {
    using Value = std::decay_t<decltype(std::declval<Notifier>().value())>;
    const Value fallback = defaultFor<Notifier>(key);
    const Value chosen = otherThan(fallback);
    {
        Notifier fresh(m_store, key);
        QCOMPARE(fresh.value(), fallback);
        QSignalSpy changed(&fresh, &Notifier::valueChanged);
        fresh.set(chosen);
        QCOMPARE(fresh.value(), chosen);
        QCOMPARE(changed.count(), 1);
    }
    QVERIFY(m_store->keys().contains(key.name.toString()));
    reload();
    Notifier next(m_store, key);
    QCOMPARE(next.value(), chosen);
    // The setter wrote its own key and nothing else.
    QCOMPARE(m_store->keys(), QStringList{key.name.toString()});
}

void TestSettings::everyRowReadsItsDefaultAndRoundTrips_data() {
    QTest::addColumn<RowCheck>("check");
#define CHECK_ROW(name, Notifier, key, fallback, sensitive) \
    QTest::newRow(#name) << RowCheck(                       \
        [](TestSettings &test) { test.checkRow<Notifier>(keys::name); });
    PARLORBOX_SETTINGS(CHECK_ROW, PARLORBOX_SETTINGS_SKIP, PARLORBOX_SETTINGS_SKIP)
#undef CHECK_ROW
}

void TestSettings::everyRowReadsItsDefaultAndRoundTrips() {
    QFETCH(RowCheck, check);
    check(*this);
}

void TestSettings::everyKeyIsNamedOnce() {
    QStringList names;
#define NAME_OF(row, ...) names << keys::row.name.toString();
    PARLORBOX_SETTINGS(NAME_OF, NAME_OF, PARLORBOX_SETTINGS_SKIP)
#undef NAME_OF
    for (const QString &name : names) {
        QVERIFY2(names.count(name) == 1, qPrintable(name));
    }
}

void TestSettings::theStoreNeverPrintsAValue_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("a malformed entry") << u"malformed"_qs;
    QTest::newRow("a file that cannot be read") << u"damaged"_qs;
    QTest::newRow("a save that fails") << u"save fails"_qs;
}

// The store's reports name keys and files, never a value, so a row marked sensitive may hold a
// secret: whatever went wrong, its value is not printed.
void TestSettings::theStoreNeverPrintsAValue() {
    QFETCH(QString, how);
    const QString secret = u"s3cret-8642"_qs;
    const QString key = keys::venueName.name.toString();
    const QString file = path(*m_dir);
    m_store.reset();
    StdoutCapture capture;
    if (how == u"malformed") {
        QFile raw(file);
        QVERIFY(raw.open(QIODevice::WriteOnly));
        raw.write(QStringLiteral(R"({"%1": {"t": "int", "v": "%2"}})").arg(key, secret).toUtf8());
        raw.close();
        m_store = await(SettingsStore::load(file));
    } else if (how == u"damaged") {
        QFile raw(file);
        QVERIFY(raw.open(QIODevice::WriteOnly));
        raw.write(QStringLiteral(R"({"%1": {"t": "string", "v": "%2")").arg(key, secret).toUtf8());
        raw.close();
        m_store = await(SettingsStore::load(file));
    } else {
        // A file stands where the store's folder should be.
        QFile blocker(m_dir->filePath(u"blocker"_qs));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        auto store = await(SettingsStore::load(blocker.fileName() + u"/settings.json"_qs));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 store->setString(key, secret).waitForFinished());
        store->flush();
        m_store = await(SettingsStore::load(file));
    }
    const QString said = capture.finish();
    QVERIFY2(said.contains(u"settings_store: "_qs), qPrintable(said));  // it did say something
    QVERIFY2(!said.contains(secret), qPrintable(said));
}

void TestSettings::freshInstallReadsTheDefaults_data() {
    // Both rows share one set of expectations: a value of the wrong type must count as no value at
    // all.
    QTest::addColumn<bool>("mistyped");
    QTest::newRow("empty store") << false;
    QTest::newRow("every value under another type") << true;
}

void TestSettings::freshInstallReadsTheDefaults() {
    QFETCH(bool, mistyped);
    if (mistyped) {
        storeMistypedValues(*m_store);
        reload();
    }
    setCurrencySymbol(u"$"_qs);  // the notifier must put the default back

    QCOMPARE(ThemeModeSetting(m_store, keys::themeMode).value(), ThemeMode::light);
    QCOMPARE(TextSetting(m_store, keys::locale).value(), u"en"_qs);
    QCOMPARE(VenueNameSetting(m_store, keys::venueName).value(), QString());
    QCOMPARE(CurrencySetting(m_store, keys::currency).value(), u"₺"_qs);
    QCOMPARE(currencySymbol(), u"₺"_qs);
    QCOMPARE(RealSetting(m_store, keys::defaultRate).value(), 0.0);
    QCOMPARE(BoolSetting(m_store, keys::sessionEndSound).value(), true);
    QCOMPARE(BoolSetting(m_store, keys::sessionEndNotify).value(), true);
    QCOMPARE(TextSetting(m_store, keys::sidebarMode).value(), u"classic"_qs);
    QCOMPARE(BoolSetting(m_store, keys::sidebarExpanded).value(), false);
    QCOMPARE(IntSetting(m_store, keys::autoLock).value(), 0);
    QCOMPARE(BoolSetting(m_store, keys::startLocked).value(), true);
    const OptionalTextSetting cashier(m_store, keys::currentCashier);
    QCOMPARE(cashier.value(), std::nullopt);
    QCOMPARE(cashier.text(), QString());

    const MaintenanceConfig config = MaintenanceConfigSetting(m_store).value();
    QCOMPARE(config.autoMaintenance, false);
    QCOMPARE(config.autoBackup, false);
    QCOMPARE(config.frequency, u"weekly"_qs);
    QCOMPARE(config.backupRetention, 10);
    QCOMPARE(config.logsRetentionDays, 90);
    QVERIFY(MaintenanceConfig::read(*m_store) == config);
    QCOMPARE(settings::read(*m_store, keys::maintLastRun), std::nullopt);
    QCOMPARE(settings::read(*m_store, keys::maintLastBackup), std::nullopt);
}

void TestSettings::valuesSurviveAReload() {
    {
        ThemeModeSetting(m_store, keys::themeMode).set(ThemeMode::system);
        TextSetting(m_store, keys::locale).set(u"ar"_qs);
        VenueNameSetting(m_store, keys::venueName).set(u"Pixel Lounge"_qs);
        CurrencySetting(m_store, keys::currency).set(u"€"_qs);
        RealSetting(m_store, keys::defaultRate).set(87.5);
        BoolSetting(m_store, keys::sessionEndSound).set(false);
        BoolSetting(m_store, keys::sessionEndNotify).set(false);
        TextSetting(m_store, keys::sidebarMode).set(u"large"_qs);
        BoolSetting(m_store, keys::sidebarExpanded).toggle();
        IntSetting(m_store, keys::autoLock).set(15);
        BoolSetting(m_store, keys::startLocked).set(false);
        OptionalTextSetting(m_store, keys::currentCashier)
            .set(u"3f2b8c1e-0000-4000-8000-000000000001"_qs);
        MaintenanceConfigSetting maintenance(m_store);
        maintenance.setAutoMaintenance(true);
        maintenance.setAutoBackup(true);
        maintenance.setFrequency(u"monthly"_qs);
        maintenance.setBackupRetention(50);
        maintenance.setLogsRetentionDays(365);
        settings::write(*m_store, keys::maintLastRun, qint64(1772884800123));
    }
    reload();
    QCOMPARE(ThemeModeSetting(m_store, keys::themeMode).value(), ThemeMode::system);
    QCOMPARE(TextSetting(m_store, keys::locale).value(), u"ar"_qs);
    QCOMPARE(VenueNameSetting(m_store, keys::venueName).value(), u"Pixel Lounge"_qs);
    QCOMPARE(CurrencySetting(m_store, keys::currency).value(), u"€"_qs);
    QCOMPARE(RealSetting(m_store, keys::defaultRate).value(), 87.5);
    QCOMPARE(BoolSetting(m_store, keys::sessionEndSound).value(), false);
    QCOMPARE(BoolSetting(m_store, keys::sessionEndNotify).value(), false);
    QCOMPARE(TextSetting(m_store, keys::sidebarMode).value(), u"large"_qs);
    QCOMPARE(BoolSetting(m_store, keys::sidebarExpanded).value(), true);
    QCOMPARE(IntSetting(m_store, keys::autoLock).value(), 15);
    QCOMPARE(BoolSetting(m_store, keys::startLocked).value(), false);
    QCOMPARE(OptionalTextSetting(m_store, keys::currentCashier).value(),
             u"3f2b8c1e-0000-4000-8000-000000000001"_qs);
    const MaintenanceConfig expected{.autoMaintenance = true,
                                     .autoBackup = true,
                                     .frequency = u"monthly"_qs,
                                     .backupRetention = 50,
                                     .logsRetentionDays = 365};
    QVERIFY(MaintenanceConfigSetting(m_store).value() == expected);
    QCOMPARE(settings::read(*m_store, keys::maintLastRun), 1772884800123);
}

void TestSettings::setterNotifiesWithTheNewValue() {
    TextSetting locale(m_store, keys::locale);
    QStringList seen;
    connect(&locale, &TextSetting::valueChanged, this, [&] { seen << locale.value(); });
    locale.set(u"fa"_qs);
    QCOMPARE(seen, QStringList{u"fa"_qs});
    QCOMPARE(m_store->getString(u"locale"_qs), u"fa"_qs);
    locale.set(u"fa"_qs);  // unchanged: no second notification
    QCOMPARE(seen, QStringList{u"fa"_qs});

    MaintenanceConfigSetting maintenance(m_store);
    QSignalSpy spy(&maintenance, &MaintenanceConfigSetting::valueChanged);
    maintenance.setBackupRetention(20);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(maintenance.value().backupRetention, 20);
}

void TestSettings::venueNameIsTrimmed() {
    VenueNameSetting venue(m_store, keys::venueName);
    venue.set(u"  Game Corner \t"_qs);
    QCOMPARE(venue.value(), u"Game Corner"_qs);
    QCOMPARE(m_store->getString(u"venue_name"_qs), u"Game Corner"_qs);
}

void TestSettings::blankVenueNameRemovesTheKey_data() {
    // All three rows are blank after trimming, so they must behave like no name at all.
    QTest::addColumn<QString>("blank");
    QTest::newRow("empty") << QString();
    QTest::newRow("spaces") << u"    "_qs;
    QTest::newRow("tabs and newlines") << u" \t\n "_qs;
}

void TestSettings::blankVenueNameRemovesTheKey() {
    QFETCH(QString, blank);
    {
        VenueNameSetting(m_store, keys::venueName).set(u"Arcade"_qs);
        reload();
    }
    VenueNameSetting venue(m_store, keys::venueName);
    QCOMPARE(venue.value(), u"Arcade"_qs);
    QSignalSpy spy(&venue, &VenueNameSetting::valueChanged);
    venue.set(blank);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(venue.value(), QString());
    QCOMPARE(m_store->getString(u"venue_name"_qs), std::nullopt);
    reload();
    QCOMPARE(m_store->getString(u"venue_name"_qs), std::nullopt);
    QCOMPARE(VenueNameSetting(m_store, keys::venueName).value(), QString());
}

void TestSettings::themeToggle_data() {
    // The toggle has two outcomes only: dark goes to light, and both light and system go to dark.
    // Starting from system, two toggles therefore end at light and never return to system.
    QTest::addColumn<ThemeMode>("from");
    QTest::addColumn<ThemeMode>("to");
    QTest::addColumn<QString>("stored");
    QTest::newRow("system") << ThemeMode::system << ThemeMode::dark << u"dark"_qs;
    QTest::newRow("dark") << ThemeMode::dark << ThemeMode::light << u"light"_qs;
    QTest::newRow("light") << ThemeMode::light << ThemeMode::dark << u"dark"_qs;
}

void TestSettings::themeToggle() {
    QFETCH(ThemeMode, from);
    QFETCH(ThemeMode, to);
    QFETCH(QString, stored);
    m_store->setString(u"theme_mode"_qs, ThemeModeSetting::nameOf(from));
    ThemeModeSetting theme(m_store, keys::themeMode);
    QCOMPARE(theme.value(), from);
    QSignalSpy spy(&theme, &ThemeModeSetting::valueChanged);
    theme.toggle();
    QCOMPARE(theme.value(), to);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(m_store->getString(u"theme_mode"_qs), stored);
    reload();
    QCOMPARE(ThemeModeSetting(m_store, keys::themeMode).value(), to);
}

void TestSettings::unknownThemeTextReadsLight_data() {
    QTest::addColumn<QString>("text");
    // Names are matched with their exact case: "Dark" is unknown and falls back to light, although
    // "dark" is valid.
    QTest::newRow("capitalised") << u"Dark"_qs;
    QTest::newRow("other word") << u"blue"_qs;
    QTest::newRow("empty") << QString();
}

void TestSettings::unknownThemeTextReadsLight() {
    QFETCH(QString, text);
    m_store->setString(u"theme_mode"_qs, text);
    QCOMPARE(ThemeModeSetting(m_store, keys::themeMode).value(), ThemeMode::light);
}

void TestSettings::sidebarExpandedToggles() {
    BoolSetting sidebar(m_store, keys::sidebarExpanded);
    QSignalSpy spy(&sidebar, &BoolSetting::valueChanged);
    sidebar.toggle();
    QCOMPARE(sidebar.value(), true);
    QCOMPARE(m_store->getBool(u"sidebar_expanded"_qs), true);
    sidebar.toggle();
    QCOMPARE(sidebar.value(), false);
    QCOMPARE(m_store->getBool(u"sidebar_expanded"_qs), false);
    QCOMPARE(spy.count(), 2);
}

void TestSettings::currentCashierSetAndCleared() {
    OptionalTextSetting cashier(m_store, keys::currentCashier);
    QSignalSpy spy(&cashier, &OptionalTextSetting::valueChanged);
    cashier.set(u"c-1"_qs);
    QCOMPARE(cashier.value(), u"c-1"_qs);
    QCOMPARE(cashier.text(), u"c-1"_qs);
    QCOMPARE(m_store->getString(u"current_cashier_id"_qs), u"c-1"_qs);
    cashier.set(std::nullopt);
    QCOMPARE(cashier.value(), std::nullopt);
    QCOMPARE(m_store->getString(u"current_cashier_id"_qs), std::nullopt);
    QCOMPARE(spy.count(), 2);
}

void TestSettings::currencyDrivesMoneyFormatting() {
    m_store->setString(u"currency_symbol"_qs, u"$"_qs);
    CurrencySetting currency(m_store, keys::currency);
    QCOMPARE(money(5), u"$5,00"_qs);  // the stored symbol, from the first read

    QString shownOnSignal;
    connect(&currency, &CurrencySetting::valueChanged, this,
            [&] { shownOnSignal = money(1234.5); });
    currency.set(u"€"_qs);
    QCOMPARE(shownOnSignal, u"€1.234,50"_qs);
    QCOMPARE(money(-12), u"-€12,00"_qs);
    QCOMPARE(m_store->getString(u"currency_symbol"_qs), u"€"_qs);
    // cleanup() puts "₺" back for the rest of the process.
}

void TestSettings::maintenanceSettersChangeOneField_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("key");
    // Only the first pair spells out its type; the element type is deduced from it and the other
    // braces convert to it. Each row links a field of the config to the key it is stored under.
    for (const auto &[field, key] : {std::pair{"autoMaintenance", "maint_auto"},
                                     {"autoBackup", "maint_auto_backup"},
                                     {"frequency", "maint_freq"},
                                     {"backupRetention", "maint_backup_retention"},
                                     {"logsRetentionDays", "maint_logs_retention"}}) {
        QTest::newRow(field) << QString::fromLatin1(field) << QString::fromLatin1(key);
    }
}

void TestSettings::maintenanceSettersChangeOneField() {
    QFETCH(QString, field);
    QFETCH(QString, key);
    // A non-default starting point, so a setter that resets other fields is caught.
    const MaintenanceConfig start{.autoMaintenance = true,
                                  .autoBackup = false,
                                  .frequency = u"monthly"_qs,
                                  .backupRetention = 20,
                                  .logsRetentionDays = 30};
    m_store->setBool(u"maint_auto"_qs, start.autoMaintenance);
    m_store->setBool(u"maint_auto_backup"_qs, start.autoBackup);
    m_store->setString(u"maint_freq"_qs, start.frequency);
    m_store->setInt(u"maint_backup_retention"_qs, start.backupRetention);
    m_store->setInt(u"maint_logs_retention"_qs, start.logsRetentionDays);
    MaintenanceConfigSetting setting(m_store);
    // Confirms that the prepared entries are read in full before a setter runs, so a later
    // mismatch is due to the setter.
    QVERIFY(setting.value() == start);

    // Starts as a copy and gets the same single change as the setting, so comparing the two covers
    // the changed field and the four that must stay.
    MaintenanceConfig expected = start;
    if (field == u"autoMaintenance") {
        setting.setAutoMaintenance(false);
        expected.autoMaintenance = false;
        QCOMPARE(m_store->getBool(key), false);
    } else if (field == u"autoBackup") {
        setting.setAutoBackup(true);
        expected.autoBackup = true;
        QCOMPARE(m_store->getBool(key), true);
    } else if (field == u"frequency") {
        setting.setFrequency(u"daily"_qs);
        expected.frequency = u"daily"_qs;
        QCOMPARE(m_store->getString(key), u"daily"_qs);
    } else if (field == u"backupRetention") {
        setting.setBackupRetention(5);
        expected.backupRetention = 5;
        QCOMPARE(m_store->getInt(key), 5);
    } else {
        // The last branch takes any field name not matched above. A new row in the data table
        // needs its own branch, or it would be tested as the logs retention.
        setting.setLogsRetentionDays(180);
        expected.logsRetentionDays = 180;
        QCOMPARE(m_store->getInt(key), 180);
    }
    // The same config is compared in three places: in the notifier, read directly from the store,
    // and read again after a trip through the file.
    QVERIFY(setting.value() == expected);
    QVERIFY(MaintenanceConfig::read(*m_store) == expected);
    reload();
    QVERIFY(MaintenanceConfig::read(*m_store) == expected);
}

void TestSettings::maintenanceCopyWithKeepsOmittedFields() {
    // The logs retention is 0 on purpose: a copy that treats 0 as "not given" would lose it.
    const MaintenanceConfig base{.autoMaintenance = true,
                                 .autoBackup = true,
                                 .frequency = u"monthly"_qs,
                                 .backupRetention = 50,
                                 .logsRetentionDays = 0};
    // With nothing given, the copy equals the original in every field.
    QVERIFY(base.copyWith({}) == base);
    const MaintenanceConfig daily = base.copyWith({.frequency = u"daily"_qs});
    QCOMPARE(daily.frequency, u"daily"_qs);
    QCOMPARE(daily.autoMaintenance, true);
    QCOMPARE(daily.autoBackup, true);
    QCOMPARE(daily.backupRetention, 50);
    QCOMPARE(daily.logsRetentionDays, 0);
    QVERIFY(!(daily == base));
    // A given false must replace true, and a given 90 must replace 0. This shows that an omitted
    // field is told apart from one set to false.
    QVERIFY(base.copyWith({.autoBackup = false, .logsRetentionDays = 90}) ==
            (MaintenanceConfig{.autoMaintenance = true,
                               .autoBackup = false,
                               .frequency = u"monthly"_qs,
                               .backupRetention = 50,
                               .logsRetentionDays = 90}));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
