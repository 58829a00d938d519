// Sessions as timelines: pause, resume, move, extend and adjust through the repository, each
// one transaction with its entry, each refusal writing nothing.

#include "row_snapshot.h"
#include "test_support.h"
#include "venue_rows.h"

#include "data/errors.h"
#include "data/table_ops.h"

#include <QtTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Refusal = SessionChangeRefused::Reason;

struct Floor {
    QString table1;
    QString table2;
    QString table3;
};

Floor stations(TestVenue &venue) {
    return Floor{
        .table1 = await(venue.repo->createStation(StationKind::billiards, u"Table 1"_s, 30.0)),
        .table2 = await(venue.repo->createStation(StationKind::billiards, u"Table 2"_s, 50.0)),
        .table3 = await(venue.repo->createStation(StationKind::billiards, u"Table 3"_s, 60.0))};
}

// Every stretch of the session as "kind station rate @start-end" in seconds from `origin`.
QStringList stretches(TestVenue &venue, const QString &sessionId, const QDateTime &origin) {
    const SessionTimeline timeline = await(venue.repo->timelineFor(sessionId));
    QStringList out;
    for (const SessionSegment &segment : timeline.segments) {
        const QString station =
            segment.stationId ? rowById(venue, tables::stations, *segment.stationId).name : u"-"_s;
        out << u"%1 %2 %3 @%4-%5"_s.arg(enumNameString(segment.kind), station)
                   .arg(segment.hourlyRate)
                   .arg(origin.secsTo(segment.startedAt))
                   .arg(segment.endedAt ? QString::number(origin.secsTo(*segment.endedAt))
                                        : u"open"_s);
    }
    return out;
}

using Op = std::function<QFuture<void>(AppRepository &, const QString &, const Floor &)>;

}  // namespace

Q_DECLARE_METATYPE(Refusal)
Q_DECLARE_METATYPE(Op)
Q_DECLARE_METATYPE(std::optional<PaymentMethod>)

class TestTimeline : public QObject {
    Q_OBJECT
private slots:
    void pauseResumeMoveWriteStretches();
    void extendAddsBookedMinutes_data();
    void extendAddsBookedMinutes();
    void adjustmentsAddOrTakeOffMinutes();
    void shiftReportCountsTheTimeChanges();
    void whoMayAdjust_data();
    void whoMayAdjust();
    void refusalsWriteNothing_data();
    void refusalsWriteNothing();
    void moveToMissingStationWritesNothing();
    void checkoutClosesThePause();
    void pausedSessionIsNeverClosedBySettling();
    void clockJumpSplitsEveryRunningSession();
    void activeTimelinesFollowTheirTables();
    void moveThenCheckoutByWallet();
    void reportsCountStretches();
};

void TestTimeline::pauseResumeMoveWriteStretches() {
    TestVenue venue;
    const Floor floor = stations(venue);
    const QDateTime origin = venue.clock.now();
    const QString id =
        await(venue.repo->startSession(floor.table1, std::nullopt, std::nullopt, false, 0));
    venue.clock.advance(600);
    await(venue.repo->pauseSession(id));
    QVERIFY(await(venue.repo->timelineFor(id)).paused());
    venue.clock.advance(300);
    await(venue.repo->resumeSession(id));
    venue.clock.advance(900);
    await(venue.repo->moveSession(id, floor.table2));
    venue.clock.advance(1200);

    QCOMPARE(stretches(venue, id, origin),
             (QStringList{u"play Table 1 30 @0-600"_s, u"pause Table 1 30 @600-900"_s,
                          u"play Table 1 30 @900-1800"_s, u"play Table 2 50 @1800-open"_s}));
    // The session is on its new station now, and the old one is free.
    const Session session = rowById(venue, tables::sessions, id);
    QCOMPARE(session.stationId, floor.table2);
    QCOMPARE(await(venue.repo->activeSessionForStation(floor.table1)), std::nullopt);
    QCOMPARE(await(venue.repo->activeSessionForStation(floor.table2))->id, id);
    QVERIFY(!await(venue.repo->timelineFor(id)).paused());

    // 25 minutes at 30 and 20 at 50, the pause free.
    const SessionBill bill = await(venue.repo->billFor(id));
    QCOMPARE(bill.timeLines.size(), qsizetype(4));
    QCOMPARE(bill.timeLines.at(1).kind, StretchKind::pause);
    QCOMPARE(bill.timeLines.at(1).amount, 0.0);
    QCOMPARE(bill.charge.timeCost, 5.0 + 7.5 + 16.67);
    QCOMPARE(bill.paused, Elapsed(std::chrono::minutes(5)));

    QCOMPARE(
        describe(logsOf(venue)).mid(3),
        (QStringList{logLine(LogType::sessionStart, u"Table 1"_s, std::nullopt),
                     logLine(LogType::sessionPause, u"Table 1"_s, std::nullopt),
                     logLine(LogType::sessionResume, u"Table 1"_s, std::nullopt),
                     logLine(LogType::sessionMove, u"Table 1 \u2192 Table 2"_s, std::nullopt)}));

    // The checkout charges the bill of its moment, and ends the running stretch there.
    const Charge charge = await(venue.repo->checkout(id, PaymentMethod::cash, std::nullopt));
    QCOMPARE(charge, bill.charge);
    QCOMPARE(stretches(venue, id, origin).last(), u"play Table 2 50 @1800-3000"_s);
}

