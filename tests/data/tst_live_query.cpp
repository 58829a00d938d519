#include "live_settle.h"
#include "test_support.h"
#include "venue_rows.h"

#include "data/connection.h"
#include "data/errors.h"
#include "data/read_pacing.h"
#include "data/table_ops.h"
#include "data/wallet_moves.h"

#include <QFutureWatcher>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <chrono>

using namespace std::chrono_literals;

namespace {

const QDateTime &t0 = stationsMadeAt();

void addProduct(Connection &c, const QString &id) {
    sql::insertRecord(c, tables::products,
                      Product{.id = id, .name = id, .createdAt = t0, .updatedAt = t0});
}

// A steady clock that moves only when told, and a timer whose wake-ups the test fires.
struct FakePacing {
    struct Wake {
        std::chrono::milliseconds delay;
        std::function<void()> wake;
    };
    // Atomic because a query's read function may move the clock on a database thread while the
    // test moves or reads it on its own.
    std::atomic<qint64> nowMs{1'000'000};
    // Has no lock, so wake-ups must be requested on the same thread that inspects the list.
    QList<Wake> wakes;

    // The returned functions capture this object, so it must outlive any query that was given
    // them. The slow-run limit keeps its default.
    ReadPacing pacing() {
        ReadPacing pacing;
        pacing.now = [this] {
            return ReadPacing::Clock::time_point(std::chrono::milliseconds(nowMs.load()));
        };
        // Nothing is scheduled: the wake-up is only stored, and it happens when the test calls it.
        // The context object is ignored, so its destruction would not cancel a stored wake.
        pacing.wakeAfter = [this](QObject *, std::chrono::milliseconds delay,
                                  std::function<void()> wake) {
            wakes.append(Wake{delay, std::move(wake)});
        };
        return pacing;
    }
};

// A result that tells on which thread its last copy was let go of.
struct Released {
    // Stays null until the token is destroyed. It lives apart from the token so that it can still
    // be read afterwards.
    std::atomic<QThread *> thread{nullptr};
};
// The destructor notes the thread it runs on. Copying is forbidden because every copy would report
// its own end; copies of Rows share one token instead, so only the last of them triggers the note.
struct ReleaseToken {
    explicit ReleaseToken(std::shared_ptr<Released> witness) : witness(std::move(witness)) {}
    ReleaseToken(const ReleaseToken &) = delete;
    ReleaseToken &operator=(const ReleaseToken &) = delete;
    ~ReleaseToken() { witness->thread = QThread::currentThread(); }
    std::shared_ptr<Released> witness;
};
// Reports a row count without holding any rows, so a test can present a large result at no cost
// and vary nothing but its size.
struct Rows {
    qsizetype count = 0;
    std::shared_ptr<ReleaseToken> token;
    qsizetype size() const { return count; }
};

}  // namespace

class TestLiveQuery : public QObject {
    Q_OBJECT
private slots:
    void deliversFirstResultAndAfterCommits();
    void ignoresWritesToOtherTables();
    void rolledBackWritesDoNotRerun();
    void deliversReadErrors();
    // Qt Test calls a slot ending in _data first, then runs the slot of the same name once for
    // each row it added.
    void pauseAfterARun_data();
    void pauseAfterARun();
    void slowRunSpacesOutItsReruns();
    void replacedResultIsReleased_data();
    void replacedResultIsReleased();
    void databaseCountsItsLiveQueries();
    void queryLetGoOfBeforeItsRunNeverReads();
    void failedOperationLeavesNoLogOrLedgerRow();
    void twoEntriesOfOneOperationShareTheirSecond();
};

void TestLiveQuery::deliversFirstResultAndAfterCommits() {
    TestVenue venue;
    auto query = stationsQuery(*venue.db);
    // Attached before the event loop gets to run, so the first delivery is counted too.
    QSignalSpy updates(query.get(), &LiveQueryBase::updated);
    QTRY_COMPARE(rowsOf(*query), 0);
    QCOMPARE(query->state(), LiveQueryBase::State::ready);

    await(venue.db->transaction([](Connection &c) { addStation(c, "a"); }));
    QTRY_COMPARE(rowsOf(*query), 1);
    await(venue.db->run([](Connection &c) { addStation(c, "b"); }));  // autocommit
    QTRY_COMPARE(rowsOf(*query), 2);
    // One update for the empty table, one for "a" and one for "b". The count is exact because each
    // result is awaited before the next write; commits in quick succession could share a run.
    QCOMPARE(updates.count(), 3);
}

