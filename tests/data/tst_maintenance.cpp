#include "stdout_capture.h"
#include "test_files.h"
#include "test_support.h"
#include "venue_rows.h"

#include "data/connection.h"
#include "data/errors.h"
#include "data/schema.h"
#include "data/table_ops.h"
#include "data/wallet_check.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSet>
#include <QStandardPaths>
#include <QtEndian>
#include <QtTest>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>

using namespace Qt::StringLiterals;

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

// Log details stored in a database file, read without the application's connection.
QStringList logDetailsInFile(const QString &path) {
    SQLite::Database file(path.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement stmt(file, "SELECT \"detail\" FROM \"activity_logs\" ORDER BY \"detail\"");
    QStringList details;
    while (stmt.executeStep()) details.append(QString::fromStdString(stmt.getColumn(0)));
    return details;
}

// QFileInfo reports 0 for a file that does not exist, so a result of 0 means empty or absent.
qint64 fileSize(const QString &path) {
    return QFileInfo(path).size();
}

QString checksumOf(const QString &backup) {
    return backup + QStringLiteral(".sha256");
}

// The bytes SQLite stores for a REAL: eight, big-endian.
QByteArray realBytes(double value) {
    QByteArray bytes(8, Qt::Uninitialized);
    qToBigEndian(value, bytes.data());
    return bytes;
}

// Changes a member's balance in the file's own bytes, as an editor would, leaving the ledger
// as it was: the one occurrence of `from` in the members table's page becomes `to`. SQLite's
// checks cannot tell the difference.
void changeBalanceInPlace(const QString &path, double from, double to) {
    qint64 root = 0;
    qint64 pageSize = 0;
    {
        SQLite::Database file(path.toStdString(), SQLite::OPEN_READONLY);
        root =
            file.execAndGet("SELECT rootpage FROM sqlite_master WHERE name = 'members'").getInt64();
        pageSize = file.execAndGet("PRAGMA page_size").getInt64();
        QCOMPARE(file.execAndGet("SELECT count(*) FROM members").getInt(), 2);
    }
    QByteArray bytes = bytesOf(path);
    const qint64 start = (root - 1) * pageSize;
    QByteArray page = bytes.mid(start, pageSize);
    QCOMPARE(page.count(realBytes(from)), 1);
    page.replace(realBytes(from), realBytes(to));
    bytes.replace(start, pageSize, page);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Ada: 50 brought along, 25.50 topped up since; Ben: 10 brought along, nothing moved.
void twoMembers(TestVenue &venue) {
    const QString ada = await(venue.repo->createMember(QStringLiteral("Ada"), 50.0));
    await(venue.repo->createMember(QStringLiteral("Ben"), 10.0));
    venue.clock.advance(60);
    await(venue.repo->adjustWallet(ada, std::nullopt, 25.5));
}

QStringList memberNamesIn(const QString &path) {
    SQLite::Database file(path.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement stmt(file, "SELECT name FROM members ORDER BY name");
    QStringList names;
    while (stmt.executeStep()) names.append(QString::fromStdString(stmt.getColumn(0)));
    return names;
}

// Leaves a read stopped on its first row, as a caller that only wanted one value does.
void leaveReadOpen(TestVenue &venue) {
    venue.onConnection([](Connection &c) {
        auto &stmt = c.prepare("SELECT \"detail\" FROM \"activity_logs\"");
        stmt.executeStep();
    });
}

// Fixed reference time for file dates and log rows; tests place older items by subtracting from
// it.
const QDateTime kBase(QDate(2026, 3, 7), QTime(12, 0, 0));

// The last receipt number the file has given.
qint64 receiptCounterIn(const QString &path) {
    SQLite::Database file(path.toStdString(), SQLite::OPEN_READONLY);
    return file.execAndGet("SELECT \"value\" FROM \"counters\" WHERE \"id\" = 'receipt'")
        .getInt64();
}

void setReceiptCounter(TestVenue &venue, qint64 value) {
    venue.onConnection([value](Connection &c) {
        auto &stmt = c.prepare("UPDATE \"counters\" SET \"value\" = ? WHERE \"id\" = 'receipt'");
        stmt.bind(1, static_cast<int64_t>(value));
        stmt.exec();
    });
}

// The receipt number the next checkout of `repo` gives.
qint64 nextReceiptNumber(AppDatabase &db, AppRepository &repo) {
    const QString station =
        await(repo.createStation(StationKind::billiards, QStringLiteral("After"), 60.0));
    const QString session =
        await(repo.startSession(station, std::nullopt, std::nullopt, false, 0.0));
    await(repo.checkout(session, PaymentMethod::cash, std::nullopt));
    return await(db.run([session](Connection &c) {
        auto &stmt = c.prepare("SELECT \"receipt_no\" FROM \"sessions\" WHERE \"id\" = ?");
        stmt.bind(1, session.toStdString());
        stmt.executeStep();
        const qint64 number = stmt.getColumn(0).getInt64();
        stmt.reset();
        return number;
    }));
}

// A file as release 1 or 2 left it, written out here (as the schema test does) rather than
// made by the code under test: no activity log, no receipt numbers, two sessions closed by
// cash.
void buildEarlyRelease(const QString &path, int version) {
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(R"(CREATE TABLE "stations" ("id" TEXT NOT NULL, "name" TEXT NOT NULL,
        "kind" TEXT NOT NULL, "hourly_rate" REAL NOT NULL DEFAULT 0.0,
        "sort_order" INTEGER NOT NULL DEFAULT 0, "color_value" INTEGER NULL,
        "created_at" INTEGER NOT NULL, "updated_at" INTEGER NOT NULL, PRIMARY KEY ("id")))");
    db.exec(R"(CREATE TABLE "members" ("id" TEXT NOT NULL, "name" TEXT NOT NULL,
        "phone" TEXT NULL, "wallet_balance" REAL NOT NULL DEFAULT 0.0,
        "created_at" INTEGER NOT NULL, "updated_at" INTEGER NOT NULL, PRIMARY KEY ("id")))");
    db.exec(R"(CREATE TABLE "sessions" ("id" TEXT NOT NULL,
        "station_id" TEXT NOT NULL REFERENCES stations (id) ON DELETE CASCADE,
        "member_id" TEXT NULL REFERENCES members (id) ON DELETE SET NULL,
        "started_at" INTEGER NOT NULL, "ended_at" INTEGER NULL,
        "hourly_rate_snapshot" REAL NOT NULL, "time_cost" REAL NULL, "orders_cost" REAL NULL,
        "total_cost" REAL NULL, "status" TEXT NOT NULL DEFAULT 'active',
        "payment_method" TEXT NULL, "created_at" INTEGER NOT NULL,
        "updated_at" INTEGER NOT NULL, PRIMARY KEY ("id")))");
    db.exec(R"(CREATE TABLE "products" ("id" TEXT NOT NULL, "name" TEXT NOT NULL,
        "price" REAL NOT NULL DEFAULT 0.0, "category" TEXT NULL,
        "sort_order" INTEGER NOT NULL DEFAULT 0, "created_at" INTEGER NOT NULL,
        "updated_at" INTEGER NOT NULL, PRIMARY KEY ("id")))");
    db.exec(R"(CREATE TABLE "order_items" ("id" TEXT NOT NULL,
        "session_id" TEXT NOT NULL REFERENCES sessions (id) ON DELETE CASCADE,
        "product_id" TEXT NULL REFERENCES products (id) ON DELETE SET NULL,
        "name_snapshot" TEXT NOT NULL, "unit_price" REAL NOT NULL,
        "quantity" INTEGER NOT NULL DEFAULT 1, "created_at" INTEGER NOT NULL,
        PRIMARY KEY ("id")))");
    if (version >= 2) {
        db.exec(R"(ALTER TABLE "sessions" ADD COLUMN "limit_minutes" INTEGER NULL)");
        db.exec(R"(ALTER TABLE "sessions" ADD COLUMN "prepaid_amount" REAL NOT NULL DEFAULT 0.0)");
    }
    db.exec(
        "INSERT INTO stations (id, name, kind, hourly_rate, created_at, updated_at) "
        "VALUES ('s1', 'Table 1', 'billiards', 30.0, 1700000000, 1700000000)");
    db.exec(
        "INSERT INTO sessions (id, station_id, started_at, ended_at, hourly_rate_snapshot, "
        "time_cost, orders_cost, total_cost, status, payment_method, created_at, updated_at) "
        "VALUES ('x1', 's1', 1700000000, 1700003600, 30.0, 30.0, 0.0, 30.0, 'closed', 'cash', "
        "1700000000, 1700003600), ('x2', 's1', 1700007200, 1700009000, 30.0, 15.0, 0.0, 15.0, "
        "'closed', 'cash', 1700007200, 1700009000)");
    db.exec("PRAGMA user_version = " + std::to_string(version));
}

}  // namespace

