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
};

void TestReceipts::readsTheBillAsStored() {
    TestVenue venue;
    const QString cashier = await(venue.repo->createCashier(u"Aylin"_s, std::nullopt));
    const QString station =
        await(venue.repo->createStation(StationKind::playstation, u"PS5 #2"_s, 45.0));
    const QString member = await(venue.repo->createMember(u"Ada"_s, 200.0));
    const QDateTime started = venue.clock.now();
    const QString session = await(venue.repo->startSession(station, 90, member, true, 30.0));
    venue.clock.advance(600);
    await(venue.repo->addOrderItem(session, u"Cola"_s, 2, 2.25));
    venue.clock.advance(60);
    await(venue.repo->addOrderItem(session, u"Toast"_s, 1, 6.1));
    venue.clock.advance(75 * 60);
    const QDateTime ended = venue.clock.now();
    const Charge charge = await(venue.repo->checkout(session, PaymentMethod::wallet, cashier));

    // Whatever happens later, the receipt shows the checkout's figures.
    venue.clock.advance(7 * 24 * 3600);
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
    QCOMPARE(receipt.total, 30.0);
    QCOMPARE(receipt.collected, 30.0);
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
    QVERIFY_THROWS_EXCEPTION(DataError, await(venue.repo->receiptFor(running)));
    QVERIFY_THROWS_EXCEPTION(RowNotFound, await(venue.repo->receiptFor(u"nope"_s)));
}

QTEST_GUILESS_MAIN(TestReceipts)
#include "tst_receipts.moc"