void TestLiveQuery::ignoresWritesToOtherTables() {
    TestVenue venue;
    auto query = stationsQuery(*venue.db);
    QSignalSpy updates(query.get(), &LiveQueryBase::updated);
    QTRY_COMPARE(updates.count(), 1);

    await(venue.db->transaction([](Connection &c) { addProduct(c, "tea"); }));
    // Polling would prove nothing here, since the count is already 1 and would match at once.
    // Settling first gives an unwanted re-run the time to show up.
    QVERIFY(settle(*venue.db));
    QCOMPARE(updates.count(), 1);

    // Shows that the query was still listening, so the unchanged count above did not come from a
    // dead query.
    await(venue.db->transaction([](Connection &c) { addStation(c, "a"); }));
    QTRY_COMPARE(rowsOf(*query), 1);
    QVERIFY(settle(*venue.db));
    QCOMPARE(updates.count(), 2);
}

void TestLiveQuery::rolledBackWritesDoNotRerun() {
    TestVenue venue;
    auto query = stationsQuery(*venue.db);
    QSignalSpy updates(query.get(), &LiveQueryBase::updated);
    QTRY_COMPARE(updates.count(), 1);
    // The insert succeeds before the throw, so there is a real change to roll back; the exception
    // comes back out through await.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, await(venue.db->transaction([](Connection &c) {
                                 addStation(c, "a");
                                 throw std::runtime_error("changed my mind");
                             })));
    // If the rolled-back change to stations were still remembered, this later commit to another
    // table would announce it and cause a second update.
    await(venue.db->transaction([](Connection &c) { addProduct(c, "tea"); }));
    QVERIFY(settle(*venue.db));
    QCOMPARE(updates.count(), 1);
    QCOMPARE(venue.count("SELECT COUNT(*) FROM stations"), 0);
}

void TestLiveQuery::deliversReadErrors() {
    TestVenue venue;
    auto query = stationsQuery(*venue.db);
    // Lets the first run finish on the empty table, so the failure below can only come from a
    // re-run.
    QTRY_COMPARE(query->state(), LiveQueryBase::State::ready);
    // Raw SQL gets past the typed Station record and stores a kind that has no enum value; the row
    // is accepted, and reading it back throws.
    await(venue.db->run([](Connection &c) {
        c.execute(
            "INSERT INTO stations (id, name, kind, created_at, updated_at) "
            "VALUES ('s', 'Arcade', 'arcade', 0, 0)");
    }));
    QTRY_COMPARE(query->state(), LiveQueryBase::State::failed);
    QVERIFY(query->errorMessage().contains(QStringLiteral("arcade")));
    QVERIFY_THROWS_EXCEPTION(UnknownEnumName, std::rethrow_exception(query->error()));

    // Mending the row brings the query back.
    await(venue.db->run(
        [](Connection &c) { c.execute("UPDATE stations SET kind = 'other' WHERE id = 's'"); }));
    QTRY_COMPARE(query->state(), LiveQueryBase::State::ready);
    QCOMPARE(rowsOf(*query), 1);
}

