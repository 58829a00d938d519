#include "test_support.h"

#include "data/connection.h"
#include "data/errors.h"
#include "data/table_ops.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestReceipts : public QObject {
    Q_OBJECT

private slots:
    void readsTheBillAsStored();
    void walkInPaidInCash();
    void balanceOfAMemberAfterTheCheckout_data();
    void balanceOfAMemberAfterTheCheckout();
    void namesTheShiftOfADeletedCashier();
    void refusesARunningOrUnknownSession();
    void tellsWhereThePrepaymentCameFrom_data();
    void tellsWhereThePrepaymentCameFrom();
    void listsTheRecentCheckoutsNewestFirst();
};

void TestReceipts::readsTheBillAsStored() {
    TestVenue venue;
    const QString cashier = await(venue.repo->createCashier(u"Aylin"_s, std::nullopt));
    const QString station =
        await(venue.repo->createStation(StationKind::playstation, u"PS5 #2"_s, 45.0));
    const QString member = await(venue.repo->createMember(u"Ada"_s, 200.0));
    const QDateTime started = venue.clock.now();
    const QString session = await(venue.repo->startSession(station, 90, member, true, 30.0));
    // The steps add up to 600 + 60 + 4500 = 5160 seconds, or 86 minutes, so play ends inside the
    // 90 booked. The gap lets the checks below tell played time from billed time.
    venue.clock.advance(600);
    await(venue.repo->addOrderItem(session, u"Cola"_s, 2, 2.25));
    venue.clock.advance(60);
    await(venue.repo->addOrderItem(session, u"Toast"_s, 1, 6.1));
    venue.clock.advance(75 * 60);
    const QDateTime ended = venue.clock.now();
    const Charge charge = await(venue.repo->checkout(session, PaymentMethod::wallet, cashier));

    // Whatever happens later, the receipt shows the checkout's figures.
    venue.clock.advance(7 * 24 * 3600);
    // At 99 an hour the booked time would cost 148.5, so a receipt that used the station's present
    // rate could not match.
    await(venue.repo->updateStation(copyWith(
        venue.onConnection([&](Connection &c) { return sql::byId(c, tables::stations, station); }),
        &Station::hourlyRate, 99.0)));
    await(venue.repo->adjustWallet(member, cashier, 500.0));

    const Receipt receipt = await(venue.repo->receiptFor(session));
    QCOMPARE(receipt.sessionId, session);
    QCOMPARE(receipt.stationName, u"PS5 #2"_s);
    QCOMPARE(receipt.stationKind, StationKind::playstation);
    QCOMPARE(receipt.startedAt, started);
    QCOMPARE(receipt.endedAt, ended);
    QCOMPARE(receipt.playedSeconds, qint64(600 + 60 + 75 * 60));
    QCOMPARE(receipt.hourlyRate, 45.0);
    QCOMPARE(receipt.limitMinutes, std::optional<qint64>(90));
    QCOMPARE(receipt.timeCost, charge.timeCost);
    QCOMPARE(receipt.timeCost, 67.5);  // booked 90 minutes at 45 an hour
    QCOMPARE(receipt.lines, (QList<ReceiptLine>{{2, u"Cola"_s, 4.5}, {1, u"Toast"_s, 6.1}}));
    // Cola is 2 × 2.25 = 4.5 and toast 6.1, so orders come to 10.6. With 67.5 for time that makes
    // 78.1, of which 30 was prepaid and 48.1 is left to collect.
    QCOMPARE(receipt.ordersCost, 10.6);
    QCOMPARE(receipt.prepaid, 30.0);
    QCOMPARE(receipt.total, 78.1);
    QCOMPARE(receipt.collected, 48.1);
    QCOMPARE(receipt.collected, charge.pending);
    QCOMPARE(receipt.paymentMethod, PaymentMethod::wallet);
    QCOMPARE(receipt.cashierName, u"Aylin"_s);
    QCOMPARE(receipt.memberName, std::optional<QString>(u"Ada"_s));
    // 200 − 30 prepaid − 48.10 at the checkout; the top-up a week later is not on it.
    QCOMPARE(receipt.walletBalanceAfter, std::optional<double>(121.9));
}