Q_DECLARE_METATYPE(BalanceMismatch)

char *toString(const BalanceMismatch &m) {
    return qstrdup(QStringLiteral("%1 %2: %3, ledger %4")
                       .arg(m.memberId, m.name)
                       .arg(m.balance)
                       .arg(m.ledger)
                       .toUtf8()
                       .constData());
}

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
    void restoreLeavesAnEntryNamingTheBackup_data();
    void restoreLeavesAnEntryNamingTheBackup();
    void restoreHandCopiedFile_data();
    void restoreHandCopiedFile();
    void restoreMissingFileFailsAndKeepsDatabase_data();
    void restoreMissingFileFailsAndKeepsDatabase();
    void backupWritesAChecksumThatSha256sumAccepts();
    void restoreRefusesABackupThatNoLongerMatchesItsChecksum_data();
    void restoreRefusesABackupThatNoLongerMatchesItsChecksum();
    void backupWithoutChecksumIsListedAndRestoredAsUnchecked();
    void restoreKeepsTheReplacedFileBeforeRestore();
    void restoreKeepsTheLargerReceiptCounter_data();
    void restoreKeepsTheLargerReceiptCounter();
    void restoresABackupOfAnOlderRelease_data();
    void restoresABackupOfAnOlderRelease();
    void pruneAndDeleteRemoveTheChecksums();
    void walletCheck_data();
    void walletCheck();
    void restoreReportsBalancesThatDisagreeWithTheLedger();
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
    // Single-digit hour, minute and second prove the zero padding: 9:05:03 has to come out as
    // 090503.
    venue.clock.set(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3)));
    // Nothing here creates these nested folders, so backupNow has to make the whole path itself.
    const QString folder = venue.dir.filePath(QStringLiteral("support/parlorbox/backups"));
    AppRepository repo(*venue.db, venue.clock.clock(), folder);
    addLog(*venue.db, kBase, QStringLiteral("kept"));

    const QString path = await(repo.backupNow());

    QCOMPARE(path, folder + QStringLiteral("/parlorbox_20260307_090503.sqlite"));
    QVERIFY(QFileInfo(path).isFile());
    // Read through a separate connection, which shows that the row is in the copy itself.
    QCOMPARE(logDetailsInFile(path), QStringList{QStringLiteral("kept")});
    SQLite::Database copy(path.toStdString(), SQLite::OPEN_READONLY);
    // The copy must carry the schema version as well as the rows, since user_version is stored in
    // the database header and not in a table.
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
        // Ten minutes at 60 an hour cost 10, so 35 visits take 350 from the opening 1000 and the
        // wallet never runs dry.
        venue.clock.advance(600);
        await(venue.repo->checkout(session, PaymentMethod::wallet, std::nullopt));
    };
    for (int i = 0; i < 5; ++i) visit();
    // The future is not awaited yet, so the next 30 visits can overlap with the copying.
    const QFuture<QString> backup = venue.repo->backupNow();
    for (int i = 0; i < 30; ++i) visit();
    const QString path = await(backup);

    SQLite::Database copy(path.toStdString(), SQLite::OPEN_READONLY);
    QCOMPARE(copy.execAndGet("PRAGMA integrity_check").getString(), std::string("ok"));
    const int closed =
        copy.execAndGet("SELECT COUNT(*) FROM sessions WHERE status = 'closed'").getInt();
    // Five visits were complete before the backup was requested and 35 is the total, so the copy
    // may hold any number in between, depending on timing. The later checks are therefore relative
    // to this count.
    QVERIFY2(closed >= 5 && closed <= 35, QByteArray::number(closed));
    // Visits follow one another: at the copy's instant at most one was under way.
    QVERIFY(copy.execAndGet("SELECT COUNT(*) FROM sessions").getInt() - closed <= 1);
    QCOMPARE(copy.execAndGet("SELECT COUNT(*) FROM activity_logs WHERE type = 'sessionCheckout'")
                 .getInt(),
             closed);
    // The opening balance of 1000 leaves no ledger row, so the ledger holds exactly one row for
    // each closed visit.
    QCOMPARE(copy.execAndGet("SELECT COUNT(*) FROM wallet_transactions").getInt(), closed);
    // The balance agrees with the ledger of the same instant: 10 for each ten minutes.
    QCOMPARE(copy.execAndGet("SELECT wallet_balance FROM members").getDouble(),
             1000.0 - 10.0 * closed);
}