void TestTimeline::extendAddsBookedMinutes_data() {
    QTest::addColumn<std::optional<PaymentMethod>>("prepaidBy");
    QTest::addColumn<double>("prepaid");
    QTest::addColumn<double>("balance");
    QTest::addColumn<qint64>("cashPayments");
    QTest::newRow("not paid yet") << std::optional<PaymentMethod>() << 0.0 << 100.0 << qint64(0);
    QTest::newRow("paid in cash") << std::optional(PaymentMethod::cash) << 25.0 << 100.0
                                  << qint64(1);
    QTest::newRow("paid from the wallet")
        << std::optional(PaymentMethod::wallet) << 25.0 << 75.0 << qint64(0);
}

void TestTimeline::extendAddsBookedMinutes() {
    QFETCH(std::optional<PaymentMethod>, prepaidBy);
    QFETCH(double, prepaid);
    QFETCH(double, balance);
    QFETCH(qint64, cashPayments);
    TestVenue venue;
    const Floor floor = stations(venue);
    const QString ada = insertMember(venue, u"Ada"_s, 100.0);
    const QString id = await(venue.repo->startSession(floor.table2, 60, ada, false, 0));
    venue.clock.advance(1800);
    await(venue.repo->extendSession(id, 30, prepaidBy));

    const SessionTimeline timeline = await(venue.repo->timelineFor(id));
    QCOMPARE(timeline.changes.size(), qsizetype(1));
    QCOMPARE(timeline.changes.front().kind, TimeChangeKind::extension);
    QCOMPARE(timeline.changes.front().minutes, qint64(30));
    QCOMPARE(timeline.changes.front().hourlyRate, 50.0);
    QCOMPARE(rowById(venue, tables::sessions, id).prepaidAmount, prepaid);
    QCOMPARE(memberById(venue, ada).walletBalance, balance);
    QCOMPARE(venue.count("SELECT COUNT(*) FROM payments WHERE purpose = 'prepayment'"),
             cashPayments);
    QCOMPARE(logsOf(venue).last().type, LogType::sessionExtend);
    QCOMPARE(logsOf(venue).last().detail, u"Table 2 \u00B7 +30 min"_s);
    QCOMPARE(logsOf(venue).last().amount, std::optional(25.0));

    // The booking and its extension: 50 + 25, whatever was prepaid of it.
    const SessionBill bill = await(venue.repo->billFor(id));
    QCOMPARE(bill.charge.timeCost, 75.0);
    QCOMPARE(bill.charge.pending, 75.0 - prepaid);
    QCOMPARE(bill.changeLines.size(), qsizetype(1));
    QCOMPARE(bill.changeLines.front().amount, 25.0);
}

