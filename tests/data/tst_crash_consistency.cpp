// A counter killed with SIGKILL at random moments loses nothing it confirmed and leaves
// nothing half-written. The same program is the counter: started with
// `--drive <database> <seed> <checkpoint pages> <first instant> <settings file>` it runs a
// random stream of counter operations, printing each as it begins ("? kind id instant args…")
// and once its future completed ("= id answer"), and saves a setting now and then. Every
// operation runs on its own clock instant, which is how the rows it wrote are found again.

#include "counter_stream.h"
#include "venue_checks.h"

#include "data/connection.h"
#include "providers/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

#include <cstdio>

namespace {

// A driver whose parent is gone stops by itself eventually.
constexpr int kMaxOperations = 100000;
// Each kill comes after a number of confirmed operations drawn evenly from 1 to this, so that
// kills fall deep into long streams, with checkpoints, compaction and backups under way.
constexpr int kKillSpan = kSanitized ? 300 : 3000;
// Kills on one file before the next starts afresh: the file grows to tens of thousands of
// operations and the checks stay quick.
constexpr int kKillsPerFile = 10;

const QString kSettingKey = QStringLiteral("proof_saved_at");

void print(const QByteArray &line) {
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
}

int drive(const QString &path, quint64 seed, int checkpointPages, qint64 start,
          const QString &settingsPath) {
    try {
        FakeClock clock;
        const std::shared_ptr<SettingsStore> store = await(SettingsStore::load(settingsPath));
        StreamOptions options{
            .path = path,
            .backupsDir = path + QStringLiteral(".backups"),
            .checkpointPages = checkpointPages,
            .start = start > 0 ? std::optional(QDateTime::fromSecsSinceEpoch(start)) : std::nullopt,
            .saveSetting = [store](qint64 value) { return store->setInt(kSettingKey, value); },
        };
        // A line goes out as an operation begins and once its future completed.
        CounterStream stream(
            clock, seed, options, [](const Ack &op) { print(op.intentLine()); },
            [](const Ack &op) { print(op.doneLine()); });
        print("# synchronous " + stream.synchronousMode().toUtf8() + '\n');
        stream.furnish();
        for (int i = 0; i < kMaxOperations; ++i) stream.step();
        stream.close();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "crash_driver: %s\n", e.what());
        return 1;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------
// The kills

struct Kill {
    AckLog ops;
    QString synchronous;  // as the driver's writing connection reported it
    QString driverError;  // set when the driver ended before the kill
};

// Runs the driver on `path` and kills it once it has confirmed `atLeast` operations, a
// moment of up to `jitterUs` microseconds later, so the kill falls inside operations and
// checkpoints and not only between them. A small `checkpointPages` has the checkpointer copy
// the log back all the time.
Kill runAndKill(const QString &path, quint64 seed, int atLeast, int jitterUs,
                int checkpointPages = 1000, qint64 start = 0) {
    QProcess driver;
    driver.setProcessChannelMode(QProcess::SeparateChannels);
    driver.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--drive"), path, QString::number(seed), QString::number(checkpointPages),
         QString::number(start), path + QStringLiteral(".settings.json")});
    QByteArray output;
    if (driver.waitForStarted()) {
        QElapsedTimer started;
        started.start();
        // A stuck driver is killed all the same; a busy machine is given plenty.
        const qint64 limitMs = 60000 + qint64(atLeast) * 20;
        while (driver.state() == QProcess::Running && output.count("\n=") < atLeast &&
               started.elapsed() < limitMs) {
            driver.waitForReadyRead(10);
            output += driver.readAllStandardOutput();
        }
        if (jitterUs > 0) QThread::usleep(static_cast<unsigned long>(jitterUs));
    }
    const bool endedByItself = driver.state() != QProcess::Running;
    driver.kill();
    driver.waitForFinished();
    output += driver.readAllStandardOutput();
    Kill kill{.ops = parseAckLines(output)};
    const qsizetype mode = output.indexOf("# synchronous ");
    if (mode >= 0) {
        kill.synchronous =
            QString::fromUtf8(output.mid(mode + 14, output.indexOf('\n', mode) - mode - 14));
    }
    if (endedByItself) {
        kill.driverError =
            QStringLiteral("driver ended by itself (%1 %2): %3")
                .arg(driver.exitStatus() == QProcess::CrashExit ? QStringLiteral("crashed")
                                                                : QStringLiteral("exit code"))
                .arg(driver.exitCode())
                .arg(QString::fromLocal8Bit(driver.readAllStandardError()));
    }
    return kill;
}