// A run of up to 250,000 µs needs no pause. A longer one asks for a pause as long as itself, less
// the time since it ended, never below zero and rounded up to whole milliseconds: 1,000,000 -
// 400,000 µs leaves 600 ms, and 300,400 µs becomes 301 ms.
void TestLiveQuery::pauseAfterARun_data() {
    QTest::addColumn<qint64>("runUs");
    QTest::addColumn<qint64>("sinceEndUs");
    QTest::addColumn<qint64>("pauseMs");
    QTest::newRow("quick run") << qint64(100'000) << qint64(0) << qint64(0);
    QTest::newRow("just at the limit") << qint64(250'000) << qint64(0) << qint64(0);
    QTest::newRow("slow run, just ended") << qint64(1'000'000) << qint64(0) << qint64(1000);
    QTest::newRow("slow run, partly waited") << qint64(1'000'000) << qint64(400'000) << qint64(600);
    QTest::newRow("slow run, waited out") << qint64(1'000'000) << qint64(1'000'000) << qint64(0);
    QTest::newRow("slow run, long ago") << qint64(1'000'000) << qint64(9'000'000) << qint64(0);
    QTest::newRow("part of a millisecond counts whole")
        << qint64(300'400) << qint64(0) << qint64(301);
}

void TestLiveQuery::pauseAfterARun() {
    QFETCH(qint64, runUs);
    QFETCH(qint64, sinceEndUs);
    QFETCH(qint64, pauseMs);
    const ReadPacing pacing;
    // The data rows are built around this default, so a changed limit fails here first with a
    // clear reason.
    QCOMPARE(pacing.slowRun, 250ms);
    QCOMPARE(pacing.pause(std::chrono::microseconds(runUs), std::chrono::microseconds(sinceEndUs)),
             std::chrono::milliseconds(pauseMs));
}

void TestLiveQuery::slowRunSpacesOutItsReruns() {
    TestVenue venue;
    FakePacing fake;
    // The read function captures these and the fake clock by reference, so they are declared
    // before the query and destroyed after it.
    std::atomic<qint64> runCostMs{0};
    std::atomic<int> runs{0};
    auto query =
        std::make_shared<LiveQuery<QList<Station>>>(*venue.db, Table::stations, [&](Connection &c) {
            ++runs;
            fake.nowMs += runCostMs.load();  // the run takes that long on the fake clock
            return allStations(c);
        });
    query->setPacing(fake.pacing());
    QSignalSpy updates(query.get(), &LiveQueryBase::updated);
    QTRY_COMPARE(updates.count(), 1);

    // After a quick run the next one starts at once; this one is slow.
    runCostMs = 1000;
    await(venue.db->transaction([](Connection &c) { addStation(c, "a"); }));
    QTRY_COMPARE(rowsOf(*query), 1);
    // The second run was not delayed, because the pause depends on the run before it, not on its
    // own cost.
    QVERIFY(fake.wakes.isEmpty());

    // A commit 300 ms after the slow run ended waits for the remaining 700 ms.
    fake.nowMs += 300;
    await(venue.db->transaction([](Connection &c) { addStation(c, "b"); }));
    QTRY_COMPARE(fake.wakes.size(), 1);
    QCOMPARE(fake.wakes.front().delay, 700ms);
    // Further commits meanwhile join the same waiting run.
    await(venue.db->transaction([](Connection &c) { addStation(c, "c"); }));
    QVERIFY(settle(*venue.db));
    QCOMPARE(fake.wakes.size(), 1);
    // Three stations are committed by now, yet the query still shows the result of its second run
    // until the wake-up fires.
    QCOMPARE(runs.load(), 2);
    QCOMPARE(rowsOf(*query), 1);

    // Once the pause is over, one run brings the result up to the last commit.
    runCostMs = 0;
    // The clock moves before the wake-up fires: 300 + 700 ms equals the 1000 ms run, so no pause
    // is left. Taking the wake out of the list also lets the last check see whether a new one was
    // requested.
    fake.nowMs += 700;
    fake.wakes.takeFirst().wake();
    QTRY_COMPARE(rowsOf(*query), 3);
    QVERIFY(settle(*venue.db));
    QCOMPARE(runs.load(), 3);
    // The first result, the one with "a", and a single one for "b" and "c" together.
    QCOMPARE(updates.count(), 3);

    // That run was quick again: no pause before the next.
    await(venue.db->transaction([](Connection &c) { addStation(c, "d"); }));
    QTRY_COMPARE(rowsOf(*query), 4);
    QVERIFY(fake.wakes.isEmpty());
}

// The two rows 999 and 1000 pin down the size at which a replaced result is let go of on a thread
// other than the test's.
void TestLiveQuery::replacedResultIsReleased_data() {
    QTest::addColumn<qsizetype>("rows");
    QTest::addColumn<bool>("elsewhere");
    QTest::newRow("a few rows, here") << qsizetype(10) << false;
    QTest::newRow("just under the limit, here") << qsizetype(999) << false;
    QTest::newRow("many rows, on another thread") << qsizetype(1000) << true;
}

void TestLiveQuery::replacedResultIsReleased() {
    QFETCH(qsizetype, rows);
    QFETCH(bool, elsewhere);
    TestVenue venue;
    const auto first = std::make_shared<Released>();
    std::atomic<int> runs{0};
    auto query =
        std::make_shared<LiveQuery<Rows>>(*venue.db, Table::stations, [&, first](Connection &) {
            // Only the first run reports to the witness the test watches. Later runs get one of
            // their own, so releasing them cannot be mistaken for releasing the first.
            const bool initial = runs++ == 0;
            auto witness = initial ? first : std::make_shared<Released>();
            return Rows{rows, std::make_shared<ReleaseToken>(witness)};
        });
    QSignalSpy updates(query.get(), &LiveQueryBase::updated);
    QTRY_COMPARE(updates.count(), 1);
    QCOMPARE(first->thread.load(), nullptr);  // still the current result

    await(venue.db->transaction([](Connection &c) { addStation(c, "a"); }));
    QTRY_COMPARE(updates.count(), 2);
    // Polled for, because a release on another thread may come after the update that announces the
    // new result.
    QTRY_VERIFY(first->thread.load() != nullptr);
    QCOMPARE(first->thread.load() != QThread::currentThread(), elsewhere);
    QCOMPARE(query->value()->size(), rows);
}

void TestLiveQuery::databaseCountsItsLiveQueries() {
    TestVenue venue;
    TestVenue other;
    QCOMPARE(venue.db->liveQueryCount(), 0);
    auto first = stationsQuery(*venue.db);
    auto second = stationsQuery(*venue.db);
    const auto elsewhere = stationsQuery(*other.db);
    QCOMPARE(venue.db->liveQueryCount(), 2);
    QCOMPARE(other.db->liveQueryCount(), 1);

    // Another handle on a query is not another query.
    auto firstAgain = first;
    QCOMPARE(venue.db->liveQueryCount(), 2);
    first.reset();
    QCOMPARE(venue.db->liveQueryCount(), 2);
    firstAgain.reset();
    QCOMPARE(venue.db->liveQueryCount(), 1);

    // A query let go of while a re-run may be under way is counted out at once.
    QTRY_COMPARE(second->state(), LiveQueryBase::State::ready);
    await(venue.db->transaction([](Connection &c) { addStation(c, "a"); }));
    second.reset();
    QCOMPARE(venue.db->liveQueryCount(), 0);
    // Lets a re-run that was under way finish, to show that its end does not count the query out a
    // second time.
    QVERIFY(settle(*venue.db));
    QCOMPARE(venue.db->liveQueryCount(), 0);
    QCOMPARE(other.db->liveQueryCount(), 1);
}

void TestLiveQuery::queryLetGoOfBeforeItsRunNeverReads() {
    TestVenue venue;
    await(venue.db->run([](Connection &) {}));  // open: live reads now have a thread of their own
    // Hold that thread, so both first runs below wait in its queue.
    auto gate = std::make_shared<QSemaphore>();
    // If the test leaves early, this still unblocks the held read before the venue is destroyed,
    // as it is declared after the venue. The normal path dismisses it and releases the gate
    // itself.
    auto open = qScopeGuard([gate] { gate->release(); });
    const QFuture<void> held = venue.db->read([gate](Connection &, quint64) { gate->acquire(); });

    // Both queries hold a copy of the read function, and the shared pointer makes those copies add
    // to one counter.
    auto reads = std::make_shared<std::atomic<int>>(0);
    const auto counted = [reads](Connection &c) {
        ++*reads;
        return allStations(c);
    };
    auto dropped = std::make_shared<LiveQuery<QList<Station>>>(*venue.db, Table::stations, counted);
    const auto kept =
        std::make_shared<LiveQuery<QList<Station>>>(*venue.db, Table::stations, counted);
    // Its last handle goes while its first run is still queued behind the held read, so the run
    // must be skipped once the gate opens.
    dropped.reset();
    open.dismiss();
    gate->release();

    QTRY_COMPARE(kept->state(), LiveQueryBase::State::ready);
    QVERIFY(settle(*venue.db));
    QCOMPARE(reads->load(), 1);  // the kept query's run only
    QCOMPARE(venue.db->liveQueryCount(), 1);
}

void TestLiveQuery::failedOperationLeavesNoLogOrLedgerRow() {
    TestVenue venue;
    AppRepository &repo = *venue.repo;
    await(venue.db->run([&](Connection &c) {
        sql::insertRecord(c, tables::members, Member{"m", "Ada", {}, 10, t0, t0});
    }));
    QVERIFY_THROWS_EXCEPTION(
        RowNotFound, await(venue.db->transaction([&](Connection &c) {
            moveWallet(
                c,
                WalletMove{.memberId = "m", .kind = WalletTxnKind::topup, .amount = 5, .at = t0});
            repo._log(c, LogType::walletAdjust, "Ada", 5.0);
            sql::byId(c, tables::sessions,
                      QStringLiteral("missing"));  // must exist
        })));
    QCOMPARE(venue.count("SELECT COUNT(*) FROM activity_logs"), 0);
    QCOMPARE(venue.count("SELECT COUNT(*) FROM wallet_transactions"), 0);
}

void TestLiveQuery::twoEntriesOfOneOperationShareTheirSecond() {
    TestVenue venue;
    AppRepository &repo = *venue.repo;
    // The clock stands at 250 ms past the second, while the stored time is expected to be 9:05:03
    // exactly, with the fraction dropped.
    venue.clock.set(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3, 250)));
    await(venue.db->transaction([&](Connection &c) {
        repo._log(c, LogType::shiftClose, "A");
        repo._log(c, LogType::shiftOpen, "B");
    }));
    // The two timestamps are equal, so only the rowid can tell the order of insertion.
    const auto logs = await(venue.db->run(
        [](Connection &c) { return sql::select(c, tables::activityLogs, "ORDER BY rowid"); }));
    QCOMPARE(logs.size(), 2);
    QCOMPARE(logs[0].ts, logs[1].ts);
    QCOMPARE(logs[0].ts, QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3)));
    QVERIFY(logs[0].id != logs[1].id);
    // 36 characters is a UUID in text form without braces; the next check wants the random kind,
    // so ids differ even within one second.
    QCOMPARE(logs[0].id.size(), 36);
    QCOMPARE(QUuid::fromString(logs[0].id).version(), QUuid::Random);
}

// Needs no display, but still provides the application object and event loop that the QTRY macros
// and queued signals rely on.
QTEST_GUILESS_MAIN(TestLiveQuery)
#include "tst_live_query.moc"
