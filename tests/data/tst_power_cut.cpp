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

#include <QDir>
#include <QRandomGenerator>
#include <QtTest>

#include <SQLiteCpp/Database.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Operations of the dry run that measures how many writes and syncs a stream makes; cuts
// are drawn evenly over that span, so most fall deep into a long stream, with the log copied
// back, compacted and backed up on the way, not only into a fresh file's first operations.
constexpr int kSpanOperations = kSanitized ? 300 : 3000;
// A stream whose power never goes stops here.
constexpr int kMaxOperations = 2 * kSpanOperations;
// Operations before one of the seldom ones is cut through.
constexpr int kPrefixOperations = kSanitized ? 60 : 300;

struct Setting {
    std::vector<std::string> pragmas;  // run on the writing connection once it is open
    int checkpointPages = 1000;        // the log's size that asks for a checkpoint
    PowerCutVfs::Loss loss = PowerCutVfs::Loss::everything;
    bool legacyPrefix = false;  // the prefix ends as a file from before the wallet ledger
};

struct Run {
    AckLog ops;
    std::int64_t events = 0;
    std::int64_t opEvents = 0;  // writes and syncs of the operation cut through
    bool cut = false;
    QString stoppedBy;    // the error that ended the stream
    QString synchronous;  // of the writing connection, as SQLite reports it
};

// What a stream does between its start and its close: `cutAfter` writes and syncs after
// `armAt` (counted from the start for 0) the power goes.
using Script = std::function<void(CounterStream &stream, PowerCutVfs &vfs)>;

// Runs `script` on a fresh file at `path` until the power goes after `cutAfter` writes and
// syncs (never, for 0), and closes everything.
Run runStream(const QString &path, quint64 seed, const Setting &setting, std::int64_t cutAfter,
              quint64 lossSeed, const Script &script) {
    // The VFS decides what a cut keeps; syncing the real disk as well would only be slower.
    PowerCutVfs vfs(PowerCutVfs::RealSyncs::skip);
    if (cutAfter > 0) vfs.cutAfter(cutAfter, setting.loss, lossSeed);
    Run run;
    {
        FakeClock clock;
        try {
            CounterStream stream(
                clock, seed,
                StreamOptions{.path = path,
                              .backupsDir = path + QStringLiteral(".backups"),
                              .checkpointPages = setting.checkpointPages,
                              .pragmas = setting.pragmas,
                              .prepaid = !setting.legacyPrefix},
                [&run](const Ack &op) { run.ops.inFlight = op; },
                [&run](const Ack &op) {
                    run.ops.done.append(op);
                    run.ops.inFlight.reset();
                });
            run.synchronous = stream.synchronousMode();
            script(stream, vfs);
            stream.close();
        } catch (const std::exception &e) {
            run.stoppedBy = QString::fromUtf8(e.what());
        }
    }
    run.events = vfs.events();
    run.cut = vfs.poweredOff();
    return run;
}

Script streamOf(int operations) {
    return [operations](CounterStream &stream, PowerCutVfs &) {
        stream.furnish();
        for (int i = 0; i < operations; ++i) stream.step();
    };
}

struct Tally {
    int cuts = 0;
    int failures = 0;
    int lostAcknowledged = 0;  // cuts after which an acknowledged operation was missing
    int damaged = 0;           // cuts after which the file was malformed
    qint64 acknowledged = 0;
    QStringList synchronous;        // the modes the writing connections reported
    QHash<QString, int> cutInside;  // cuts by the kind of operation under way
};

// Checks the file a cut left, reopened without the VFS; counts and reports what it finds.
void checkCut(const QString &path, const Run &run, const QString &where, Tally &tally) {
    ++tally.cuts;
    tally.acknowledged += run.ops.done.size();
    // A cut while the file is being opened comes before the mode could be read.
    if (!run.synchronous.isEmpty() && !tally.synchronous.contains(run.synchronous)) {
        tally.synchronous.append(run.synchronous);
    }
    if (run.ops.inFlight) ++tally.cutInside[run.ops.inFlight->kind];
    QStringList problems =
        checkAgainst(path, Expectations{.done = run.ops.done,
                                        .inFlight = run.ops.inFlight,
                                        .backupsDir = path + QStringLiteral(".backups")})
            .problems;
    if (!run.cut) {
        problems.prepend(QStringLiteral("the power never went; the stream ended with: ") +
                         (run.stoppedBy.isEmpty() ? QStringLiteral("no error") : run.stoppedBy));
    }
    // A full disk fails writes at random: such a run tells nothing about power cuts.
    if (run.stoppedBy.contains(QLatin1String("disk is full")) ||
        problems.join(u'\n').contains(QLatin1String("disk is full"))) {
        qFatal("power cut: the disk filled up at %s; the run tells nothing", qPrintable(where));
    }
    if (problems.isEmpty()) {
        QFile::remove(path);
        QDir(path + QStringLiteral(".backups")).removeRecursively();
        return;
    }
    ++tally.failures;
    const auto has = [&problems](const char *part) {
        return std::any_of(problems.begin(), problems.end(),
                           [part](const QString &p) { return p.contains(QLatin1String(part)); });
    };
    if (has("acknowledged")) ++tally.lostAcknowledged;
    if (has("integrity_check") || has("reopening")) ++tally.damaged;
    qInfo("power cut: failed %s: %d problems; first: %s", qPrintable(where), int(problems.size()),
          qPrintable(problems.mid(0, 3).join(QStringLiteral(" | "))));
}