// Names have a resolution of one second, so a second backup at the same clock time meets an
// existing file. It has to fail and leave the first backup as it was.
void TestMaintenance::backupNowTwiceInOneSecondFails() {
    TestVenue venue;
    const QString first = await(venue.repo->backupNow());
    const qint64 size = fileSize(first);
    // Makes the live data differ from the first backup, so an overwrite would show up in the rows
    // even if the file size stayed the same.
    addLog(*venue.db, kBase, QStringLiteral("later"));

    QVERIFY_THROWS_EXCEPTION(std::exception, await(venue.repo->backupNow()));

    QCOMPARE(fileSize(first), size);
    QCOMPARE(logDetailsInFile(first), QStringList());
    // One second is enough to give the next backup a name of its own.
    venue.clock.advance(1);
    const QString second = await(venue.repo->backupNow());
    QVERIFY(second != first);
    QCOMPARE(logDetailsInFile(second), QStringList{QStringLiteral("later")});
}

// A single quote ends an SQL string literal, so a folder path placed in a statement has to be
// escaped. The name has quotes in the middle and at its end.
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
    // By name the order is a, b, c, by age it is b, c, a. Sizes of 3, 1 and 2 bytes also differ,
    // so neither a wrong sort nor a mixed-up size can pass.
    writeFile(folder.filePath(QStringLiteral("a.sqlite")), "aaa", kBase.addSecs(-3 * 3600));
    writeFile(folder.filePath(QStringLiteral("b.sqlite")), "b", kBase.addSecs(-1 * 3600));
    writeFile(folder.filePath(QStringLiteral("c.sqlite")), "cc", kBase.addSecs(-2 * 3600));
    // The entries from here on must not be listed: a wrong suffix, a suffix that is not at the
    // end, a folder named like a backup, and a backup one level too deep. The files among them are
    // the newest, so they would head the list.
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
    // Checked before the loop because a failed QCOMPARE returns, which keeps the indexing below
    // within both lists.
    QCOMPARE(entries.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(entries[i].name, expected[i].name);
        QCOMPARE(entries[i].sizeBytes, expected[i].sizeBytes);
        // Compared in whole seconds, so the precision with which the file system stores times does
        // not matter.
        QCOMPARE(entries[i].modified.toSecsSinceEpoch(), expected[i].modified.toSecsSinceEpoch());
    }
}

void TestMaintenance::listBackupsOfMissingFolderIsEmpty() {
    TestVenue venue;
    QCOMPARE(await(venue.repo->listBackups()), QList<BackupEntry>());
    // Listing only reads: it must not create the folder as a side effect.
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
    // Zero and negative limits delete nothing; they do not mean that no backup should be kept.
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
        // Gives each file a different age as long as total is not a multiple of 5. With 12 files
        // the ages run 0, 5, 10, 3, 8, 1 and so on; with 3 files they are 0, 2, 1.
        const int ageHours = (i * 5) % total;
        const QString name = QStringLiteral("backup_%1.sqlite").arg(i, 2, 10, QLatin1Char('0'));
        writeFile(folder.filePath(name), "x", kBase.addSecs(-ageHours * 3600));
        byAge.append({ageHours, name});
    }
    // Older than every backup but with another suffix, so pruning must neither delete nor count
    // it.
    writeFile(folder.filePath(QStringLiteral("ancient.txt")), "x", kBase.addYears(-5));
    // Pairs sort by age first, so the newest files come to the front and the first total - deleted
    // of them should survive. For 12 files and a limit of 10 those are ages 0 to 9.
    std::sort(byAge.begin(), byAge.end());
    QSet<QString> survivors;
    for (int i = 0; i < total - deleted; ++i) survivors.insert(byAge[i].second);
    survivors.insert(QStringLiteral("ancient.txt"));

    QCOMPARE(await(venue.repo->pruneBackups(keep)), deleted);

    const QStringList left = folder.entryList(QDir::Files);
    // Compared as sets because the order in which the folder lists its files is of no interest
    // here.
    QCOMPARE(QSet<QString>(left.begin(), left.end()), survivors);
}

