#include "live_settle.h"
#include "test_support.h"
#include "venue_rows.h"

#include "data/connection.h"
#include "data/errors.h"
#include "data/table_ops.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMutex>
#include <QSemaphore>
#include <QSet>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <SQLiteCpp/Exception.h>

#include <atomic>

namespace {

// The id is captured by value because the job runs later, on another thread, when the caller's
// string may be gone.
QFuture<void> writeStation(AppDatabase &db, const QString &id) {
    return db.transaction([id](Connection &c) { addStation(c, id); });
}

QThread *threadOfRun(AppDatabase &db) {
    return await(db.run([](Connection &) { return QThread::currentThread(); }));
}

QThread *threadOfRead(AppDatabase &db, ReadLane lane = ReadLane::quick) {
    return await(db.read(lane, [](Connection &, quint64) { return QThread::currentThread(); }));
}

// Pacing under which no run counts as slow, however busy the machine.
ReadPacing neverSlow() {
    ReadPacing pacing;
    pacing.slowLane = std::chrono::hours(1);
    return pacing;
}

// A read that never ends by itself: only closing the database stops it.
QFuture<qint64> endlessRead(AppDatabase &db, ReadLane lane, QSemaphore &started) {
    return db.read(lane, [&started](Connection &c, quint64) -> qint64 {
        started.release();
        return c.database()
            .execAndGet(
                "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) "
                "SELECT COUNT(*) FROM n")
            .getInt64();
    });
}

// Holds read jobs until the test opens it, as a long report run holds the read thread.
// It opens when it goes away, so a failed check never leaves that thread stuck.
class Gate {
public:
    // Tests declare the gate after the venue, so when a failed check returns early the gate opens
    // before the venue is destroyed.
    ~Gate() { open(); }
    // In a job: tells the test it got here, then waits until the gate is open.
    void arriveAndWait() {
        m_arrived.release();
        // Taking the permit and handing it straight back leaves the door open for every later job,
        // not just the first one through.
        m_door.acquire();
        m_door.release();
    }
    // Runs this thread's events meanwhile: a live query's run is set off by them.
    bool arrived() {
        // Takes one arrival per call and gives false after 20 seconds, so a job that never starts
        // fails the check rather than hanging the test.
        return QTest::qWaitFor([this] { return m_arrived.tryAcquire(); }, 20000);
    }
    void open() {
        // The exchange lets only the first call release a permit, so an explicit open() followed
        // by the destructor adds just one.
        if (!m_open.exchange(true)) m_door.release();
    }

private:
    QSemaphore m_arrived;
    QSemaphore m_door;
    std::atomic<bool> m_open{false};
};

// The descriptors this process holds on `path` (not its log or shared-memory files).
int openHandles(const QString &path) {
    // Links under /proc/self/fd point to resolved paths, so the path must be resolved too before
    // the two can match. The file has to exist, since canonicalFilePath() is empty otherwise.
    const QString target = QFileInfo(path).canonicalFilePath();
    int count = 0;
    const QFileInfoList fds =
        QDir(QStringLiteral("/proc/self/fd"))
            .entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &fd : fds) {
        if (fd.symLinkTarget() == target) ++count;
    }
    return count;
}

}  // namespace

class TestReadConnection : public QObject {
    Q_OBJECT
private slots:
    void liveQueriesReadBesideTheWriter();
    void readConnectionRefusesWrites();
    void firstReadBeforeTheFileExists();
    void writeCompletesWhileAReadIsHeld();
    void readJobSeesOneSnapshot();
    void commitDuringARunIsNotMissed();
    void burstWhileTheReaderIsBusyRunsOnce();
    void droppedQueryIsNotRun_data();
    void droppedQueryIsNotRun();
    void closingEndsTheReader_data();
    void closingEndsTheReader();
    void closeStopsARunningRead();
    void readersAreApart();
    void slowQueryDoesNotHoldTheFloor();
    void slowRunMovesTheNextToTheSlowReader();
    void reportsKeepOffTheQuickReader();
    void noCommitMissedAcrossReaders();
    void closingStopsBothBusyReaders_data();
    void closingStopsBothBusyReaders();
    void inMemoryDatabaseReadsOnTheWriter_data();
    void inMemoryDatabaseReadsOnTheWriter();
};

