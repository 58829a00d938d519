#include "test_support.h"

#include "data/connection.h"
#include "data/errors.h"
#include "data/schema.h"
#include "data/table_ops.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSet>
#include <QtTest>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>

namespace {

// A job that holds the writer from its construction until it goes.
class HeldWriter {
public:
    explicit HeldWriter(AppDatabase &db)
        : m_job(db.run([this](Connection &) {
              m_entered.release();
              m_release.acquire();
          })) {
        m_entered.acquire();
    }
    ~HeldWriter() {
        m_release.release();
        m_job.waitForFinished();
    }
    bool stillHeld() const { return !m_job.isFinished(); }

private:
    QSemaphore m_entered;
    QSemaphore m_release;
    QFuture<void> m_job;
};

void addLog(AppDatabase &db, const QDateTime &ts, const QString &detail) {
    await(db.run([=](Connection &c) {
        ActivityLogsCompanion row;
        row.id = AppRepository::newId();
        row.ts = ts;
        row.type = LogType::stationCreate;
        row.detail = detail;
        sql::insert(c, tables::activityLogs, row);
    }));
}

QStringList logDetails(AppDatabase &db) {
    return await(db.run([](Connection &c) {
        QStringList details;
        for (const ActivityLog &log :
             sql::select(c, tables::activityLogs, "ORDER BY \"detail\" ASC")) {
            details.append(log.detail);
        }
        return details;
    }));
}

// Log details stored in a database file, read without the application's connection.
QStringList logDetailsInFile(const QString &path) {
    SQLite::Database file(path.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement stmt(file, "SELECT \"detail\" FROM \"activity_logs\" ORDER BY \"detail\"");
    QStringList details;
    while (stmt.executeStep()) details.append(QString::fromStdString(stmt.getColumn(0)));
    return details;
}

void writeFile(const QString &path, const QByteArray &bytes, const QDateTime &modified) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    QVERIFY(file.flush());  // a later flush would stamp the time again
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

qint64 fileSize(const QString &path) {
    return QFileInfo(path).size();
}

// Leaves a read stopped on its first row, as a caller that only wanted one value does.
void leaveReadOpen(TestVenue &venue) {
    venue.onConnection([](Connection &c) {
        auto &stmt = c.prepare("SELECT \"detail\" FROM \"activity_logs\"");
        stmt.executeStep();
    });
}

const QDateTime kBase(QDate(2026, 3, 7), QTime(12, 0, 0));

}  // namespace

class TestMaintenance : public QObject {
    Q_OBJECT
private slots:
    void backupNowNamesFileByClockAndCopiesData();
    void backupNowTwiceInOneSecondFails();
    void backupGoesOnWhileTheWriterIsHeld();
    void backupDuringWritesIsAWholeSnapshot();
    void backupNowIntoFolderWithQuote();
    void listBackupsNewestFirst();
    void listBackupsOfMissingFolderIsEmpty();
    void pruneBackups_data();
    void pruneBackups();
    void deleteBackupRemovesOnlyThatFile();
    void refusedNames_data();
    void refusedNames();
    void restoreRoundTrip();
    void restoreHandCopiedFile_data();
    void restoreHandCopiedFile();
    void restoreMissingFileFailsAndKeepsDatabase_data();
    void restoreMissingFileFailsAndKeepsDatabase();
    void cleanupLogs_data();
    void cleanupLogs();
    void walCheckpointEmptiesLog();
    void maintenanceSteps_data();
    void maintenanceSteps();
    void integrityCheckJoinsFindings();
    void integrityCheckGoesOnWhileTheWriterIsHeld();
    void integrityCheckDuringWritesSeesOneSnapshot();
};

void TestMaintenance::backupNowNamesFileByClockAndCopiesData() {
    TestVenue venue;
    venue.clock.set(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3)));
    const QString folder = venue.dir.filePath(QStringLiteral("support/parlorbox/backups"));
    AppRepository repo(*venue.db, venue.clock.clock(), folder);
    addLog(*venue.db, kBase, QStringLiteral("kept"));

    const QString path = await(repo.backupNow());

    QCOMPARE(path, folder + QStringLiteral("/parlorbox_20260307_090503.sqlite"));
    QVERIFY(QFileInfo(path).isFile());
    QCOMPARE(logDetailsInFile(path), QStringList{QStringLiteral("kept")});
    SQLite::Database copy(path.toStdString(), SQLite::OPEN_READONLY);
    QCOMPARE(copy.execAndGet("PRAGMA user_version").getInt(), schema::version);
    QCOMPARE(QString::fromStdString(copy.execAndGet("PRAGMA integrity_check").getString()),
             QStringLiteral("ok"));
}