void TestMaintenance::deleteBackupRemovesOnlyThatFile() {
    TestVenue venue;
    const QString first = await(venue.repo->backupNow());
    // Without the step in time the second backup would get the first one's name and fail.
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
    // From the backups folder this path leads to the live database, which sits one level up.
    QTest::newRow("parent folder") << QStringLiteral("../parlorbox.sqlite");
    QTest::newRow("backslash") << QStringLiteral("..\\parlorbox.sqlite");
    QTest::newRow("absolute") << QStringLiteral("/tmp/parlorbox.sqlite");
    // The test creates this file, so the refusal must come from the separator in the name and not
    // from a missing file. The same goes for the two names with a wrong suffix below.
    QTest::newRow("sub-folder") << QStringLiteral("kept/inner.sqlite");
    QTest::newRow("dot dot") << QStringLiteral("..");
    QTest::newRow("dot") << QStringLiteral(".");
    // An empty name joined to the folder path would point at the folder itself.
    QTest::newRow("empty") << QString();
    QTest::newRow("other suffix") << QStringLiteral("notes.txt");
    QTest::newRow("suffix not at end") << QStringLiteral("x.sqlite-wal");
}

// Both deleteBackup and restoreBackup have to reject the name with DataError before they touch
// anything. The folder contents, the nested file, the live file and its rows are compared
// afterwards.
void TestMaintenance::refusedNames() {
    QFETCH(QString, name);
    TestVenue venue;
    addLog(*venue.db, kBase, QStringLiteral("live"));
    const QDir folder(venue.repo->backupsDir());
    QVERIFY(folder.mkpath(QStringLiteral("kept")));
    const QString inner = folder.filePath(QStringLiteral("kept/inner.sqlite"));
    // A real backup is copied here, so restoring it would work if the name were let through.
    QVERIFY(QFile::copy(await(venue.repo->backupNow()), inner));
    writeFile(folder.filePath(QStringLiteral("notes.txt")), "n", kBase);
    writeFile(folder.filePath(QStringLiteral("x.sqlite-wal")), "n", kBase);
    const QStringList before = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    QVERIFY_THROWS_EXCEPTION(DataError, await(venue.repo->deleteBackup(name)));
    QVERIFY_THROWS_EXCEPTION(DataError, await(venue.repo->restoreBackup(name)));

    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QVERIFY(QFileInfo::exists(inner));
    QVERIFY(QFileInfo::exists(venue.path()));
    // Restoring closes the connection, so an answer here also shows that the refused restore
    // stopped before that step.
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
    // Only the database file itself is left beside the backups, with the file it replaced:
    // no log, no temporary copy.
    QCOMPARE(QDir(venue.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("backups"), QStringLiteral("parlorbox.sqlite"),
                          QStringLiteral("parlorbox.sqlite.before-restore-20260307_120000")}));
    QVERIFY(QFileInfo::exists(backup));

    AppDatabase reopened(venue.path());
    // With the restore's own entry, which names the backup.
    QCOMPARE(logDetails(reopened),
             (QStringList{QStringLiteral("before"), QFileInfo(backup).fileName()}));
    AppRepository repo(reopened, venue.clock.clock(), venue.repo->backupsDir());
    QCOMPARE(await(repo.integrityCheck()), QStringLiteral("ok"));
}

void TestMaintenance::restoreLeavesAnEntryNamingTheBackup_data() {
    QTest::addColumn<bool>("leftover");
    QTest::newRow("a first restore") << false;
    QTest::newRow("over the copy a restore cut short left") << true;
}

// The restored file says which backup it came from, in its own log: the file that was live is
// set aside, so an entry written there would be gone with it.
void TestMaintenance::restoreLeavesAnEntryNamingTheBackup() {
    QFETCH(bool, leftover);
    TestVenue venue;
    addLog(*venue.db, kBase, QStringLiteral("before"));
    const QString name = QFileInfo(await(venue.repo->backupNow())).fileName();
    venue.clock.advance(3600);
    addLog(*venue.db, venue.clock.now(), QStringLiteral("after"));
    if (leftover) writeFile(venue.path() + u".restoring"_s, "half a copy", kBase);
    venue.clock.advance(60);
    const QDateTime restoredAt = venue.clock.now();

    await(venue.repo->restoreBackup(name));

    const auto entriesIn = [](AppDatabase &db) {
        return await(db.run([](Connection &c) {
            return sql::select(c, tables::activityLogs, "ORDER BY \"ts\", rowid");
        }));
    };
    AppDatabase reopened(venue.path());
    const QList<ActivityLog> restored = entriesIn(reopened);
    QCOMPARE(restored.size(), 2);
    QCOMPARE(restored[0].detail, u"before"_s);
    QCOMPARE(restored[1].type, LogType::backupRestore);
    QCOMPARE(restored[1].detail, name);
    QCOMPARE(restored[1].ts, restoredAt);
    QCOMPARE(restored[1].amount, std::optional<double>());
    // The file set aside holds what was live, without the restore.
    QCOMPARE(logDetailsInFile(venue.path() + u".before-restore-20260307_130100"_s),
             (QStringList{u"after"_s, u"before"_s}));
    QVERIFY(!QFileInfo::exists(venue.path() + u".restoring"_s));
    // The backup itself is as it was made.
    QCOMPARE(logDetailsInFile(QDir(venue.repo->backupsDir()).filePath(name)),
             QStringList{u"before"_s});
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
    QStringList details{QStringLiteral("copied by hand"), name};  // the restore's entry too
    details.sort();
    QCOMPARE(logDetails(reopened), details);
}

void TestMaintenance::restoreMissingFileFailsAndKeepsDatabase_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("deleted after the backup") << QStringLiteral("deleted");
    QTest::newRow("never there, no folder") << QStringLiteral("no folder");
    QTest::newRow("a folder of that name") << QStringLiteral("folder");
    QTest::newRow("a link, which is never listed") << QStringLiteral("link");
}