void TestReadConnection::liveQueriesReadBesideTheWriter() {
    TestVenue venue;
    QThread *writer = threadOfRun(*venue.db);  // opens the file
    std::atomic<QThread *> reader{nullptr};
    auto query = std::make_shared<LiveQuery<QList<Station>>>(*venue.db, Table::stations,
                                                             [&reader](Connection &c) {
                                                                 // Written on the thread that runs the query and read
                                                                 // on the test thread, hence the atomic.
                                                                 reader = QThread::currentThread();
                                                                 return allStations(c);
                                                             });
    QTRY_COMPARE(rowsOf(*query), 0);
    QVERIFY(reader != nullptr);
    QVERIFY(reader != writer);
    QVERIFY(reader != QThread::currentThread());

    await(venue.repo->createStation(StationKind::playstation, QStringLiteral("PS5 #1"), 40));
    // Nothing asks the query to refresh: the commit on the writer alone has to set off the second
    // run.
    QTRY_COMPARE(rowsOf(*query), 1);
    QCOMPARE(query->value()->front().name, QStringLiteral("PS5 #1"));
}

void TestReadConnection::readConnectionRefusesWrites() {
    TestVenue venue;
    // Lets the writer open the file first, so the exception expected below comes from the insert
    // and not from a missing table.
    await(venue.db->run([](Connection &) {}));
    QFuture<void> write = venue.db->read([](Connection &c, quint64) { addStation(c, "x"); });
    // An exception thrown inside a job is kept in its future and thrown again by await.
    QVERIFY_THROWS_EXCEPTION(SQLite::Exception, await(write));
    QCOMPARE(venue.count("SELECT COUNT(*) FROM stations"), 0);
}

void TestReadConnection::firstReadBeforeTheFileExists() {
    // The reader must not open (or create) the file before the writer has set it up.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fresh.sqlite"));
    AppDatabase db(path);
    auto query = stationsQuery(db);
    // Waits for either outcome, so a failed query shows its message in the next check instead of a
    // bare timeout.
    QTRY_VERIFY(query->state() != LiveQueryBase::State::loading);
    QCOMPARE(query->errorMessage(), QString());
    QCOMPARE(rowsOf(*query), 0);
    QVERIFY(threadOfRead(db) != threadOfRun(db));
}

void TestReadConnection::writeCompletesWhileAReadIsHeld() {
    TestVenue venue;
    auto query = stationsQuery(*venue.db);
    QTRY_COMPARE(rowsOf(*query), 0);
    Gate gate;
    const QFuture<void> held = venue.db->read([&gate](Connection &c, quint64) {
        c.database().execAndGet("SELECT COUNT(*) FROM stations");  // its snapshot begins
        gate.arriveAndWait();
    });
    QVERIFY(gate.arrived());

    const QFuture<QString> write =
        venue.repo->createStation(StationKind::billiards, QStringLiteral("Table 1"), 20);
    // Polls rather than awaits: a write blocked by the held read then fails the check instead of
    // hanging.
    QTRY_VERIFY(write.isFinished());
    QCOMPARE(venue.count("SELECT COUNT(*) FROM stations"), 1);
    QCOMPARE(rowsOf(*query), 0);  // its re-run waits behind the held read

    gate.open();
    QTRY_COMPARE(rowsOf(*query), 1);
    // Read jobs run one at a time in order, so a finished re-run means the held job before it is
    // done.
    QVERIFY(held.isFinished());
}

void TestReadConnection::readJobSeesOneSnapshot() {
    TestVenue venue;
    await(venue.db->run([](Connection &) {}));
    const quint64 before = venue.db->commitSequence();
    Gate gate;
    struct Seen {
        quint64 sequence;
        qint64 first;
        qint64 second;
    };
    // The sequence handed to a job must belong to the snapshot it reads. If before is 5, this job
    // reports 5 with 0 and 0 rows even though "a" commits between its two counts, while the fresh
    // read below reports 6 with 1 row.
    const QFuture<Seen> seen = venue.db->read([&gate](Connection &c, quint64 sequence) {
        const qint64 first = c.database().execAndGet("SELECT COUNT(*) FROM stations").getInt64();
        gate.arriveAndWait();
        const qint64 second = c.database().execAndGet("SELECT COUNT(*) FROM stations").getInt64();
        return Seen{sequence, first, second};
    });
    QVERIFY(gate.arrived());
    await(writeStation(*venue.db, "a"));        // commits after the job's snapshot began
    await(venue.db->run([](Connection &) {}));  // the commit is counted once its job is done
    QCOMPARE(venue.db->commitSequence(), before + 1);
    gate.open();

    const Seen old = await(seen);
    QCOMPARE(old.sequence, before);
    QCOMPARE(old.first, 0);
    QCOMPARE(old.second, 0);

    const Seen fresh = await(venue.db->read([](Connection &c, quint64 sequence) {
        const qint64 rows = c.database().execAndGet("SELECT COUNT(*) FROM stations").getInt64();
        return Seen{sequence, rows, rows};
    }));
    QCOMPARE(fresh.sequence, before + 1);
    QCOMPARE(fresh.first, 1);
}

