#include "test_files.h"
#include "test_support.h"
#include "venue_rows.h"

#include "data/connection.h"
#include "data/table_ops.h"
#include "providers/backup_copy_setting.h"
#include "providers/settings.h"
#include "providers/settings_store.h"
#include "providers/startup_maintenance.h"
#include "stdout_capture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

namespace {

// Stands for an absent key in both directions: setLast writes nothing for it and last() returns it
// when nothing is stored, so expected and stored values compare directly.
constexpr qint64 kNever = std::numeric_limits<qint64>::min();
constexpr qint64 kHour = 3600;
constexpr qint64 kDay = 24 * kHour;

// A store on a file of its own, holding the given schedule.
struct Store {
    // Declared before the store, whose initializer takes its path from this folder; it is also
    // destroyed after it.
    QTemporaryDir dir;
    SettingsStore store{dir.filePath(QStringLiteral("settings.json"))};

    // Leaves the instants of the last backup and last run absent until setLast stores them, so
    // both jobs begin as never done.
    void schedule(bool autoBackup, bool autoMaintenance, const QString &frequency,
                  qint64 backupRetention = 10, qint64 logsRetention = 90) {
        namespace keys = settings::keys;
        settings::write(store, keys::maintAutoBackup, autoBackup);
        settings::write(store, keys::maintAuto, autoMaintenance);
        settings::write(store, keys::maintFreq, frequency);
        settings::write(store, keys::maintBackupRetention, backupRetention);
        settings::write(store, keys::maintLogsRetention, logsRetention);
    }
    // Stores the instant `ago` seconds before `now`; kNever leaves the key absent.
    void setLast(const settings::OptionalKey<qint64> &key, const QDateTime &now, qint64 ago) {
        // A negative `ago` stores an instant in the future. kNever must not reach the negation, as
        // the smallest qint64 has no positive counterpart.
        if (ago != kNever) settings::write(store, key, now.addSecs(-ago).toMSecsSinceEpoch());
    }
    qint64 last(const settings::OptionalKey<qint64> &key) const {
        return settings::read(store, key).value_or(kNever);
    }
};

// SQLite creates sqlite_stat1 only when it gathers planner statistics, so its presence, 0 or 1,
// tells whether maintenance did its work.
qint64 statTables(TestVenue &venue) {
    return venue.count("SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_stat1'");
}

}  // namespace

class TestStartupMaintenance : public QObject {
    Q_OBJECT
private slots:
    void schedule_data();
    void schedule();
    void backupPrunesToRetention();
    void failedBackupStillRunsMaintenance();
    void closedDatabaseIsSwallowed();
    void automaticBackupIsCopiedToTheSecondFolder();
    void failedCopyLeavesTheBackupAndItsKey();
};

