#include "providers/maintenance_config.h"
#include "providers/settings.h"
#include "providers/settings_store.h"
#include "test_support.h"
#include "util/formatting.h"

#include <QtTest>

#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace keys = settings::keys;
using ThemeMode = ThemeModeSetting::ThemeMode;

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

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

    std::unique_ptr<QTemporaryDir> m_dir;
    std::shared_ptr<SettingsStore> m_store;
};

namespace {

QString path(const QTemporaryDir &dir) {
    return dir.filePath(u"settings.json"_qs);
}

// Every key stored under a type it does not have.
void storeMistypedValues(SettingsStore &s) {
    s.setInt(keys::themeMode.name.toString(), 2);
    s.setBool(keys::locale.name.toString(), true);
    s.setInt(keys::venueName.name.toString(), 7);
    s.setDouble(keys::currencySymbol.name.toString(), 1.0);
    s.setInt(keys::defaultHourlyRate.name.toString(), 120);  // an int is not a double
    s.setString(keys::sessionEndSound.name.toString(), u"false"_qs);
    s.setInt(keys::sessionEndNotify.name.toString(), 0);
    s.setBool(keys::sidebarMode.name.toString(), true);
    s.setString(keys::sidebarExpanded.name.toString(), u"true"_qs);
    s.setDouble(keys::autoLockMinutes.name.toString(), 15.0);
    s.setInt(keys::startLocked.name.toString(), 0);
    s.setInt(keys::currentCashierId.name.toString(), 5);
    s.setString(keys::maintAuto.name.toString(), u"true"_qs);
    s.setInt(keys::maintAutoBackup.name.toString(), 1);
    s.setBool(keys::maintFreq.name.toString(), true);
    s.setDouble(keys::maintBackupRetention.name.toString(), 20.0);
    s.setString(keys::maintLogsRetention.name.toString(), u"30"_qs);
    s.setDouble(keys::maintLastRun.name.toString(), 1.0);
    s.setString(keys::maintLastBackup.name.toString(), u"1"_qs);
}

}  // namespace

void TestSettings::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_store = await(SettingsStore::load(path(*m_dir)));
    setCurrencySymbol(u"₺"_qs);
}

void TestSettings::cleanup() {
    m_store.reset();
    m_dir.reset();
    setCurrencySymbol(u"₺"_qs);  // process-wide: never leak a test's symbol
}

std::shared_ptr<SettingsStore> TestSettings::reload() {
    m_store->flush();
    m_store = await(SettingsStore::load(path(*m_dir)));
    return m_store;
}