QString settingName(const Setting &setting) {
    return QStringLiteral("%1, %2").arg(
        setting.loss == PowerCutVfs::Loss::randomSubset ? QStringLiteral("random unsynced kept")
                                                        : QStringLiteral("all unsynced lost"),
        setting.checkpointPages < 1000 ? QStringLiteral("frequent checkpoints")
                                       : QStringLiteral("default checkpoints"));
}

// Half the cuts keep a random part of what was unsynced; half of each also checkpoint often
// (off the writer, and by the writer once the log is four times the mark), so that cuts fall
// inside checkpoints and log restarts.
Setting variant(const Setting &base, int i) {
    Setting setting = base;
    if (i % 2 == 1) setting.loss = PowerCutVfs::Loss::randomSubset;
    if (i % 4 >= 2) setting.checkpointPages = 8;
    return setting;
}

// Cuts the power at `cuts` points drawn evenly over one long stream's writes and syncs (one
// point in each of `cuts` equal stretches), each on a fresh file, and checks each file.
Tally cutAtPoints(int cuts, quint64 seed, const Setting &base) {
    QTemporaryDir dir;
    Tally tally;
    if (!dir.isValid()) {
        tally.failures = cuts;
        return tally;
    }
    const Run dry = runStream(dir.filePath(QStringLiteral("dry.sqlite")), seed, base, 0, 0,
                              streamOf(kSpanOperations));
    QRandomGenerator rng(seed);
    for (int i = 0; i < cuts; ++i) {
        const Setting setting = variant(base, i);
        const double within = rng.generateDouble();
        const std::int64_t at =
            1 + static_cast<std::int64_t>(double(dry.events - 1) * (i + within) / cuts);
        const QString path = dir.filePath(QStringLiteral("cut-%1.sqlite").arg(i));
        const Run run =
            runStream(path, seed, setting, at, rng.generate64(), streamOf(kMaxOperations));
        checkCut(path, run,
                 QStringLiteral("after event %1 of %2 (%3, in %4 after %5 operations)")
                     .arg(at)
                     .arg(dry.events)
                     .arg(settingName(setting),
                          run.ops.inFlight ? run.ops.inFlight->kind : QStringLiteral("nothing"))
                     .arg(run.ops.done.size()),
                 tally);
    }
    return tally;
}

int cutsWanted() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("PARLORBOX_POWER_CUTS", &ok);
    return ok && n > 0 ? n : 16;
}

// Cuts through each seldom operation, at points spread over its own writes and syncs.
int opCutsWanted() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("PARLORBOX_POWER_OP_CUTS", &ok);
    return ok && n > 0 ? n : 3;
}

quint64 seedWanted() {
    bool ok = false;
    const quint64 seed = qEnvironmentVariable("PARLORBOX_POWER_SEED").toULongLong(&ok);
    return ok ? seed : QRandomGenerator::global()->generate64();
}

QString tallyText(const Tally &tally) {
    QStringList inside;
    for (auto it = tally.cutInside.cbegin(); it != tally.cutInside.cend(); ++it) {
        inside.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
    }
    inside.sort();
    return inside.join(QStringLiteral(", "));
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
    void seldomOperationsSurvivePowerCuts_data();
    void seldomOperationsSurvivePowerCuts();
    void firstStartSurvivesPowerCuts();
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
    qInfo("power cut: cut inside: %s", qPrintable(tallyText(tally)));
    qInfo(
        "power cut: %d cuts with synchronous = %s (as the writer reports it), %d failures, "
        "%lld operations acknowledged",
        tally.cuts, qPrintable(tally.synchronous.join(u'/')), tally.failures,
        static_cast<long long>(tally.acknowledged));
    QVERIFY(tally.acknowledged > 0);
    QCOMPARE(tally.synchronous, QStringList{QStringLiteral("FULL")});
    QCOMPARE(tally.failures, 0);
}

// The cuts above fall where the stream spends its writes; the seldom operations, and the
// first writes of a new venue, get cuts of their own.
void TestPowerCut::seldomOperationsSurvivePowerCuts_data() {
    QTest::addColumn<int>("op");
    QTest::addColumn<bool>("legacy");
    QTest::newRow("order line removed") << int(StreamOp::removeOrder) << false;
    QTest::newRow("settled session closed") << int(StreamOp::settle) << false;
    QTest::newRow("shift closed with a count") << int(StreamOp::closeShiftCounted) << false;
    QTest::newRow("member deleted") << int(StreamOp::deleteMember) << false;
    QTest::newRow("station deleted") << int(StreamOp::deleteStation) << false;
    QTest::newRow("product deleted") << int(StreamOp::deleteProduct) << false;
    QTest::newRow("compaction") << int(StreamOp::vacuum) << false;
    QTest::newRow("backup") << int(StreamOp::backup) << false;
    QTest::newRow("restore") << int(StreamOp::restore) << false;
    QTest::newRow("ledger backfill") << int(StreamOp::backfill) << true;
}

