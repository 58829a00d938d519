#include "data/connection.h"
#include "data/pin.h"
#include "data/schema.h"
#include "data/table_ops.h"
#include "providers/access_secrets.h"
#include "providers/app_state.h"
#include "state_fixture.h"
#include "stdout_capture.h"
#include "test_files.h"
#include "test_support.h"

#include <SQLiteCpp/Database.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

const QString adminPin = QStringLiteral("2468");
const QString admin = SignInThrottle::adminAccount;
const QString mia = QStringLiteral("c7a1f0e2-mia");

// A settings file and a database file in one folder, and the container over them, started
// and stopped as the application is.
struct Venue {
    QTemporaryDir dir;
    FakeClock clock;
    std::shared_ptr<SettingsStore> store;
    std::unique_ptr<AppState> state;

    ~Venue() { stop(); }

    QString storePath() const { return dir.filePath(QStringLiteral("settings.json")); }
    QString databasePath() const { return dir.filePath(QStringLiteral("parlorbox.sqlite")); }

    void start() {
        store = await(SettingsStore::load(storePath()));
        state = std::make_unique<AppState>(store, databasePath(), clock.clock());
    }
    // Every write started so far reaches its file.
    void stop() {
        state.reset();
        if (store) store->flush();
        store.reset();
    }
    void restart() {
        stop();
        start();
    }
    // Opens the database as start-up does, and waits until the admin PIN and the sign-in
    // counts are read from it.
    bool read() {
        state->start();
        return QTest::qWaitFor([this] { return state->pinProvider()->known(); }, 10000);
    }
    PinSetting &pin() { return *state->pinProvider(); }
    SignInThrottle &throttle() { return *state->signInThrottleProvider(); }
    AppLocked &lock() { return *state->appLockedProvider(); }

    // What the database holds under `name`, after every write queued before.
    std::optional<QString> stored(const QString &name) {
        return await(state->database().run([name](Connection &c) -> std::optional<QString> {
            SQLite::Statement row(c.database(),
                                  "SELECT \"value\" FROM \"app_security\" WHERE \"id\" = ?");
            row.bind(1, name.toStdString());
            if (!row.executeStep()) return std::nullopt;
            return QString::fromStdString(row.getColumn(0).getString());
        }));
    }
    // The activity log, oldest first, after every write queued before.
    QList<ActivityLog> logs() {
        return await(state->database().run([](Connection &c) {
            return sql::select(c, tables::activityLogs, "ORDER BY \"ts\", rowid");
        }));
    }
    // The settings file as a fresh start would read it.
    std::shared_ptr<SettingsStore> settingsOnDisk() {
        if (store) store->flush();
        return await(SettingsStore::load(storePath()));
    }
};

// A wrong-PIN entry as the throttle writes it.
QString failures(int count, qint64 lockedFrom, qint64 lockedUntil) {
    return QStringLiteral(R"({"failures":%1,"lockedFrom":"%2","lockedUntil":"%3"})")
        .arg(count)
        .arg(lockedFrom)
        .arg(lockedUntil);
}

// Text entries in the settings file's own form, written by hand as an older release left it.
void writeSettingsFile(const QString &path, const QList<QPair<QString, QString>> &entries) {
    QJsonObject object;
    for (const auto &[key, value] : entries)
        object.insert(key, QJsonObject{{"t", "string"}, {"v", value}});
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(object).toJson());
}

// A database file as version 9 left it: without app_security and what came after it.
void buildPreviousRelease(const QString &path) {
    {
        AppDatabase db(path);
        await(db.open());
    }
    SQLite::Database raw(path.toStdString(), SQLite::OPEN_READWRITE);
    asVersion10(raw);
    raw.exec("DROP TABLE app_security");
    raw.exec("PRAGMA user_version = 9");
}

}  // namespace

class TstAccessSecrets : public QObject {
    Q_OBJECT
private slots:
    void movesThePinAndTheCountsOutOfAnOldSettingsFile();
    void aStaleCopyInTheSettingsIsNotMovedAgain_data();
    void aStaleCopyInTheSettingsIsNotMovedAgain();
    void anOldValueOfAnotherTypeIsNoPin();
    void damagedSettingsFileKeepsThePinAndTheCounts_data();
    void damagedSettingsFileKeepsThePinAndTheCounts();
    void noAdminRightsBeforeThePinIsRead_data();
    void noAdminRightsBeforeThePinIsRead();
    void pinIsStoredHashed();
    void removingThePinRemovesItsRow();
    void pinChangesAreLoggedWithoutThePin();
    void plainStoredPinMatchesUntilNextSet();
};

