#include "test_support.h"
#include "venue_rows.h"

#include "data/connection.h"
#include "data/errors.h"
#include "data/table_ops.h"

#include <QtTest>

#include <atomic>
#include <cmath>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

Campaign createCampaign(TestVenue &venue, double pay, double bonus) {
    const QString id = await(venue.repo->createCampaign(u"Pack %1"_s.arg(pay), pay, bonus));
    return venue.onConnection([id](Connection &c) { return sql::byId(c, tables::campaigns, id); });
}

QString station(TestVenue &venue, const QString &name) {
    // One unit of money a minute keeps the figures readable.
    return await(venue.repo->createStation(StationKind::billiards, name, 60.0));
}

// A helper call keeps the comma inside parentheses; a braced ShiftTally{2, 40.0} written in
// QCOMPARE would be split into two macro arguments.
ShiftTally tally(qint64 count, double total) {
    return ShiftTally{count, total};
}

// A day at the counter around one shift: before it opens, during it, and after it closes.
struct CounterDay {
    TestVenue venue;
    Cashier cashier;
    QString member;
    QString shift;
    QStringList stations;

    CounterDay() {
        // Stations 0 and 6 are used before the shift and 0 to 4 during it, with 0 free again after
        // the early checkout. Station 6 stays occupied, and 5 is left for the session that
        // closedShiftStopsAtItsClose starts.
        for (int i = 0; i < 7; ++i) stations << station(venue, u"Table %1"_s.arg(i + 1));
        // Created before the shift opens, so the 500 appears in none of the report's figures.
        member = await(venue.repo->createMember(u"Ada"_s, 500.0));
        cashier = createCashier(venue, u"Aylin"_s);

        // Before the shift: a cash checkout and a cash prepayment, neither of them its money.
        const QString early = start(0, std::nullopt, false, 0.0);
        // Ten minutes at one unit a minute make a cash checkout of 10, which would raise the
        // expected 40 to 50 if it were counted.
        venue.clock.advance(600);
        checkout(early, PaymentMethod::cash);
        const QString prepaidEarly = start(6, std::nullopt, false, 25.0);
        Q_UNUSED(prepaidEarly);
        // The minute's gap keeps the earlier money and the opening of the shift at different
        // times, so the result does not hang on how equal times are treated.
        venue.clock.advance(60);

        shift = await(venue.repo->openShift(cashier, 100.0));
        venue.clock.advance(60);

        // Cash, 30 minutes and two drinks: 40.
        const QString cash = start(0, std::nullopt, false, 0.0);
        await(venue.repo->addOrderItem(cash, u"Cola"_s, 2, 5.0));
        // Card, an hour: 60.
        const QString card = start(1, std::nullopt, false, 0.0);
        // The member's wallet, pay later: 30 minutes.
        const QString wallet = start(2, member, false, 0.0);
        // Prepaid 50 in cash for 30 minutes and a 20 snack: nothing left to collect.
        const QString prepaidCash = start(3, std::nullopt, false, 50.0);
        // 30 for the booked half hour plus 20 for the snack equals the 50 prepaid, which is what
        // lets checkoutIfSettled close the session below.
        await(venue.repo->addOrderItem(prepaidCash, u"Nachos"_s, 1, 20.0));
        // Prepaid 40 from the wallet, an hour, the rest (20) by card.
        const QString prepaidWallet = start(4, member, true, 40.0, 60);

        // Half an hour costs 30: the cash session comes to 30 + 2 × 5 = 40 and the wallet session
        // to 30.
        venue.clock.advance(1800);
        checkout(cash, PaymentMethod::cash);
        checkout(wallet, PaymentMethod::wallet);
        QVERIFY(await(venue.repo->checkoutIfSettled(prepaidCash, cashier.id)));
        // After a full hour the card session owes 60, and the session prepaid with 40 has 60 - 40
        // = 20 left to pay.
        venue.clock.advance(1800);
        checkout(card, PaymentMethod::card);
        checkout(prepaidWallet, PaymentMethod::card);

        // The report counts what was paid, 200 and 100; the bonuses of 50 and 10 are not money
        // taken.
        await(venue.repo->purchaseCampaign(createCampaign(venue, 200.0, 50.0), cashier.id, member,
                                           PaymentMethod::cash));
        await(venue.repo->purchaseCampaign(createCampaign(venue, 100.0, 10.0), cashier.id, member,
                                           PaymentMethod::card));
        // The sign decides where an adjustment is counted: 30 is a top-up and -10 a deduction that
        // keeps its minus sign.
        await(venue.repo->adjustWallet(member, cashier.id, 30.0));
        await(venue.repo->adjustWallet(member, cashier.id, -10.0));
        venue.clock.advance(60);
    }

