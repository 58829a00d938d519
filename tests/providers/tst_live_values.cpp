/*
 * Checks the single-value counterparts of the list models: one session, the open shift and today's
 * revenue. Each value wraps a repository query, starts out as Loading and is updated through the
 * event loop after a write, so the tests wait with QTRY macros. TodayRevenue also depends on the
 * venue's clock, and its start of day moves only when checkDayChange runs, called directly or by
 * its timer.
 */
#include "providers/values/active_shift_value.h"
#include "providers/values/session_value.h"
#include "providers/values/today_revenue.h"
#include "state_fixture.h"
#include "test_support.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Returns the id of an open session without a member or time limit. Each call makes a new station,
// so one test can have several sessions running.
QString startOn(TestVenue &venue, const QString &stationName) {
    const QString station =
        await(venue.repo->createStation(StationKind::playstation, stationName, 60));
    return await(venue.repo->startSession(station, std::nullopt, std::nullopt, false, 0));
}

}  // namespace

// Each test builds its own TestVenue, so neither rows nor clock changes carry over to the next.
class TestLiveValues : public QObject {
    Q_OBJECT
private slots:
    void sessionValueForAnUnknownIdIsNone();
    void sessionValueFollowsItsRow();
    void activeShiftValue();
    void todayRevenueCountsTodaysCheckouts();
    void todayRevenueMovesToTheNewMidnight_data();
    void todayRevenueMovesToTheNewMidnight();
    void todayRevenueKeepsItsDayUntilItChanges();
};

void TestLiveValues::sessionValueForAnUnknownIdIsNone() {
    TestVenue venue;
    // A session does exist, so the query has to come back empty because of the id and not because
    // the table is empty.
    startOn(venue, u"PS5 #1"_qs);
    DatabaseGate gate(*venue.db);
    SessionValue value(venue.repo->watchSession(u"no-such-session"_qs));
    QCOMPARE(value.status(), LiveStatus::Loading);
    gate.release();
    // exists() is false while loading as well as for an unknown id. Only the Ready status tells
    // that the row is really not there.
    QTRY_COMPARE(value.status(), LiveStatus::Ready);
    QVERIFY(!value.exists());
    QCOMPARE(value.value(), std::nullopt);
    QCOMPARE(value.sessionId(), QString());
    QCOMPARE(value.totalCost(), QVariant());
}

void TestLiveValues::sessionValueFollowsItsRow() {
    TestVenue venue;
    const QString id = startOn(venue, u"PS5 #1"_qs);
    DatabaseGate gate(*venue.db);
    SessionValue value(venue.repo->watchSession(id));
    // Attached while the gate holds back the result, so the count of 1 below covers the first
    // load.
    QSignalSpy changes(&value, &LiveValue::valueChanged);
    QVERIFY(!value.exists());
    gate.release();
    QTRY_VERIFY(value.exists());
    QCOMPARE(changes.count(), 1);
    QCOMPARE(value.sessionId(), id);
    QCOMPARE(value.sessionStatus(), u"active"_qs);
    QCOMPARE(value.startedAt(), venue.clock.now());
    QCOMPARE(value.endedAt(), QVariant());
    QCOMPARE(value.memberId(), QVariant());
    QCOMPARE(value.hourlyRateSnapshot(), 60.0);

    venue.clock.advance(1800);
    const Charge charge = await(venue.repo->checkout(id, PaymentMethod::cash, std::nullopt));
    QTRY_COMPARE(value.sessionStatus(), u"closed"_qs);
    QCOMPARE(value.totalCost(), QVariant(charge.total));
    QCOMPARE(value.paymentMethod(), QVariant(u"cash"_qs));
    QCOMPARE(value.endedAt(), QVariant(venue.clock.now()));
    QCOMPARE(value.value()->totalCost, std::optional<double>(charge.total));

    // The page of a session whose row went away shows none.
    await(venue.repo->deleteStation(value.stationId()));
    QTRY_VERIFY(!value.exists());
    QCOMPARE(value.status(), LiveStatus::Ready);
}

void TestLiveValues::activeShiftValue() {
    TestVenue venue;
    ActiveShiftValue shift(venue.repo->watchActiveShift());
    QTRY_COMPARE(shift.status(), LiveStatus::Ready);
    QVERIFY(!shift.exists());

    const QString cashierId = await(venue.repo->createCashier(u"Lin"_qs, std::nullopt));
    // Only the id and the name are filled in, which are the two fields the shift is later checked
    // for.
    Cashier lin;
    lin.id = cashierId;
    lin.name = u"Lin"_qs;
    const QString shiftId = await(venue.repo->openShift(lin));
    QTRY_VERIFY(shift.exists());
    QCOMPARE(shift.shiftId(), shiftId);
    QCOMPARE(shift.cashierName(), u"Lin"_qs);
    QCOMPARE(shift.cashierId(), QVariant(cashierId));
    QCOMPARE(shift.openedAt(), venue.clock.now());

    await(venue.repo->closeShift(shiftId));
    QTRY_VERIFY(!shift.exists());
}