void TstAccessSecrets::movesThePinAndTheCountsOutOfAnOldSettingsFile() {
    Venue v;
    buildPreviousRelease(v.databasePath());
    const QString hash = hashPin(adminPin);
    const qint64 fifth = v.clock.now().addSecs(-10).toMSecsSinceEpoch();
    const QString adminEntry = failures(5, fifth, fifth + 30'000);
    const QString miaEntry = failures(3, fifth, fifth);
    writeSettingsFile(v.storePath(), {{"app_pin", hash},
                                      {"signInFailures.admin", adminEntry},
                                      {"signInFailures." + mia, miaEntry},
                                      {"venue_name", "Pixel Lounge"}});

    v.start();
    QVERIFY(v.read());
    QCOMPARE(userVersionOf(v.databasePath()), schema::version);
    QVERIFY(v.pin().isSet());
    QCOMPARE(v.pin().value(), hash);
    QCOMPARE(v.throttle().failures(admin), 5);
    QCOMPARE(v.throttle().remaining(admin, v.clock.now()), qint64(20));
    QCOMPARE(v.throttle().failures(mia), 3);
    QVERIFY(!v.lock().unlockSetup());
    QVERIFY(!v.state->isAdminProvider()->isAdmin());

    // In the database, and out of the settings file; the rest of the settings stay.
    QCOMPARE(v.stored("app_pin"), hash);
    QCOMPARE(v.stored("signInFailures.admin"), adminEntry);
    QCOMPARE(v.stored("signInFailures." + mia), miaEntry);
    const auto settings = v.settingsOnDisk();
    QCOMPARE(settings->getString("app_pin"), std::nullopt);
    QCOMPARE(settings->getString("signInFailures.admin"), std::nullopt);
    QCOMPARE(settings->getString("signInFailures." + mia), std::nullopt);
    QCOMPARE(settings->getString("venue_name"), u"Pixel Lounge"_qs);

    // The next start finds them in the database alone.
    v.restart();
    QVERIFY(v.read());
    QVERIFY(pinMatches(*v.pin().value(), adminPin));
    QCOMPARE(v.throttle().failures(admin), 5);
    QVERIFY(v.lock().unlock(adminPin));
}

void TstAccessSecrets::aStaleCopyInTheSettingsIsNotMovedAgain_data() {
    QTest::addColumn<QString>("newPin");  // empty: the admin PIN was removed
    QTest::newRow("PIN changed since") << "1357";
    QTest::newRow("PIN removed since") << "";
}

// A save that removed the moved keys may have failed (a full disk): what it left is older
// than the database and must not come back.
void TstAccessSecrets::aStaleCopyInTheSettingsIsNotMovedAgain() {
    QFETCH(QString, newPin);
    Venue v;
    const QString oldHash = hashPin(adminPin);
    writeSettingsFile(v.storePath(),
                      {{"app_pin", oldHash}, {"signInFailures.admin", failures(4, 1, 1)}});
    v.start();
    QVERIFY(v.read());
    QCOMPARE(v.throttle().failures(admin), 4);
    await(v.pin().set(newPin.isEmpty() ? std::nullopt : std::optional<QString>(newPin)));
    v.throttle().recordSuccess(admin);
    v.stop();

    writeSettingsFile(v.storePath(),
                      {{"app_pin", oldHash}, {"signInFailures.admin", failures(4, 1, 1)}});
    v.start();
    QVERIFY(v.read());
    QCOMPARE(v.pin().isSet(), !newPin.isEmpty());
    if (!newPin.isEmpty()) QVERIFY(pinMatches(*v.pin().value(), newPin));
    QVERIFY(!v.lock().unlock(adminPin));
    QCOMPARE(v.throttle().failures(admin), 0);
    // Cleared from the settings file all the same.
    const auto settings = v.settingsOnDisk();
    QCOMPARE(settings->getString("app_pin"), std::nullopt);
    QCOMPARE(settings->getString("signInFailures.admin"), std::nullopt);
}

void TstAccessSecrets::anOldValueOfAnotherTypeIsNoPin() {
    Venue v;
    {
        SettingsStore old(v.storePath());
        old.setInt("app_pin", 1234);
        old.flush();
    }
    v.start();
    QVERIFY(v.read());
    QVERIFY(!v.pin().isSet());
    QCOMPARE(v.stored("app_pin"), std::nullopt);
    QCOMPARE(v.settingsOnDisk()->getInt("app_pin"), std::nullopt);
    QVERIFY(v.lock().unlockSetup());
}

void TstAccessSecrets::damagedSettingsFileKeepsThePinAndTheCounts_data() {
    QTest::addColumn<QByteArray>("damage");
    QTest::newRow("cut after a key") << QByteArray(R"({"app_pin": )");
    QTest::newRow("cut inside a value")
        << QByteArray(R"({"venue_name": {"t": "string", "v": "Pixel Lou)");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("zeros, as after a power cut") << QByteArray(4096, '\0');
    QTest::newRow("not an object") << QByteArray(R"([{"t": "string", "v": "x"}])");
}

void TstAccessSecrets::damagedSettingsFileKeepsThePinAndTheCounts() {
    QFETCH(QByteArray, damage);
    Venue v;
    v.start();
    QVERIFY(v.read());
    await(v.pin().set(adminPin));
    for (int i = 0; i < 5; ++i) v.throttle().recordFailure(admin, v.clock.now());
    v.state->venueNameProvider()->set("Pixel Lounge");
    v.state->startLockedProvider()->set(false);
    v.stop();

    writeBytes(v.storePath(), damage);
    StdoutCapture capture;
    v.start();
    const QString said = capture.finish();

    // Set aside under a name with the time, its bytes as they were.
    const QStringList aside =
        QDir(v.dir.path()).entryList({"settings.json.damaged-*"}, QDir::Files | QDir::Hidden);
    QCOMPARE(aside.size(), 1);
    QVERIFY2(
        QRegularExpression(R"(^settings\.json\.damaged-\d{8}_\d{6}$)").match(aside[0]).hasMatch(),
        qPrintable(aside[0]));
    const QString keptAs = v.dir.filePath(aside[0]);
    QCOMPARE(bytesOf(keptAs), damage);
    QCOMPARE(v.store->damagedCopy(), keptAs);
    QVERIFY2(said.contains("settings_store: " + v.storePath() + " cannot be read (") &&
                 said.contains("; kept as " + keptAs + ", starting with the defaults"),
             qPrintable(said));

    // The settings start from their defaults, and the lock screen will say why.
    QCOMPARE(v.state->venueNameProvider()->value(), QString());
    QVERIFY(v.state->startLockedProvider()->value());
    QCOMPARE(v.state->settingsDamageProvider()->keptAs(), keptAs);

    // What guards the counter was elsewhere: the admin PIN is still asked for, and the
    // lock-out still holds.
    QVERIFY(v.read());
    QVERIFY(v.lock().locked());
    QVERIFY(v.pin().isSet());
    QVERIFY(!v.lock().unlockSetup());
    QVERIFY(!v.lock().unlock(QString()));
    QVERIFY(!v.state->isAdminProvider()->isAdmin());
    QCOMPARE(v.throttle().failures(admin), 5);
    QVERIFY(v.throttle().isBlocked(admin, v.clock.now()));

    // Whoever signs in has been told; a save writes a new settings file beside the old one.
    QVERIFY(v.lock().unlock(adminPin));
    QCOMPARE(v.state->settingsDamageProvider()->keptAs(), QString());
    v.state->venueNameProvider()->set("Pixel Lounge");
    QCOMPARE(v.settingsOnDisk()->getString("venue_name"), u"Pixel Lounge"_qs);
    QCOMPARE(bytesOf(keptAs), damage);
}

void TstAccessSecrets::noAdminRightsBeforeThePinIsRead_data() {
    QTest::addColumn<bool>("opens");
    QTest::newRow("database still opening") << true;
    QTest::newRow("database that does not open") << false;
}

// No admin PIN grants admin rights only once the database says there is none.
void TstAccessSecrets::noAdminRightsBeforeThePinIsRead() {
    QFETCH(bool, opens);
    Venue v;
    if (!opens) writeBytes(v.databasePath(), QByteArray(8192, 'x'));
    v.start();
    std::unique_ptr<DatabaseGate> gate;
    if (opens) gate = std::make_unique<DatabaseGate>(v.state->database());
    v.state->start();
    AccessRights &rights = *v.state->isAdminProvider();
    QSignalSpy adminChanges(&rights, &AccessRights::isAdminChanged);

    const auto refusesEverything = [&] {
        QVERIFY(!v.pin().known());
        QVERIFY(!v.throttle().loaded());
        QVERIFY(!rights.isAdmin());
        QVERIFY(!rights.canOpenSettings());
        QVERIFY(!v.lock().unlockSetup());
        QVERIFY(!v.lock().unlock(QString()));
        QVERIFY(v.lock().locked());
        // Nothing can be stored over what is not known yet.
        QVERIFY_THROWS_EXCEPTION(std::exception, await(v.pin().set(adminPin)));
        QVERIFY(!v.pin().isSet());
        v.throttle().recordFailure(admin, v.clock.now());
        QCOMPARE(v.throttle().failures(admin), 0);
    };
    refusesEverything();
    if (QTest::currentTestFailed()) return;
    if (!opens) {
        QTRY_COMPARE(v.state->databaseStartupProvider()->phase(), DatabaseStartup::Phase::Problem);
        QTest::qWait(50);
        refusesEverything();
        QCOMPARE(adminChanges.count(), 0);
        return;
    }
    gate->release();
    QVERIFY(v.read());
    // A new venue: the first start enters as admin without a PIN.
    QVERIFY(rights.isAdmin());
    QCOMPARE(adminChanges.count(), 1);
    QVERIFY(v.lock().unlockSetup());
}

void TstAccessSecrets::pinIsStoredHashed() {
    Venue v;
    v.start();
    QVERIFY(v.read());
    QSignalSpy changes(&v.pin(), &PinSetting::valueChanged);
    await(v.pin().set(u"4321"_qs));
    QCOMPARE(changes.count(), 1);
    const std::optional<QString> stored = v.stored("app_pin");
    QVERIFY(stored.has_value());
    QVERIFY(stored->startsWith(QLatin1String("$argon2id$")));
    QCOMPARE(v.pin().value(), stored);
    QVERIFY(pinMatches(*stored, u"4321"_qs));
    QVERIFY(!pinMatches(*stored, u"1234"_qs));
    // Nowhere in the settings file.
    QCOMPARE(v.settingsOnDisk()->keys().filter("pin", Qt::CaseInsensitive), QStringList());

    v.restart();
    QVERIFY(v.read());
    QCOMPARE(v.pin().value(), stored);
}

// Setting, changing and removing the admin PIN each leave an entry saying which it was, with
// nothing of the PIN or its hash; wrong PINs and removing a PIN that is not there leave none.
void TstAccessSecrets::pinChangesAreLoggedWithoutThePin() {
    Venue v;
    v.start();
    QVERIFY(v.read());
    const qsizetype before = v.logs().size();
    const QStringList pins{u"4821"_qs, u"930576"_qs};

    v.clock.advance(60);
    await(v.pin().set(pins[0]));
    v.clock.advance(60);
    QVERIFY(!v.lock().unlock(u"1111"_qs));
    await(v.pin().set(pins[1]));
    const QString hash = *v.pin().value();
    v.clock.advance(60);
    await(v.pin().set(std::nullopt));
    v.clock.advance(60);
    await(v.pin().set(std::nullopt));

    QList<LogType> types;
    const QList<ActivityLog> entries = v.logs().mid(before);
    for (const ActivityLog &entry : entries) {
        types << entry.type;
        // Not QCOMPARE: a failure must not print what it found.
        QVERIFY2(!entry.detail.contains(hash), enumName(entry.type).data());
        for (const QChar digit : pins.join(QString()))
            QVERIFY2(!entry.detail.contains(digit), enumName(entry.type).data());
        QCOMPARE(entry.amount, std::optional<double>());
    }
    QCOMPARE(types, (QList<LogType>{LogType::adminPinSet, LogType::adminPinChange,
                                    LogType::adminPinRemove}));
    QCOMPARE(entries[0].ts, v.clock.now().addSecs(-180));
}

void TstAccessSecrets::removingThePinRemovesItsRow() {
    Venue v;
    v.start();
    QVERIFY(v.read());
    await(v.pin().set(u"2580"_qs));
    v.restart();
    QVERIFY(v.read());
    QVERIFY(v.pin().isSet());
    QSignalSpy changes(&v.pin(), &PinSetting::valueChanged);
    await(v.pin().set(std::nullopt));
    QCOMPARE(changes.count(), 1);
    QVERIFY(!v.pin().isSet());
    QCOMPARE(v.stored("app_pin"), std::nullopt);
    v.restart();
    QVERIFY(v.read());
    QVERIFY(!v.pin().isSet());
    QVERIFY(v.lock().unlockSetup());
}

void TstAccessSecrets::plainStoredPinMatchesUntilNextSet() {
    Venue v;
    writeSettingsFile(v.storePath(), {{"app_pin", "1234"}});
    v.start();
    QVERIFY(v.read());
    QCOMPARE(v.pin().value(), u"1234"_qs);
    QVERIFY(v.lock().unlock(u"1234"_qs));
    v.lock().lock();
    QVERIFY(!v.lock().unlock(u"4321"_qs));
    await(v.pin().set(u"1234"_qs));
    const std::optional<QString> stored = v.stored("app_pin");
    QVERIFY(stored.has_value());
    QVERIFY(*stored != u"1234"_qs);
    QVERIFY(!pinNeedsRehash(*stored));
    QVERIFY(pinMatches(*stored, u"1234"_qs));
}

QTEST_GUILESS_MAIN(TstAccessSecrets)
#include "tst_access_secrets.moc"