void TestSettings::freshInstallReadsTheDefaults_data() {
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

    QCOMPARE(ThemeModeSetting(m_store).value(), ThemeMode::light);
    QCOMPARE(LocaleSetting(m_store).value(), u"en"_qs);
    QCOMPARE(VenueNameSetting(m_store).value(), QString());
    QCOMPARE(CurrencySetting(m_store).value(), u"₺"_qs);
    QCOMPARE(currencySymbol(), u"₺"_qs);
    QCOMPARE(DefaultRateSetting(m_store).value(), 0.0);
    QCOMPARE(SessionEndSoundSetting(m_store).value(), true);
    QCOMPARE(SessionEndNotifySetting(m_store).value(), true);
    QCOMPARE(SidebarModeSetting(m_store).value(), u"classic"_qs);
    QCOMPARE(SidebarExpanded(m_store).value(), false);
    QCOMPARE(AutoLockSetting(m_store).value(), 0);
    QCOMPARE(StartLockedSetting(m_store).value(), true);
    const CurrentCashier cashier(m_store);
    QCOMPARE(cashier.value(), std::nullopt);
    QCOMPARE(cashier.cashierId(), QString());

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
        ThemeModeSetting(m_store).set(ThemeMode::system);
        LocaleSetting(m_store).set(u"ar"_qs);
        VenueNameSetting(m_store).set(u"Pixel Lounge"_qs);
        CurrencySetting(m_store).set(u"€"_qs);
        DefaultRateSetting(m_store).set(87.5);
        SessionEndSoundSetting(m_store).set(false);
        SessionEndNotifySetting(m_store).set(false);
        SidebarModeSetting(m_store).set(u"large"_qs);
        SidebarExpanded(m_store).toggle();
        AutoLockSetting(m_store).set(15);
        StartLockedSetting(m_store).set(false);
        CurrentCashier(m_store).set(u"3f2b8c1e-0000-4000-8000-000000000001"_qs);
        MaintenanceConfigSetting maintenance(m_store);
        maintenance.setAutoMaintenance(true);
        maintenance.setAutoBackup(true);
        maintenance.setFrequency(u"monthly"_qs);
        maintenance.setBackupRetention(50);
        maintenance.setLogsRetentionDays(365);
        settings::write(*m_store, keys::maintLastRun, qint64(1772884800123));
    }
    reload();
    QCOMPARE(ThemeModeSetting(m_store).value(), ThemeMode::system);
    QCOMPARE(LocaleSetting(m_store).value(), u"ar"_qs);
    QCOMPARE(VenueNameSetting(m_store).value(), u"Pixel Lounge"_qs);
    QCOMPARE(CurrencySetting(m_store).value(), u"€"_qs);
    QCOMPARE(DefaultRateSetting(m_store).value(), 87.5);
    QCOMPARE(SessionEndSoundSetting(m_store).value(), false);
    QCOMPARE(SessionEndNotifySetting(m_store).value(), false);
    QCOMPARE(SidebarModeSetting(m_store).value(), u"large"_qs);
    QCOMPARE(SidebarExpanded(m_store).value(), true);
    QCOMPARE(AutoLockSetting(m_store).value(), 15);
    QCOMPARE(StartLockedSetting(m_store).value(), false);
    QCOMPARE(CurrentCashier(m_store).value(), u"3f2b8c1e-0000-4000-8000-000000000001"_qs);
    const MaintenanceConfig expected{.autoMaintenance = true,
                                     .autoBackup = true,
                                     .frequency = u"monthly"_qs,
                                     .backupRetention = 50,
                                     .logsRetentionDays = 365};
    QVERIFY(MaintenanceConfigSetting(m_store).value() == expected);
    QCOMPARE(settings::read(*m_store, keys::maintLastRun), 1772884800123);
}

void TestSettings::setterNotifiesWithTheNewValue() {
    LocaleSetting locale(m_store);
    QStringList seen;
    connect(&locale, &LocaleSetting::valueChanged, this, [&] { seen << locale.value(); });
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
    VenueNameSetting venue(m_store);
    venue.set(u"  Game Corner \t"_qs);
    QCOMPARE(venue.value(), u"Game Corner"_qs);
    QCOMPARE(m_store->getString(u"venue_name"_qs), u"Game Corner"_qs);
}

void TestSettings::blankVenueNameRemovesTheKey_data() {
    QTest::addColumn<QString>("blank");
    QTest::newRow("empty") << QString();
    QTest::newRow("spaces") << u"    "_qs;
    QTest::newRow("tabs and newlines") << u" \t\n "_qs;
}

void TestSettings::blankVenueNameRemovesTheKey() {
    QFETCH(QString, blank);
    {
        VenueNameSetting(m_store).set(u"Arcade"_qs);
        reload();
    }
    VenueNameSetting venue(m_store);
    QCOMPARE(venue.value(), u"Arcade"_qs);
    QSignalSpy spy(&venue, &VenueNameSetting::valueChanged);
    venue.set(blank);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(venue.value(), QString());
    QCOMPARE(m_store->getString(u"venue_name"_qs), std::nullopt);
    reload();
    QCOMPARE(m_store->getString(u"venue_name"_qs), std::nullopt);
    QCOMPARE(VenueNameSetting(m_store).value(), QString());
}

