#include "stdout_capture.h"
#include "test_files.h"
#include "test_support.h"

#include "data/app_database.h"
#include "data/app_repository.h"
#include "data/connection.h"
#include "data/database_problem.h"
#include "data/schema.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>
#include <unistd.h>

using Kind = DatabaseProblem::Kind;
Q_DECLARE_METATYPE(DatabaseProblem::Kind)

namespace {

// A current file with some history in it, closed cleanly (its log checkpointed away).
void buildVenue(const QString &path, int logRows = 50) {
    {
        AppDatabase db(path);
        await(db.open());
    }
    SQLite::Database raw(path.toStdString(), SQLite::OPEN_READWRITE);
    SQLite::Statement insert(raw,
                             "INSERT INTO activity_logs (id, ts, type, detail) "
                             "VALUES (?, ?, 'memberCreate', ?)");
    SQLite::Transaction transaction(raw);
    for (int i = 0; i < logRows; ++i) {
        insert.bind(1, "log-" + std::to_string(i));
        insert.bind(2, 1700000000 + i);
        insert.bind(3, std::string(200, char('a' + i % 26)));
        insert.exec();
        insert.reset();
    }
    transaction.commit();
}

// A log written by another database, left behind as if by a crash.
QByteArray foreignLog(const QString &dir) {
    const QString other = QDir(dir).filePath("other.sqlite");
    sqlite3 *db = nullptr;
    sqlite3_open(other.toUtf8().constData(), &db);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_exec(db,
                 "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                 "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT);"
                 "CREATE TABLE tags (id INTEGER PRIMARY KEY, name TEXT);"
                 "CREATE INDEX tags_name ON tags (name);"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                 "INSERT INTO notes (body) SELECT printf('%0300d', i) FROM n;"
                 "INSERT INTO tags (name) SELECT body FROM notes;",
                 nullptr, nullptr, nullptr);
    QFile log(other + "-wal");
    log.open(QIODevice::ReadOnly);
    QByteArray bytes = log.readAll();
    sqlite3_close(db);
    return bytes;
}

}  // namespace

class TestDatabaseStart : public QObject {
    Q_OBJECT
private slots:
    void badFilesAreNamedAndLeftAlone_data();
    void badFilesAreNamedAndLeftAlone();
    void soundFilesOpen_data();
    void soundFilesOpen();
    void upgradeCountsItsSteps();
    void restoreSetsTheBadFileAsideAndOpens();
    void changedBackupIsRefusedAndTheBadFileLeftInPlace();
    void unreadableBackupLeavesTheBadFileInPlace();
    void emptyFileIsReplacedOnlyWhenStillEmpty();
    void fileGoneBeneathTheWriterStopsEveryWrite_data();
    void fileGoneBeneathTheWriterStopsEveryWrite();
    void missingFileOfAKeptVenueIsAProblem_data();
    void missingFileOfAKeptVenueIsAProblem();
};

void TestDatabaseStart::badFilesAreNamedAndLeftAlone_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("said");  // what the "database: " line says after the path
    QTest::newRow("zero-length file") << "empty" << Kind::empty << "the file is empty (0 bytes)";
    QTest::newRow("random bytes") << "random" << Kind::notDatabase << "file is not a database";
    QTest::newRow("truncated in the middle")
        << "truncated" << Kind::damaged << "database disk image is malformed";
    QTest::newRow("newer release without our columns")
        << "newer" << Kind::newerRelease
        << "comes from a newer release (version 99) without shifts.counted_cash, "
           "wallet_transactions";
    QTest::newRow("another program's SQLite file")
        << "other-sqlite" << Kind::notDatabase << "an SQLite file of another program";
    QTest::newRow("a picture") << "png" << Kind::notDatabase << "file is not a database";
    QTest::newRow("read-only file") << "readonly" << Kind::readOnly << "the file is read-only";
    QTest::newRow("a folder in its place") << "folder" << Kind::folder << "a folder, not a file";
    QTest::newRow("a log from another file")
        << "foreign-wal" << Kind::logMismatch << "the log beside it takes the file back";
}