void TestReceipts::walkInPaidInCash() {
    TestVenue venue;
    const QString station = await(venue.repo->createStation(StationKind::billiards, u"T1"_s, 60.0));
    const QString session =
        await(venue.repo->startSession(station, std::nullopt, std::nullopt, false, 0.0));
    venue.clock.advance(30 * 60);
    await(venue.repo->checkout(session, PaymentMethod::cash, std::nullopt));

    const Receipt receipt = await(venue.repo->receiptFor(session));
    QCOMPARE(receipt.stationName, u"T1"_s);
    QCOMPARE(receipt.stationKind, StationKind::billiards);
    QVERIFY(receipt.lines.isEmpty());
    // No limit was booked, so time is billed as played: half an hour at 60 makes 30, and with
    // nothing prepaid all of it is collected.
    QCOMPARE(receipt.total, 30.0);
    QCOMPARE(receipt.collected, 30.0);
    // Without a cashier the name is an empty string, while the member's fields are null.
    QCOMPARE(receipt.cashierName, QString());
    QCOMPARE(receipt.memberName, std::nullopt);
    QCOMPARE(receipt.walletBalanceAfter, std::nullopt);
}

// The opening balance of createMember writes no ledger row, so a member whose wallet has not
// moved before the checkout has no row to read the balance from.
void TestReceipts::balanceOfAMemberAfterTheCheckout_data() {
    QTest::addColumn<double>("opening");
    QTest::addColumn<double>("toppedUpBefore");  // 0: the wallet did not move before the visit
    QTest::addColumn<PaymentMethod>("method");
    QTest::addColumn<double>("toppedUpLater");  // 0: nor after it
    QTest::addColumn<double>("balance");

    // Every visit is 30 minutes at 60 an hour: 30 to pay.
    QTest::newRow("opening balance, paid by cash, the wallet never moved")
        << 50.0 << 0.0 << PaymentMethod::cash << 0.0 << 50.0;
    QTest::newRow("opening balance, paid by card, a top-up a week later")
        << 50.0 << 0.0 << PaymentMethod::card << 20.0 << 50.0;
    QTest::newRow("odd cents, paid by cash, a top-up a week later")
        << 0.3 << 0.0 << PaymentMethod::cash << 0.1 << 0.3;
    QTest::newRow("a debt brought along, paid by cash")
        << -12.5 << 0.0 << PaymentMethod::cash << 0.0 << -12.5;
    QTest::newRow("topped up before, paid by cash")
        << 50.0 << 25.0 << PaymentMethod::cash << 10.0 << 75.0;
    QTest::newRow("opening balance, paid from the wallet")
        << 50.0 << 0.0 << PaymentMethod::wallet << 0.0 << 20.0;
    QTest::newRow("paid from the wallet, a top-up a week later")
        << 50.0 << 0.0 << PaymentMethod::wallet << 20.0 << 20.0;
}

void TestReceipts::balanceOfAMemberAfterTheCheckout() {
    QFETCH(double, opening);
    QFETCH(double, toppedUpBefore);
    QFETCH(PaymentMethod, method);
    QFETCH(double, toppedUpLater);
    QFETCH(double, balance);

    TestVenue venue;
    const QString station = await(venue.repo->createStation(StationKind::xbox, u"X1"_s, 60.0));
    const QString member = await(venue.repo->createMember(u"Ada"_s, opening));
    venue.clock.advance(60);
    if (toppedUpBefore != 0) await(venue.repo->adjustWallet(member, std::nullopt, toppedUpBefore));
    venue.clock.advance(60);
    const QString session =
        await(venue.repo->startSession(station, std::nullopt, member, false, 0.0));
    venue.clock.advance(30 * 60);
    await(venue.repo->checkout(session, method, std::nullopt));
    venue.clock.advance(7 * 24 * 3600);
    if (toppedUpLater != 0) await(venue.repo->adjustWallet(member, std::nullopt, toppedUpLater));

    QCOMPARE(await(venue.repo->receiptFor(session)).walletBalanceAfter,
             std::optional<double>(balance));
}