// The two "ago" columns are in seconds before `now`. Rows come in pairs around each limit: just
// short of the interval a job is not due, at exactly the interval it is.
void TestStartupMaintenance::schedule_data() {
    QTest::addColumn<bool>("autoBackup");
    QTest::addColumn<bool>("autoMaintenance");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<qint64>("lastBackupAgo");
    QTest::addColumn<qint64>("lastRunAgo");
    QTest::addColumn<qint64>("logsRetention");
    QTest::addColumn<bool>("backupDue");
    QTest::addColumn<bool>("maintenanceDue");

    const QString weekly = QStringLiteral("weekly");
    const QString daily = QStringLiteral("daily");
    const QString monthly = QStringLiteral("monthly");
    const QString unknown = QStringLiteral("fortnightly");
    // 601,200 s, one hour short of the 604,800 s in a week.
    const qint64 almostWeek = 6 * kDay + 23 * kHour;

    QTest::newRow("weekly backup 6 d 23 h ago")
        << true << false << weekly << almostWeek << kNever << qint64(90) << false << false;
    QTest::newRow("weekly backup 7 d ago")
        << true << false << weekly << 7 * kDay << kNever << qint64(90) << true << false;
    QTest::newRow("first backup") << true << false << weekly << kNever << kNever << qint64(90)
                                  << true << false;
    QTest::newRow("first maintenance")
        << false << true << weekly << kNever << kNever << qint64(90) << false << true;
    QTest::newRow("weekly maintenance 6 d 23 h ago")
        << false << true << weekly << kNever << almostWeek << qint64(90) << false << false;
    // A frequency the routine does not know behaves as weekly: not due an hour before seven days,
    // due at seven.
    QTest::newRow("unknown frequency 6 d 23 h ago")
        << true << true << unknown << almostWeek << almostWeek << qint64(90) << false << false;
    QTest::newRow("unknown frequency 7 d ago")
        << true << true << unknown << 7 * kDay << 7 * kDay << qint64(90) << true << true;
    QTest::newRow("daily 1 s short of a day")
        << true << true << daily << kDay - 1 << kDay - 1 << qint64(90) << false << false;
    QTest::newRow("daily 1 d ago")
        << true << true << daily << kDay << kDay << qint64(90) << true << true;
    QTest::newRow("monthly 7 d ago")
        << true << true << monthly << 7 * kDay << 7 * kDay << qint64(90) << false << false;
    // A month is a fixed 30 days here, whatever the calendar says.
    QTest::newRow("monthly 29 d 23 h ago") << true << true << monthly << 30 * kDay - kHour
                                           << 30 * kDay - kHour << qint64(90) << false << false;
    QTest::newRow("monthly 30 d ago")
        << true << true << monthly << 30 * kDay << 30 * kDay << qint64(90) << true << true;
    // With a daily interval, the backup from two days ago is due and the run from 12 hours ago is
    // not; one shared instant could not give both answers.
    QTest::newRow("each job has its own key")
        << true << true << daily << 2 * kDay << 12 * kHour << qint64(90) << true << false;
    // An instant one hour ahead of `now`, as after a clock set back, does not make a job due.
    QTest::newRow("stored instants in the future")
        << true << true << daily << -kHour << -kHour << qint64(90) << false << false;
    // Retention 0 keeps all logs, yet the run itself still takes place and is recorded.
    QTest::newRow("logs retention 0 skips the clean-up")
        << false << true << weekly << kNever << kNever << qint64(0) << false << true;
    QTest::newRow("both off") << false << false << daily << kNever << kNever << qint64(90) << false
                              << false;
}

void TestStartupMaintenance::schedule() {
    QFETCH(bool, autoBackup);
    QFETCH(bool, autoMaintenance);
    QFETCH(QString, frequency);
    QFETCH(qint64, lastBackupAgo);
    QFETCH(qint64, lastRunAgo);
    QFETCH(qint64, logsRetention);
    QFETCH(bool, backupDue);
    QFETCH(bool, maintenanceDue);
    TestVenue venue;
    const QDateTime now = venue.clock.now();
    Store s;
    s.schedule(autoBackup, autoMaintenance, frequency, 10, logsRetention);
    s.setLast(settings::keys::maintLastBackup, now, lastBackupAgo);
    s.setLast(settings::keys::maintLastRun, now, lastRunAgo);
    // Read back before the run, so that a job that is not due can be shown to leave its key as it
    // was, absent or not.
    const qint64 backupBefore = s.last(settings::keys::maintLastBackup);
    const qint64 runBefore = s.last(settings::keys::maintLastRun);
    // At 200 days this row is well past the 90-day retention; the next one, dated `now`, must
    // survive any clean-up.
    addLog(*venue.db, now.addDays(-200), QStringLiteral("old"));
    addLog(*venue.db, now, QStringLiteral("recent"));
    QCOMPARE(statTables(venue), 0);

    QFuture<void> routine = runStartupMaintenance(*venue.repo, s.store, now);
    // Keeps the event loop turning while it waits, which a plain waitForFinished() would not do.
    QTRY_VERIFY_WITH_TIMEOUT(routine.isFinished(), 20000);
    // Already finished by now; the call rethrows an exception the future may carry, which would
    // fail the test.
    routine.waitForFinished();

    const QList<BackupEntry> backups = await(venue.repo->listBackups());
    if (backupDue) {
        QCOMPARE(backups.size(), 1);
        // The name is built from the venue's clock, 2026-03-07 12:00:00, so it can be compared
        // exactly.
        QCOMPARE(backups.front().name, QStringLiteral("parlorbox_20260307_120000.sqlite"));
        QCOMPARE(s.last(settings::keys::maintLastBackup), now.toMSecsSinceEpoch());
    } else {
        QCOMPARE(backups.size(), 0);
        QCOMPARE(s.last(settings::keys::maintLastBackup), backupBefore);
    }
    QCOMPARE(s.last(settings::keys::maintLastRun),
             maintenanceDue ? now.toMSecsSinceEpoch() : runBefore);
    QCOMPARE(statTables(venue), maintenanceDue ? 1 : 0);
    // Old logs go only when maintenance runs and a retention above 0 is set.
    const bool cleaned = maintenanceDue && logsRetention > 0;
    QCOMPARE(logDetails(*venue.db),
             cleaned ? QStringList{QStringLiteral("recent")}
                     : (QStringList{QStringLiteral("old"), QStringLiteral("recent")}));
}