void TestTimeline::adjustmentsAddOrTakeOffMinutes() {
    TestVenue venue;
    const Floor floor = stations(venue);
    const QString id =
        await(venue.repo->startSession(floor.table1, std::nullopt, std::nullopt, false, 0));
    venue.clock.advance(3600);
    await(venue.repo->adjustSessionTime(id, -10, u"The console froze"_s));
    await(venue.repo->adjustSessionTime(id, 5, u"  Played on after the bell  "_s));
    const SessionBill bill = await(venue.repo->billFor(id));
    // An hour at 30, less 10 minutes (5), plus 5 minutes (2.50).
    QCOMPARE(bill.charge.timeCost, 27.5);
    QCOMPARE(bill.changeLines.size(), qsizetype(2));
    QCOMPARE(bill.changeLines.at(0).amount, -5.0);
    QCOMPARE(bill.changeLines.at(0).reason, u"The console froze"_s);
    QCOMPARE(bill.changeLines.at(1).reason, u"Played on after the bell"_s);
    const QList<ActivityLog> logs = logsOf(venue);
    QCOMPARE(logs.at(logs.size() - 2).detail,
             u"Table 1 \u00B7 \u221210 min \u00B7 The console froze"_s);
    QCOMPARE(logs.at(logs.size() - 2).amount, std::optional(-5.0));
    QCOMPARE(logs.last().type, LogType::sessionAdjust);
}

// The shift's extensions and adjustments, each priced as its session's bill prices it; those
// of an earlier shift stay out.
void TestTimeline::shiftReportCountsTheTimeChanges() {
    TestVenue venue;
    const Floor floor = stations(venue);
    const QString booked =
        await(venue.repo->startSession(floor.table3, 30, std::nullopt, false, 0));
    const QString open =
        await(venue.repo->startSession(floor.table1, std::nullopt, std::nullopt, false, 0));
    await(venue.repo->adjustSessionTime(open, 20, u"Before the shift"_s));
    venue.clock.advance(60);
    const QString shift = await(venue.repo->openShift(Cashier{.name = u"Admin"_s}, 50.0));
    venue.clock.advance(600);
    await(venue.repo->extendSession(booked, 30));
    await(venue.repo->adjustSessionTime(open, -10, u"The console froze"_s));
    await(venue.repo->adjustSessionTime(booked, 15, u"Played on after the bell"_s));

    const ShiftReport report = await(venue.repo->shiftReportFor(shift));
    // 30 booked minutes at 60; 10 minutes off at 30 (−5) and 15 on at 60 (+15).
    QCOMPARE(report.timeExtensions.count, 1);
    QCOMPARE(report.timeExtensions.total, 30.0);
    QCOMPARE(report.timeAdjustments.count, 2);
    QCOMPARE(report.timeAdjustments.total, 10.0);
}

void TestTimeline::whoMayAdjust_data() {
    QTest::addColumn<QString>("who");
    QTest::addColumn<bool>("cashiersMay");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("the admin") << u"admin"_s << false << true;
    QTest::newRow("an admin cashier") << u"admin cashier"_s << false << true;
    QTest::newRow("a cashier") << u"cashier"_s << false << false;
    QTest::newRow("a cashier, when cashiers may") << u"cashier"_s << true << true;
}

void TestTimeline::whoMayAdjust() {
    QFETCH(QString, who);
    QFETCH(bool, cashiersMay);
    QFETCH(bool, allowed);
    TestVenue venue;
    const Floor floor = stations(venue);
    if (who == u"admin cashier"_s) {
        venue.repo->setActor(insertCashier(venue, u"Boss"_s, std::nullopt, true));
    } else if (who == u"cashier"_s) {
        venue.repo->setActor(insertCashier(venue, u"Aylin"_s));
    }
    venue.repo->setTimeRules(TimeRules{.cashiersMayAdjust = cashiersMay});
    const QString id =
        await(venue.repo->startSession(floor.table1, std::nullopt, std::nullopt, false, 0));
    venue.clock.advance(1800);
    const Rows before = everyRow(venue);
    try {
        await(venue.repo->adjustSessionTime(id, -5, u"Late start"_s));
        QVERIFY(allowed);
        QCOMPARE(changes(before, everyRow(venue)),
                 (QStringList{u"activity_logs +"_s, u"session_time_changes +"_s, u"sessions ~"_s}));
    } catch (const SessionChangeRefused &refused) {
        QVERIFY2(!allowed, refused.what());
        QCOMPARE(refused.reason(), Refusal::notAllowed);
        QCOMPARE(changes(before, everyRow(venue)), QStringList());
    }
}