void TestReceipts::namesTheShiftOfADeletedCashier() {
    TestVenue venue;
    const QString id = await(venue.repo->createCashier(u"Burak"_s, std::nullopt));
    const Cashier cashier =
        venue.onConnection([&](Connection &c) { return sql::byId(c, tables::cashiers, id); });
    // The shift is opened first so that it covers the checkout an hour later. The receipt is read
    // only after deleteCashier and must still say Burak.
    await(venue.repo->openShift(cashier));
    const QString station = await(venue.repo->createStation(StationKind::xbox, u"X1"_s, 30.0));
    const QString session =
        await(venue.repo->startSession(station, std::nullopt, std::nullopt, false, 0.0));
    venue.clock.advance(3600);
    await(venue.repo->checkout(session, PaymentMethod::card, id));
    venue.clock.advance(3600);
    await(venue.repo->deleteCashier(id));

    QCOMPARE(await(venue.repo->receiptFor(session)).cashierName, u"Burak"_s);
}

void TestReceipts::refusesARunningOrUnknownSession() {
    TestVenue venue;
    const QString station = await(venue.repo->createStation(StationKind::other, u"VR"_s, 30.0));
    const QString running =
        await(venue.repo->startSession(station, std::nullopt, std::nullopt, false, 0.0));
    // A session that was never checked out has no bill yet, which is a different case from an id
    // that matches no row.
    QVERIFY_THROWS_EXCEPTION(DataError, await(venue.repo->receiptFor(running)));
    QVERIFY_THROWS_EXCEPTION(RowNotFound, await(venue.repo->receiptFor(u"nope"_s)));
}

void TestReceipts::tellsWhereThePrepaymentCameFrom_data() {
    QTest::addColumn<bool>("member");
    QTest::addColumn<bool>("fromWallet");
    QTest::addColumn<double>("prepaid");
    QTest::addColumn<std::optional<PaymentMethod>>("expected");
    QTest::newRow("a member's wallet")
        << true << true << 20.0 << std::optional(PaymentMethod::wallet);
    QTest::newRow("a member paying at the counter")
        << true << false << 20.0 << std::optional(PaymentMethod::cash);
    QTest::newRow("a walk-in paying at the counter")
        << false << false << 20.0 << std::optional(PaymentMethod::cash);
    QTest::newRow("nothing prepaid") << true << true << 0.0 << std::optional<PaymentMethod>();
}

// The same member prepays an earlier session from the wallet; only the ledger row of this
// session's own start makes its prepayment a wallet one.
void TestReceipts::tellsWhereThePrepaymentCameFrom() {
    QFETCH(bool, member);
    QFETCH(bool, fromWallet);
    QFETCH(double, prepaid);
    QFETCH(std::optional<PaymentMethod>, expected);

    TestVenue venue;
    const QString ada = await(venue.repo->createMember(u"Ada"_s, 100.0));
    const QString first = await(venue.repo->createStation(StationKind::xbox, u"X1"_s, 20.0));
    const QString second = await(venue.repo->createStation(StationKind::xbox, u"X2"_s, 20.0));
    const QString earlier = await(venue.repo->startSession(first, 60, ada, true, 20.0));
    venue.clock.advance(60);
    const std::optional<QString> guest = member ? std::optional(ada) : std::nullopt;
    const QString session = await(venue.repo->startSession(second, 60, guest, fromWallet, prepaid));
    venue.clock.advance(3600);
    await(venue.repo->checkout(earlier, PaymentMethod::cash, std::nullopt));
    await(venue.repo->checkout(session, PaymentMethod::cash, std::nullopt));

    const Receipt receipt = await(venue.repo->receiptFor(session));
    QCOMPARE(receipt.prepaid, prepaid);
    QCOMPARE(receipt.prepaidFrom, expected);
    QCOMPARE(await(venue.repo->receiptFor(earlier)).prepaidFrom,
             std::optional(PaymentMethod::wallet));
}