void TestStartupMaintenance::backupPrunesToRetention() {
    TestVenue venue;
    const QDateTime now = venue.clock.now();
    Store s;
    s.schedule(true, false, QStringLiteral("weekly"), 2);
    const QDir folder(venue.repo->backupsDir());
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    writeFile(folder.filePath(QStringLiteral("parlorbox_20260101_000000.sqlite")), "old copy",
              now.addDays(-60));
    writeFile(folder.filePath(QStringLiteral("parlorbox_20260201_000000.sqlite")), "old copy",
              now.addDays(-30));
    writeFile(folder.filePath(QStringLiteral("parlorbox_20260115_000000.sqlite")), "old copy",
              now.addDays(-45));

    QFuture<void> routine = runStartupMaintenance(*venue.repo, s.store, now);
    QTRY_VERIFY_WITH_TIMEOUT(routine.isFinished(), 20000);

    QCOMPARE(folder.entryList(QDir::Files, QDir::Name),
             (QStringList{QStringLiteral("parlorbox_20260201_000000.sqlite"),
                          QStringLiteral("parlorbox_20260307_120000.sqlite"),
                          QStringLiteral("parlorbox_20260307_120000.sqlite.sha256")}));
    QCOMPARE(s.last(settings::keys::maintLastBackup), now.toMSecsSinceEpoch());
}

void TestStartupMaintenance::failedBackupStillRunsMaintenance() {
    TestVenue venue;
    const QDateTime now = venue.clock.now();
    // A file where the backups folder should be: the folder cannot be made.
    const QString blocked = venue.dir.filePath(QStringLiteral("blocked"));
    writeFile(blocked, "old copy", now);
    AppRepository repo(*venue.db, venue.clock.clock(), blocked);
    Store s;
    s.schedule(true, true, QStringLiteral("weekly"));
    s.setLast(settings::keys::maintLastBackup, now, 8 * kDay);

    QFuture<void> routine = runStartupMaintenance(repo, s.store, now);
    QTRY_VERIFY_WITH_TIMEOUT(routine.isFinished(), 20000);
    routine.waitForFinished();

    QCOMPARE(s.last(settings::keys::maintLastBackup), now.addSecs(-8 * kDay).toMSecsSinceEpoch());
    QCOMPARE(s.last(settings::keys::maintLastRun), now.toMSecsSinceEpoch());
    QCOMPARE(statTables(venue), 1);
    QVERIFY(QFileInfo(blocked).isFile());
}