void TestMaintenance::backupGoesOnWhileTheWriterIsHeld() {
    TestVenue venue;
    await(venue.repo->createStation(StationKind::xbox, QStringLiteral("X1"), 30.0));

    // A long write holds the writer; the copy must not wait for it.
    const HeldWriter held(*venue.db);
    const QFuture<QString> backup = venue.repo->backupNow();
    QTRY_VERIFY_WITH_TIMEOUT(backup.isFinished(), 20000);
    QVERIFY(held.stillHeld());

    SQLite::Database copy(backup.result().toStdString(), SQLite::OPEN_READONLY);
    QCOMPARE(copy.execAndGet("SELECT name FROM stations").getString(), std::string("X1"));
    QCOMPARE(copy.execAndGet("PRAGMA integrity_check").getString(), std::string("ok"));
}

void TestMaintenance::backupDuringWritesIsAWholeSnapshot() {
    TestVenue venue;
    const QString station =
        await(venue.repo->createStation(StationKind::billiards, QStringLiteral("T1"), 60.0));
    const QString member = await(venue.repo->createMember(QStringLiteral("Ada"), 1000.0));
    // Visits paid from the wallet: each checkout writes the session, the balance, a ledger
    // row and a log entry in one transaction, and the copy must hold all or none of them.
    auto visit = [&] {
        const QString session =
            await(venue.repo->startSession(station, std::nullopt, member, false, 0.0));
        venue.clock.advance(600);
        await(venue.repo->checkout(session, PaymentMethod::wallet, std::nullopt));
    };
    for (int i = 0; i < 5; ++i) visit();
    const QFuture<QString> backup = venue.repo->backupNow();
    for (int i = 0; i < 30; ++i) visit();
    const QString path = await(backup);

    SQLite::Database copy(path.toStdString(), SQLite::OPEN_READONLY);
    QCOMPARE(copy.execAndGet("PRAGMA integrity_check").getString(), std::string("ok"));
    const int closed =
        copy.execAndGet("SELECT COUNT(*) FROM sessions WHERE status = 'closed'").getInt();
    QVERIFY2(closed >= 5 && closed <= 35, QByteArray::number(closed));
    // Visits follow one another: at the copy's instant at most one was under way.
    QVERIFY(copy.execAndGet("SELECT COUNT(*) FROM sessions").getInt() - closed <= 1);
    QCOMPARE(copy.execAndGet("SELECT COUNT(*) FROM activity_logs WHERE type = 'sessionCheckout'")
                 .getInt(),
             closed);
    QCOMPARE(copy.execAndGet("SELECT COUNT(*) FROM wallet_transactions").getInt(), closed);
    // The balance agrees with the ledger of the same instant: 10 for each ten minutes.
    QCOMPARE(copy.execAndGet("SELECT wallet_balance FROM members").getDouble(),
             1000.0 - 10.0 * closed);
}