void TestTimeline::refusalsWriteNothing_data() {
    QTest::addColumn<Op>("prepare");
    QTest::addColumn<Op>("refused");
    QTest::addColumn<Refusal>("reason");
    const Op nothing = [](AppRepository &, const QString &, const Floor &) {
        return QtFuture::makeReadyFuture();
    };
    const Op pause = [](AppRepository &r, const QString &id, const Floor &) {
        return r.pauseSession(id);
    };
    const Op resume = [](AppRepository &r, const QString &id, const Floor &) {
        return r.resumeSession(id);
    };
    const Op checkout = [](AppRepository &r, const QString &id, const Floor &) {
        return r.checkout(id, PaymentMethod::cash, std::nullopt).then([](Charge) {});
    };
    const Op moveTo2 = [](AppRepository &r, const QString &id, const Floor &f) {
        return r.moveSession(id, f.table2);
    };
    const Op moveTo1 = [](AppRepository &r, const QString &id, const Floor &f) {
        return r.moveSession(id, f.table1);
    };
    const Op busy2 = [](AppRepository &r, const QString &, const Floor &f) {
        return r.startSession(f.table2, std::nullopt, std::nullopt, false, 0).then([](QString) {});
    };
    const Op extend = [](AppRepository &r, const QString &id, const Floor &) {
        return r.extendSession(id, 30, PaymentMethod::cash);
    };
    const Op takeOffAnHour = [](AppRepository &r, const QString &id, const Floor &) {
        return r.adjustSessionTime(id, -60, u"Too much"_s);
    };
    QTest::newRow("pausing a paused session") << pause << pause << Refusal::alreadyPaused;
    QTest::newRow("resuming a running one") << nothing << resume << Refusal::notPaused;
    QTest::newRow("pausing a closed one") << checkout << pause << Refusal::closed;
    QTest::newRow("resuming a closed one") << checkout << resume << Refusal::closed;
    QTest::newRow("moving a closed one") << checkout << moveTo2 << Refusal::closed;
    QTest::newRow("moving to the same station") << nothing << moveTo1 << Refusal::sameStation;
    QTest::newRow("moving to a busy station") << busy2 << moveTo2 << Refusal::stationBusy;
    QTest::newRow("extending an open session") << nothing << extend << Refusal::notBooked;
    QTest::newRow("taking off more than was played")
        << nothing << takeOffAnHour << Refusal::belowNothing;
}

void TestTimeline::refusalsWriteNothing() {
    QFETCH(Op, prepare);
    QFETCH(Op, refused);
    QFETCH(Refusal, reason);
    TestVenue venue;
    const Floor floor = stations(venue);
    const QString id =
        await(venue.repo->startSession(floor.table1, std::nullopt, std::nullopt, false, 0));
    venue.clock.advance(1800);
    await(prepare(*venue.repo, id, floor));
    venue.clock.advance(60);
    const Rows before = everyRow(venue);
    try {
        await(refused(*venue.repo, id, floor));
        QFAIL("not refused");
    } catch (const SessionChangeRefused &error) {
        QCOMPARE(error.reason(), reason);
        QCOMPARE(error.sessionId(), id);
        QVERIFY(QString::fromUtf8(error.what()).contains(SessionChangeRefused::describe(reason)));
    }
    QCOMPARE(changes(before, everyRow(venue)), QStringList());
}

void TestTimeline::moveToMissingStationWritesNothing() {
    TestVenue venue;
    const Floor floor = stations(venue);
    const QString id =
        await(venue.repo->startSession(floor.table1, std::nullopt, std::nullopt, false, 0));
    const Rows before = everyRow(venue);
    QVERIFY_THROWS_EXCEPTION(RowNotFound, await(venue.repo->moveSession(id, u"gone"_s)));
    QVERIFY_THROWS_EXCEPTION(RowNotFound, await(venue.repo->pauseSession(u"gone"_s)));
    QCOMPARE(changes(before, everyRow(venue)), QStringList());
}

