// A counter killed with SIGKILL at random moments loses nothing it confirmed and leaves
// nothing half-written. The same program is the counter: started with
// `--drive <database> <seed> <checkpoint pages>` it runs a random stream of counter operations and
// prints one line per operation, "<kind> <id> <instant in epoch seconds>", once its future
// completed. Every operation runs on its own clock instant, which is how its log and ledger rows
// are found again.

#include "counter_stream.h"
#include "venue_checks.h"

#include "data/connection.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include <cstdio>

namespace {

// A driver whose parent is gone stops by itself eventually.
constexpr int kMaxOperations = 100000;
// Kills on one file before the next starts afresh, so that a long run's checks stay quick.
constexpr int kKillsPerFile = 30;

int drive(const QString &path, quint64 seed, int checkpointPages) {
    try {
        FakeClock clock;
        AppDatabase db(path);
        db.setCheckpointPages(checkpointPages);
        AppRepository repo(db, clock.clock(), QFileInfo(path).dir().filePath("backups"));
        // A line goes out only once its future completed.
        CounterStream driver(repo, clock, seed, loadVenue(db), [](const Ack &ack) {
            std::printf("%s %s %lld\n", qPrintable(ack.kind), qPrintable(ack.id),
                        static_cast<long long>(ack.at.toSecsSinceEpoch()));
            std::fflush(stdout);
        });
        driver.furnish();
        for (int i = 0; i < kMaxOperations; ++i) driver.step();
        await(db.close());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "crash_driver: %s\n", e.what());
        return 1;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------
// The kills

// Complete lines only: a kill may cut the last one short.
QList<Ack> parseAcks(const QByteArray &output) {
    QList<Ack> acks;
    const qsizetype end = output.lastIndexOf('\n');
    if (end < 0) return acks;
    for (const QByteArray &line : output.left(end).split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 3) continue;
        acks.append(Ack{.kind = QString::fromLatin1(parts[0]),
                        .id = QString::fromLatin1(parts[1]),
                        .at = QDateTime::fromSecsSinceEpoch(parts[2].toLongLong())});
    }
    return acks;
}

struct Kill {
    QList<Ack> acks;
    QString driverError;  // set when the driver ended before the kill
};

// Runs the driver on `path` and kills it `delayMs` after its first confirmed operation (a
// busy machine's slow start-up would otherwise take the whole delay), and not before it has
// confirmed `atLeast` operations. A small `checkpointPages` has the checkpointer copy the log
// back all the time, so that kills land inside its checkpoints too.
Kill runAndKill(const QString &path, quint64 seed, int delayMs, int atLeast = 0,
                int checkpointPages = 1000) {
    QProcess driver;
    driver.setProcessChannelMode(QProcess::SeparateChannels);
    driver.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--drive"), path, QString::number(seed), QString::number(checkpointPages)});
    QByteArray output;
    if (driver.waitForStarted()) {
        QElapsedTimer started;
        started.start();
        QElapsedTimer waited;
        constexpr qint64 kStartupLimitMs = 20000;
        while (driver.state() == QProcess::Running) {
            if (!waited.isValid() && output.contains('\n')) waited.start();
            const bool delayOver = waited.isValid() ? waited.elapsed() >= delayMs
                                                    : started.elapsed() >= kStartupLimitMs;
            if (delayOver && output.count('\n') >= atLeast) break;
            driver.waitForReadyRead(10);
            output += driver.readAllStandardOutput();
        }
    }
    const bool endedByItself = driver.state() != QProcess::Running;
    driver.kill();
    driver.waitForFinished();
    output += driver.readAllStandardOutput();
    Kill kill{.acks = parseAcks(output)};
    if (endedByItself) {
        kill.driverError = QStringLiteral("driver ended by itself (%1): %2")
                               .arg(driver.exitCode())
                               .arg(QString::fromLocal8Bit(driver.readAllStandardError()));
    }
    return kill;
}

int killsWanted() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("PARLORBOX_CRASH_KILLS", &ok);
    return ok && n > 0 ? n : 30;
}

quint64 seedWanted() {
    bool ok = false;
    const quint64 seed = qEnvironmentVariable("PARLORBOX_CRASH_SEED").toULongLong(&ok);
    return ok ? seed : QRandomGenerator::global()->generate64();
}

}  // namespace

class TestCrashConsistency : public QObject {
    Q_OBJECT

private slots:
    void confirmedWorkSurvivesKills();
    void checksSeeDamage_data();
    void checksSeeDamage();
};