void TestMaintenance::backupNowTwiceInOneSecondFails() {
    TestVenue venue;
    const QString first = await(venue.repo->backupNow());
    const qint64 size = fileSize(first);
    addLog(*venue.db, kBase, QStringLiteral("later"));

    QVERIFY_THROWS_EXCEPTION(std::exception, await(venue.repo->backupNow()));

    QCOMPARE(fileSize(first), size);
    QCOMPARE(logDetailsInFile(first), QStringList());
    venue.clock.advance(1);
    const QString second = await(venue.repo->backupNow());
    QVERIFY(second != first);
    QCOMPARE(logDetailsInFile(second), QStringList{QStringLiteral("later")});
}

void TestMaintenance::backupNowIntoFolderWithQuote() {
    TestVenue venue;
    const QString folder = venue.dir.filePath(QStringLiteral("it's 'backups'"));
    AppRepository repo(*venue.db, venue.clock.clock(), folder);
    addLog(*venue.db, kBase, QStringLiteral("quoted"));

    const QString path = await(repo.backupNow());

    QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(folder).absoluteFilePath());
    QCOMPARE(logDetailsInFile(path), QStringList{QStringLiteral("quoted")});
    const QList<BackupEntry> entries = await(repo.listBackups());
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.front().name, QFileInfo(path).fileName());
}

void TestMaintenance::listBackupsNewestFirst() {
    TestVenue venue;
    const QDir folder(venue.repo->backupsDir());
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    writeFile(folder.filePath(QStringLiteral("a.sqlite")), "aaa", kBase.addSecs(-3 * 3600));
    writeFile(folder.filePath(QStringLiteral("b.sqlite")), "b", kBase.addSecs(-1 * 3600));
    writeFile(folder.filePath(QStringLiteral("c.sqlite")), "cc", kBase.addSecs(-2 * 3600));
    writeFile(folder.filePath(QStringLiteral("notes.txt")), "n", kBase);
    writeFile(folder.filePath(QStringLiteral("c.sqlite.bak")), "n", kBase);
    QVERIFY(folder.mkpath(QStringLiteral("folder.sqlite")));
    QVERIFY(folder.mkpath(QStringLiteral("nested")));
    writeFile(folder.filePath(QStringLiteral("nested/d.sqlite")), "d", kBase);

    const QList<BackupEntry> entries = await(venue.repo->listBackups());

    const QList<BackupEntry> expected{
        {kBase.addSecs(-1 * 3600), QStringLiteral("b.sqlite"), 1},
        {kBase.addSecs(-2 * 3600), QStringLiteral("c.sqlite"), 2},
        {kBase.addSecs(-3 * 3600), QStringLiteral("a.sqlite"), 3},
    };
    QCOMPARE(entries.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(entries[i].name, expected[i].name);
        QCOMPARE(entries[i].sizeBytes, expected[i].sizeBytes);
        QCOMPARE(entries[i].modified.toSecsSinceEpoch(), expected[i].modified.toSecsSinceEpoch());
    }
}

void TestMaintenance::listBackupsOfMissingFolderIsEmpty() {
    TestVenue venue;
    QCOMPARE(await(venue.repo->listBackups()), QList<BackupEntry>());
    QVERIFY(!QFileInfo::exists(venue.repo->backupsDir()));
}

void TestMaintenance::pruneBackups_data() {
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("keep");
    QTest::addColumn<int>("deleted");
    QTest::newRow("12 keep 10") << 12 << 10 << 2;
    QTest::newRow("12 keep 12") << 12 << 12 << 0;
    QTest::newRow("12 keep 20") << 12 << 20 << 0;
    QTest::newRow("3 keep 1") << 3 << 1 << 2;
    QTest::newRow("12 keep 0") << 12 << 0 << 0;
    QTest::newRow("12 keep -3") << 12 << -3 << 0;
}