// Prepares one of four ways in which the name does not lead to a regular file, then expects
// BackupNotFound with the connection still open. For "no folder" no branch applies, so even the
// backups folder is absent.
void TestMaintenance::restoreMissingFileFailsAndKeepsDatabase() {
    QFETCH(QString, how);
    TestVenue venue;
    addLog(*venue.db, kBase, QStringLiteral("live"));
    // Matches the name backupNow produces at the venue's starting time. The link case relies on
    // this when it removes the fresh backup under this name and puts a link in its place.
    QString name = QStringLiteral("parlorbox_20260307_120000.sqlite");
    if (how == u"deleted") {
        const QString backup = await(venue.repo->backupNow());
        QVERIFY(QFile::remove(backup));
        name = QFileInfo(backup).fileName();
    } else if (how == u"folder") {
        QVERIFY(QDir(venue.repo->backupsDir()).mkpath(name));
    } else if (how == u"link") {
        const QString other = venue.dir.filePath(QStringLiteral("other.sqlite"));
        // The link leads to a valid copy, so it has to be refused for being a link and not for its
        // content.
        QVERIFY(QFile::copy(await(venue.repo->backupNow()), other));
        QVERIFY(QFile::remove(QDir(venue.repo->backupsDir()).filePath(name)));
        QVERIFY(QFile::link(other, QDir(venue.repo->backupsDir()).filePath(name)));
    }
    // Taken after the preparation, so the later comparison shows only what the failed restore
    // changed.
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
    // Read through a second connection to prove that the new row reached the file on disk and not
    // just the open connection.
    QCOMPARE(logDetailsInFile(venue.path()),
             (QStringList{QStringLiteral("live"), QStringLiteral("still writable")}));
}

void TestMaintenance::backupWritesAChecksumThatSha256sumAccepts() {
    TestVenue venue;
    twoMembers(venue);
    const QString backup = await(venue.repo->backupNow());

    const QByteArray hash = QCryptographicHash::hash(bytesOf(backup), QCryptographicHash::Sha256);
    QCOMPARE(bytesOf(checksumOf(backup)),
             hash.toHex() + "  " + QFileInfo(backup).fileName().toUtf8() + '\n');
    // Not a backup itself.
    QCOMPARE(await(venue.repo->listBackups()).size(), 1);
    const QString sha256sum = QStandardPaths::findExecutable(QStringLiteral("sha256sum"));
    if (sha256sum.isEmpty()) QSKIP("no sha256sum on this machine");
    QProcess check;
    check.setWorkingDirectory(venue.repo->backupsDir());
    check.start(sha256sum, {QStringLiteral("-c"), QFileInfo(checksumOf(backup)).fileName()});
    QVERIFY(check.waitForFinished());
    QCOMPARE(check.exitCode(), 0);
}

void TestMaintenance::restoreRefusesABackupThatNoLongerMatchesItsChecksum_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("a balance changed in place") << QStringLiteral("balance");
    QTest::newRow("a byte added at the end") << QStringLiteral("appended");
    QTest::newRow("a checksum file without a checksum") << QStringLiteral("checksum file");
}

void TestMaintenance::restoreRefusesABackupThatNoLongerMatchesItsChecksum() {
    QFETCH(QString, change);
    TestVenue venue;
    twoMembers(venue);
    const QString backup = await(venue.repo->backupNow());
    const QString name = QFileInfo(backup).fileName();
    if (change == u"balance") {
        changeBalanceInPlace(backup, 75.5, 7500.5);
        // Every check SQLite has takes the changed file for a sound one.
        SQLite::Database file(backup.toStdString(), SQLite::OPEN_READONLY);
        QCOMPARE(file.execAndGet("PRAGMA integrity_check").getString(), std::string("ok"));
        QCOMPARE(
            file.execAndGet("SELECT wallet_balance FROM members WHERE name = 'Ada'").getDouble(),
            7500.5);
    } else if (change == u"appended") {
        QFile file(backup);
        QVERIFY(file.open(QIODevice::Append));
        QCOMPARE(file.write("x", 1), 1);
    } else {
        QFile file(checksumOf(backup));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a checksum  " + name.toUtf8() + '\n');
    }
    const QStringList filesBefore =
        QDir(venue.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    try {
        await(venue.repo->restoreBackup(name));
        QFAIL("a changed backup was restored");
    } catch (const BackupChecksumMismatch &error) {
        QCOMPARE(error.name(), name);
    }

    // Nothing was closed, replaced or set aside: the counter goes on with its own data.
    QCOMPARE(QDir(venue.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             filesBefore);
    await(venue.repo->createMember(QStringLiteral("Cem"), 0.0));
    QCOMPARE(venue.count("SELECT count(*) FROM members"), 3);
    QCOMPARE(venue.count("SELECT count(*) FROM members WHERE wallet_balance = 75.5"), 1);
}

void TestMaintenance::backupWithoutChecksumIsListedAndRestoredAsUnchecked() {
    TestVenue venue;
    twoMembers(venue);
    // As an older release left it: the file alone.
    const QString older = await(venue.repo->backupNow());
    QVERIFY(QFile::remove(checksumOf(older)));
    venue.clock.advance(60);
    await(venue.repo->createMember(QStringLiteral("Cem"), 0.0));
    const QString newer = await(venue.repo->backupNow());

    const QList<BackupEntry> entries = await(venue.repo->listBackups());
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0].name, QFileInfo(newer).fileName());
    QVERIFY(entries[0].hasChecksum);
    QCOMPARE(entries[1].name, QFileInfo(older).fileName());
    QVERIFY(!entries[1].hasChecksum);

    const RestoreReport report = await(venue.repo->restoreBackup(QFileInfo(older).fileName()));

    QVERIFY(!report.checksumVerified);
    QCOMPARE(report.backup, QFileInfo(older).fileName());
    QCOMPARE(memberNamesIn(venue.path()), (QStringList{"Ada", "Ben"}));
    QVERIFY(report.wallets);
    QCOMPARE(report.wallets->mismatches, QList<BalanceMismatch>());
}