// The setting saved last is on disk, or the one being saved; the file is never broken.
QStringList checkSettings(const QString &path, const QList<Ack> &done,
                          const std::optional<Ack> &inFlight) {
    std::optional<qint64> saved;
    for (const Ack &op : done) {
        if (op.kind == "setting") saved = op.at.toSecsSinceEpoch();
    }
    std::optional<qint64> saving;
    if (inFlight && inFlight->kind == "setting") saving = inFlight->at.toSecsSinceEpoch();
    QFile file(path);
    if (!file.exists()) {
        if (saved) return {QStringLiteral("settings: the file is gone")};
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("settings: cannot read the file")};
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return {QStringLiteral("settings: the file is no longer a settings file: ") +
                error.errorString()};
    }
    const QJsonObject entry = document.object().value(kSettingKey).toObject();
    const std::optional<qint64> found =
        entry.isEmpty() ? std::nullopt
                        : std::optional(entry.value(QStringLiteral("v")).toString().toLongLong());
    if (found == saved || (saving && found == saving)) return {};
    return {QStringLiteral("settings: the file holds %1, the last save acknowledged was %2")
                .arg(found ? QString::number(*found) : QStringLiteral("nothing"),
                     saved ? QString::number(*saved) : QStringLiteral("none"))};
}

void removeVenue(const QString &path) {
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"),
                                  QStringLiteral(".settings.json")}) {
        QFile::remove(path + suffix);
    }
    QDir(path + QStringLiteral(".backups")).removeRecursively();
}

int killsWanted() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("PARLORBOX_CRASH_KILLS", &ok);
    return ok && n > 0 ? n : 10;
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

private:
    // A file the driver wrote, long enough for every kind of operation to have happened a few
    // times, and what it acknowledged; each kind of damage is made on a copy.
    QTemporaryDir m_written;
    Expectations m_writtenExpected;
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
    Expectations expected;
    int failures = 0;
    qint64 acknowledged = 0;
    QStringList modes;
    QHash<QString, int> inFlightKinds;
    for (int i = 0; i < kills; ++i) {
        if (i % kKillsPerFile == 0) {
            // A file that passed every check is of no more use; a long run would fill the disk.
            if (!path.isEmpty()) removeVenue(path);
            path = dir.filePath(QStringLiteral("venue-%1.sqlite").arg(i));
            expected = Expectations{.backupsDir = path + QStringLiteral(".backups")};
        }
        const int atLeast = 1 + static_cast<int>(rng.bounded(kKillSpan));
        const int jitterUs = static_cast<int>(rng.bounded(3000));
        const int checkpointPages = i % 2 == 0 ? 1000 : 8;
        // Every instant is new, also after a restore took the file back to an older one.
        const qint64 start =
            expected.done.isEmpty() ? 0 : expected.done.back().at.toSecsSinceEpoch() + 3600;
        const Kill kill =
            runAndKill(path, rng.generate64(), atLeast, jitterUs, checkpointPages, start);
        if (!modes.contains(kill.synchronous)) modes.append(kill.synchronous);
        expected.backupsFrom = expected.done.size();
        expected.done += kill.ops.done;
        expected.inFlight = kill.ops.inFlight;
        if (kill.ops.inFlight) ++inFlightKinds[kill.ops.inFlight->kind];
        acknowledged += kill.ops.done.size();
        CheckResult result = checkAgainst(path, expected);
        result.problems += checkSettings(path + QStringLiteral(".settings.json"), expected.done,
                                         expected.inFlight);
        if (!kill.driverError.isEmpty()) result.problems.prepend(kill.driverError);
        // A full disk fails writes at random: such a run tells nothing about kills.
        if (result.problems.join(u'\n').contains(QLatin1String("disk is full"))) {
            QFAIL(qPrintable(QStringLiteral("crash: the disk filled up at kill %1; the run "
                                            "tells nothing: ")
                                 .arg(i + 1) +
                             result.problems.first()));
        }
        if (result.resolved) expected.done.append(*result.resolved);
        expected.inFlight.reset();
        if (!result.problems.isEmpty()) {
            ++failures;
            qWarning("crash: kill %d after %d operations on %s:\n  %s", i + 1, atLeast,
                     qPrintable(path),
                     qPrintable(result.problems.mid(0, 20).join(QStringLiteral("\n  "))));
            // The damage stays in that file; carry on with a fresh one.
            path = dir.filePath(QStringLiteral("venue-%1-after-failure.sqlite").arg(i));
            expected = Expectations{.backupsDir = path + QStringLiteral(".backups")};
        }
    }
    // A damaged file is worth reading.
    if (failures > 0) dir.setAutoRemove(false);
    QStringList killedIn;
    for (auto it = inFlightKinds.cbegin(); it != inFlightKinds.cend(); ++it) {
        killedIn.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
    }
    killedIn.sort();
    qInfo("crash: killed inside: %s", qPrintable(killedIn.join(QStringLiteral(", "))));
    qInfo("crash: %d kills, %d failures, %lld operations acknowledged, writer synchronous = %s",
          kills, failures, static_cast<long long>(acknowledged), qPrintable(modes.join(u'/')));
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
    // What only a comparison with the acknowledged operations sees: the file agrees with
    // itself.
    QTest::newRow("order quantity raised") << "UPDATE order_items SET quantity = quantity + 1"
                                           << "the acknowledged orders come to";
    QTest::newRow("lost order lines") << "DELETE FROM order_items"
                                      << "no order line of";
    QTest::newRow("checkout total changed")
        << "UPDATE sessions SET total_cost = total_cost + 1 WHERE status = 'closed'"
        << "the acknowledged time and orders come to";
    QTest::newRow("counted cash changed")
        << "UPDATE shifts SET counted_cash = counted_cash + 1 WHERE counted_cash IS NOT NULL"
        << "the count was";
    QTest::newRow("stray log row")
        << "INSERT INTO activity_logs (id, ts, type, detail) VALUES ('stray', 1, 'orderAdd', '')"
        << "that no operation made";
    QTest::newRow("balance and ledger row moved together")
        << "UPDATE wallet_transactions SET amount = amount + 1, balance_after = balance_after + 1 "
           "WHERE rowid = (SELECT rowid FROM wallet_transactions ORDER BY created_at DESC LIMIT 1);"
           "UPDATE members SET wallet_balance = wallet_balance + 1 WHERE id = (SELECT member_id "
           "FROM wallet_transactions ORDER BY created_at DESC LIMIT 1)"
        << "the acknowledged operations leave";
    QTest::newRow("receipt number given twice")
        << "DROP INDEX idx_sessions_receipt_no; INSERT INTO sessions SELECT 'twin', station_id, "
           "member_id, started_at, ended_at, hourly_rate_snapshot, limit_minutes, "
           "prepaid_amount, time_cost, orders_cost, total_cost, status, payment_method, "
           "cashier_id, created_at, updated_at, receipt_no FROM sessions WHERE receipt_no IS "
           "NOT NULL LIMIT 1"
        << "a receipt number given twice";
    QTest::newRow("receipt number skipped")
        << "UPDATE counters SET value = value + 1 WHERE id = 'receipt'"
        << "the receipt counter stands at";
    QTest::newRow("checkout's payment lost") << "DELETE FROM payments WHERE purpose = 'checkout'"
                                             << "a checkout by cash or card without its payment";
    QTest::newRow("payment changed")
        << "UPDATE payments SET amount = amount + 1 WHERE rowid = (SELECT MIN(rowid) FROM "
           "payments)"
        << "that no operation made";
    QTest::newRow("deleted station back")
        << "INSERT INTO stations (id, name, kind, hourly_rate, sort_order, created_at, updated_at) "
           "VALUES ('back', 'Back', 'playstation', 5, 99, 1, 1)"
        << "a station row no operation accounts for";
}