void TestTimeline::checkoutClosesThePause() {
    TestVenue venue;
    const Floor floor = stations(venue);
    const QDateTime origin = venue.clock.now();
    const QString id =
        await(venue.repo->startSession(floor.table1, std::nullopt, std::nullopt, false, 0));
    venue.clock.advance(1200);
    await(venue.repo->pauseSession(id));
    venue.clock.advance(3600);
    const Charge charge = await(venue.repo->checkout(id, PaymentMethod::cash, std::nullopt));
    // Twenty minutes at 30; the hour paused is free.
    QCOMPARE(charge.total, 10.0);
    QCOMPARE(stretches(venue, id, origin),
             (QStringList{u"play Table 1 30 @0-1200"_s, u"pause Table 1 30 @1200-4800"_s}));
}

void TestTimeline::pausedSessionIsNeverClosedBySettling() {
    TestVenue venue;
    const Floor floor = stations(venue);
    // Prepaid in full, paused, then past its booked end as the clock first had it.
    const QString id = await(venue.repo->startSession(floor.table1, 60, std::nullopt, false, 30));
    venue.clock.advance(1800);
    await(venue.repo->pauseSession(id));
    venue.clock.advance(3600);
    QVERIFY(!await(venue.repo->checkoutIfSettled(id, std::nullopt)));
    QCOMPARE(rowById(venue, tables::sessions, id).status, SessionStatus::active);
    await(venue.repo->resumeSession(id));
    venue.clock.advance(1800);
    QVERIFY(await(venue.repo->checkoutIfSettled(id, std::nullopt)));
}

void TestTimeline::clockJumpSplitsEveryRunningSession() {
    TestVenue venue;
    const Floor floor = stations(venue);
    const QDateTime origin = venue.clock.now();
    const QString a =
        await(venue.repo->startSession(floor.table1, std::nullopt, std::nullopt, false, 0));
    const QString b = await(venue.repo->startSession(floor.table2, 60, std::nullopt, false, 0));
    venue.clock.advance(600);
    await(venue.repo->pauseSession(b));
    venue.clock.advance(600);
    // The clock is set back an hour at 20 minutes in.
    const QDateTime lastSound = venue.clock.now();
    venue.clock.advance(-3600);
    QCOMPARE(await(venue.repo->keepTimeAcrossClockJump(lastSound, venue.clock.now())), 2);
    venue.clock.advance(600);
    QCOMPARE(stretches(venue, a, origin),
             (QStringList{u"play Table 1 30 @0-1200"_s, u"play Table 1 30 @-2400-open"_s}));
    QCOMPARE(stretches(venue, b, origin),
             (QStringList{u"play Table 2 50 @0-600"_s, u"pause Table 2 50 @600-1200"_s,
                          u"pause Table 2 50 @-2400-open"_s}));
    // Thirty minutes really played: 15, not the −30 minutes the wall clock says.
    QCOMPARE(await(venue.repo->billFor(a)).charge.timeCost, 15.0);
    QStringList jumps;
    for (const ActivityLog &log : logsOf(venue)) {
        if (log.type == LogType::clockJump) jumps << log.detail;
    }
    QCOMPARE(jumps, QStringList{u"\u22121 h"_s});
}

void TestTimeline::activeTimelinesFollowTheirTables() {
    TestVenue venue;
    const Floor floor = stations(venue);
    const QString a =
        await(venue.repo->startSession(floor.table1, std::nullopt, std::nullopt, false, 0));
    const QString b = await(venue.repo->startSession(floor.table2, 30, std::nullopt, false, 0));
    const auto live = venue.repo->watchActiveTimelines();
    const auto value = [&] { return live->value().value_or(QList<SessionTimeline>()); };
    QTRY_COMPARE(value().size(), qsizetype(2));
    venue.clock.advance(60);
    await(venue.repo->pauseSession(a));
    QTRY_VERIFY(std::any_of(value().cbegin(), value().cend(), [&](const SessionTimeline &t) {
        return t.session.id == a && t.paused() && t.segments.size() == 2;
    }));
    await(venue.repo->extendSession(b, 15));
    QTRY_VERIFY(std::any_of(value().cbegin(), value().cend(), [&](const SessionTimeline &t) {
        return t.session.id == b && t.changes.size() == 1;
    }));
    await(venue.repo->checkout(a, PaymentMethod::cash, std::nullopt));
    QTRY_COMPARE(value().size(), qsizetype(1));
    QCOMPARE(value().front().session.id, b);
}