    // A prepaid session is booked for `minutes`, charged in full whenever it ends.
    QString start(int index, std::optional<QString> memberId, bool fromWallet, double prepaid,
                  qint64 minutes = 30) {
        // Without a prepayment the session gets no limit and `minutes` is ignored, so it runs
        // until its checkout.
        const std::optional<qint64> limit =
            prepaid > 0 ? std::optional<qint64>(minutes) : std::optional<qint64>();
        return await(venue.repo->startSession(stations[index], limit, std::move(memberId),
                                              fromWallet, prepaid));
    }
    void checkout(const QString &session, PaymentMethod method) {
        await(venue.repo->checkout(session, method, cashier.id));
    }
};

}  // namespace

class TestShiftReport : public QObject {
    Q_OBJECT

private slots:
    void countsMoneyByHowItCameIn();
    void closedShiftStopsAtItsClose();
    void closingWithCountStoresIt_data();
    void closingWithCountStoresIt();
    void closingWithoutCountStoresNoFigures();
    void refusesAmountsThatAreNone_data();
    void refusesAmountsThatAreNone();
    void watchesTheShiftsOfRange();
    void walletPrepaymentsFoundWhileTheClockMoves();
};

void TestShiftReport::countsMoneyByHowItCameIn() {
    CounterDay day;
    const ShiftReport report = await(day.venue.repo->shiftReportFor(day.shift));

    QCOMPARE(report.shift, shiftById(day.venue, day.shift));
    QCOMPARE(report.shift.openingFloat, 100.0);
    // For a shift that is still open the report runs up to the present moment.
    QCOMPARE(report.until, day.venue.clock.now());
    // The prepaid session closed with nothing to collect still counts as a cash checkout.
    QCOMPARE(report.cashCheckouts, tally(2, 40.0));
    QCOMPARE(report.cardCheckouts, tally(2, 80.0));
    QCOMPARE(report.walletCheckouts, tally(1, 30.0));
    // The 25 prepaid before the opening is absent, although that session is still running.
    QCOMPARE(report.cashPrepayments, tally(1, 50.0));
    QCOMPARE(report.walletPrepayments, tally(1, 40.0));
    QCOMPARE(report.cashPackages, tally(1, 200.0));
    QCOMPARE(report.cardPackages, tally(1, 100.0));
    QCOMPARE(report.walletTopUps, tally(1, 30.0));
    QCOMPARE(report.walletDeductions, tally(1, -10.0));
    // 40 from checkouts, 50 prepaid and 200 for a package. Card payments, wallet payments and
    // wallet adjustments stay out.
    QCOMPARE(report.cashTaken, 290.0);
    // The opening float of 100 is added to the 290 taken.
    QCOMPARE(report.expectedCash, 390.0);
}