void TestLiveValues::todayRevenueCountsTodaysCheckouts() {
    TestVenue venue;
    const QString first = startOn(venue, u"PS5 #1"_qs);
    const QString second = startOn(venue, u"PS5 #2"_qs);
    DatabaseGate gate(*venue.db);
    TodayRevenue revenue(*venue.repo);
    QCOMPARE(revenue.status(), LiveStatus::Loading);
    // Revenue reads 0.0 both before the first result and on a day without checkouts, so the status
    // has to be checked along with it.
    QCOMPARE(revenue.value(), 0.0);
    gate.release();
    QCOMPARE(revenue.since(), venue.clock.now().date().startOfDay());
    QTRY_COMPARE(revenue.status(), LiveStatus::Ready);
    QCOMPARE(revenue.value(), 0.0);

    venue.clock.advance(3600);
    const Charge a = await(venue.repo->checkout(first, PaymentMethod::cash, std::nullopt));
    QVERIFY(a.total > 0);
    QTRY_COMPARE(revenue.value(), a.total);
    venue.clock.advance(1800);
    const Charge b = await(venue.repo->checkout(second, PaymentMethod::card, std::nullopt));
    // The second session started with the first and ends after 3600 + 1800 seconds, so it is
    // charged for 90 minutes. The sum is rounded with round2 to match how the value is given.
    QTRY_COMPARE(revenue.value(), round2(a.total + b.total));
}

void TestLiveValues::todayRevenueMovesToTheNewMidnight_data() {
    // Both rows run the same evening and differ only in what triggers the check, so the timer must
    // give the same result as a direct call.
    QTest::addColumn<bool>("byTimer");
    QTest::newRow("checked at once") << false;
    QTest::newRow("checked by the timer") << true;
}

void TestLiveValues::todayRevenueMovesToTheNewMidnight() {
    QFETCH(bool, byTimer);
    TestVenue venue;
    venue.clock.set(QDateTime(QDate(2026, 3, 7), QTime(22, 0)));
    const QString evening = startOn(venue, u"PS5 #1"_qs);
    const QString overnight = startOn(venue, u"PS5 #2"_qs);
    TodayRevenue revenue(*venue.repo);
    QSignalSpy sinceChanges(&revenue, &TodayRevenue::sinceChanged);

    venue.clock.set(QDateTime(QDate(2026, 3, 7), QTime(23, 30)));
    const Charge before = await(venue.repo->checkout(evening, PaymentMethod::cash, std::nullopt));
    QTRY_COMPARE(revenue.value(), before.total);
    QVERIFY(!revenue.checkDayChange());  // same day: nothing moves
    QCOMPARE(sinceChanges.count(), 0);

    // Past midnight the closed session belongs to yesterday.
    venue.clock.set(QDateTime(QDate(2026, 3, 8), QTime(0, 30)));
    if (byTimer) {
        // The timer is found by its object name and must be a child of the value; renaming it
        // breaks this lookup.
        auto *timer = revenue.findChild<QTimer *>(u"dayCheck"_qs);
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        // An interval of at most ten seconds limits how long yesterday's revenue can stay on show
        // after midnight.
        QVERIFY(timer->interval() <= 10'000);
        // Emits the timer's signal directly. The check runs within this call, so the spy can be
        // read on the next line without waiting.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));  // one tick, without waiting
        QCOMPARE(sinceChanges.count(), 1);
    } else {
        QVERIFY(revenue.checkDayChange());
        QCOMPARE(sinceChanges.count(), 1);
    }
    QCOMPARE(revenue.since(), QDateTime(QDate(2026, 3, 8), QTime(0, 0)));
    // The first checkout was at 23:30, before the new start of 00:00, so the sum drops back to
    // zero.
    QTRY_COMPARE(revenue.value(), 0.0);
    QCOMPARE(revenue.status(), LiveStatus::Ready);

    // A checkout after midnight counts, however long ago the session started.
    venue.clock.set(QDateTime(QDate(2026, 3, 8), QTime(1, 0)));
    // This session ran from 22:00 to 01:00. Its whole total counts for 8 March, because the time
    // of checkout decides and the charge isn't split at midnight.
    const Charge after = await(venue.repo->checkout(overnight, PaymentMethod::card, std::nullopt));
    QVERIFY(after.total > 0);
    QTRY_COMPARE(revenue.value(), after.total);
}

// Tests the edges of the day: 23:59:59 still belongs to 7 March, while 00:00:00 already belongs to
// 8 March.
void TestLiveValues::todayRevenueKeepsItsDayUntilItChanges() {
    TestVenue venue;
    venue.clock.set(QDateTime(QDate(2026, 3, 7), QTime(0, 0, 0)));
    TodayRevenue revenue(*venue.repo);
    QCOMPARE(revenue.since(), QDateTime(QDate(2026, 3, 7), QTime(0, 0)));
    venue.clock.set(QDateTime(QDate(2026, 3, 7), QTime(23, 59, 59)));
    QVERIFY(!revenue.checkDayChange());
    venue.clock.set(QDateTime(QDate(2026, 3, 8), QTime(0, 0, 0)));
    QVERIFY(revenue.checkDayChange());
    QCOMPARE(revenue.since(), QDateTime(QDate(2026, 3, 8), QTime(0, 0)));
    // The start of day has already moved, so a second check at the same time reports no change.
    QVERIFY(!revenue.checkDayChange());
    QTRY_COMPARE(revenue.status(), LiveStatus::Ready);
}

QTEST_GUILESS_MAIN(TestLiveValues)
#include "tst_live_values.moc"