void TestPowerCut::seldomOperationsSurvivePowerCuts() {
    QFETCH(int, op);
    QFETCH(bool, legacy);
    const quint64 seed = seedWanted();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A venue with some history and a backup; then the operation, cut `cutAt` writes or syncs
    // into it (never for 0).
    const auto script = [&](std::int64_t cutAt, PowerCutVfs::Loss loss, std::int64_t &opEvents) {
        return [=, &opEvents](CounterStream &stream, PowerCutVfs &vfs) {
            stream.furnish();
            for (int i = 0; i < kPrefixOperations; ++i) stream.step();
            stream.perform(StreamOp::backup);
            for (int i = 0; i < 20; ++i) stream.step();
            if (legacy) stream.forgetLedger();
            if (StreamOp(op) == StreamOp::settle) stream.perform(StreamOp::startPrepaid);
            if (StreamOp(op) == StreamOp::removeOrder) stream.perform(StreamOp::order);
            if (StreamOp(op) == StreamOp::closeShiftCounted && !stream.venue().openShift) {
                stream.perform(StreamOp::shift);  // opens one
            }
            const std::int64_t before = vfs.events();
            if (cutAt > 0) vfs.cutAfter(cutAt, loss, seed + cutAt);
            stream.perform(StreamOp(op));
            opEvents = vfs.events() - before;
            // The checkpointer's writes vary from run to run: a cut meant for the operation's
            // last writes may come just after it.
            for (int i = 0; i < 50 && cutAt > 0 && !vfs.poweredOff(); ++i) stream.step();
        };
    };
    const Setting base{.legacyPrefix = legacy};
    std::int64_t span = 0;
    const Run dry = runStream(dir.filePath(QStringLiteral("dry.sqlite")), seed, base, 0, 0,
                              script(0, base.loss, span));
    QVERIFY2(dry.stoppedBy.isEmpty(), qPrintable(dry.stoppedBy));
    QVERIFY2(span > 0, "the operation wrote nothing");
    const QString kind = dry.ops.done.back().kind;
    Tally tally;
    const int cuts = opCutsWanted();
    for (int i = 0; i < cuts; ++i) {
        const Setting setting = variant(base, i);
        // Its first and last writes, and points spread evenly between.
        const std::int64_t at = cuts == 1 ? 1 : 1 + (span - 1) * i / (cuts - 1);
        const QString path = dir.filePath(QStringLiteral("cut-%1.sqlite").arg(i));
        std::int64_t ignored = 0;
        const Run run = runStream(path, seed, setting, 0, 0, script(at, setting.loss, ignored));
        checkCut(path, run,
                 QStringLiteral("%1, after its write or sync %2 of %3 (%4)")
                     .arg(kind)
                     .arg(at)
                     .arg(span)
                     .arg(settingName(setting)),
                 tally);
    }
    qInfo("power cut: %d cuts through %s (%lld writes and syncs), %d failures, inside: %s",
          tally.cuts, qPrintable(kind), static_cast<long long>(span), tally.failures,
          qPrintable(tallyText(tally)));
    QCOMPARE(tally.failures, 0);
}

// Each of the first writes and syncs of a new venue, under every kind of loss: the next start
// opens the file (or names it empty when nothing of it reached the disk).
void TestPowerCut::firstStartSurvivesPowerCuts() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const quint64 seed = seedWanted();
    Tally tally;
    for (int variantIndex = 0; variantIndex < 4; ++variantIndex) {
        const Setting setting = variant(Setting{}, variantIndex);
        for (std::int64_t at = 1; at <= 16; ++at) {
            const QString path =
                dir.filePath(QStringLiteral("first-%1-%2.sqlite").arg(variantIndex).arg(at));
            const Run run = runStream(path, seed, setting, at, seed + at, streamOf(80));
            checkCut(path, run,
                     QStringLiteral("first start, event %1 (%2)").arg(at).arg(settingName(setting)),
                     tally);
        }
    }
    QCOMPARE(tally.failures, 0);
}

// Without syncs a commit returns while its pages are only in the cache: a cut then loses
// confirmed operations, and the checks must see it.
void TestPowerCut::unsyncedSettingLosesWork() {
    const quint64 seed = seedWanted();
    const Tally tally = cutAtPoints(8, seed, Setting{.pragmas = {"PRAGMA synchronous = OFF"}});
    qInfo(
        "power cut: %d cuts with synchronous = %s (seed %llu), %d failures: %d lost an "
        "acknowledged operation, %d found the file damaged",
        tally.cuts, qPrintable(tally.synchronous.join(u'/')), static_cast<unsigned long long>(seed),
        tally.failures, tally.lostAcknowledged, tally.damaged);
    QCOMPARE(tally.synchronous, QStringList{QStringLiteral("OFF")});
    QVERIFY2(tally.failures > 0, "no cut lost anything although nothing was synced");
}

QTEST_GUILESS_MAIN(TestPowerCut)
#include "tst_power_cut.moc"