void TestReadConnection::commitDuringARunIsNotMissed() {
    TestVenue venue;
    Gate gate;
    // Starts false so that the first run passes without stopping, and only the re-run for "a"
    // waits at the gate.
    std::atomic<bool> hold{false};
    auto query =
        std::make_shared<LiveQuery<QList<Station>>>(*venue.db, Table::stations, [&](Connection &c) {
            QList<Station> rows = allStations(c);  // the snapshot is taken here
            if (hold) gate.arriveAndWait();
            return rows;
        });
    QTRY_COMPARE(rowsOf(*query), 0);

    hold = true;
    await(writeStation(*venue.db, "a"));
    QVERIFY(gate.arrived());  // the re-run has read "a" and waits
    // The waiting run is already past its check of this flag and stays held; the run after it goes
    // straight through.
    hold = false;
    await(writeStation(*venue.db, "b"));                     // not in that run's snapshot
    QVERIFY(roundTrip(venue.db->run([](Connection &) {})));  // announced while it runs
    gate.open();

    // The held run can deliver only "a", one row. Reaching 2 proves that the commit announced
    // during that run set off another one.
    QTRY_COMPARE(rowsOf(*query), 2);
}

void TestReadConnection::burstWhileTheReaderIsBusyRunsOnce() {
    TestVenue venue;
    auto query = stationsQuery(*venue.db);
    QSignalSpy updates(query.get(), &LiveQueryBase::updated);
    QTRY_COMPARE(updates.count(), 1);

    Gate gate;
    const QFuture<void> held =
        venue.db->read([&gate](Connection &, quint64) { gate.arriveAndWait(); });
    QVERIFY(gate.arrived());
    QList<QFuture<void>> writes;
    for (int i = 0; i < 50; ++i) {
        // Zero padding gives s00 to s49, fifty distinct ids, each in its own transaction and so
        // its own commit.
        writes.append(writeStation(*venue.db, QStringLiteral("s%1").arg(i, 2, 10, QChar('0'))));
    }
    for (const QFuture<void> &write : writes) await(write);
    // Every commit announced; the one re-run they set off waits behind the held read.
    QVERIFY(roundTrip(venue.db->run([](Connection &) {})));
    QVERIFY(roundTrip(venue.db->run([](Connection &) {})));
    gate.open();

    QTRY_COMPARE(rowsOf(*query), 50);
    // Lets any surplus run finish first, so that the count below can't pass merely because an
    // update is still on its way. One run per commit would give 51.
    QVERIFY(settle(*venue.db));
    QCOMPARE(updates.count(), 2);  // the first result and one for the whole burst
}

void TestReadConnection::droppedQueryIsNotRun_data() {
    QTest::addColumn<ReadLane>("lane");
    QTest::newRow("quick") << ReadLane::quick;
    QTest::newRow("slow") << ReadLane::slow;
}

void TestReadConnection::droppedQueryIsNotRun() {
    QFETCH(ReadLane, lane);
    TestVenue venue;
    await(venue.db->run([](Connection &) {}));
    Gate gate;
    const QFuture<void> held =
        venue.db->read(lane, [&gate](Connection &, quint64) { gate.arriveAndWait(); });
    QVERIFY(gate.arrived());
    std::atomic<int> runs{0};
    {
        auto query = std::make_shared<LiveQuery<QList<Station>>>(
            *venue.db, Table::stations,
            [&runs](Connection &c) {
                ++runs;
                return allStations(c);
            },
            lane);
        QCOMPARE(query->state(), LiveQueryBase::State::loading);
    }  // gone while its first run is still queued, as when a page changes its range
    gate.open();
    QVERIFY(roundTrip(venue.db->read(lane, [](Connection &, quint64) {})));
    QCOMPARE(runs.load(), 0);
}

