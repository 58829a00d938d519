#include "ui_fixture.h"

#include "data/app_database.h"
#include "data/database_problem.h"
#include "data/errors.h"
#include "data/schema.h"
#include "providers/settings.h"

#include <SQLiteCpp/Database.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>

namespace {

// A current database file, closed cleanly, with one station in it.
void buildVenue(const QString &path) {
    {
        AppDatabase db(path);
        await(db.open());
    }
    SQLite::Database raw(path.toStdString(), SQLite::OPEN_READWRITE);
    raw.exec(
        "INSERT INTO stations (id, name, kind, hourly_rate, created_at, updated_at) "
        "VALUES ('s1', 'PS5 #1', 'playstation', 30.0, 1700000000, 1700000000)");
}

QString textOf(QQuickItem *item) {
    return item ? item->property("text").toString() : QString();
}

}  // namespace

// The real root over a database file that the test has prepared, before the database opened:
// the window comes up on the start-up screen.
struct StartVenue {
    QTemporaryDir dir;
    FakeClock clock;
    std::shared_ptr<SettingsStore> store;
    std::unique_ptr<AppState> state;
    std::unique_ptr<UiRoot> ui;

    QString path() const { return dir.filePath(QStringLiteral("parlorbox.sqlite")); }

    StartVenue() {
        static const bool styled = [] {
            QQuickStyle::setStyle(QStringLiteral("Material"));
            loadAppFonts();
            return true;
        }();
        Q_UNUSED(styled);
        store = await(SettingsStore::load(dir.filePath(QStringLiteral("settings.json"))));
        state = std::make_unique<AppState>(store, path(), clock.clock());
        // Each test starts from an empty backups folder.
        QDir(state->repository().backupsDir()).removeRecursively();
        QDir().mkpath(state->repository().backupsDir());
    }
    ~StartVenue() {
        ui.reset();
        state.reset();
    }

    void show() {
        state->start();
        ui = std::make_unique<UiRoot>(*state);
        if (!ui->load()) qFatal("the root window did not load");
        ui->window()->resize(1280, 800);
        if (!QTest::qWaitForWindowExposed(ui->window())) qFatal("the root window is not exposed");
    }