void TestTimeline::moveThenCheckoutByWallet() {
    TestVenue venue;
    const Floor floor = stations(venue);
    const QString ada = insertMember(venue, u"Ada"_s, 100.0);
    const QString id = await(venue.repo->startSession(floor.table1, 60, ada, true, 10.0));
    await(venue.repo->addOrderItem(id, u"Cola"_s, 2, 2.5));
    venue.clock.advance(1200);
    await(venue.repo->moveSession(id, floor.table3));
    venue.clock.advance(600);
    // The member, the orders and the prepayment went along.
    const Session moved = rowById(venue, tables::sessions, id);
    QCOMPARE(moved.memberId, std::optional(ada));
    QCOMPARE(moved.prepaidAmount, 10.0);
    QCOMPARE(rowsOf(venue, tables::orderItems).size(), qsizetype(1));

    // Twenty minutes at 30 (10) and the rest of the hour at 60 (40), the colas (5), less the
    // 10 prepaid: 45 from the wallet, as the bill said.
    const SessionBill bill = await(venue.repo->billFor(id));
    QCOMPARE(bill.charge.pending, 45.0);
    const Charge charge = await(venue.repo->checkout(id, PaymentMethod::wallet, std::nullopt));
    QCOMPARE(charge, bill.charge);
    QCOMPARE(memberById(venue, ada).walletBalance, 100.0 - 10.0 - 45.0);
    QCOMPARE(rowById(venue, tables::sessions, id).totalCost, std::optional(55.0));
    QCOMPARE(ledgerOf(venue, ada).last().amount, -45.0);

    // The receipt shows the stretches, each with its station.
    const Receipt receipt = await(venue.repo->receiptFor(id));
    QCOMPARE(receipt.timeLines.size(), qsizetype(2));
    QCOMPARE(receipt.timeLines.at(0).amount, 10.0);
    QCOMPARE(receipt.timeLines.at(1).amount, 40.0);
    QCOMPARE(receipt.stationNames.value(receipt.timeLines.at(0).stationId), u"Table 1"_s);
    QCOMPARE(receipt.stationNames.value(receipt.timeLines.at(1).stationId), u"Table 3"_s);
    QCOMPARE(receipt.playedSeconds, qint64(1800));
    QCOMPARE(receipt.total, 55.0);
}

void TestTimeline::reportsCountStretches() {
    TestVenue venue;
    const QString console =
        await(venue.repo->createStation(StationKind::playstation, u"PS5 #1"_s, 30.0));
    const QString table = await(venue.repo->createStation(StationKind::billiards, u"T1"_s, 60.0));
    const QDateTime from = venue.clock.now();
    // 20 minutes on the console, 10 paused, 30 on the table, a cola: 10 + 30 + 2.50.
    const QString id =
        await(venue.repo->startSession(console, std::nullopt, std::nullopt, false, 0));
    await(venue.repo->addOrderItem(id, u"Cola"_s, 1, 2.5));
    venue.clock.advance(1200);
    await(venue.repo->pauseSession(id));
    venue.clock.advance(600);
    await(venue.repo->moveSession(id, table));
    await(venue.repo->resumeSession(id));
    venue.clock.advance(1800);
    await(venue.repo->checkout(id, PaymentMethod::cash, std::nullopt));
    // And one as before, an hour on the console.
    const QString plain =
        await(venue.repo->startSession(console, std::nullopt, std::nullopt, false, 0));
    venue.clock.advance(3600);
    await(venue.repo->checkout(plain, PaymentMethod::cash, std::nullopt));

    const auto live = venue.repo->watchReportSummary(from, venue.clock.now().addSecs(1));
    QTRY_VERIFY(live->value().has_value());
    const ReportSummary summary = *live->value();
    QCOMPARE(summary.revenue, 42.5 + 30.0);
    // 50 minutes played and 60: 55 on average, the pause left out.
    QCOMPARE(summary.averageMinutes, qint64(55));
    QCOMPARE(summary.revenueByKind, (QList<ReportKindTotal>{{StationKind::playstation, 40.0},
                                                            {StationKind::billiards, 32.5}}));
}

QTEST_GUILESS_MAIN(TestTimeline)
#include "tst_timeline.moc"