void TestReadConnection::closingEndsTheReader_data() {
    QTest::addColumn<bool>("replace");
    QTest::newRow("close") << false;
    QTest::newRow("closeAndReplaceFile") << true;
}

void TestReadConnection::closingEndsTheReader() {
    QFETCH(bool, replace);
    TestVenue venue;
    auto query = stationsQuery(*venue.db);
    QTRY_COMPARE(rowsOf(*query), 0);
    // Besides comparing threads, this makes sure both connections are open before the descriptors
    // are counted.
    QVERIFY(threadOfRead(*venue.db) != threadOfRun(*venue.db));
    const QString path = venue.path();
    QCOMPARE(openHandles(path), 2);  // the writer and the reader

    if (replace) {
        // Starts at -1 so that a callback that never ran can't be mistaken for one that found 0
        // handles.
        int handlesWhileReplacing = -1;
        // Both connections must be closed before the callback gets the live path, not merely by
        // the time the future finishes.
        await(venue.db->closeAndReplaceFile(
            [&](const QString &live) { handlesWhileReplacing = openHandles(live); }));
        QCOMPARE(handlesWhileReplacing, 0);
    } else {
        await(venue.db->close());
    }
    QCOMPARE(openHandles(path), 0);

    QVERIFY_THROWS_EXCEPTION(DatabaseClosed, await(venue.db->read([](Connection &, quint64) {})));
    // A query made after closing must not stay in loading: it ends as failed and carries the same
    // exception a direct read throws.
    auto late = stationsQuery(*venue.db);
    QTRY_COMPARE(late->state(), LiveQueryBase::State::failed);
    QVERIFY_THROWS_EXCEPTION(DatabaseClosed, std::rethrow_exception(late->error()));
}

void TestReadConnection::closeStopsARunningRead() {
    TestVenue venue;
    await(venue.db->run([](Connection &) {}));
    QSemaphore started;
    // The return type is spelled out because getInt64() gives int64_t, which on 64-bit Linux is a
    // different type from qint64 and would not match the future.
    const QFuture<qint64> endless = venue.db->read([&started](Connection &c, quint64) -> qint64 {
        // Released just before the statement starts, so close() may arrive shortly before it or
        // while it runs.
        started.release();
        return c.database()
            .execAndGet(
                "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) "
                "SELECT COUNT(*) FROM n")
            .getInt64();
    });
    QVERIFY(started.tryAcquire(1, 20000));

    const QFuture<void> closing = venue.db->close();
    QTRY_VERIFY_WITH_TIMEOUT(closing.isFinished(), 20000);
    // The recursion has no limit, so the statement can end only by being interrupted, which
    // reaches the caller as an SQLite error.
    QVERIFY_THROWS_EXCEPTION(SQLite::Exception, await(endless));
}

void TestReadConnection::readersAreApart() {
    TestVenue venue;
    QThread *writer = threadOfRun(*venue.db);  // opens the file
    QThread *quick = threadOfRead(*venue.db, ReadLane::quick);
    QThread *slow = threadOfRead(*venue.db, ReadLane::slow);
    QVERIFY(quick != writer);
    QVERIFY(slow != writer);
    QVERIFY(slow != quick);
    QCOMPARE(openHandles(venue.path()), 3);  // the writer and both readers
}

void TestReadConnection::slowQueryDoesNotHoldTheFloor() {
    TestVenue venue;
    await(venue.db->run([](Connection &) {}));
    Gate gate;
    std::atomic<bool> hold{false};
    auto report = std::make_shared<LiveQuery<QList<Station>>>(
        *venue.db, Table::stations,
        [&](Connection &c) {
            QList<Station> rows = allStations(c);
            if (hold) gate.arriveAndWait();  // a report over years of history
            return rows;
        },
        ReadLane::slow);
    auto floor = stationsQuery(*venue.db);
    floor->setPacing(neverSlow());  // a busy machine must not move it behind the report
    QTRY_COMPARE(rowsOf(*report), 0);
    QTRY_COMPARE(rowsOf(*floor), 0);

    hold = true;
    await(writeStation(*venue.db, "a"));
    QVERIFY(gate.arrived());  // the report's re-run is under way and cannot end
    // The floor's re-run was set off by the same commit and is not queued behind it.
    QTRY_COMPARE(rowsOf(*floor), 1);
    await(writeStation(*venue.db, "b"));
    QTRY_COMPARE(rowsOf(*floor), 2);
    QCOMPARE(rowsOf(*report), 0);

    hold = false;
    gate.open();
    QTRY_COMPARE(rowsOf(*report), 2);
}