    QQuickItem *find(const QString &name) const {
        return UiVenue::findIn(ui->window()->contentItem(), name);
    }
    QQuickItem *waitFor(const QString &name) const {
        QQuickItem *item = nullptr;
        (void)QTest::qWaitFor([&] { return (item = find(name)) != nullptr; }, 10000);
        return item;
    }
    void click(QQuickItem *item) {
        QVERIFY(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(ui->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }
};

class TstStartupScreen : public QObject {
    Q_OBJECT
private slots:
    void damagedFileIsShownAndABackupRestoredByClicks();
    void changedBackupIsRefusedWithItsReason();
    void emptyFileStartsOverOnlyWhenAsked();
    void upgradeShowsItsSteps();
    void missingFileOfAKeptVenueIsNotStartedAnew_data();
    void missingFileOfAKeptVenueIsNotStartedAnew();
    void fileDeletedWhileRunningIsShownAndItsCopyRestoredNextTime();
};

void TstStartupScreen::damagedFileIsShownAndABackupRestoredByClicks() {
    StartVenue venue;
    const QString backups = venue.state->repository().backupsDir();
    buildVenue(QDir(backups).filePath(QStringLiteral("parlorbox_20260301_120000.sqlite")));
    {
        QFile damaged(venue.path());
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(8192, '\x5a'));
    }
    venue.show();

    QVERIFY(venue.waitFor(QStringLiteral("startupQuit")));
    QVERIFY(!venue.find(QStringLiteral("lockScreen")));
    QCOMPARE(textOf(venue.find(QStringLiteral("startupTitle"))), qtTrId("startupProblem"));
    QCOMPARE(textOf(venue.find(QStringLiteral("startupBody"))), qtTrId("startupNotDatabase"));
    QVERIFY(textOf(venue.find(QStringLiteral("startupFile"))).contains(venue.path()));
    // Only an empty file may be started over.
    QVERIFY(!venue.find(QStringLiteral("startupStartEmpty")));

    QQuickItem *restore = venue.waitFor(QStringLiteral("startupRestore_0"));
    QVERIFY(restore);
    // Made without a checksum, as by an older release.
    QCOMPARE(textOf(venue.find(QStringLiteral("startupBackupUnchecked_0"))),
             qtTrId("maintBackupUnchecked"));
    venue.click(restore);
    QVERIFY(venue.waitFor(QStringLiteral("lockScreen")));
    QVERIFY(!venue.find(QStringLiteral("startupScreen")));
    // What the restore did stays on screen until closed, over the lock screen.
    const QString aside = venue.path() + QStringLiteral(".damaged-20260307_120000");
    QQuickItem *message = venue.waitFor(QStringLiteral("inAppMessageText"));
    QCOMPARE(
        textOf(message).split(u'\n'),
        (QStringList{qtTrId("startupRestoredFrom")
                         .arg(QChar(0x2068) + QStringLiteral("parlorbox_20260301_120000.sqlite") +
                              QChar(0x2069)),
                     qtTrId("maintRestoreKeptAs").arg(QChar(0x2066) + aside + QChar(0x2069)),
                     qtTrId("maintRestoreUnchecked"), qtTrId("maintBalancesOk")}));
    QTest::qWait(8500);
    QVERIFY(venue.find(QStringLiteral("inAppMessageText")));
    venue.click(venue.find(QStringLiteral("inAppMessageClose")));
    QTRY_VERIFY(!venue.find(QStringLiteral("inAppMessageText")));

    // The run goes on with the backup's data; the bad file is kept beside it.
    const qint64 stations = await(venue.state->database().run([](Connection &c) -> qint64 {
        return c.database().execAndGet("SELECT count(*) FROM stations").getInt64();
    }));
    QCOMPARE(stations, 1);
    QCOMPARE(QFileInfo(aside).size(), 8192);
}

void TstStartupScreen::changedBackupIsRefusedWithItsReason() {
    StartVenue venue;
    const QString backups = venue.state->repository().backupsDir();
    const QString backup =
        QDir(backups).filePath(QStringLiteral("parlorbox_20260301_120000.sqlite"));
    buildVenue(backup);
    {
        // Its checksum as sha256sum writes it, then a byte more.
        QFile file(backup);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QFile sum(backup + QStringLiteral(".sha256"));
        QVERIFY(sum.open(QIODevice::WriteOnly));
        sum.write(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex() +
                  "  parlorbox_20260301_120000.sqlite\n");
        file.write("x");
    }
    {
        QFile damaged(venue.path());
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(8192, '\x5a'));
    }
    venue.show();

    QQuickItem *restore = venue.waitFor(QStringLiteral("startupRestore_0"));
    QVERIFY(restore);
    QVERIFY(!venue.find(QStringLiteral("startupBackupUnchecked_0")));
    venue.click(restore);

    QQuickItem *error = venue.waitFor(QStringLiteral("startupRestoreError"));
    QVERIFY(error);
    QCOMPARE(textOf(error), qtTrId("maintChecksumMismatch"));
    QVERIFY(venue.find(QStringLiteral("startupScreen")));
    QVERIFY(!venue.find(QStringLiteral("lockScreen")));
    QCOMPARE(QFileInfo(venue.path()).size(), 8192);
    QCOMPARE(QDir(venue.dir.path()).entryList({QStringLiteral("*.damaged-*")}), QStringList());
}

void TstStartupScreen::emptyFileStartsOverOnlyWhenAsked() {
    StartVenue venue;
    QFile(venue.path()).open(QIODevice::WriteOnly);  // zero bytes
    venue.show();

    QVERIFY(venue.waitFor(QStringLiteral("startupQuit")));
    QCOMPARE(textOf(venue.find(QStringLiteral("startupBody"))), qtTrId("startupEmpty"));
    QVERIFY(venue.find(QStringLiteral("startupNoBackups")));
    QCOMPARE(QFileInfo(venue.path()).size(), 0);
    venue.click(venue.find(QStringLiteral("startupStartEmpty")));
    QVERIFY(venue.waitFor(QStringLiteral("lockScreen")));
    QVERIFY(QFileInfo(venue.path()).size() > 0);
}

