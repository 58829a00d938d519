// A power cut, unlike a kill, also loses what the operating system had not yet written to
// the disk. The counter's operation stream runs over a VFS that plays such a disk and loses
// the power after a chosen write or sync; the file, reopened without it, must hold every
// operation whose future completed and nothing half-written. The same cuts with
// `synchronous = OFF` on the writing connection must lose something: that is what shows the
// cuts are real.

#include "counter_stream.h"
#include "power_cut_vfs.h"
#include "venue_checks.h"

#include "data/connection.h"

#include <QRandomGenerator>
#include <QtTest>

#include <SQLiteCpp/Database.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Operations of the dry run that measures how many writes and syncs a stream makes; cuts
// are spread over that span.
constexpr int kOperations = 80;
// A stream whose power never goes stops here.
constexpr int kMaxOperations = 10 * kOperations;

struct Setting {
    std::vector<std::string> pragmas;  // run on the writing connection once it is open
    int checkpointPages = 1000;        // the log's size that asks for a checkpoint
    PowerCutVfs::Loss loss = PowerCutVfs::Loss::everything;
};

struct Run {
    QList<Ack> acks;
    std::int64_t events = 0;
    bool cut = false;
    QString stoppedBy;  // the error that ended the stream
};

// Runs the stream on a fresh file at `path` until the power goes after `cutAfter` writes and
// syncs (never, for 0) or `operations` are done, and closes everything.
Run runStream(const QString &path, quint64 seed, int operations, const Setting &setting,
              std::int64_t cutAfter, quint64 lossSeed) {
    // The VFS decides what a cut keeps; syncing the real disk as well would only be slower.
    PowerCutVfs vfs(PowerCutVfs::RealSyncs::skip);
    if (cutAfter > 0) vfs.cutAfter(cutAfter, setting.loss, lossSeed);
    Run run;
    {
        FakeClock clock;
        AppDatabase db(path);
        db.setCheckpointPages(setting.checkpointPages);
        AppRepository repo(db, clock.clock(), path + QStringLiteral(".backups"));
        try {
            await(db.run([&setting](Connection &c) {
                for (const std::string &pragma : setting.pragmas) c.execute(pragma);
            }));
            CounterStream stream(repo, clock, seed, loadVenue(db),
                                 [&run](const Ack &ack) { run.acks.append(ack); });
            stream.furnish();
            for (int i = 0; i < operations; ++i) stream.step();
        } catch (const std::exception &e) {
            run.stoppedBy = QString::fromUtf8(e.what());
        }
        db.close().waitForFinished();
    }
    run.events = vfs.events();
    run.cut = vfs.poweredOff();
    return run;
}

struct Tally {
    int cuts = 0;
    int failures = 0;
    int lostAcknowledged = 0;  // cuts after which an acknowledged operation was missing
    int damaged = 0;           // cuts after which the file was malformed
    qint64 acknowledged = 0;
};

// Cuts the power at `cuts` points spread evenly over one stream's writes and syncs, each on
// a fresh file, and checks each file reopened without the VFS.
Tally cutAtPoints(int cuts, quint64 seed, const Setting &base) {
    QTemporaryDir dir;
    Tally tally;
    if (!dir.isValid()) {
        tally.failures = cuts;
        return tally;
    }
    const Run dry =
        runStream(dir.filePath(QStringLiteral("dry.sqlite")), seed, kOperations, base, 0, 0);
    QRandomGenerator rng(seed);
    for (int i = 0; i < cuts; ++i) {
        // Half the cuts keep a random part of what was unsynced; half of each also
        // checkpoint often (off the writer, and by the writer once the log is four times the
        // mark), so that cuts fall inside checkpoints and log restarts.
        Setting setting = base;
        const bool randomSubset = i % 2 == 1;
        const bool frequentCheckpoints = i % 4 >= 2;
        if (randomSubset) setting.loss = PowerCutVfs::Loss::randomSubset;
        if (frequentCheckpoints) setting.checkpointPages = 8;
        const std::int64_t at = 1 + (dry.events - 1) * (i + 1) / (cuts + 1);
        const QString path = dir.filePath(QStringLiteral("cut-%1.sqlite").arg(i));
        const Run run = runStream(path, seed, kMaxOperations, setting, at, rng.generate64());
        ++tally.cuts;
        tally.acknowledged += run.acks.size();
        QStringList problems = checkFile(path, run.acks);
        if (!run.cut) {
            problems.prepend(
                QStringLiteral("the power never went; the stream ended with: ") +
                (run.stoppedBy.isEmpty() ? QStringLiteral("no error") : run.stoppedBy));
        }
        if (problems.isEmpty()) {
            QFile::remove(path);
            continue;
        }
        ++tally.failures;
        const auto has = [&problems](const char *start) {
            return std::any_of(problems.begin(), problems.end(), [start](const QString &p) {
                return p.startsWith(QLatin1String(start));
            });
        };
        if (has("acknowledged")) ++tally.lostAcknowledged;
        if (has("integrity_check") || has("reopening")) ++tally.damaged;
        qInfo("power cut: after event %lld of %lld (%s, %s): %d problems; first: %s",
              static_cast<long long>(at), static_cast<long long>(dry.events),
              randomSubset ? "random unsynced kept" : "all unsynced lost",
              frequentCheckpoints ? "frequent checkpoints" : "default checkpoints",
              int(problems.size()), qPrintable(problems.first()));
    }
    return tally;
}

int cutsWanted() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("PARLORBOX_POWER_CUTS", &ok);
    return ok && n > 0 ? n : 100;
}