// Both jobs are due, having never run, but the database is closed before the routine starts.
void TestStartupMaintenance::closedDatabaseIsSwallowed() {
    TestVenue venue;
    const QDateTime now = venue.clock.now();
    Store s;
    s.schedule(true, true, QStringLiteral("daily"));
    await(venue.db->close());

    QFuture<void> routine = runStartupMaintenance(*venue.repo, s.store, now);
    QTRY_VERIFY_WITH_TIMEOUT(routine.isFinished(), 20000);
    routine.waitForFinished();

    // A future that ends in an exception also counts as canceled, so this shows that the routine
    // ended normally.
    QVERIFY(!routine.isCanceled());
    // Neither job records an instant, so both are still due at the next start.
    QCOMPARE(s.last(settings::keys::maintLastBackup), kNever);
    QCOMPARE(s.last(settings::keys::maintLastRun), kNever);
    QVERIFY(!QFileInfo::exists(venue.repo->backupsDir()));
}

void TestStartupMaintenance::automaticBackupIsCopiedToTheSecondFolder() {
    TestVenue venue;
    const QDateTime now = venue.clock.now();
    Store s;
    s.schedule(true, false, QStringLiteral("daily"), 2);
    // The store lives in the fixture; the setting only borrows it.
    BackupCopySetting copies(std::shared_ptr<SettingsStore>(&s.store, [](SettingsStore *) {}));
    QTemporaryDir stick;
    copies.setFolder(stick.path());

    QFuture<void> routine = runStartupMaintenance(*venue.repo, s.store, now, &copies);
    QTRY_VERIFY_WITH_TIMEOUT(routine.isFinished(), 20000);
    routine.waitForFinished();

    const QString name = QStringLiteral("parlorbox_20260307_120000.sqlite");
    QCOMPARE(QDir(stick.path()).entryList(QDir::Files),
             (QStringList{name, name + QStringLiteral(".sha256")}));
    QCOMPARE(s.last(settings::keys::maintLastBackup), now.toMSecsSinceEpoch());
    // Recorded in the store at once, and in the setting on its own thread.
    QCOMPARE(BackupCopyStatus::read(s.store).verifiedName, name);
    QTRY_COMPARE(copies.value().verifiedName, name);
    QCOMPARE(copies.value().verifiedAt, now);
    QVERIFY(!copies.value().failure);
}

void TestStartupMaintenance::failedCopyLeavesTheBackupAndItsKey() {
    TestVenue venue;
    const QDateTime now = venue.clock.now();
    Store s;
    s.schedule(true, false, QStringLiteral("daily"));
    BackupCopySetting copies(std::shared_ptr<SettingsStore>(&s.store, [](SettingsStore *) {}));
    QTemporaryDir elsewhere;
    const QString unplugged = elsewhere.filePath(QStringLiteral("stick"));
    copies.setFolder(unplugged);

    StdoutCapture capture;
    QFuture<void> routine = runStartupMaintenance(*venue.repo, s.store, now, &copies);
    QTRY_VERIFY_WITH_TIMEOUT(routine.isFinished(), 20000);
    routine.waitForFinished();
    const QString reported = capture.finish();

    QCOMPARE(await(venue.repo->listBackups()).size(), 1);
    QCOMPARE(s.last(settings::keys::maintLastBackup), now.toMSecsSinceEpoch());
    QVERIFY2(
        reported.startsWith(QStringLiteral("startup_maintenance: backup copy into ") + unplugged),
        qPrintable(reported));
    QTRY_COMPARE(copies.value().failure, std::optional(BackupCopyFailure::folderMissing));
    QCOMPARE(copies.value().failedName, QStringLiteral("parlorbox_20260307_120000.sqlite"));
    QVERIFY(!QFileInfo::exists(unplugged));
}

QTEST_GUILESS_MAIN(TestStartupMaintenance)
#include "tst_startup_maintenance.moc"