void TstStartupScreen::upgradeShowsItsSteps() {
    StartVenue venue;
    buildVenue(venue.path());
    {
        // As version 10 left it: the payments table with its six indexes, the sessions'
        // stretches and time changes with their four, and two read indexes still to come.
        SQLite::Database raw(venue.path().toStdString(), SQLite::OPEN_READWRITE);
        asVersion10(raw);
        raw.exec("DROP INDEX idx_sessions_closed_range");
        raw.exec("DROP INDEX idx_order_items_session_id");
        raw.exec("PRAGMA user_version = 10");
    }
    const int steps = 2 + 6 + 4 + 2;  // the two upgrade steps, then each index
    // Holds the opening at each step until the test lets it go on.
    QSemaphore proceed;
    std::atomic<int> reached{0};
    venue.state->database().setStepHook([&](int step, int) {
        reached = step;
        proceed.acquire();
    });
    venue.show();

    QTRY_COMPARE(reached.load(), 1);
    QVERIFY(venue.waitFor(QStringLiteral("startupProgress")));
    QCOMPARE(textOf(venue.find(QStringLiteral("startupTitle"))), qtTrId("startupPreparing"));
    QTRY_COMPARE(textOf(venue.find(QStringLiteral("startupStep"))),
                 qtTrId("startupStep").arg(1).arg(steps));
    QCOMPARE(venue.find(QStringLiteral("startupProgress"))->property("value").toDouble(), 0.0);

    proceed.release();
    QTRY_COMPARE(reached.load(), 2);
    QTRY_COMPARE(textOf(venue.find(QStringLiteral("startupStep"))),
                 qtTrId("startupStep").arg(2).arg(steps));
    QCOMPARE(venue.find(QStringLiteral("startupProgress"))->property("value").toDouble(),
             1.0 / steps);
    QVERIFY(!venue.find(QStringLiteral("lockScreen")));

    proceed.release(steps - 1);
    QVERIFY(venue.waitFor(QStringLiteral("lockScreen")));
    QCOMPARE(reached.load(), steps);
}

void TstStartupScreen::missingFileOfAKeptVenueIsNotStartedAnew_data() {
    QTest::addColumn<bool>("restore");  // else start with an empty database
    QTest::newRow("the backup restored") << true;
    QTest::newRow("an empty database, asked for") << false;
}

void TstStartupScreen::missingFileOfAKeptVenueIsNotStartedAnew() {
    QFETCH(bool, restore);
    StartVenue venue;
    const QString backups = venue.state->repository().backupsDir();
    buildVenue(QDir(backups).filePath(QStringLiteral("parlorbox_20260301_120000.sqlite")));
    // As the start of the application decides it: a backup tells that a venue was kept here.
    const bool kept = database_file::venueWasKept(venue.path(), venue.store->filePath(), backups);
    QVERIFY(kept);
    venue.state->database().setFileExpected(kept);
    venue.show();

    QVERIFY(venue.waitFor(QStringLiteral("startupQuit")));
    QVERIFY(!venue.find(QStringLiteral("lockScreen")));
    QCOMPARE(textOf(venue.find(QStringLiteral("startupTitle"))), qtTrId("startupProblem"));
    QCOMPARE(textOf(venue.find(QStringLiteral("startupBody"))), qtTrId("startupMissing"));
    QCOMPARE(textOf(venue.find(QStringLiteral("startupNote"))), qtTrId("startupMissingNote"));
    QVERIFY(textOf(venue.find(QStringLiteral("startupFile"))).contains(venue.path()));
    QVERIFY(!QFileInfo::exists(venue.path()));

    if (restore) {
        venue.click(venue.waitFor(QStringLiteral("startupRestore_0")));
    } else {
        venue.click(venue.find(QStringLiteral("startupStartEmpty")));
    }
    QVERIFY(venue.waitFor(QStringLiteral("lockScreen")));
    const qint64 stations = await(venue.state->database().run([](Connection &c) -> qint64 {
        return c.database().execAndGet("SELECT count(*) FROM stations").getInt64();
    }));
    QCOMPARE(stations, restore ? 1 : 0);
    // The settings now tell a later start that a venue is kept here, backups or not.
    QCOMPARE(settings::read(*venue.store, settings::keys::databaseFile), venue.path());
}