quint64 seedWanted() {
    bool ok = false;
    const quint64 seed = qEnvironmentVariable("PARLORBOX_POWER_SEED").toULongLong(&ok);
    return ok ? seed : QRandomGenerator::global()->generate64();
}

}  // namespace

class TestPowerCut : public QObject {
    Q_OBJECT

private slots:
    void vfsLosesOnlyUnsyncedWrites_data();
    void vfsLosesOnlyUnsyncedWrites();
    void randomLossKeepsPartOfTheCache_data();
    void randomLossKeepsPartOfTheCache();
    void confirmedWorkSurvivesPowerCuts();
    void unsyncedSettingLosesWork();
};

// The disk the VFS plays, seen on a plain table: what a sync covered stays, what came after
// it goes (or partly stays), and every later write fails once the power is gone.
void TestPowerCut::vfsLosesOnlyUnsyncedWrites_data() {
    QTest::addColumn<QString>("journal");
    QTest::newRow("rollback journal") << "DELETE";
    QTest::newRow("write-ahead log") << "WAL";
}

void TestPowerCut::vfsLosesOnlyUnsyncedWrites() {
    QFETCH(QString, journal);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string path = dir.filePath(QStringLiteral("plain.sqlite")).toStdString();
    {
        PowerCutVfs vfs;
        SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("PRAGMA journal_mode = " + journal.toStdString());
        db.exec("PRAGMA synchronous = FULL");
        db.exec("CREATE TABLE t (n INTEGER)");
        db.exec("INSERT INTO t VALUES (1)");
        db.exec("PRAGMA synchronous = OFF");
        // Unsynced from here on: a thousand rows spread over many pages.
        db.exec("BEGIN");
        for (int i = 0; i < 1000; ++i) db.exec("INSERT INTO t VALUES (randomblob(100))");
        db.exec("COMMIT");
        QCOMPARE(db.execAndGet("SELECT COUNT(*) FROM t").getInt(), 1001);
        vfs.cutAfter(1, PowerCutVfs::Loss::everything);
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception, db.exec("INSERT INTO t VALUES (2)"));
        QVERIFY(vfs.poweredOff());
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception, db.exec("INSERT INTO t VALUES (3)"));
    }
    SQLite::Database db(path, SQLite::OPEN_READWRITE);
    QCOMPARE(db.execAndGet("PRAGMA integrity_check").getString(), std::string("ok"));
    QCOMPARE(db.execAndGet("SELECT COUNT(*) FROM t").getInt(), 1);
}

// A log grown by unsynced frames: losing everything takes it back to its synced size;
// keeping a random part of the cache almost surely keeps one of the frames past it.
void TestPowerCut::randomLossKeepsPartOfTheCache_data() {
    QTest::addColumn<bool>("randomSubset");
    QTest::newRow("all unsynced lost") << false;
    QTest::newRow("random unsynced kept") << true;
}

void TestPowerCut::randomLossKeepsPartOfTheCache() {
    QFETCH(bool, randomSubset);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("plain.sqlite"));
    const QString log = path + QStringLiteral("-wal");
    qint64 synced = 0;
    {
        PowerCutVfs vfs;
        SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("PRAGMA journal_mode = WAL");
        db.exec("PRAGMA synchronous = FULL");
        db.exec("CREATE TABLE t (n)");
        synced = QFileInfo(log).size();
        QVERIFY(synced > 0);
        db.exec("PRAGMA synchronous = OFF");
        db.exec("BEGIN");
        for (int i = 0; i < 1000; ++i) db.exec("INSERT INTO t VALUES (randomblob(100))");
        db.exec("COMMIT");
        QVERIFY(QFileInfo(log).size() > synced);
        vfs.cutAfter(
            1, randomSubset ? PowerCutVfs::Loss::randomSubset : PowerCutVfs::Loss::everything, 7);
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception, db.exec("INSERT INTO t VALUES (2)"));
    }
    if (randomSubset) {
        QVERIFY(QFileInfo(log).size() > synced);
    } else {
        QCOMPARE(QFileInfo(log).size(), synced);
    }
}

void TestPowerCut::confirmedWorkSurvivesPowerCuts() {
    const int cuts = cutsWanted();
    const quint64 seed = seedWanted();
    qInfo("power cut: seed %llu (PARLORBOX_POWER_SEED repeats it)",
          static_cast<unsigned long long>(seed));
    // The writing connection as the application opens it.
    const Tally tally = cutAtPoints(cuts, seed, Setting{});
    qInfo("power cut: %d cuts with synchronous = FULL, %d failures, %lld operations acknowledged",
          tally.cuts, tally.failures, static_cast<long long>(tally.acknowledged));
    QVERIFY(tally.acknowledged > 0);
    QCOMPARE(tally.failures, 0);
}

// Without syncs a commit returns while its pages are only in the cache: a cut then loses
// confirmed operations, and the checks must see it.
void TestPowerCut::unsyncedSettingLosesWork() {
    const quint64 seed = seedWanted();
    const Tally tally = cutAtPoints(12, seed, Setting{.pragmas = {"PRAGMA synchronous = OFF"}});
    qInfo(
        "power cut: %d cuts with synchronous = OFF (seed %llu), %d failures: %d lost an "
        "acknowledged operation, %d found the file damaged",
        tally.cuts, static_cast<unsigned long long>(seed), tally.failures, tally.lostAcknowledged,
        tally.damaged);
    QVERIFY2(tally.failures > 0, "no cut lost anything although nothing was synced");
}

QTEST_GUILESS_MAIN(TestPowerCut)
#include "tst_power_cut.moc"