void TestMaintenance::restoreKeepsTheReplacedFileBeforeRestore() {
    TestVenue venue;
    twoMembers(venue);
    const QString backup = await(venue.repo->backupNow());
    // Entered after the backup: gone from the restored file, but not for good.
    venue.clock.advance(3600);
    const QString cem = await(venue.repo->createMember(QStringLiteral("Cem"), 0.0));
    await(venue.repo->adjustWallet(cem, std::nullopt, 40.0));

    const RestoreReport report = await(venue.repo->restoreBackup(QFileInfo(backup).fileName()));

    const QString aside = venue.path() + QStringLiteral(".before-restore-20260307_130100");
    QCOMPARE(report.keptAs, aside);
    QVERIFY(report.checksumVerified);
    QCOMPARE(memberNamesIn(venue.path()), (QStringList{"Ada", "Ben"}));
    QCOMPARE(memberNamesIn(aside), (QStringList{"Ada", "Ben", "Cem"}));
    {
        SQLite::Database kept(aside.toStdString(), SQLite::OPEN_READONLY);
        QCOMPARE(kept.execAndGet("PRAGMA integrity_check").getString(), std::string("ok"));
        QCOMPARE(
            kept.execAndGet("SELECT wallet_balance FROM members WHERE name = 'Cem'").getDouble(),
            40.0);
    }
    // Undoing the restore is putting the kept file back: it opens with what was entered.
    QVERIFY(QFile::remove(venue.path()));
    QVERIFY(QFile::rename(aside, venue.path()));
    AppDatabase undone(venue.path());
    AppRepository repo(undone, venue.clock.clock(), venue.repo->backupsDir());
    const std::optional<Member> found = await(repo.findMember(cem));
    QVERIFY(found);
    QCOMPARE(found->walletBalance, 40.0);
}

void TestMaintenance::restoreKeepsTheLargerReceiptCounter_data() {
    QTest::addColumn<qint64>("inBackup");
    QTest::addColumn<qint64>("live");
    // Receipts 8 to 12 were handed out after the backup: the restored file must not give
    // them again.
    QTest::newRow("the live file is ahead") << qint64(7) << qint64(12);
    // A file restored earlier from an older backup stands behind this backup.
    QTest::newRow("the backup is ahead") << qint64(12) << qint64(7);
    QTest::newRow("the same") << qint64(9) << qint64(9);
}

void TestMaintenance::restoreKeepsTheLargerReceiptCounter() {
    QFETCH(qint64, inBackup);
    QFETCH(qint64, live);
    TestVenue venue;
    setReceiptCounter(venue, inBackup);
    const QString name = QFileInfo(await(venue.repo->backupNow())).fileName();
    setReceiptCounter(venue, live);
    venue.clock.advance(60);

    await(venue.repo->restoreBackup(name));

    const qint64 larger = std::max(inBackup, live);
    QCOMPARE(receiptCounterIn(venue.path()), larger);
    AppDatabase reopened(venue.path());
    AppRepository repo(reopened, venue.clock.clock(), venue.repo->backupsDir());
    QCOMPARE(nextReceiptNumber(reopened, repo), larger + 1);
    // The backup keeps its own counter.
    QCOMPARE(receiptCounterIn(QDir(venue.repo->backupsDir()).filePath(name)), inBackup);
}

void TestMaintenance::restoresABackupOfAnOlderRelease_data() {
    QTest::addColumn<int>("version");
    QTest::newRow("release 1, before the activity log") << 1;
    QTest::newRow("release 2, before the activity log") << 2;
    QTest::newRow("release 10, before the receipt numbers") << 10;
}

// An older release's backup is brought to this release as it is restored: the restore's own
// entry goes into its log, and the numbers it gives its earlier sessions stay below those the
// live file handed out.
void TestMaintenance::restoresABackupOfAnOlderRelease() {
    QFETCH(int, version);
    TestVenue venue;
    const QString name = QStringLiteral("parlorbox_20260301_100000.sqlite");
    const QString backup = QDir(venue.repo->backupsDir()).filePath(name);
    QVERIFY(QDir().mkpath(venue.repo->backupsDir()));
    if (version <= 2) {
        buildEarlyRelease(backup, version);
    } else {
        // Two sessions closed by cash in this release, then taken back to release 10.
        const QString station =
            await(venue.repo->createStation(StationKind::billiards, QStringLiteral("T"), 30.0));
        for (int i = 0; i < 2; ++i) {
            const QString session =
                await(venue.repo->startSession(station, std::nullopt, std::nullopt, false, 0.0));
            venue.clock.advance(1800);
            await(venue.repo->checkout(session, PaymentMethod::cash, std::nullopt));
        }
        const QString made = await(venue.repo->backupNow());
        QVERIFY(QFile::rename(made, backup));
        QFile::remove(checksumOf(made));
        SQLite::Database raw(backup.toStdString(), SQLite::OPEN_READWRITE);
        asVersion10(raw);
        raw.exec("DELETE FROM activity_logs");
        raw.exec("PRAGMA user_version = 10");
    }
    setReceiptCounter(venue, 12);
    venue.clock.advance(60);
    const QDateTime restoredAt = venue.clock.now();

    const RestoreReport report = await(venue.repo->restoreBackup(name));

    QCOMPARE(report.backup, name);
    QVERIFY(!report.checksumVerified);
    AppDatabase reopened(venue.path());
    AppRepository repo(reopened, venue.clock.clock(), venue.repo->backupsDir());
    const QList<ActivityLog> entries = await(reopened.run([](Connection &c) {
        return sql::select(c, tables::activityLogs, "ORDER BY \"ts\", rowid");
    }));
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].type, LogType::backupRestore);
    QCOMPARE(entries[0].detail, name);
    QCOMPARE(entries[0].ts, restoredAt);
    QCOMPARE(receiptCounterIn(venue.path()), 12);
    SQLite::Database file(venue.path().toStdString(), SQLite::OPEN_READONLY);
    QCOMPARE(file.execAndGet("PRAGMA user_version").getInt(), schema::version);
    QCOMPARE(file.execAndGet("SELECT group_concat(receipt_no, ',') FROM (SELECT receipt_no FROM "
                             "sessions WHERE status = 'closed' ORDER BY receipt_no)")
                 .getString(),
             std::string("1,2"));
    QCOMPARE(nextReceiptNumber(reopened, repo), 13);
}