void TestDatabaseStart::badFilesAreNamedAndLeftAlone() {
    QFETCH(QString, fixture);
    QFETCH(Kind, kind);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const QString path = dir.filePath("parlorbox.sqlite");
    if (fixture == "empty") {
        writeBytes(path, {});
    } else if (fixture == "random") {
        QRandomGenerator random(16);
        QByteArray bytes(64 * 1024, Qt::Uninitialized);
        for (char &byte : bytes) byte = char(random.bounded(256));
        writeBytes(path, bytes);
    } else if (fixture == "truncated") {
        buildVenue(path, 2000);
        QFile file(path);
        QVERIFY(file.size() > 200 * 1024);
        QVERIFY(file.resize(file.size() / 2));
    } else if (fixture == "newer") {
        buildVenue(path);
        SQLite::Database raw(path.toStdString(), SQLite::OPEN_READWRITE);
        raw.exec("ALTER TABLE shifts DROP COLUMN counted_cash");
        raw.exec("DROP TABLE wallet_transactions");
        raw.exec("PRAGMA user_version = 99");
    } else if (fixture == "other-sqlite") {
        SQLite::Database raw(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        raw.exec("CREATE TABLE contacts (name TEXT, phone TEXT)");
        raw.exec("INSERT INTO contacts VALUES ('Aylin', '555')");
    } else if (fixture == "png") {
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(path, "PNG"));
    } else if (fixture == "readonly") {
        buildVenue(path);
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
    } else if (fixture == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (fixture == "foreign-wal") {
        buildVenue(path);
        const QByteArray log = foreignLog(dir.path());
        QVERIFY(log.size() > 4096);
        writeBytes(path + "-wal", log);
    }
    const QByteArray before = bytesOf(path);
    const QByteArray logBefore = bytesOf(path + "-wal");

    StdoutCapture capture;
    {
        AppDatabase db(path);
        try {
            await(db.open());
            QFAIL("the file opened");
        } catch (const DatabaseProblem &problem) {
            QCOMPARE(problem.kind(), kind);
            QCOMPARE(problem.path(), path);
        }
        // Whatever asks for it later meets the same problem, and nothing writes.
        QVERIFY_THROWS_EXCEPTION(DatabaseProblem, await(db.run([](Connection &) {})));
    }
    const QStringList said_ = capture.finish().split('\n', Qt::SkipEmptyParts);
    const QStringList lines = said_.filter(QStringLiteral("database: "));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.front().startsWith("database: " + path + ": " + said),
             qPrintable(lines.front()));

    QCOMPARE(bytesOf(path), before);
    QCOMPARE(bytesOf(path + "-wal"), logBefore);
    if (fixture == "folder") QVERIFY(QFileInfo(path).isDir());
    if (fixture == "newer") {
        SQLite::Database raw(path.toStdString(), SQLite::OPEN_READONLY);
        QCOMPARE(raw.execAndGet("PRAGMA user_version").getInt(), 99);
    }
}

void TestDatabaseStart::soundFilesOpen_data() {
    QTest::addColumn<QString>("fixture");
    QTest::newRow("no file yet") << "missing";
    QTest::newRow("a current file") << "current";
    QTest::newRow("newer release with all our columns") << "newer";
    QTest::newRow("the file's own log after a crash") << "own-wal";
    QTest::newRow("the file's own log after a power cut, its index lost") << "own-wal-no-shm";
    // The log's first commit was synced, the file's first page (which says "WAL") was not:
    // SQLite cannot reach that log, and the file is a new one.
    QTest::newRow("a power cut at the very first start") << "own-wal-empty-file";
}

