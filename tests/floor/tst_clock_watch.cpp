// The wall clock set back or forward under running sessions: the jump is never billed.

#include "test_support.h"
#include "venue_rows.h"

#include "floor/clock_watch.h"

#include "data/session_bill.h"
#include "data/table_ops.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A venue with a watch on its fake clocks, and two sessions running for ten minutes: an open
// one at 30 per hour and a booked hour at 60.
struct Watched {
    TestVenue venue;
    QString open;
    QString booked;
    std::unique_ptr<ClockWatch> watch;

    Watched() {
        const QString t1 =
            await(venue.repo->createStation(StationKind::billiards, u"Table 1"_s, 30.0));
        const QString t2 =
            await(venue.repo->createStation(StationKind::billiards, u"Table 2"_s, 60.0));
        open = await(venue.repo->startSession(t1, std::nullopt, std::nullopt, false, 0));
        booked = await(venue.repo->startSession(t2, 60, std::nullopt, false, 0));
        watch = makeWatch();
        watch->check();
        venue.clock.advance(600);
        watch->check();
    }
    ~Watched() {
        watch.reset();
        await(venue.db->close());
    }

    std::unique_ptr<ClockWatch> makeWatch() {
        return std::make_unique<ClockWatch>(*venue.repo, venue.clock.clock(),
                                            venue.clock.monotonic(), [] { return u"en"_s; });
    }

    Elapsed played(const QString &id) { return await(venue.repo->billFor(id)).played; }

    qint64 jumpsLogged() {
        return venue.count("SELECT COUNT(*) FROM activity_logs WHERE type = 'clockJump'");
    }
};

}  // namespace

class TestClockWatch : public QObject {
    Q_OBJECT
private slots:
    void jumpsAreNeverBilled_data();
    void jumpsAreNeverBilled();
    void noticeComesOnceAJump();
    void clockSetBackWhileClosed_data();
    void clockSetBackWhileClosed();
};

void TestClockWatch::jumpsAreNeverBilled_data() {
    QTest::addColumn<qint64>("jump");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("notice");
    QTest::newRow("set back an hour") << qint64(-3600) << true
                                      << u"The computer's clock changed by \u2068\u22121h 0m "
                                         u"0s\u2069; sessions were kept to the time "
                                         "really played."_s;
    QTest::newRow("set forward a day") << qint64(86400) << true
                                       << u"The computer's clock changed by \u2068+1d 0h 0m "
                                          u"0s\u2069; sessions were kept to the time "
                                          "really played."_s;
    QTest::newRow("set forward ten minutes") << qint64(600) << true << QString();
    // The time service's small corrections are time passing.
    QTest::newRow("a second back: within the slack") << qint64(-1) << false << QString();
    QTest::newRow("two minutes forward: within the slack") << qint64(120) << false << QString();
}

void TestClockWatch::jumpsAreNeverBilled() {
    QFETCH(qint64, jump);
    QFETCH(bool, kept);
    QFETCH(QString, notice);
    Watched w;
    QSignalSpy jumps(w.watch.get(), &ClockWatch::jumpKept);
    w.venue.clock.jump(jump);
    w.watch->check();
    if (kept) QTRY_COMPARE(jumps.size(), 1);
    // Ten more minutes of play on the new clock, checked as the timer would.
    w.venue.clock.advance(300);
    w.watch->check();
    w.venue.clock.advance(300);
    w.watch->check();
    QTest::qWait(50);
    QCOMPARE(jumps.size(), kept ? 1 : 0);
    QCOMPARE(w.jumpsLogged(), kept ? 1 : 0);

    // Twenty minutes really played; a jump within the slack is taken as it comes.
    const Elapsed played = std::chrono::seconds(1200 + (kept ? 0 : jump));
    QCOMPARE(w.played(w.open), played);
    QCOMPARE(w.played(w.booked), played);
    const SessionBill bill = await(w.venue.repo->billFor(w.open));
    QCOMPARE(bill.charge.timeCost,
             Pricing::timeCost(std::chrono::seconds(1200 + (kept ? 0 : jump)), 30.0));
    // The booked hour still ends forty minutes of play from now.
    const SessionTimeline booked = await(w.venue.repo->timelineFor(w.booked));
    QCOMPARE(bookedEnd(billInputOf(booked, {}), w.venue.clock.now()),
             std::optional(w.venue.clock.now().addSecs(2400 - (kept ? 0 : jump))));
    if (kept) QCOMPARE(jumps.front().at(0).toLongLong(), jump);
    if (!notice.isEmpty()) QCOMPARE(w.watch->notice(), notice);
    QCOMPARE(w.watch->notice().isEmpty(), !kept);
}

void TestClockWatch::noticeComesOnceAJump() {
    Watched w;
    QSignalSpy changed(w.watch.get(), &ClockWatch::noticeChanged);
    w.venue.clock.jump(-3600);
    w.watch->check();
    QTRY_VERIFY(!w.watch->notice().isEmpty());
    QCOMPARE(w.watch->noticeJump(), std::optional<qint64>(-3600));
    w.watch->dismiss();
    QVERIFY(w.watch->notice().isEmpty());
    for (int i = 0; i < 5; ++i) {
        w.venue.clock.advance(1);
        w.watch->check();
    }
    QTest::qWait(50);
    QVERIFY(w.watch->notice().isEmpty());
    QCOMPARE(changed.size(), 2);
    // The next jump tells again.
    w.venue.clock.jump(7200);
    w.watch->check();
    QTRY_VERIFY(w.watch->notice().contains(u"+2h 0m 0s"_s));
}

void TestClockWatch::clockSetBackWhileClosed_data() {
    QTest::addColumn<qint64>("back");
    QTest::addColumn<qint64>("closedFor");
    QTest::newRow("an hour back, past the sessions' start") << qint64(3600) << qint64(120);
    QTest::newRow("five minutes back, within the sessions' time") << qint64(300) << qint64(60);
}

void TestClockWatch::clockSetBackWhileClosed() {
    QFETCH(qint64, back);
    QFETCH(qint64, closedFor);
    Watched w;
    // Running for a while: the watch notes a sound instant as it goes.
    for (int i = 0; i < 40; ++i) {
        w.venue.clock.advance(1);
        w.watch->check();
    }
    QTRY_COMPARE(w.venue.count("SELECT COUNT(*) FROM counters WHERE id = 'clock_seen'"), 1);
    const qint64 seenAt = w.venue.count("SELECT value FROM counters WHERE id = 'clock_seen'");
    const qint64 playedBeforeClose =
        (seenAt - w.venue.clock.now().addSecs(-640).toMSecsSinceEpoch()) / 1000;
    // The counter closes, the clock is set back, the counter opens again.
    w.watch.reset();
    w.venue.clock.advance(closedFor);
    w.venue.clock.jump(-back);
    w.watch = w.makeWatch();
    w.watch->start();
    QTRY_VERIFY(!w.watch->notice().isEmpty());
    QCOMPARE(w.jumpsLogged(), 1);
    w.venue.clock.advance(600);
    // What was played up to the last instant seen, and since the start again; never the time
    // backwards, and never a second time at the next start.
    QCOMPARE(w.played(w.open), Elapsed(std::chrono::seconds(playedBeforeClose + 600)));
    auto again = w.makeWatch();
    again->start();
    QTest::qWait(100);
    QVERIFY(again->notice().isEmpty());
    QCOMPARE(w.jumpsLogged(), 1);
}

QTEST_GUILESS_MAIN(TestClockWatch)
#include "tst_clock_watch.moc"