void TestSettings::themeToggle_data() {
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
    ThemeModeSetting theme(m_store);
    QCOMPARE(theme.value(), from);
    QSignalSpy spy(&theme, &ThemeModeSetting::valueChanged);
    theme.toggle();
    QCOMPARE(theme.value(), to);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(m_store->getString(u"theme_mode"_qs), stored);
    reload();
    QCOMPARE(ThemeModeSetting(m_store).value(), to);
}

void TestSettings::unknownThemeTextReadsLight_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("capitalised") << u"Dark"_qs;
    QTest::newRow("other word") << u"blue"_qs;
    QTest::newRow("empty") << QString();
}

void TestSettings::unknownThemeTextReadsLight() {
    QFETCH(QString, text);
    m_store->setString(u"theme_mode"_qs, text);
    QCOMPARE(ThemeModeSetting(m_store).value(), ThemeMode::light);
}

void TestSettings::sidebarExpandedToggles() {
    SidebarExpanded sidebar(m_store);
    QSignalSpy spy(&sidebar, &SidebarExpanded::valueChanged);
    sidebar.toggle();
    QCOMPARE(sidebar.value(), true);
    QCOMPARE(m_store->getBool(u"sidebar_expanded"_qs), true);
    sidebar.toggle();
    QCOMPARE(sidebar.value(), false);
    QCOMPARE(m_store->getBool(u"sidebar_expanded"_qs), false);
    QCOMPARE(spy.count(), 2);
}

void TestSettings::currentCashierSetAndCleared() {
    CurrentCashier cashier(m_store);
    QSignalSpy spy(&cashier, &CurrentCashier::valueChanged);
    cashier.set(u"c-1"_qs);
    QCOMPARE(cashier.value(), u"c-1"_qs);
    QCOMPARE(cashier.cashierId(), u"c-1"_qs);
    QCOMPARE(m_store->getString(u"current_cashier_id"_qs), u"c-1"_qs);
    cashier.set(std::nullopt);
    QCOMPARE(cashier.value(), std::nullopt);
    QCOMPARE(m_store->getString(u"current_cashier_id"_qs), std::nullopt);
    QCOMPARE(spy.count(), 2);
}

void TestSettings::currencyDrivesMoneyFormatting() {
    m_store->setString(u"currency_symbol"_qs, u"$"_qs);
    CurrencySetting currency(m_store);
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
    QVERIFY(setting.value() == start);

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
        setting.setLogsRetentionDays(180);
        expected.logsRetentionDays = 180;
        QCOMPARE(m_store->getInt(key), 180);
    }
    QVERIFY(setting.value() == expected);
    QVERIFY(MaintenanceConfig::read(*m_store) == expected);
    reload();
    QVERIFY(MaintenanceConfig::read(*m_store) == expected);
}

void TestSettings::maintenanceCopyWithKeepsOmittedFields() {
    const MaintenanceConfig base{.autoMaintenance = true,
                                 .autoBackup = true,
                                 .frequency = u"monthly"_qs,
                                 .backupRetention = 50,
                                 .logsRetentionDays = 0};
    QVERIFY(base.copyWith({}) == base);
    const MaintenanceConfig daily = base.copyWith({.frequency = u"daily"_qs});
    QCOMPARE(daily.frequency, u"daily"_qs);
    QCOMPARE(daily.autoMaintenance, true);
    QCOMPARE(daily.autoBackup, true);
    QCOMPARE(daily.backupRetention, 50);
    QCOMPARE(daily.logsRetentionDays, 0);
    QVERIFY(!(daily == base));
    QVERIFY(base.copyWith({.autoBackup = false, .logsRetentionDays = 90}) ==
            (MaintenanceConfig{.autoMaintenance = true,
                               .autoBackup = false,
                               .frequency = u"monthly"_qs,
                               .backupRetention = 50,
                               .logsRetentionDays = 90}));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