void TestMaintenance::pruneAndDeleteRemoveTheChecksums() {
    TestVenue venue;
    QStringList backups;
    for (int i = 0; i < 3; ++i) {
        addLog(*venue.db, kBase, QString::number(i));
        backups.append(await(venue.repo->backupNow()));
        venue.clock.advance(60);
    }
    // One copied in by hand has none; pruning it must not stumble over that.
    const QString byHand = QDir(venue.repo->backupsDir()).filePath(QStringLiteral("a.sqlite"));
    QVERIFY(QFile::copy(backups.front(), byHand));
    {
        QFile file(byHand);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(kBase.addYears(-1), QFileDevice::FileModificationTime));
    }
    for (const QString &backup : backups) QVERIFY(QFileInfo::exists(checksumOf(backup)));

    QCOMPARE(await(venue.repo->pruneBackups(1)), 3);

    QCOMPARE(QDir(venue.repo->backupsDir()).entryList(QDir::Files),
             (QStringList{QFileInfo(backups.back()).fileName(),
                          QFileInfo(checksumOf(backups.back())).fileName()}));
    await(venue.repo->deleteBackup(QFileInfo(backups.back()).fileName()));
    QCOMPARE(QDir(venue.repo->backupsDir()).entryList(QDir::Files), QStringList());
}

void TestMaintenance::walletCheck_data() {
    QTest::addColumn<QString>("history");
    // The members whose balance does not follow from their ledger: name, balance, ledger.
    QTest::addColumn<QList<BalanceMismatch>>("differ");
    QTest::newRow("every movement through the repository")
        << QStringLiteral("movements") << QList<BalanceMismatch>();
    QTest::newRow("amounts with more than cents")
        << QStringLiteral("fractions") << QList<BalanceMismatch>();
    QTest::newRow("history rebuilt before the ledger began")
        << QStringLiteral("rebuilt") << QList<BalanceMismatch>();
    QTest::newRow("a balance edited without a ledger row")
        << QStringLiteral("balance edited")
        << QList<BalanceMismatch>{{QString(), QStringLiteral("Ada"), 7500.5, 75.5}};
    QTest::newRow("a ledger amount edited")
        << QStringLiteral("amount edited")
        << QList<BalanceMismatch>{{QString(), QStringLiteral("Ada"), 75.5, 84.5}};
    QTest::newRow("a ledger row deleted")
        << QStringLiteral("row deleted")
        << QList<BalanceMismatch>{{QString(), QStringLiteral("Ada"), 75.5, 85.5}};
}

void TestMaintenance::walletCheck() {
    QFETCH(QString, history);
    QFETCH(QList<BalanceMismatch>, differ);
    TestVenue venue;
    twoMembers(venue);
    const QString ada = venue.onConnection([](Connection &c) {
        return QString::fromStdString(
            c.database().execAndGet("SELECT id FROM members WHERE name = 'Ada'").getString());
    });
    const QString station =
        await(venue.repo->createStation(StationKind::billiards, QStringLiteral("T1"), 60.0));
    // Within one second, so that only the order of writing tells them apart.
    await(venue.repo->adjustWallet(ada, std::nullopt, -10.0));
    await(venue.repo->adjustWallet(ada, std::nullopt, 10.0));
    if (history == u"movements") {
        const QString session =
            await(venue.repo->startSession(station, std::nullopt, ada, true, 20.0));
        venue.clock.advance(1800);
        await(venue.repo->checkout(session, PaymentMethod::wallet, std::nullopt));
    } else if (history == u"fractions") {
        for (int i = 0; i < 7; ++i) await(venue.repo->adjustWallet(ada, std::nullopt, 0.335));
    } else if (history == u"rebuilt") {
        // Rows rebuilt from older records carry no balance after them, and come first.
        venue.onConnection([&](Connection &c) {
            WalletTransactionsCompanion row;
            row.id = AppRepository::newId();
            row.memberId = ada;
            row.kind = WalletTxnKind::sessionCharge;
            row.amount = -80.0;
            row.balanceAfter = std::optional<double>();
            row.description = QString();
            row.createdAt = kBase.addYears(-2);
            sql::insert(c, tables::walletTransactions, row);
        });
    } else if (history == u"balance edited") {
        venue.onConnection([](Connection &c) {
            c.execute("UPDATE members SET wallet_balance = 7500.5 WHERE name = 'Ada'");
        });
    } else if (history == u"amount edited") {
        venue.onConnection([](Connection &c) {
            c.execute("UPDATE wallet_transactions SET amount = -1.0 WHERE amount = -10.0");
        });
    } else if (history == u"row deleted") {
        venue.onConnection(
            [](Connection &c) { c.execute("DELETE FROM wallet_transactions WHERE amount = -10"); });
    }

    const WalletCheck check = venue.onConnection(checkWalletBalances);

    QVERIFY(check.hasLedger);
    QCOMPARE(check.members, 2);
    for (BalanceMismatch &expected : differ) expected.memberId = ada;
    QCOMPARE(check.mismatches, differ);
    // A file from before the ledger has nothing to compare with.
    venue.onConnection([](Connection &c) { c.execute("DROP TABLE wallet_transactions"); });
    QVERIFY(!venue.onConnection(checkWalletBalances).hasLedger);
}