void TstStartupScreen::fileDeletedWhileRunningIsShownAndItsCopyRestoredNextTime() {
    StartVenue venue;
    buildVenue(venue.path());
    venue.show();
    QVERIFY(venue.waitFor(QStringLiteral("lockScreen")));
    QVERIFY(!venue.find(QStringLiteral("databaseGoneBanner")));

    // Nothing is being written: the running counter notices by itself.
    QVERIFY(QFile::remove(venue.path()));
    QQuickItem *banner = nullptr;
    QTRY_VERIFY((banner = venue.find(QStringLiteral("databaseGoneBanner"))) != nullptr);
    QCOMPARE(textOf(venue.find(QStringLiteral("databaseGoneText"))), qtTrId("databaseGone"));
    QVERIFY(venue.waitFor(QStringLiteral("databaseGoneCopy")));
    QCOMPARE(textOf(venue.find(QStringLiteral("databaseGoneCopy"))), qtTrId("databaseGoneCopy"));
    QVERIFY(banner->height() > 0);
    // What was on screen stays below it, and every write is refused.
    QQuickItem *lock = venue.find(QStringLiteral("lockScreen"));
    QVERIFY(lock && lock->isVisible());
    QVERIFY(lock->mapToScene(QPointF(0, 0)).y() >= banner->height());
    QVERIFY_THROWS_EXCEPTION(DatabaseFileGone, await(venue.state->repository().createStation(
                                                   StationKind::xbox, QStringLiteral("X"), 1)));
    QVERIFY(!QFileInfo::exists(venue.path()));

    // The engine hands Qt.exit on to the application; here the test takes it instead.
    QQmlApplicationEngine &engine = venue.ui->engine();
    QVERIFY(QObject::disconnect(&engine, &QQmlEngine::exit, qApp, nullptr));
    QSignalSpy exited(&engine, &QQmlEngine::exit);
    venue.click(venue.find(QStringLiteral("databaseGoneClose")));
    QTRY_COMPARE(exited.count(), 1);
    QCOMPARE(exited.front().front().toInt(), 1);

    // The next start finds no file and offers the copy, the only backup there is.
    venue.ui.reset();
    venue.state.reset();
    venue.store->flush();
    venue.state = std::make_unique<AppState>(venue.store, venue.path(), venue.clock.clock());
    const QString backups = venue.state->repository().backupsDir();
    venue.state->database().setFileExpected(
        database_file::venueWasKept(venue.path(), venue.store->filePath(), backups));
    venue.show();
    QVERIFY(venue.waitFor(QStringLiteral("startupQuit")));
    QCOMPARE(textOf(venue.find(QStringLiteral("startupBody"))), qtTrId("startupMissing"));
    // The copy of the file that went is the one backup, with its checksum beside it.
    QCOMPARE(QDir(backups).entryList({QStringLiteral("*.sqlite")}, QDir::Files).size(), 1);
    QVERIFY(QDir(backups).entryList({QStringLiteral("*.sqlite.sha256")}, QDir::Files).size() == 1);
    venue.click(venue.waitFor(QStringLiteral("startupRestore_0")));
    QVERIFY(venue.waitFor(QStringLiteral("lockScreen")));
    const qint64 stations = await(venue.state->database().run([](Connection &c) -> qint64 {
        return c.database().execAndGet("SELECT count(*) FROM stations").getInt64();
    }));
    QCOMPARE(stations, 1);
}

QTEST_MAIN(TstStartupScreen)
#include "tst_startup_screen.moc"