void TestShiftReport::closedShiftStopsAtItsClose() {
    CounterDay day;
    await(day.venue.repo->closeShift(day.shift));
    // The clock moves only when advanced, so this is the very time the shift was closed at.
    const QDateTime closedAt = day.venue.clock.now();
    day.venue.clock.advance(60);
    // Money taken after the close belongs to no shift.
    const QString later = day.start(5, std::nullopt, false, 15.0);
    day.venue.clock.advance(600);
    day.checkout(later, PaymentMethod::cash);

    const ShiftReport report = await(day.venue.repo->shiftReportFor(day.shift));
    QCOMPARE(report.until, closedAt);
    QCOMPARE(report.cashCheckouts, tally(2, 40.0));
    QCOMPARE(report.cashPrepayments, tally(1, 50.0));
    // The 15 prepaid and the later checkout leave the sum at 100 + 290.
    QCOMPARE(report.expectedCash, 390.0);
}

void TestShiftReport::closingWithCountStoresIt_data() {
    QTest::addColumn<double>("counted");
    // Counted minus the expected 390, so a surplus is positive and a shortfall negative.
    QTest::addColumn<double>("difference");
    QTest::newRow("exact") << 390.0 << 0.0;
    QTest::newRow("over") << 400.5 << 10.5;
    QTest::newRow("short") << 385.0 << -5.0;
}

void TestShiftReport::closingWithCountStoresIt() {
    QFETCH(double, counted);
    QFETCH(double, difference);
    CounterDay day;
    await(day.venue.repo->closeShift(day.shift, counted));

    const Shift closed = shiftById(day.venue, day.shift);
    QCOMPARE(closed.closedAt, std::optional<QDateTime>(day.venue.clock.now()));
    QCOMPARE(closed.expectedCash, std::optional<double>(390.0));
    QCOMPARE(closed.countedCash, std::optional<double>(counted));
    const QList<ActivityLog> logs = day.venue.onConnection([](Connection &c) {
        return sql::select(c, tables::activityLogs, "WHERE \"type\" = ? ORDER BY rowid",
                           LogType::shiftClose);
    });
    QCOMPARE(logs.size(), 1);
    QCOMPARE(logs[0].detail, u"Aylin"_s);
    // The log entry holds the difference, not the count: 400.5 counted gives 10.5.
    QCOMPARE(logs[0].amount, std::optional<double>(difference));

    // Closing again changes nothing, count or no count.
    day.venue.clock.advance(60);
    // A different count and a later time make any overwrite visible in the row compared next.
    await(day.venue.repo->closeShift(day.shift, counted + 1));
    QCOMPARE(shiftById(day.venue, day.shift), closed);
}

void TestShiftReport::closingWithoutCountStoresNoFigures() {
    CounterDay day;
    await(day.venue.repo->closeShift(day.shift));
    const Shift closed = shiftById(day.venue, day.shift);
    QVERIFY(closed.closedAt);
    // No count is kept apart from a count of zero: both figures stay null, and so does the amount
    // in the log.
    QCOMPARE(closed.expectedCash, std::optional<double>());
    QCOMPARE(closed.countedCash, std::optional<double>());
    const auto amount = day.venue.onConnection([](Connection &c) {
        return sql::selectSingle(c, tables::activityLogs, "WHERE \"type\" = ?", LogType::shiftClose)
            .amount;
    });
    QCOMPARE(amount, std::optional<double>());
}

void TestShiftReport::refusesAmountsThatAreNone_data() {
    QTest::addColumn<double>("amount");
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    QTest::newRow("-infinity") << -std::numeric_limits<double>::infinity();
}

void TestShiftReport::refusesAmountsThatAreNone() {
    QFETCH(double, amount);
    TestVenue venue;
    const Cashier cashier = createCashier(venue, u"Aylin"_s);
    QVERIFY_THROWS_EXCEPTION(InvalidValue, await(venue.repo->openShift(cashier, amount)));
    QCOMPARE(venue.count("SELECT COUNT(*) FROM shifts"), 0);

    const QString shift = await(venue.repo->openShift(cashier, 0.0));
    QVERIFY_THROWS_EXCEPTION(InvalidValue, await(venue.repo->closeShift(shift, amount)));
    QCOMPARE(shiftById(venue, shift).closedAt, std::optional<QDateTime>());
}