void TestMaintenance::pruneBackups() {
    QFETCH(int, total);
    QFETCH(int, keep);
    QFETCH(int, deleted);
    TestVenue venue;
    const QDir folder(venue.repo->backupsDir());
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    // Name order differs from age order, so only the modification time can pick the oldest.
    QList<std::pair<int, QString>> byAge;
    for (int i = 0; i < total; ++i) {
        const int ageHours = (i * 5) % total;
        const QString name = QStringLiteral("backup_%1.sqlite").arg(i, 2, 10, QLatin1Char('0'));
        writeFile(folder.filePath(name), "x", kBase.addSecs(-ageHours * 3600));
        byAge.append({ageHours, name});
    }
    writeFile(folder.filePath(QStringLiteral("ancient.txt")), "x", kBase.addYears(-5));
    std::sort(byAge.begin(), byAge.end());
    QSet<QString> survivors;
    for (int i = 0; i < total - deleted; ++i) survivors.insert(byAge[i].second);
    survivors.insert(QStringLiteral("ancient.txt"));

    QCOMPARE(await(venue.repo->pruneBackups(keep)), deleted);

    const QStringList left = folder.entryList(QDir::Files);
    QCOMPARE(QSet<QString>(left.begin(), left.end()), survivors);
}

void TestMaintenance::deleteBackupRemovesOnlyThatFile() {
    TestVenue venue;
    const QString first = await(venue.repo->backupNow());
    venue.clock.advance(60);
    const QString second = await(venue.repo->backupNow());

    await(venue.repo->deleteBackup(QFileInfo(first).fileName()));

    QVERIFY(!QFileInfo::exists(first));
    QVERIFY(QFileInfo::exists(second));
    // A name that is already gone is not an error.
    await(venue.repo->deleteBackup(QFileInfo(first).fileName()));
    const QList<BackupEntry> entries = await(venue.repo->listBackups());
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.front().name, QFileInfo(second).fileName());
}

void TestMaintenance::refusedNames_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("parent folder") << QStringLiteral("../parlorbox.sqlite");
    QTest::newRow("backslash") << QStringLiteral("..\\parlorbox.sqlite");
    QTest::newRow("absolute") << QStringLiteral("/tmp/parlorbox.sqlite");
    QTest::newRow("sub-folder") << QStringLiteral("kept/inner.sqlite");
    QTest::newRow("dot dot") << QStringLiteral("..");
    QTest::newRow("dot") << QStringLiteral(".");
    QTest::newRow("empty") << QString();
    QTest::newRow("other suffix") << QStringLiteral("notes.txt");
    QTest::newRow("suffix not at end") << QStringLiteral("x.sqlite-wal");
}

void TestMaintenance::refusedNames() {
    QFETCH(QString, name);
    TestVenue venue;
    addLog(*venue.db, kBase, QStringLiteral("live"));
    const QDir folder(venue.repo->backupsDir());
    QVERIFY(folder.mkpath(QStringLiteral("kept")));
    const QString inner = folder.filePath(QStringLiteral("kept/inner.sqlite"));
    QVERIFY(QFile::copy(await(venue.repo->backupNow()), inner));
    writeFile(folder.filePath(QStringLiteral("notes.txt")), "n", kBase);
    writeFile(folder.filePath(QStringLiteral("x.sqlite-wal")), "n", kBase);
    const QStringList before = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    QVERIFY_THROWS_EXCEPTION(DataError, await(venue.repo->deleteBackup(name)));
    QVERIFY_THROWS_EXCEPTION(DataError, await(venue.repo->restoreBackup(name)));

    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QVERIFY(QFileInfo::exists(inner));
    QVERIFY(QFileInfo::exists(venue.path()));
    QCOMPARE(await(venue.repo->integrityCheck()), QStringLiteral("ok"));
    QCOMPARE(logDetails(*venue.db), QStringList{QStringLiteral("live")});
}