// What the floor's list of recent checkouts reads: closed sessions only, from the instant
// given, the latest checkout first, with the names they have now.
void TestReceipts::listsTheRecentCheckoutsNewestFirst() {
    TestVenue venue;
    const QString ada = await(venue.repo->createMember(u"Ada"_s, 100.0));
    const QString table = await(venue.repo->createStation(StationKind::billiards, u"T1"_s, 12.0));
    const QString ps = await(venue.repo->createStation(StationKind::playstation, u"PS1"_s, 30.0));
    const QString vr = await(venue.repo->createStation(StationKind::other, u"VR"_s, 60.0));
    const QString xbox = await(venue.repo->createStation(StationKind::xbox, u"X1"_s, 30.0));

    // Checked out before the list's start: left out.
    const QString before =
        await(venue.repo->startSession(table, std::nullopt, std::nullopt, false, 0.0));
    venue.clock.advance(600);
    await(venue.repo->checkout(before, PaymentMethod::cash, std::nullopt));
    venue.clock.advance(60);
    const QDateTime since = venue.clock.now();

    const QString walkIn =
        await(venue.repo->startSession(table, std::nullopt, std::nullopt, false, 0.0));
    const QString member = await(venue.repo->startSession(ps, 60, ada, true, 10.0));
    const QString latest =
        await(venue.repo->startSession(vr, std::nullopt, std::nullopt, false, 0.0));
    // Still running: left out.
    await(venue.repo->startSession(xbox, std::nullopt, std::nullopt, false, 0.0));
    venue.clock.advance(1800);
    await(venue.repo->checkout(walkIn, PaymentMethod::card, std::nullopt));
    // Two checkouts in the same second keep the order they were made in.
    await(venue.repo->checkout(member, PaymentMethod::wallet, std::nullopt));
    venue.clock.advance(1800);
    await(venue.repo->checkout(latest, PaymentMethod::cash, std::nullopt));

    const auto list = [&](qint64 limit) -> QList<RecentCheckout> {
        const auto query = venue.repo->watchRecentCheckouts(since, limit);
        if (!QTest::qWaitFor([&] { return query->state() == LiveQueryBase::State::ready; }))
            return {};
        return *query->value();
    };
    const QList<RecentCheckout> all = list(50);
    QStringList ids;
    for (const RecentCheckout &row : all) ids << row.id;
    QCOMPARE(ids, (QStringList{latest, member, walkIn}));
    QCOMPARE(all.at(0).stationName, u"VR"_s);
    QCOMPARE(all.at(0).total, 60.0);
    QCOMPARE(all.at(1).stationName, u"PS1"_s);
    QCOMPARE(all.at(1).memberName, std::optional<QString>(u"Ada"_s));
    QCOMPARE(all.at(1).total, 30.0);  // the booked hour at 30, 10 of it prepaid
    QCOMPARE(all.at(1).paymentMethod, PaymentMethod::wallet);
    QCOMPARE(all.at(1).endedAt, since.addSecs(1800));
    QCOMPARE(all.at(2).stationName, u"T1"_s);
    QCOMPARE(all.at(2).memberName, std::nullopt);
    QCOMPARE(all.at(2).total, 6.0);
    QCOMPARE(all.at(2).paymentMethod, PaymentMethod::card);
    // A page is the newest rows.
    QCOMPARE(list(2), all.mid(0, 2));

    // A member deleted since reads as a walk-in; a renamed station by its name now.
    await(venue.repo->deleteMember(ada));
    Station renamed =
        venue.onConnection([&](Connection &c) { return sql::byId(c, tables::stations, ps); });
    renamed.name = u"PS One"_s;
    await(venue.repo->updateStation(renamed));
    const QList<RecentCheckout> later = list(50);
    QCOMPARE(later.at(1).memberName, std::nullopt);
    QCOMPARE(later.at(1).stationName, u"PS One"_s);
}

QTEST_GUILESS_MAIN(TestReceipts)
#include "tst_receipts.moc"