void TestShiftReport::watchesTheShiftsOfRange() {
    TestVenue venue;
    const Cashier a = createCashier(venue, u"Aylin"_s);
    const Cashier b = createCashier(venue, u"Burak"_s);
    const QDateTime t0 = venue.clock.now();
    const QString yesterday = await(venue.repo->openShift(a, 10.0));
    venue.clock.advance(24 * 3600);
    const QString today = await(venue.repo->openShift(b));

    const auto both = venue.repo->watchShiftsSince(t0, std::nullopt);
    // The range ends an hour after t0, so it holds the shift opened at t0 itself and not the one
    // opened 24 hours later.
    const auto first = venue.repo->watchShiftsSince(t0, t0.addSecs(3600));
    const auto none = venue.repo->watchShiftsSince(t0.addDays(2), std::nullopt);
    // Live queries deliver their first result later, so the macro keeps the event loop running
    // until they are ready. value() is dereferenced only after that.
    QTRY_COMPARE(both->state(), LiveQueryBase::State::ready);
    QTRY_COMPARE(first->state(), LiveQueryBase::State::ready);
    QTRY_COMPARE(none->state(), LiveQueryBase::State::ready);

    auto ids = [](const QList<Shift> &shifts) {
        QStringList list;
        for (const Shift &s : shifts) list << s.id;
        return list;
    };
    // The most recently opened shift comes first, which is why front() below is today's.
    QCOMPARE(ids(*both->value()), (QStringList{today, yesterday}));
    QCOMPARE(ids(*first->value()), QStringList{yesterday});
    QCOMPARE(first->value()->front().openingFloat, 10.0);
    QVERIFY(none->value()->isEmpty());

    // Closing with a count shows in the list.
    venue.clock.advance(600);
    await(venue.repo->closeShift(today, 5.0));
    // The query created earlier picks up the change by itself; waiting is needed because the
    // refresh arrives after the close has finished.
    QTRY_COMPARE(both->value()->front().countedCash, std::optional<double>(5.0));
}

void TestShiftReport::walletPrepaymentsFoundWhileTheClockMoves() {
    // A real clock moves on while a transaction runs; this one moves a second at every read,
    // so any two reads inside one operation fall in different stored seconds.
    QTemporaryDir dir;
    std::atomic<qint64> ms{QDateTime(QDate(2026, 3, 7), QTime(12, 0, 0)).toMSecsSinceEpoch()};
    const Clock moving = [&ms] { return QDateTime::fromMSecsSinceEpoch(ms.fetch_add(1000)); };
    AppDatabase db(dir.filePath(u"parlorbox.sqlite"_s));
    {
        AppRepository repo(db, moving, dir.filePath(u"backups"_s));
        const QString cashier = await(repo.createCashier(u"Aylin"_s, std::nullopt));
        const Cashier who = await(
            db.run([cashier](Connection &c) { return sql::byId(c, tables::cashiers, cashier); }));
        const QString shift = await(repo.openShift(who, 0.0));
        const QString member = await(repo.createMember(u"Ada"_s, 100.0));
        const QString table = await(repo.createStation(StationKind::billiards, u"T1"_s, 60.0));
        const QString session = await(repo.startSession(table, 60, member, true, 40.0));

        const ShiftReport report = await(repo.shiftReportFor(shift));
        QCOMPARE(report.walletPrepayments, tally(1, 40.0));
        QCOMPARE(report.cashPrepayments, tally(0, 0.0));
        QCOMPARE(report.expectedCash, 0.0);

        // The ledger row carries the instant of the session it paid for.
        const auto [startedAt, paidAt] = await(db.run([session](Connection &c) {
            return std::pair(sql::byId(c, tables::sessions, session).startedAt,
                             sql::selectSingle(c, tables::walletTransactions, "WHERE \"kind\" = ?",
                                               WalletTxnKind::prepaid)
                                 .createdAt);
        }));
        QCOMPARE(paidAt, startedAt);
    }
    db.close().waitForFinished();
}

QTEST_GUILESS_MAIN(TestShiftReport)
#include "tst_shift_report.moc"