void TestMaintenance::restoreRoundTrip() {
    TestVenue venue;
    addLog(*venue.db, kBase, QStringLiteral("before"));
    const QString backup = await(venue.repo->backupNow());
    addLog(*venue.db, kBase, QStringLiteral("after"));
    QCOMPARE(logDetails(*venue.db),
             (QStringList{QStringLiteral("after"), QStringLiteral("before")}));

    await(venue.repo->restoreBackup(QFileInfo(backup).fileName()));

    QVERIFY_THROWS_EXCEPTION(DatabaseClosed, await(venue.repo->integrityCheck()));
    QVERIFY_THROWS_EXCEPTION(DatabaseClosed, await(venue.repo->backupNow()));
    // Only the database file itself is left beside the backups: no log, no temporary copy.
    QCOMPARE(QDir(venue.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("backups"), QStringLiteral("parlorbox.sqlite")}));
    QVERIFY(QFileInfo::exists(backup));

    AppDatabase reopened(venue.path());
    QCOMPARE(logDetails(reopened), QStringList{QStringLiteral("before")});
    AppRepository repo(reopened, venue.clock.clock(), venue.repo->backupsDir());
    QCOMPARE(await(repo.integrityCheck()), QStringLiteral("ok"));
}

void TestMaintenance::restoreHandCopiedFile_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("with spaces") << QStringLiteral("from the old laptop.sqlite");
    // Qt reads a path that starts with ":" as one of its resources.
    QTest::newRow("starting with a colon") << QStringLiteral(":old laptop.sqlite");
}

void TestMaintenance::restoreHandCopiedFile() {
    QFETCH(QString, name);
    TestVenue venue;
    addLog(*venue.db, kBase, QStringLiteral("live"));
    const QString other = venue.dir.filePath(QStringLiteral("other/parlorbox.sqlite"));
    QVERIFY(QDir().mkpath(QFileInfo(other).absolutePath()));
    {
        AppDatabase db(other);
        addLog(db, kBase, QStringLiteral("copied by hand"));
    }
    const QDir folder(venue.repo->backupsDir());
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    QVERIFY(QFile::copy(other, folder.path() + u'/' + name));

    const QList<BackupEntry> entries = await(venue.repo->listBackups());
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.front().name, name);
    QCOMPARE(entries.front().sizeBytes, fileSize(other));

    await(venue.repo->restoreBackup(name));

    AppDatabase reopened(venue.path());
    QCOMPARE(logDetails(reopened), QStringList{QStringLiteral("copied by hand")});
}

void TestMaintenance::restoreMissingFileFailsAndKeepsDatabase_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("deleted after the backup") << QStringLiteral("deleted");
    QTest::newRow("never there, no folder") << QStringLiteral("no folder");
    QTest::newRow("a folder of that name") << QStringLiteral("folder");
    QTest::newRow("a link, which is never listed") << QStringLiteral("link");
}