void TestDatabaseStart::soundFilesOpen() {
    QFETCH(QString, fixture);
    QTemporaryDir dir;
    const QString path = dir.filePath("parlorbox.sqlite");
    if (fixture != "missing") buildVenue(path);
    if (fixture == "newer") {
        SQLite::Database raw(path.toStdString(), SQLite::OPEN_READWRITE);
        raw.exec("CREATE TABLE later_things (id TEXT)");
        raw.exec("PRAGMA user_version = 99");
    }
    if (fixture.startsWith("own-wal")) {
        // A commit still in the log, as a kill leaves it: the opening must replay it.
        sqlite3 *db = nullptr;
        sqlite3_open(path.toUtf8().constData(), &db);
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_exec(db,
                     "PRAGMA journal_mode = WAL; INSERT INTO stations (id, name, kind, "
                     "created_at, updated_at) VALUES ('s1', 'PS5', 'playstation', 1, 1)",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
        QVERIFY(QFileInfo(path + "-wal").size() > 0);
        // The log's index lives in memory shared through a file that is never synced.
        if (fixture == "own-wal-no-shm") QFile::remove(path + "-shm");
        if (fixture == "own-wal-empty-file") {
            QFile::remove(path + "-shm");
            QFile file(path);
            QVERIFY(file.resize(0));
        }
    }
    AppDatabase db(path);
    await(db.open());
    const qint64 stations = await(db.run([](Connection &c) -> qint64 {
        return c.database().execAndGet("SELECT count(*) FROM stations").getInt64();
    }));
    QCOMPARE(stations, fixture.startsWith("own-wal") && fixture != "own-wal-empty-file" ? 1 : 0);
    const int version = await(db.run([](Connection &c) { return schema::userVersion(c); }));
    QCOMPARE(version, fixture == "newer" ? 99 : schema::version);
}

void TestDatabaseStart::upgradeCountsItsSteps() {
    QTemporaryDir dir;
    const QString path = dir.filePath("parlorbox.sqlite");
    buildVenue(path);
    {
        // As the release before this one left it: without the payments, the receipt numbers,
        // the log's cashiers and the indexes.
        SQLite::Database raw(path.toStdString(), SQLite::OPEN_READWRITE);
        SQLite::Statement indexes(raw,
                                  "SELECT name FROM sqlite_master WHERE type = 'index' AND "
                                  "name LIKE 'idx_%'");
        std::vector<std::string> names;
        while (indexes.executeStep()) names.push_back(indexes.getColumn(0).getString());
        QVERIFY(names.size() > 5);
        for (const std::string &name : names) raw.exec("DROP INDEX \"" + name + "\"");
        asVersion10(raw);
        raw.exec("PRAGMA user_version = 10");
    }
    AppDatabase db(path);
    QList<QPair<int, int>> seen;
    // On the database thread, before each step runs: nothing has moved on meanwhile.
    db.setStepHook([&](int step, int steps) { seen.append({step, steps}); });
    QSignalSpy preparing(&db, &AppDatabase::preparing);
    await(db.open());
    QVERIFY(seen.size() >= 6);  // one upgrade step and every index
    for (int i = 0; i < seen.size(); ++i) QCOMPARE(seen[i], qMakePair(i + 1, int(seen.size())));
    QTRY_COMPARE(preparing.size(), seen.size());
    QCOMPARE(preparing.last().at(0).toInt(), int(seen.size()));

    // The next start has nothing left to prepare.
    db.close().waitForFinished();
    AppDatabase again(path);
    QSignalSpy none(&again, &AppDatabase::preparing);
    await(again.open());
    QCoreApplication::processEvents();
    QCOMPARE(none.size(), 0);
}

void TestDatabaseStart::restoreSetsTheBadFileAsideAndOpens() {
    QTemporaryDir dir;
    const QString path = dir.filePath("parlorbox.sqlite");
    const QString backups = dir.filePath("backups");
    QDir().mkpath(backups);
    buildVenue(QDir(backups).filePath("parlorbox_20260301_120000.sqlite"));
    writeBytes(path, "not a database at all, just text the venue would want to look at");
    writeBytes(path + "-wal", QByteArray(100, 'w'));
    const QByteArray damaged = bytesOf(path);

    FakeClock clock;
    AppDatabase db(path);
    AppRepository repo(db, clock.clock(), backups);
    QVERIFY_THROWS_EXCEPTION(DatabaseProblem, await(db.open()));
    StdoutCapture capture;
    const RestoreReport report = await(repo.restoreBackup("parlorbox_20260301_120000.sqlite"));
    await(db.open());
    const QString output = capture.finish();

    const QString aside = path + ".damaged-20260307_120000";
    QCOMPARE(report.keptAs, aside);
    // Made without a checksum, as by an older release; a venue without members agrees.
    QVERIFY(!report.checksumVerified);
    QVERIFY(report.wallets);
    QCOMPARE(report.wallets->members, 0);
    QCOMPARE(bytesOf(aside), damaged);
    QVERIFY(QFileInfo::exists(aside + "-wal"));
    QVERIFY(output.contains("database: " + path + ": restored from "));
    QVERIFY(output.contains(aside));
    const qint64 logs = await(db.run([](Connection &c) -> qint64 {
        return c.database().execAndGet("SELECT count(*) FROM activity_logs").getInt64();
    }));
    QCOMPARE(logs, 51);  // the venue's and the restore's own
    // Live queries read beside the writer again once it opened.
    auto live = repo.watchStations();
    QTRY_VERIFY(live->value().has_value());
}

void TestDatabaseStart::changedBackupIsRefusedAndTheBadFileLeftInPlace() {
    QTemporaryDir dir;
    const QString path = dir.filePath("parlorbox.sqlite");
    const QString backups = dir.filePath("backups");
    QDir().mkpath(backups);
    const QString name = "parlorbox_20260301_120000.sqlite";
    const QString backup = QDir(backups).filePath(name);
    buildVenue(backup);
    {
        // Its checksum as sha256sum writes it, then one letter of a log entry changed: a
        // change no check of SQLite's sees.
        QFile sum(backup + ".sha256");
        QVERIFY(sum.open(QIODevice::WriteOnly));
        QFile file(backup);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        sum.write(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + "  " +
                  name.toUtf8() + "\n");
        const qsizetype at = bytes.indexOf(QByteArray(200, 'c'));
        QVERIFY(at > 0);
        bytes[at + 100] = 'C';
        file.close();
        writeBytes(backup, bytes);
        SQLite::Database raw(backup.toStdString(), SQLite::OPEN_READONLY);
        QCOMPARE(raw.execAndGet("PRAGMA integrity_check").getString(), std::string("ok"));
    }
    writeBytes(path, QByteArray(5000, 'x'));
    const QByteArray before = bytesOf(path);

    FakeClock clock;
    AppDatabase db(path);
    AppRepository repo(db, clock.clock(), backups);
    QVERIFY_THROWS_EXCEPTION(DatabaseProblem, await(db.open()));
    try {
        await(repo.restoreBackup(name));
        QFAIL("a changed backup was restored");
    } catch (const BackupChecksumMismatch &refused) {
        QCOMPARE(refused.name(), name);
    }
    QCOMPARE(bytesOf(path), before);
    QCOMPARE(QDir(dir.path()).entryList({"*.damaged-*"}), QStringList());
    QVERIFY_THROWS_EXCEPTION(DatabaseProblem, await(db.open()));
}

void TestDatabaseStart::unreadableBackupLeavesTheBadFileInPlace() {
    QTemporaryDir dir;
    const QString path = dir.filePath("parlorbox.sqlite");
    const QString backups = dir.filePath("backups");
    QDir().mkpath(backups);
    const QString bad = QDir(backups).filePath("parlorbox_20260301_120000.sqlite");
    buildVenue(bad, 2000);
    QFile(bad).resize(QFile(bad).size() / 2);
    writeBytes(path, QByteArray(5000, 'x'));
    const QByteArray before = bytesOf(path);

    FakeClock clock;
    AppDatabase db(path);
    AppRepository repo(db, clock.clock(), backups);
    QVERIFY_THROWS_EXCEPTION(DatabaseProblem, await(db.open()));
    try {
        await(repo.restoreBackup("parlorbox_20260301_120000.sqlite"));
        QFAIL("a damaged backup was restored");
    } catch (const DatabaseProblem &problem) {
        QCOMPARE(problem.kind(), Kind::damaged);
        QCOMPARE(problem.path(), bad);
    }
    QCOMPARE(bytesOf(path), before);
    QCOMPARE(QDir(dir.path()).entryList({"*.damaged-*"}), QStringList());
    // Still the same problem: nothing was closed or replaced.
    QVERIFY_THROWS_EXCEPTION(DatabaseProblem, await(db.open()));
}

void TestDatabaseStart::emptyFileIsReplacedOnlyWhenStillEmpty() {
    QTemporaryDir dir;
    const QString path = dir.filePath("parlorbox.sqlite");
    writeBytes(path, {});
    AppDatabase db(path);
    QVERIFY_THROWS_EXCEPTION(DatabaseProblem, await(db.open()));

    writeBytes(path, "something arrived meanwhile");
    QVERIFY_THROWS_EXCEPTION(DatabaseProblem, database_file::discardEmpty(path));
    QCOMPARE(QFileInfo(path).size(), 27);

    writeBytes(path, {});
    database_file::discardEmpty(path);
    await(db.open());
    const int version = await(db.run([](Connection &c) { return schema::userVersion(c); }));
    QCOMPARE(version, schema::version);
}

void TestDatabaseStart::fileGoneBeneathTheWriterStopsEveryWrite_data() {
    QTest::addColumn<bool>("replaced");  // another file renamed over it, else deleted
    QTest::addColumn<QString>("when");   // of the write that meets it
    for (const bool replaced : {false, true}) {
        const char *how = replaced ? "replaced" : "deleted";
        QTest::addRow("%s, then a transaction", how) << replaced << "before";
        QTest::addRow("%s inside a transaction", how) << replaced << "transaction";
        QTest::addRow("%s before a statement of its own", how) << replaced << "statement";
    }
}

// The file deleted, or another renamed over it, while the counter runs: SQLite would go on
// writing to the file it holds open, which nobody will ever open again.
void TestDatabaseStart::fileGoneBeneathTheWriterStopsEveryWrite() {
    QFETCH(bool, replaced);
    QFETCH(QString, when);
    QTemporaryDir dir;
    const QString path = dir.filePath("parlorbox.sqlite");
    const QString kept = dir.filePath("kept.sqlite");
    const QString other = dir.filePath("other.sqlite");
    buildVenue(other, 3);
    FakeClock clock;
    auto db = std::make_unique<AppDatabase>(path);
    AppRepository repo(*db, clock.clock(), dir.filePath("backups"));
    QSignalSpy gone(db.get(), &AppDatabase::fileGoneNoticed);
    await(repo.createStation(StationKind::playstation, "PS5 #1", 30));
    // Everything in the file itself, so that anything written later would change its bytes.
    await(repo.walCheckpoint());
    // A second name keeps the old file at hand for the checks.
    QCOMPARE(::link(path.toLocal8Bit().constData(), kept.toLocal8Bit().constData()), 0);
    const QByteArray before = bytesOf(kept);
    const QByteArray replacement = bytesOf(other);
    const auto takeAway = [&] {
        if (replaced)
            QVERIFY(::rename(other.toLocal8Bit().constData(), path.toLocal8Bit().constData()) == 0);
        else
            QVERIFY(QFile::remove(path));
    };
    const std::string insert =
        "INSERT INTO activity_logs (id, ts, type, detail) VALUES ('late', 1, 'stationCreate', "
        "'written after the file went')";

    StdoutCapture capture;
    try {
        if (when == "before") {
            takeAway();
            await(repo.createStation(StationKind::billiards, "Table 2", 20));
        } else if (when == "transaction") {
            await(db->transaction([&](Connection &c) {
                c.execute(insert);
                takeAway();
                c.execute("UPDATE stations SET hourly_rate = 99");
            }));
        } else {
            await(db->run([&](Connection &c) {
                takeAway();
                c.execute(insert);
            }));
        }
        QFAIL("the write went on");
    } catch (const DatabaseFileGone &error) {
        QCOMPARE(error.replaced(), replaced);
        QCOMPARE(error.path(), path);
    }
    // And so does every write after it; reads of what was there before may go on.
    QVERIFY_THROWS_EXCEPTION(DatabaseFileGone,
                             await(repo.createStation(StationKind::xbox, "Xbox", 25)));
    QVERIFY(db->fileGone());
    QTRY_COMPARE(gone.size(), 1);
    // What was committed to the old file lives only there: a backup still copies it.
    const QString copy = await(repo.backupNow());
    db->close().waitForFinished();
    db.reset();
    const QStringList said = capture.finish().split('\n').filter("database: ");
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.front().startsWith("database: " + path), qPrintable(said.front()));

    // Nothing reached the old file, and nothing was left beside whatever is at the path now
    // that a later opening would take for its log.
    QCOMPARE(bytesOf(kept), before);
    {
        SQLite::Database old(kept.toStdString(), SQLite::OPEN_READONLY);
        QCOMPARE(old.execAndGet("SELECT count(*) FROM stations").getInt(), 1);
        QCOMPARE(old.execAndGet("SELECT count(*) FROM activity_logs WHERE id = 'late'").getInt(),
                 0);
    }
    QVERIFY(!QFileInfo::exists(path + "-wal"));
    QVERIFY(!QFileInfo::exists(path + "-shm"));
    {
        SQLite::Database saved(copy.toStdString(), SQLite::OPEN_READONLY);
        QCOMPARE(saved.execAndGet("SELECT count(*) FROM stations").getInt(), 1);
        QCOMPARE(saved.execAndGet("SELECT count(*) FROM activity_logs WHERE id = 'late'").getInt(),
                 0);
    }
    if (!replaced) {
        QVERIFY(!QFileInfo::exists(path));
        return;
    }
    QCOMPARE(bytesOf(path), replacement);
    AppDatabase next(path);
    const qint64 logs = await(next.run([](Connection &c) -> qint64 {
        return c.database().execAndGet("SELECT count(*) FROM activity_logs").getInt64();
    }));
    QCOMPARE(logs, 3);
}