void TestReadConnection::slowRunMovesTheNextToTheSlowReader() {
    TestVenue venue;
    await(venue.db->run([](Connection &) {}));
    QThread *quick = threadOfRead(*venue.db, ReadLane::quick);
    QThread *slow = threadOfRead(*venue.db, ReadLane::slow);
    std::atomic<QThread *> ranOn{nullptr};
    auto query =
        std::make_shared<LiveQuery<QList<Station>>>(*venue.db, Table::stations, [&](Connection &c) {
            ranOn = QThread::currentThread();
            return allStations(c);
        });
    query->setPacing(neverSlow());  // before its first run has reported back
    QTRY_COMPARE(rowsOf(*query), 0);
    QCOMPARE(ranOn.load(), quick);

    // Every run counts as slow: the one after it goes to the slow reader.
    ReadPacing pacing;
    pacing.slowLane = std::chrono::milliseconds(-1);
    query->setPacing(pacing);
    await(writeStation(*venue.db, "a"));
    QTRY_COMPARE(rowsOf(*query), 1);
    QCOMPARE(ranOn.load(), quick);  // that run was sent before the pacing knew it was slow
    QCOMPARE(query->lane(), ReadLane::slow);
    await(writeStation(*venue.db, "b"));
    QTRY_COMPARE(rowsOf(*query), 2);
    QCOMPARE(ranOn.load(), slow);

    // A quick run brings it back to the reader it was made for.
    pacing.slowLane = std::chrono::hours(1);
    query->setPacing(pacing);
    await(writeStation(*venue.db, "c"));
    QTRY_COMPARE(rowsOf(*query), 3);
    QCOMPARE(ranOn.load(), slow);
    QCOMPARE(query->lane(), ReadLane::quick);
    await(writeStation(*venue.db, "d"));
    QTRY_COMPARE(rowsOf(*query), 4);
    QCOMPARE(ranOn.load(), quick);
}

void TestReadConnection::reportsKeepOffTheQuickReader() {
    // The reports' range queries read years of history even on their first run: none of them
    // waits for, or holds, the reader of the floor.
    TestVenue venue;
    await(venue.db->run([](Connection &) {}));
    Gate gate;
    const QFuture<void> held =
        venue.db->read(ReadLane::quick, [&gate](Connection &, quint64) { gate.arriveAndWait(); });
    QVERIFY(gate.arrived());
    const QDateTime from(QDate(2000, 1, 1), QTime(0, 0));
    AppRepository &repo = *venue.repo;
    const QList<std::shared_ptr<LiveQueryBase>> reports{
        repo.watchReportSummary(from, std::nullopt),
        repo.watchClosedSessionsSince(from, std::nullopt),
        repo.watchOrderItemsSince(from, std::nullopt),
        repo.watchCampaignPurchasesSince(from, std::nullopt),
        repo.watchShiftsSince(from, std::nullopt),
        repo.watchTransactionTotals(from, std::nullopt, {})};
    for (const auto &report : reports) {
        QTRY_VERIFY(report->state() != LiveQueryBase::State::loading);
        QCOMPARE(report->errorMessage(), QString());
    }
    QVERIFY(!held.isFinished());
}