void TestCrashConsistency::confirmedWorkSurvivesKills() {
    const int kills = killsWanted();
    const quint64 seed = seedWanted();
    qInfo("crash: seed %llu (PARLORBOX_CRASH_SEED repeats it)",
          static_cast<unsigned long long>(seed));
    QRandomGenerator rng(seed);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path;
    QList<Ack> acks;
    int failures = 0;
    qint64 acknowledged = 0;
    for (int i = 0; i < kills; ++i) {
        if (i % kKillsPerFile == 0) {
            path = dir.filePath(QStringLiteral("venue-%1.sqlite").arg(i));
            acks.clear();
        }
        const int delayMs = 50 + static_cast<int>(rng.bounded(351));
        const int checkpointPages = i % 2 == 0 ? 1000 : 8;
        const Kill kill = runAndKill(path, rng.generate64(), delayMs, 0, checkpointPages);
        acks += kill.acks;
        acknowledged += kill.acks.size();
        QStringList problems = checkFile(path, acks);
        if (!kill.driverError.isEmpty()) problems.prepend(kill.driverError);
        if (!problems.isEmpty()) {
            ++failures;
            qWarning("crash: kill %d after %d ms on %s:\n  %s", i + 1, delayMs, qPrintable(path),
                     qPrintable(problems.mid(0, 20).join(QStringLiteral("\n  "))));
            // The damage stays in that file; carry on with a fresh one.
            path = dir.filePath(QStringLiteral("venue-%1-after-failure.sqlite").arg(i));
            acks.clear();
        }
    }
    // A damaged file is worth reading.
    if (failures > 0) dir.setAutoRemove(false);
    qInfo("crash: %d kills, %d failures, %lld operations acknowledged", kills, failures,
          static_cast<long long>(acknowledged));
    QVERIFY(acknowledged > 0);
    QCOMPARE(failures, 0);
}

// The checks above would pass on anything were they blind; each kind of damage they are
// meant to see is made by hand here on a file the driver wrote.
void TestCrashConsistency::checksSeeDamage_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("expected");
    QTest::newRow("lost checkout log row")
        << "DELETE FROM activity_logs WHERE type = 'sessionCheckout'"
        << "no log row with its total";
    QTest::newRow("half-closed session")
        << "UPDATE sessions SET total_cost = NULL WHERE status = 'closed'"
        << "half closed";
    QTest::newRow("balance off the ledger")
        << "UPDATE members SET wallet_balance = wallet_balance + 1"
        << "the ledger adds up to";
    QTest::newRow("lost ledger row") << "DELETE FROM wallet_transactions WHERE kind = 'campaign'"
                                     << "without their ledger row";
    QTest::newRow("lost wallet charge")
        << "DELETE FROM wallet_transactions WHERE kind = 'sessionCharge'"
        << "paid from the wallet without its ledger row";
    QTest::newRow("lost prepaid time") << "DELETE FROM wallet_transactions WHERE kind = 'prepaid'"
                                       << "no ledger row for the prepaid time";
    QTest::newRow("lost package sale") << "DELETE FROM campaign_purchases"
                                       << "no purchase row";
    QTest::newRow("reopened shift") << "UPDATE shifts SET closed_at = NULL"
                                    << "two shifts are open";
}

void TestCrashConsistency::checksSeeDamage() {
    QFETCH(QString, damage);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("venue.sqlite"));
    // Long enough for every kind of operation to have happened a few times.
    const Kill kill = runAndKill(path, 7, 0, 400);
    QVERIFY2(kill.driverError.isEmpty(), qPrintable(kill.driverError));
    const QStringList before = checkFile(path, kill.acks);
    QVERIFY2(before.isEmpty(), qPrintable(before.join('\n')));
    {
        AppDatabase db(path);
        await(db.run([&](Connection &c) {
            c.execute("PRAGMA foreign_keys = OFF");
            c.execute(damage.toStdString());
        }));
        await(db.close());
    }
    const QStringList problems = checkFile(path, kill.acks);
    QVERIFY2(problems.join('\n').contains(expected), qPrintable(problems.join('\n')));
}

int main(int argc, char **argv) {
    if (argc == 5 && qstrcmp(argv[1], "--drive") == 0) {
        QCoreApplication app(argc, argv);
        return drive(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toULongLong(),
                     QByteArray(argv[4]).toInt());
    }
    QCoreApplication app(argc, argv);
    TestCrashConsistency test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crash_consistency.moc"