void TestDatabaseStart::missingFileOfAKeptVenueIsAProblem_data() {
    QTest::addColumn<QString>("trace");  // what a venue that ran here left
    QTest::addColumn<bool>("kept");
    QTest::newRow("a true first start") << "" << false;
    QTest::newRow("the settings file") << "settings" << true;
    QTest::newRow("a settings file set aside") << "settings-aside" << true;
    QTest::newRow("a backup") << "backup" << true;
    QTest::newRow("a log beside the file") << "log" << true;
    QTest::newRow("a file set aside as damaged") << "damaged" << true;
    QTest::newRow("only other files about") << "other" << false;
}

void TestDatabaseStart::missingFileOfAKeptVenueIsAProblem() {
    QFETCH(QString, trace);
    QFETCH(bool, kept);
    QTemporaryDir dir;
    const QDir root(dir.path());
    QVERIFY(root.mkpath("Documents") && root.mkpath("data/backups"));
    const QString path = root.filePath("Documents/parlorbox.sqlite");
    const QString settings = root.filePath("data/settings.json");
    const QString backups = root.filePath("data/backups");
    if (trace == "settings") writeBytes(settings, "{}");
    if (trace == "settings-aside") writeBytes(settings + ".damaged-20260301_120000", "{\"app");
    if (trace == "backup") buildVenue(QDir(backups).filePath("parlorbox_20260301_120000.sqlite"));
    if (trace == "log") writeBytes(path + "-wal", QByteArray(4096, 'w'));
    if (trace == "damaged") writeBytes(path + ".damaged-20260301_120000", "x");
    if (trace == "other") {
        writeBytes(root.filePath("Documents/notes.txt"), "shopping");
        writeBytes(QDir(backups).filePath("readme.txt"), "not a backup");
        writeBytes(root.filePath("data/other.json"), "{}");
    }
    QCOMPARE(database_file::venueWasKept(path, settings, backups), kept);

    AppDatabase db(path);
    db.setFileExpected(kept);
    if (!kept) {
        await(db.open());
        QVERIFY(QFileInfo(path).size() > 0);
        return;
    }
    StdoutCapture capture;
    try {
        await(db.open());
        QFAIL("a new, empty venue was made in the place of the missing one");
    } catch (const DatabaseProblem &problem) {
        QCOMPARE(problem.kind(), Kind::missing);
        QCOMPARE(problem.path(), path);
    }
    QVERIFY(capture.finish().contains("database: " + path + ": the file is missing"));
    QVERIFY(!QFileInfo::exists(path));
    // Only when asked: a new venue in its place.
    db.setFileExpected(false);
    await(db.open());
    const int version = await(db.run([](Connection &c) { return schema::userVersion(c); }));
    QCOMPARE(version, schema::version);
}

QTEST_GUILESS_MAIN(TestDatabaseStart)
#include "tst_database_start.moc"