void TestCrashConsistency::checksSeeDamage() {
    QFETCH(QString, damage);
    QFETCH(QString, expected);
    const QString written = m_written.filePath(QStringLiteral("venue.sqlite"));
    if (!QFileInfo::exists(written)) {
        QVERIFY(m_written.isValid());
        const Kill kill = runAndKill(written, 7, 600, 0);
        QVERIFY2(kill.driverError.isEmpty(), qPrintable(kill.driverError));
        m_writtenExpected = Expectations{.done = kill.ops.done, .inFlight = kill.ops.inFlight};
        const CheckResult before = checkAgainst(written, m_writtenExpected);
        QVERIFY2(before.problems.isEmpty(), qPrintable(before.problems.join('\n')));
        if (before.resolved) m_writtenExpected.done.append(*before.resolved);
        m_writtenExpected.inFlight.reset();
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("venue.sqlite"));
    QVERIFY(QFile::copy(written, path));
    if (QFileInfo::exists(written + QStringLiteral("-wal"))) {
        QVERIFY(QFile::copy(written + QStringLiteral("-wal"), path + QStringLiteral("-wal")));
    }
    {
        AppDatabase db(path);
        await(db.run([&](Connection &c) {
            c.execute("PRAGMA foreign_keys = OFF");
            c.execute(damage.toStdString());
        }));
        await(db.close());
    }
    const QStringList problems = checkAgainst(path, m_writtenExpected).problems;
    QVERIFY2(problems.join('\n').contains(expected), qPrintable(problems.join('\n')));
}

int main(int argc, char **argv) {
    if (argc == 7 && qstrcmp(argv[1], "--drive") == 0) {
        QCoreApplication app(argc, argv);
        return drive(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toULongLong(),
                     QByteArray(argv[4]).toInt(), QByteArray(argv[5]).toLongLong(),
                     QString::fromLocal8Bit(argv[6]));
    }
    QCoreApplication app(argc, argv);
    TestCrashConsistency test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crash_consistency.moc"