void TestMaintenance::restoreMissingFileFailsAndKeepsDatabase() {
    QFETCH(QString, how);
    TestVenue venue;
    addLog(*venue.db, kBase, QStringLiteral("live"));
    QString name = QStringLiteral("parlorbox_20260307_120000.sqlite");
    if (how == u"deleted") {
        const QString backup = await(venue.repo->backupNow());
        QVERIFY(QFile::remove(backup));
        name = QFileInfo(backup).fileName();
    } else if (how == u"folder") {
        QVERIFY(QDir(venue.repo->backupsDir()).mkpath(name));
    } else if (how == u"link") {
        const QString other = venue.dir.filePath(QStringLiteral("other.sqlite"));
        QVERIFY(QFile::copy(await(venue.repo->backupNow()), other));
        QVERIFY(QFile::remove(QDir(venue.repo->backupsDir()).filePath(name)));
        QVERIFY(QFile::link(other, QDir(venue.repo->backupsDir()).filePath(name)));
    }
    const QStringList filesBefore =
        QDir(venue.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    try {
        await(venue.repo->restoreBackup(name));
        QFAIL("a missing backup was restored");
    } catch (const BackupNotFound &error) {
        QCOMPARE(error.name(), name);
    }

    // The connection stays open on the untouched file: nothing was checkpointed away or
    // replaced, and the venue can go on working.
    QCOMPARE(QDir(venue.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             filesBefore);
    addLog(*venue.db, kBase, QStringLiteral("still writable"));
    QCOMPARE(logDetails(*venue.db),
             (QStringList{QStringLiteral("live"), QStringLiteral("still writable")}));
    QCOMPARE(await(venue.repo->integrityCheck()), QStringLiteral("ok"));
    QCOMPARE(logDetailsInFile(venue.path()),
             (QStringList{QStringLiteral("live"), QStringLiteral("still writable")}));
}

void TestMaintenance::cleanupLogs_data() {
    QTest::addColumn<int>("days");
    QTest::addColumn<QStringList>("kept");
    const QStringList all{QStringLiteral("a 31 days"), QStringLiteral("b 30 days and 1 s"),
                          QStringLiteral("c 30 days"), QStringLiteral("d 29 days"),
                          QStringLiteral("e now")};
    QTest::newRow("0 keeps all") << 0 << all;
    QTest::newRow("-5 keeps all") << -5 << all;
    QTest::newRow("30") << 30 << all.mid(2);
    QTest::newRow("1") << 1 << all.mid(4);
    QTest::newRow("365 keeps all") << 365 << all;
}

void TestMaintenance::cleanupLogs() {
    QFETCH(int, days);
    QFETCH(QStringList, kept);
    TestVenue venue;
    const QDateTime now = venue.clock.now();
    const qint64 day = 24 * 3600;
    addLog(*venue.db, now.addSecs(-31 * day), QStringLiteral("a 31 days"));
    addLog(*venue.db, now.addSecs(-30 * day - 1), QStringLiteral("b 30 days and 1 s"));
    addLog(*venue.db, now.addSecs(-30 * day), QStringLiteral("c 30 days"));
    addLog(*venue.db, now.addSecs(-29 * day), QStringLiteral("d 29 days"));
    addLog(*venue.db, now, QStringLiteral("e now"));

    QCOMPARE(await(venue.repo->cleanupLogs(days)), 5 - int(kept.size()));

    QCOMPARE(logDetails(*venue.db), kept);
}

void TestMaintenance::walCheckpointEmptiesLog() {
    TestVenue venue;
    for (int i = 0; i < 20; ++i) addLog(*venue.db, kBase, QString::number(i));
    const QString wal = venue.path() + QStringLiteral("-wal");
    QVERIFY(fileSize(wal) > 0);
    leaveReadOpen(venue);

    await(venue.repo->walCheckpoint());

    QCOMPARE(fileSize(wal), 0);
    const qint64 size = await(venue.repo->databaseSizeBytes());
    QVERIFY(size > 0);
    QCOMPARE(size, fileSize(venue.path()));
}

void TestMaintenance::maintenanceSteps_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("compacts");
    // Tables of statistics afterwards; -1 where SQLite decides for itself.
    QTest::addColumn<int>("statTables");
    QTest::newRow("vacuum") << QStringLiteral("vacuum") << true << 0;
    QTest::newRow("analyzeDb") << QStringLiteral("analyzeDb") << false << 1;
    QTest::newRow("optimizeDb") << QStringLiteral("optimizeDb") << false << -1;
    QTest::newRow("runMaintenance") << QStringLiteral("runMaintenance") << true << 1;
}

void TestMaintenance::maintenanceSteps() {
    QFETCH(QString, step);
    QFETCH(bool, compacts);
    QFETCH(int, statTables);
    TestVenue venue;
    await(venue.db->transaction([](Connection &c) {
        for (int i = 0; i < 400; ++i) {
            ActivityLogsCompanion row;
            row.id = AppRepository::newId();
            row.ts = kBase.addDays(-10);
            row.type = LogType::stationCreate;
            row.detail = QString(200, QLatin1Char('x')) + QString::number(i);
            sql::insert(c, tables::activityLogs, row);
        }
    }));
    QCOMPARE(await(venue.repo->cleanupLogs(1)), 400);
    addLog(*venue.db, venue.clock.now(), QStringLiteral("recent"));
    QVERIFY(venue.count("PRAGMA freelist_count") > 0);
    QCOMPARE(venue.count("SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_stat1'"), 0);
    leaveReadOpen(venue);

    if (step == u"vacuum") await(venue.repo->vacuum());
    if (step == u"analyzeDb") await(venue.repo->analyzeDb());
    if (step == u"optimizeDb") await(venue.repo->optimizeDb());
    if (step == u"runMaintenance") await(venue.repo->runMaintenance());

    QCOMPARE(venue.count("PRAGMA freelist_count") == 0, compacts);
    if (statTables >= 0) {
        QCOMPARE(venue.count("SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_stat1'"),
                 statTables);
    }
    QCOMPARE(await(venue.repo->integrityCheck()), QStringLiteral("ok"));
    QCOMPARE(logDetails(*venue.db), QStringList{QStringLiteral("recent")});
}

void TestMaintenance::integrityCheckJoinsFindings() {
    TestVenue venue;
    QCOMPARE(await(venue.repo->integrityCheck()), QStringLiteral("ok"));
    // An index whose stored definition no longer matches its entries.
    venue.onConnection([](Connection &c) {
        c.execute("CREATE TABLE \"t\" (\"a\", \"b\")");
        c.execute("CREATE INDEX \"t_a\" ON \"t\" (\"a\")");
        c.execute("INSERT INTO \"t\" VALUES (1, 101), (2, 102), (3, 103)");
        c.execute("PRAGMA writable_schema = ON");
        c.execute(
            "UPDATE sqlite_master SET sql = 'CREATE INDEX \"t_a\" ON \"t\" (\"b\")' "
            "WHERE name = 't_a'");
        c.execute("PRAGMA writable_schema = RESET");
    });

    QCOMPARE(await(venue.repo->integrityCheck()),
             QStringLiteral("row 1 missing from index t_a; row 2 missing from index t_a; "
                            "row 3 missing from index t_a"));
}

void TestMaintenance::integrityCheckGoesOnWhileTheWriterIsHeld() {
    TestVenue venue;
    await(venue.repo->createStation(StationKind::xbox, QStringLiteral("X1"), 30.0));

    // Reading every page takes seconds on years of history: the counter must not wait for it,
    // nor the check for a long write.
    const HeldWriter held(*venue.db);
    const QFuture<QString> check = venue.repo->integrityCheck();
    QTRY_VERIFY_WITH_TIMEOUT(check.isFinished(), 20000);
    QVERIFY(held.stillHeld());
    QCOMPARE(check.result(), QStringLiteral("ok"));
}

void TestMaintenance::integrityCheckDuringWritesSeesOneSnapshot() {
    TestVenue venue;
    // Pages are copied back into the file all the time, beside the checks.
    venue.db->setCheckpointPages(4);
    const QString station =
        await(venue.repo->createStation(StationKind::billiards, QStringLiteral("T1"), 60.0));
    const QString member = await(venue.repo->createMember(QStringLiteral("Ada"), 1000.0));
    QList<QFuture<QString>> checks;
    for (int i = 0; i < 30; ++i) {
        // Each visit changes a session, its index entries, the balance, the ledger and the log:
        // a check that saw part of a commit would find an index out of step with its table.
        const QString session =
            await(venue.repo->startSession(station, std::nullopt, member, false, 0.0));
        if (i % 3 == 0) checks.append(venue.repo->integrityCheck());
        venue.clock.advance(600);
        await(venue.repo->checkout(session, PaymentMethod::wallet, std::nullopt));
    }
    for (const QFuture<QString> &check : checks) QCOMPARE(await(check), QStringLiteral("ok"));
    QCOMPARE(venue.count("SELECT count(*) FROM sessions WHERE status = 'closed'"), 30);
}

QTEST_GUILESS_MAIN(TestMaintenance)
#include "tst_maintenance.moc"