void TestReadConnection::noCommitMissedAcrossReaders() {
    // The query changes reader after every run, and each run sees a commit land after its
    // snapshot began; the next run, on the other reader, must still hold it.
    TestVenue venue;
    await(venue.db->run([](Connection &) {}));
    constexpr int kCommits = 8;
    std::atomic<int> written{0};
    std::atomic<qint64> fakeMs{0};
    QSet<QThread *> threads;
    QMutex threadsLock;
    auto query =
        std::make_shared<LiveQuery<QList<Station>>>(*venue.db, Table::stations, [&](Connection &c) {
            QList<Station> rows = allStations(c);  // the snapshot is taken here
            {
                const QMutexLocker locker(&threadsLock);
                threads.insert(QThread::currentThread());
            }
            const int next = written.fetch_add(1);
            // Every other run takes long on the pacing's clock: the next one changes reader.
            fakeMs += next % 2 == 0 ? 30 : 0;
            if (next < kCommits) {
                writeStation(*venue.db, QStringLiteral("s%1").arg(next)).waitForFinished();
            }
            return rows;
        });
    ReadPacing pacing;
    pacing.now = [&fakeMs] {
        return ReadPacing::Clock::time_point(std::chrono::milliseconds(fakeMs.load()));
    };
    query->setPacing(pacing);

    QList<qsizetype> delivered;
    connect(query.get(), &LiveQueryBase::updated, this, [&] { delivered.append(rowsOf(*query)); });
    QTRY_VERIFY_WITH_TIMEOUT(rowsOf(*query) == kCommits, 20000);
    QVERIFY(settle(*venue.db));
    QCOMPARE(rowsOf(*query), kCommits);
    QCOMPARE(threads.size(), 2);
    // Never an older result after a newer one.
    for (qsizetype i = 1; i < delivered.size(); ++i) QVERIFY(delivered[i] >= delivered[i - 1]);
}

void TestReadConnection::closingStopsBothBusyReaders_data() {
    QTest::addColumn<bool>("replace");
    QTest::newRow("close") << false;
    QTest::newRow("closeAndReplaceFile") << true;
}

void TestReadConnection::closingStopsBothBusyReaders() {
    QFETCH(bool, replace);
    TestVenue venue;
    await(venue.db->run([](Connection &) {}));
    const QString path = venue.path();
    QSemaphore started;
    const QFuture<qint64> quick = endlessRead(*venue.db, ReadLane::quick, started);
    const QFuture<qint64> slow = endlessRead(*venue.db, ReadLane::slow, started);
    QVERIFY(started.tryAcquire(2, 20000));
    QCOMPARE(openHandles(path), 3);

    int handlesWhileReplacing = -1;
    const QFuture<void> closing = replace ? venue.db->closeAndReplaceFile([&](const QString &live) {
        handlesWhileReplacing = openHandles(live);
    })
                                          : venue.db->close();
    QTRY_VERIFY_WITH_TIMEOUT(closing.isFinished(), 20000);
    await(closing);
    if (replace) QCOMPARE(handlesWhileReplacing, 0);
    QCOMPARE(openHandles(path), 0);
    QVERIFY_THROWS_EXCEPTION(SQLite::Exception, await(quick));
    QVERIFY_THROWS_EXCEPTION(SQLite::Exception, await(slow));
    for (const ReadLane lane : {ReadLane::quick, ReadLane::slow}) {
        QVERIFY_THROWS_EXCEPTION(DatabaseClosed,
                                 await(venue.db->read(lane, [](Connection &, quint64) {})));
    }
}

void TestReadConnection::inMemoryDatabaseReadsOnTheWriter_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("in memory") << QStringLiteral(":memory:");
    QTest::newRow("no path") << QString();
}

void TestReadConnection::inMemoryDatabaseReadsOnTheWriter() {
    QFETCH(QString, path);
    AppDatabase db(path);
    auto query = stationsQuery(db);
    QSignalSpy updates(query.get(), &LiveQueryBase::updated);
    QTRY_COMPARE(rowsOf(*query), 0);
    QCOMPARE(threadOfRead(db), threadOfRun(db));
    QCOMPARE(threadOfRead(db, ReadLane::slow), threadOfRun(db));

    await(writeStation(db, "a"));
    QTRY_COMPARE(rowsOf(*query), 1);
    await(writeStation(db, "b"));
    QTRY_COMPARE(rowsOf(*query), 2);
    QCOMPARE(query->value()->back().id, QStringLiteral("b"));

    await(db.close());
    QVERIFY_THROWS_EXCEPTION(DatabaseClosed, await(db.read([](Connection &, quint64) {})));
}

// Starts a QCoreApplication, which gives the tests an event loop without needing a display.
QTEST_GUILESS_MAIN(TestReadConnection)
#include "tst_read_connection.moc"