void TestMaintenance::restoreReportsBalancesThatDisagreeWithTheLedger() {
    TestVenue venue;
    twoMembers(venue);
    venue.onConnection([](Connection &c) {
        c.execute("UPDATE members SET wallet_balance = 7500.5 WHERE name = 'Ada'");
    });
    const QString backup = await(venue.repo->backupNow());
    StdoutCapture capture;

    const RestoreReport report = await(venue.repo->restoreBackup(QFileInfo(backup).fileName()));

    QVERIFY(report.checksumVerified);
    QVERIFY(report.wallets && report.wallets->hasLedger);
    QCOMPARE(report.wallets->members, 2);
    QCOMPARE(report.wallets->mismatches.size(), 1);
    QCOMPARE(report.wallets->mismatches.front().name, QStringLiteral("Ada"));
    QCOMPARE(report.wallets->mismatches.front().balance, 7500.5);
    QCOMPARE(report.wallets->mismatches.front().ledger, 75.5);
    const QString said = capture.finish();
    QVERIFY2(said.contains(QStringLiteral(": wallet balances of 2 members: 1 differ")),
             qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral(" holds 7500.5, the ledger gives 75.5")),
             qPrintable(said));
}

void TestMaintenance::cleanupLogs_data() {
    QTest::addColumn<int>("days");
    QTest::addColumn<QStringList>("kept");
    // The letters make alphabetical order equal to age order, oldest first, so mid(n) is what
    // remains after the n oldest rows are deleted.
    const QStringList all{QStringLiteral("a 31 days"), QStringLiteral("b 30 days and 1 s"),
                          QStringLiteral("c 30 days"), QStringLiteral("d 29 days"),
                          QStringLiteral("e now")};
    QTest::newRow("0 keeps all") << 0 << all;
    QTest::newRow("-5 keeps all") << -5 << all;
    // The limit itself is kept: a row exactly 30 days old stays, one that is a second older goes.
    // That removes two rows, while a limit of 1 day removes four.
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

    // The call returns the number of deleted rows, for example 5 - 3 = 2 for 30 days.
    QCOMPARE(await(venue.repo->cleanupLogs(days)), 5 - int(kept.size()));

    QCOMPARE(logDetails(*venue.db), kept);
}

void TestMaintenance::walCheckpointEmptiesLog() {
    TestVenue venue;
    for (int i = 0; i < 20; ++i) addLog(*venue.db, kBase, QString::number(i));
    const QString wal = venue.path() + QStringLiteral("-wal");
    // Makes sure there is something in the log, so the zero below is the work of the checkpoint.
    QVERIFY(fileSize(wal) > 0);
    // SQLite cannot empty the log while a read is still using it, so walCheckpoint has to deal
    // with the unfinished statement first.
    leaveReadOpen(venue);

    await(venue.repo->walCheckpoint());

    QCOMPARE(fileSize(wal), 0);
    const qint64 size = await(venue.repo->databaseSizeBytes());
    QVERIFY(size > 0);
    // Compared after the checkpoint, when the main file holds all pages and none wait in the log.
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

// Deletes many rows to leave free pages in the file, runs a single step chosen by name, then looks
// at its traces: whether the free pages are gone and whether the statistics table exists.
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
            // More than 200 characters in each of 400 rows fill many pages, so deleting them is
            // sure to leave whole pages free.
            row.detail = QString(200, QLatin1Char('x')) + QString::number(i);
            sql::insert(c, tables::activityLogs, row);
        }
    }));
    QCOMPARE(await(venue.repo->cleanupLogs(1)), 400);
    // Survives the cleanup and gives leaveReadOpen a row to stop on.
    addLog(*venue.db, venue.clock.now(), QStringLiteral("recent"));
    // This check and the next fix the starting state: free pages present, no statistics yet.
    QVERIFY(venue.count("PRAGMA freelist_count") > 0);
    QCOMPARE(venue.count("SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_stat1'"), 0);
    // VACUUM refuses to run while another statement on the connection is active, so the steps have
    // to cope with the unfinished read.
    leaveReadOpen(venue);

    if (step == u"vacuum") await(venue.repo->vacuum());
    if (step == u"analyzeDb") await(venue.repo->analyzeDb());
    if (step == u"optimizeDb") await(venue.repo->optimizeDb());
    if (step == u"runMaintenance") await(venue.repo->runMaintenance());

    // Works both ways: a compacting step must leave no free page, and the others must leave some.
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
        // The two columns share no value. Once the index claims to cover the second column, its
        // entries 1, 2 and 3 match none of 101, 102 and 103, and each row counts as missing.
        c.execute("INSERT INTO \"t\" VALUES (1, 101), (2, 102), (3, 103)");
        c.execute("PRAGMA writable_schema = ON");
        c.execute(
            "UPDATE sqlite_master SET sql = 'CREATE INDEX \"t_a\" ON \"t\" (\"b\")' "
            "WHERE name = 't_a'");
        // RESET also makes SQLite read the schema again. Without it the connection would go on
        // using the old definition, under which the index is still correct.
        c.execute("PRAGMA writable_schema = RESET");
    });

    // The wording is SQLite's own, one result row per finding; integrityCheck joins them with a
    // semicolon and a space.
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

// Needs no display, but still creates the application object whose event loop the QTRY macros
// depend on.
QTEST_GUILESS_MAIN(TestMaintenance)
#include "tst_maintenance.moc"
