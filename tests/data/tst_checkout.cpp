#include "test_support.h"
#include "venue_rows.h"

#include "data/errors.h"

#include "data/connection.h"
#include "data/table_ops.h"

#include <QSemaphore>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Shared because checkout copies the station name into the log detail and the wallet ledger
// description, and the tests compare those texts with this constant.
const QString kStationName = QStringLiteral("PS5 #1");

// A session row written directly, for revenue windows the clock alone cannot build.
void insertSession(TestVenue &venue, const QString &stationId, SessionStatus status,
                   const QDateTime &endedAt, std::optional<double> totalCost) {
    venue.onConnection([&](Connection &c) {
        SessionsCompanion row;
        row.id = AppRepository::newId();
        row.stationId = stationId;
        // The start lies an hour before the end at a rate of 10, which is unrelated to the
        // totalCost passed in. A revenue sum that repriced the time instead of reading the stored
        // total would therefore give a different figure.
        row.startedAt = endedAt.addSecs(-3600);
        row.endedAt = std::optional<QDateTime>(endedAt);
        row.hourlyRateSnapshot = 10.0;
        row.totalCost = totalCost;
        row.status = status;
        row.createdAt = endedAt;
        row.updatedAt = endedAt;
        sql::insert(c, tables::sessions, row);
    });
}

// Holds the database thread inside one job until opened, so that the jobs queued meanwhile
// run afterwards in the order they were queued. Opens when it goes out of scope, so a
// failed check never leaves the thread (and the venue's shutdown) waiting.
class DatabaseGate {
public:
    DatabaseGate() = default;
    ~DatabaseGate() { open(); }
    // A copy would share the semaphore but carry its own m_opened flag, so two destructors would
    // each release it and let through one acquire too many.
    DatabaseGate(const DatabaseGate &) = delete;
    DatabaseGate &operator=(const DatabaseGate &) = delete;

    // For the holding job; it keeps the semaphore alive however long it waits.
    std::function<void()> waiter() const {
        // The semaphore starts with no permits, so acquire blocks until open releases one. That
        // single permit lets exactly one waiter pass, so one gate can hold one job.
        return [semaphore = m_semaphore] { semaphore->acquire(); };
    }
    void open() {
        // Tests open the gate explicitly and the destructor opens it again, so the second call
        // must do nothing. The flag is a plain bool, which ties open and destruction to the same
        // thread.
        if (m_opened) return;
        m_opened = true;
        m_semaphore->release();
    }

private:
    std::shared_ptr<QSemaphore> m_semaphore = std::make_shared<QSemaphore>();
    bool m_opened = false;
};

// A 60-minute booking at 30 per hour, prepaid 30 in cash, whose time has just run out:
// nothing is owed.
QString settledBooking(TestVenue &venue, const QString &stationId) {
    // The station must cost 30 per hour, since the rate comes from the caller: 60 minutes then
    // make 30, equal to the prepayment. At a higher rate the session would still owe something and
    // the settle tests would lose their starting point.
    const QString id = await(venue.repo->startSession(stationId, 60, std::nullopt, false, 30));
    // This moves the clock of the whole venue, so timestamps the caller takes afterwards are an
    // hour later.
    venue.clock.advance(3600);
    return id;
}

// Log types are stored as the enumerator's name, so the text in the query has to follow any
// renaming of that LogType value.
qint64 checkoutLogs(TestVenue &venue) {
    return venue.count("SELECT COUNT(*) FROM activity_logs WHERE type = 'sessionCheckout'");
}

}  // namespace

// The two ways an order can get ahead of a settle that has already been requested.
enum class OrderLanding {
    insideBlockingJob,  // committed by the job that holds the thread
    repositoryQueued,   // addOrderItem queued behind that job, before the settle
};
// Lets the enum travel through a QVariant, which the data columns and QFETCH need. The macro has
// to stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(OrderLanding)

class TestCheckout : public QObject {
    Q_OBJECT
private slots:
    void checkout_data();
    void checkout();
    void chargeForPricesUpToNow();
    void checkoutTakesTheConfirmedMoment_data();
    void checkoutTakesTheConfirmedMoment();
    void unknownSessionFailsAndWritesNothing();
    void secondCheckoutChargesNothing();
    void ordersCostRoundsToCents();
    void checkoutIfSettled_data();
    void checkoutIfSettled();
    void checkoutIfSettledLeavesClosedSession_data();
    void checkoutIfSettledLeavesClosedSession();
    void checkoutIfSettledSeesOrderLandedBeforeIt_data();
    void checkoutIfSettledSeesOrderLandedBeforeIt();
    void checkoutIfSettledDecidesAndClosesInOneJob();
    void watchRevenueSinceFollowsCheckouts();
    void watchRevenueSinceWindow();
};

void TestCheckout::checkout_data() {
    QTest::addColumn<QVariant>("limit");  // null: open-ended
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("prepaid");  // paid in cash at the start
    QTest::addColumn<qint64>("elapsedSeconds");
    // Quantities and prices are parallel lists: entry i of both makes one order line, so they must
    // have the same length.
    QTest::addColumn<QList<int>>("quantities");
    QTest::addColumn<QList<double>>("prices");
    QTest::addColumn<bool>("withMember");
    QTest::addColumn<bool>("byCashier");
    QTest::addColumn<PaymentMethod>("method");
    QTest::addColumn<Charge>("charge");
    // Whether a wallet transaction is expected. In these rows that takes all three: the wallet
    // method, a member on the session and a pending amount above zero.
    QTest::addColumn<bool>("ledgered");
    // The balance of the member inserted with 30, checked even when the session has no member, to
    // show that nobody else is debited.
    QTest::addColumn<double>("balanceAfter");

    // Open-ended time is billed by what has elapsed: 1.5 hours at 30 make 45. Orders add 2 x 20 +
    // 1 x 45 = 85, so 130 is owed in total.
    QTest::newRow("open 1h30 at 30 with orders, by card")
        << QVariant() << 30.0 << 0.0 << qint64(5400) << QList<int>{2, 1} << QList<double>{20, 45}
        << false << false << PaymentMethod::card
        << Charge{.ordersCost = 85, .paid = 0, .pending = 130, .timeCost = 45, .total = 130}
        << false << 30.0;
    // A booking is billed for its full length: 120 minutes at 25 make 50, although only 47 have
    // passed. The prepayment covers that, so even a wallet checkout leaves no ledger row.
    QTest::newRow("booked 120 min, prepaid 50, wallet after 47 min")
        << QVariant(120) << 25.0 << 50.0 << qint64(47 * 60) << QList<int>{} << QList<double>{}
        << true << true << PaymentMethod::wallet
        << Charge{.ordersCost = 0, .paid = 50, .pending = 0, .timeCost = 50, .total = 50} << false
        << 30.0;
    // The wallet may go below zero: 30 minus the pending 50 leaves -20, and the checkout still
    // succeeds.
    QTest::newRow("booked 120 min, nothing prepaid, wallet after 47 min")
        << QVariant(120) << 25.0 << 0.0 << qint64(47 * 60) << QList<int>{} << QList<double>{}
        << true << true << PaymentMethod::wallet
        << Charge{.ordersCost = 0, .paid = 0, .pending = 50, .timeCost = 50, .total = 50} << true
        << -20.0;
    // Only the unpaid part is taken from the wallet: 50 for time plus 7.5 for the order, less 20
    // prepaid, is 37.5, and 30 - 37.5 = -7.5.
    QTest::newRow("part prepaid, rest from wallet")
        << QVariant(120) << 25.0 << 20.0 << qint64(600) << QList<int>{1} << QList<double>{7.5}
        << true << false << PaymentMethod::wallet
        << Charge{.ordersCost = 7.5, .paid = 20, .pending = 37.5, .timeCost = 50, .total = 57.5}
        << true << -7.5;
    QTest::newRow("cash for a member moves no wallet money")
        << QVariant() << 30.0 << 0.0 << qint64(3600) << QList<int>{} << QList<double>{} << true
        << true << PaymentMethod::cash
        << Charge{.ordersCost = 0, .paid = 0, .pending = 30, .timeCost = 30, .total = 30} << false
        << 30.0;
    // With no member there is no wallet to charge, yet the session closes and is logged with the
    // wallet method.
    QTest::newRow("wallet without a member moves no wallet money")
        << QVariant() << 30.0 << 0.0 << qint64(3600) << QList<int>{} << QList<double>{} << false
        << true << PaymentMethod::wallet
        << Charge{.ordersCost = 0, .paid = 0, .pending = 30, .timeCost = 30, .total = 30} << false
        << 30.0;
}

void TestCheckout::checkout() {
    QFETCH(QVariant, limit);
    QFETCH(double, rate);
    QFETCH(double, prepaid);
    QFETCH(qint64, elapsedSeconds);
    QFETCH(QList<int>, quantities);
    QFETCH(QList<double>, prices);
    QFETCH(bool, withMember);
    QFETCH(bool, byCashier);
    QFETCH(PaymentMethod, method);
    QFETCH(Charge, charge);
    QFETCH(bool, ledgered);
    QFETCH(double, balanceAfter);

    TestVenue venue;
    const QString member = insertMember(venue, QStringLiteral("Ada"), 30);
    const QString cashier = insertCashier(venue, QStringLiteral("Cem"));
    const std::optional<QString> cashierId = byCashier ? std::optional(cashier) : std::nullopt;
    const QString station =
        await(venue.repo->createStation(StationKind::playstation, kStationName, rate));
    const std::optional<qint64> limitMinutes =
        limit.isNull() ? std::nullopt : std::optional<qint64>(limit.toLongLong());
    const QString id = await(venue.repo->startSession(
        station, limitMinutes, withMember ? std::optional(member) : std::nullopt, false, prepaid));
    const Session started = rowById(venue, tables::sessions, id);
    for (qsizetype i = 0; i < quantities.size(); ++i) {
        insertOrderLine(venue, id, quantities[i], prices[i]);
    }
    const qint64 logsBefore = venue.count("SELECT COUNT(*) FROM activity_logs");

    venue.clock.advance(elapsedSeconds);
    const QDateTime end = venue.clock.now();
    // What the sheet shows is exactly what the checkout then applies.
    QCOMPARE(await(venue.repo->chargeFor(id)), charge);
    QCOMPARE(await(venue.repo->checkout(id, method, cashierId)), charge);

    Session closed = started;
    closed.status = SessionStatus::closed;
    closed.endedAt = end;
    closed.timeCost = charge.timeCost;
    closed.ordersCost = charge.ordersCost;
    closed.totalCost = charge.total;
    closed.paymentMethod = method;
    closed.cashierId = cashierId;
    closed.updatedAt = end;
    closed.receiptNo = 1;  // the venue's first checkout
    QCOMPARE(rowById(venue, tables::sessions, id), closed);
    QCOMPARE(await(venue.repo->activeSessionForStation(station)), std::optional<Session>());

    const Member after = rowById(venue, tables::members, member);
    QCOMPARE(after.walletBalance, balanceAfter);
    const auto ledger = rowsOf(venue, tables::walletTransactions);
    QCOMPARE(ledger.size(), ledgered ? 1 : 0);
    if (ledgered) {
        const WalletTransaction &row = ledger.front();
        QCOMPARE(row.memberId, member);
        QCOMPARE(row.kind, WalletTxnKind::sessionCharge);
        QCOMPARE(row.amount, -charge.pending);
        QCOMPARE(row.balanceAfter, std::optional<double>(balanceAfter));
        QCOMPARE(row.description, kStationName);
        QCOMPARE(row.cashierId, cashierId);
        QCOMPARE(row.createdAt, end);
        QCOMPARE(after.updatedAt, end);
    }

    const auto logs = rowsOf(venue, tables::activityLogs);
    QCOMPARE(logs.size(), logsBefore + 1);
    QCOMPARE(logs.last().type, LogType::sessionCheckout);
    QCOMPARE(logs.last().detail,
             kStationName + QStringLiteral(" \u00B7 ") + enumNameString(method));
    QCOMPARE(logs.last().amount, std::optional<double>(charge.total));
    QCOMPARE(logs.last().ts, end);
}

void TestCheckout::chargeForPricesUpToNow() {
    TestVenue venue;
    const QString station =
        await(venue.repo->createStation(StationKind::billiards, kStationName, 30));
    const QString id =
        await(venue.repo->startSession(station, std::nullopt, std::nullopt, false, 5));
    // Written past the repository, so the two log entries expected below come from creating the
    // station and starting the session.
    insertOrderLine(venue, id, 1, 10);

    venue.clock.advance(1800);
    // Half an hour at 30 makes 15; with the order of 10 the total is 25, and the 5 already paid
    // leaves 20.
    const Charge running{.ordersCost = 10, .paid = 5, .pending = 20, .timeCost = 15, .total = 25};
    QCOMPARE(await(venue.repo->chargeFor(id)), running);
    // Pricing alone writes nothing.
    QCOMPARE(venue.count("SELECT COUNT(*) FROM activity_logs"), 2);
    QCOMPARE(rowById(venue, tables::sessions, id).status, SessionStatus::active);

    await(venue.repo->checkout(id, PaymentMethod::cash, std::nullopt));
    venue.clock.advance(1800);
    // The end time of a closed session is not consulted.
    const Charge later{.ordersCost = 10, .paid = 5, .pending = 35, .timeCost = 30, .total = 40};
    // A full hour has now passed since the start, so the time costs 30 and the total is 40. Code
    // that needs the amount a closed session was billed must read its stored totalCost, which
    // stays at 25, and not call chargeFor.
    QCOMPARE(await(venue.repo->chargeFor(id)), later);
    QCOMPARE(rowById(venue, tables::sessions, id).totalCost, std::optional<double>(25));
}

void TestCheckout::checkoutTakesTheConfirmedMoment_data() {
    QTest::addColumn<qint64>("confirmedAfter");  // seconds after the start
    QTest::addColumn<qint64>("endsAfter");
    QTest::addColumn<double>("total");
    // Open-ended at 60/hr: the counter confirmed at 30 minutes, the database ran at 31.
    QTest::newRow("confirmed a minute before it ran") << qint64(1800) << qint64(1800) << 30.0;
    // A moment after now is no confirmation: the bill of now.
    QTest::newRow("confirmed ahead of the clock") << qint64(4000) << qint64(1860) << 31.0;
}

void TestCheckout::checkoutTakesTheConfirmedMoment() {
    QFETCH(qint64, confirmedAfter);
    QFETCH(qint64, endsAfter);
    QFETCH(double, total);
    TestVenue venue;
    const QString station =
        await(venue.repo->createStation(StationKind::billiards, kStationName, 60));
    const QString id =
        await(venue.repo->startSession(station, std::nullopt, std::nullopt, false, 0));
    const QDateTime start = venue.clock.now();
    venue.clock.advance(1860);

    const Charge charge = await(
        venue.repo->checkout(id, PaymentMethod::cash, std::nullopt, start.addSecs(confirmedAfter)));
    QCOMPARE(charge.total, total);
    QCOMPARE(charge.pending, total);
    const Session closed = rowById(venue, tables::sessions, id);
    QCOMPARE(closed.totalCost, std::optional<double>(total));
    QCOMPARE(closed.endedAt, std::optional<QDateTime>(start.addSecs(endsAfter)));
    QCOMPARE(await(venue.repo->receiptFor(id)).collected, total);
}

void TestCheckout::unknownSessionFailsAndWritesNothing() {
    TestVenue venue;
    const QString member = insertMember(venue, QStringLiteral("Ada"), 30);
    const QString station =
        await(venue.repo->createStation(StationKind::playstation, kStationName, 30));
    // A running session with a member and an unpaid hour gives a failed call something it could
    // damage; the checks at the end show it untouched.
    const QString id = await(venue.repo->startSession(station, std::nullopt, member, false, 0));
    venue.clock.advance(3600);
    const qint64 logsBefore = venue.count("SELECT COUNT(*) FROM activity_logs");

    const QString unknown = AppRepository::newId();
    QVERIFY_THROWS_EXCEPTION(std::exception, await(venue.repo->chargeFor(unknown)));
    // The wallet method is used here because it is the one that could move a member's money.
    QVERIFY_THROWS_EXCEPTION(
        std::exception, await(venue.repo->checkout(unknown, PaymentMethod::wallet, std::nullopt)));
    // checkoutIfSettled fails as checkout does: both read the session as a must-exist row.
    QVERIFY_THROWS_EXCEPTION(
        RowNotFound, await(venue.repo->checkout(unknown, PaymentMethod::cash, std::nullopt)));
    QVERIFY_THROWS_EXCEPTION(RowNotFound,
                             await(venue.repo->checkoutIfSettled(unknown, std::nullopt)));

    QCOMPARE(venue.count("SELECT COUNT(*) FROM activity_logs"), logsBefore);
    QCOMPARE(venue.count("SELECT COUNT(*) FROM wallet_transactions"), 0);
    QCOMPARE(rowById(venue, tables::members, member).walletBalance, 30.0);
    QCOMPARE(rowById(venue, tables::sessions, id).status, SessionStatus::active);
}

void TestCheckout::secondCheckoutChargesNothing() {
    TestVenue venue;
    const QString member = insertMember(venue, QStringLiteral("Ada"), 100);
    const QString station =
        await(venue.repo->createStation(StationKind::playstation, kStationName, 30));
    const QString id = await(venue.repo->startSession(station, 60, member, false, 0));
    venue.clock.advance(3600);
    // Both calls are made before either is awaited, like two quick clicks. The second must judge
    // the session by its state when its own job runs, not when it was requested.
    const auto first = venue.repo->checkout(id, PaymentMethod::wallet, std::nullopt);
    const auto second = venue.repo->checkout(id, PaymentMethod::wallet, std::nullopt);
    QCOMPARE(await(first).total, 30.0);
    // A second checkout is an error, whereas checkoutIfSettled answers false for a session that is
    // already closed.
    QVERIFY_THROWS_EXCEPTION(DataError, await(second));

    // One charge of 30 leaves 70; a second one would have left 40.
    QCOMPARE(rowById(venue, tables::members, member).walletBalance, 70.0);
    QCOMPARE(venue.count("SELECT COUNT(*) FROM wallet_transactions"), 1);
    QCOMPARE(venue.count("SELECT COUNT(*) FROM activity_logs WHERE type = 'sessionCheckout'"), 1);
}

void TestCheckout::ordersCostRoundsToCents() {
    TestVenue venue;
    const QString station =
        await(venue.repo->createStation(StationKind::playstation, kStationName, 30));
    const QString id =
        await(venue.repo->startSession(station, std::nullopt, std::nullopt, false, 0));
    const auto ordersCost = [&](const QString &sessionId) {
        return await(venue.repo->chargeFor(sessionId)).ordersCost;
    };
    QCOMPARE(ordersCost(id), 0.0);

    insertOrderLine(venue, id, 3, 0.1);
    insertOrderLine(venue, id, 1, 0.2);
    // 0.30000000000000004 + 0.2 before rounding.
    QVERIFY(ordersCost(id) == 0.5);

    // Lines of other sessions do not count.
    const QString other =
        await(venue.repo->createStation(StationKind::xbox, QStringLiteral("Xbox"), 20));
    const QString otherId =
        await(venue.repo->startSession(other, std::nullopt, std::nullopt, false, 0));
    insertOrderLine(venue, otherId, 2, 4);
    QVERIFY(ordersCost(id) == 0.5);
    QCOMPARE(ordersCost(otherId), 8.0);
}

// In these rows a session closes exactly when its pending amount is zero.
void TestCheckout::checkoutIfSettled_data() {
    QTest::addColumn<QVariant>("limit");  // null: open-ended
    QTest::addColumn<double>("prepaid");
    QTest::addColumn<bool>("fromWallet");    // the prepayment was taken from a member's wallet
    QTest::addColumn<double>("orderPrice");  // one order line at this price; 0: none
    QTest::addColumn<bool>("byCashier");
    QTest::addColumn<Charge>("charge");
    QTest::addColumn<bool>("closes");

    // All at 30 per hour, one hour after the start.
    QTest::newRow("prepaid booking at its end")
        << QVariant(60) << 30.0 << false << 0.0 << true
        << Charge{.ordersCost = 0, .paid = 30, .pending = 0, .timeCost = 30, .total = 30} << true;
    // The boundary case: 30 for time and 10 for the order equal the 40 prepaid.
    QTest::newRow("prepayment covers time and orders, no cashier")
        << QVariant(60) << 40.0 << false << 10.0 << false
        << Charge{.ordersCost = 10, .paid = 40, .pending = 0, .timeCost = 30, .total = 40} << true;
    // Pending stops at zero and does not become -20, so an overpaid session counts as settled
    // while its total remains 30.
    QTest::newRow("overpaid: the bill, not the prepayment, is frozen")
        << QVariant(60) << 50.0 << false << 0.0 << true
        << Charge{.ordersCost = 0, .paid = 50, .pending = 0, .timeCost = 30, .total = 30} << true;
    QTest::newRow("prepaid from the wallet, closed in cash without touching it")
        << QVariant(60) << 30.0 << true << 0.0 << true
        << Charge{.ordersCost = 0, .paid = 30, .pending = 0, .timeCost = 30, .total = 30} << true;
    // Any remainder keeps the session open, even 0.5 on top of a fully paid booking.
    QTest::newRow("an order leaves half a unit owed")
        << QVariant(60) << 30.0 << false << 0.5 << true
        << Charge{.ordersCost = 0.5, .paid = 30, .pending = 0.5, .timeCost = 30, .total = 30.5}
        << false;
    // The hour costs 30 and nothing was paid, so the session must stay open for a normal checkout.
    QTest::newRow("open-ended, nothing prepaid")
        << QVariant() << 0.0 << false << 0.0 << true
        << Charge{.ordersCost = 0, .paid = 0, .pending = 30, .timeCost = 30, .total = 30} << false;
}

void TestCheckout::checkoutIfSettled() {
    QFETCH(QVariant, limit);
    QFETCH(double, prepaid);
    QFETCH(bool, fromWallet);
    QFETCH(double, orderPrice);
    QFETCH(bool, byCashier);
    QFETCH(Charge, charge);
    QFETCH(bool, closes);

    TestVenue venue;
    const QString member = insertMember(venue, QStringLiteral("Ada"), 100);
    const QString cashier = insertCashier(venue, QStringLiteral("Cem"));
    const std::optional<QString> cashierId = byCashier ? std::optional(cashier) : std::nullopt;
    const QString station =
        await(venue.repo->createStation(StationKind::playstation, kStationName, 30));
    const std::optional<qint64> limitMinutes =
        limit.isNull() ? std::nullopt : std::optional<qint64>(limit.toLongLong());
    const QString id = await(venue.repo->startSession(
        station, limitMinutes, fromWallet ? std::optional(member) : std::nullopt, fromWallet,
        prepaid));
    if (orderPrice > 0) insertOrderLine(venue, id, 1, orderPrice);
    const Session started = rowById(venue, tables::sessions, id);
    const double balanceBefore = rowById(venue, tables::members, member).walletBalance;
    const qint64 ledgerBefore = venue.count("SELECT COUNT(*) FROM wallet_transactions");
    const qint64 logsBefore = venue.count("SELECT COUNT(*) FROM activity_logs");

    venue.clock.advance(3600);
    const QDateTime end = venue.clock.now();
    QCOMPARE(await(venue.repo->chargeFor(id)), charge);
    QCOMPARE(await(venue.repo->checkoutIfSettled(id, cashierId)), closes);

    // Cash never moves wallet money, whether or not the session closes.
    QCOMPARE(rowById(venue, tables::members, member).walletBalance, balanceBefore);
    QCOMPARE(venue.count("SELECT COUNT(*) FROM wallet_transactions"), ledgerBefore);
    const auto logs = rowsOf(venue, tables::activityLogs);
    if (!closes) {
        QCOMPARE(rowById(venue, tables::sessions, id), started);
        QCOMPARE(logs.size(), logsBefore);
        return;
    }

    // Exactly what checkout(id, cash, cashier) leaves behind.
    Session closed = started;
    closed.status = SessionStatus::closed;
    closed.endedAt = end;
    closed.timeCost = charge.timeCost;
    closed.ordersCost = charge.ordersCost;
    closed.totalCost = charge.total;
    closed.paymentMethod = PaymentMethod::cash;
    closed.cashierId = cashierId;
    closed.updatedAt = end;
    closed.receiptNo = 1;  // the venue's first checkout
    QCOMPARE(rowById(venue, tables::sessions, id), closed);
    QCOMPARE(await(venue.repo->activeSessionForStation(station)), std::optional<Session>());
    QCOMPARE(logs.size(), logsBefore + 1);
    QCOMPARE(logs.last().type, LogType::sessionCheckout);
    QCOMPARE(logs.last().detail, kStationName + QStringLiteral(" \u00B7 cash"));
    QCOMPARE(logs.last().amount, std::optional<double>(charge.total));
    QCOMPARE(logs.last().ts, end);
}

void TestCheckout::checkoutIfSettledLeavesClosedSession_data() {
    QTest::addColumn<bool>("atCounter");  // else by an earlier settle
    QTest::newRow("checked out at the counter") << true;
    QTest::newRow("closed by an earlier settle") << false;
}

void TestCheckout::checkoutIfSettledLeavesClosedSession() {
    QFETCH(bool, atCounter);
    TestVenue venue;
    const QString cashier = insertCashier(venue, QStringLiteral("Cem"));
    const QString station =
        await(venue.repo->createStation(StationKind::playstation, kStationName, 30));
    const QString id = settledBooking(venue, station);
    if (atCounter) {
        // Card and no cashier differ from what a settle would write, so an overwritten method or
        // cashier would show up in the row comparison.
        await(venue.repo->checkout(id, PaymentMethod::card, std::nullopt));
    } else {
        QCOMPARE(await(venue.repo->checkoutIfSettled(id, std::nullopt)), true);
    }
    const Session closed = rowById(venue, tables::sessions, id);
    QCOMPARE(closed.status, SessionStatus::closed);
    const qint64 logsBefore = venue.count("SELECT COUNT(*) FROM activity_logs");

    // Ten more minutes make a rewritten end or update time visible, and the cashier passed next
    // does the same for cashierId.
    venue.clock.advance(600);
    QCOMPARE(await(venue.repo->checkoutIfSettled(id, cashier)), false);
    QCOMPARE(rowById(venue, tables::sessions, id), closed);
    QCOMPARE(venue.count("SELECT COUNT(*) FROM activity_logs"), logsBefore);
}

void TestCheckout::checkoutIfSettledSeesOrderLandedBeforeIt_data() {
    QTest::addColumn<OrderLanding>("landing");
    QTest::newRow("committed by the job holding the thread") << OrderLanding::insideBlockingJob;
    QTest::newRow("added through the repository") << OrderLanding::repositoryQueued;
}

void TestCheckout::checkoutIfSettledSeesOrderLandedBeforeIt() {
    QFETCH(OrderLanding, landing);
    // Declared before the gate and therefore destroyed after it. If a check returns early, the
    // gate opens first and the venue's database thread can finish.
    TestVenue venue;
    const QString cashier = insertCashier(venue, QStringLiteral("Cem"));
    const QString station =
        await(venue.repo->createStation(StationKind::playstation, kStationName, 30));
    const QString id = settledBooking(venue, station);
    // The session-end monitor sees it settled...
    QCOMPARE(await(venue.repo->chargeFor(id)).pending, 0.0);

    // ...and an order lands after that look but before the settle runs.
    DatabaseGate gate;
    // Read here and captured by value, so that the job does not touch the clock from the database
    // thread.
    const QDateTime at = venue.clock.now();
    const QFuture<void> blocker = venue.repo->database().run(
        [wait = gate.waiter(), inside = landing == OrderLanding::insideBlockingJob, id,
         at](Connection &c) {
            wait();
            // The order is written only once the gate is open, but still within the job ahead of
            // the settle, so the settle is requested before the order exists and runs after it.
            if (inside) addOrderLine(c, id, 2, 4.5, at);
        });
    // A future that is already finished lets the await below work the same when no repository call
    // is made.
    QFuture<void> ordered = QtFuture::makeReadyFuture();
    if (landing == OrderLanding::repositoryQueued) {
        // This job waits behind the blocker and ahead of the settle, because it is queued between
        // them.
        ordered = venue.repo->addOrderItem(id, QStringLiteral("Snack"), 2, 4.5);
    }
    const QFuture<bool> settled = venue.repo->checkoutIfSettled(id, cashier);
    // Shows that the settle is really waiting behind the held job; had it finished already, the
    // order could not have landed before it.
    QVERIFY(!settled.isFinished());
    gate.open();

    await(blocker);
    await(ordered);
    // The settle must price the session again inside its own job. Relying on the pending amount of
    // zero seen earlier would close it with the order unpaid.
    QCOMPARE(await(settled), false);
    const Session session = rowById(venue, tables::sessions, id);
    QCOMPARE(session.status, SessionStatus::active);
    QCOMPARE(session.endedAt, std::nullopt);
    QCOMPARE(session.totalCost, std::nullopt);
    QCOMPARE(session.paymentMethod, std::nullopt);
    QCOMPARE(session.cashierId, std::nullopt);
    QCOMPARE(checkoutLogs(venue), 0);
    // The order is still owed, for the staff to collect.
    QCOMPARE(await(venue.repo->chargeFor(id)).pending, 9.0);
}

void TestCheckout::checkoutIfSettledDecidesAndClosesInOneJob() {
    TestVenue venue;
    const QString station =
        await(venue.repo->createStation(StationKind::playstation, kStationName, 30));
    const QString id = settledBooking(venue, station);

    // With the thread held, the settle and a job right behind it queue up in that order.
    DatabaseGate gate;
    const QFuture<void> blocker =
        venue.repo->database().run([wait = gate.waiter()](Connection &) { wait(); });
    const QFuture<bool> settled = venue.repo->checkoutIfSettled(id, std::nullopt);
    // If the settle made its decision in one job and closed in another, the closing job would
    // queue behind this one, which would then still read an active session.
    const QFuture<SessionStatus> seenNext = venue.repo->database().run(
        [id](Connection &c) { return sql::byId(c, tables::sessions, id).status; });
    gate.open();

    await(blocker);
    QCOMPARE(await(settled), true);
    // Nothing could run between the decision and the close: the next job finds it closed.
    QCOMPARE(await(seenNext), SessionStatus::closed);
    QCOMPARE(checkoutLogs(venue), 1);
}

void TestCheckout::watchRevenueSinceFollowsCheckouts() {
    TestVenue venue;
    const QString a = await(venue.repo->createStation(StationKind::playstation, kStationName, 30));
    const QString b =
        await(venue.repo->createStation(StationKind::xbox, QStringLiteral("Xbox"), 20));
    // The window starts at the current moment, and the returned object is kept because its value
    // changes as checkouts happen.
    const auto today = venue.repo->watchRevenueSince(venue.clock.now());
    // The value arrives asynchronously, so the check is retried while events are processed. The
    // fallback of -1 separates nothing delivered yet from a delivered revenue of zero.
    QTRY_COMPARE(today->value().value_or(-1), 0.0);

    const QString first = await(venue.repo->startSession(a, std::nullopt, std::nullopt, false, 0));
    venue.clock.advance(3600);
    await(venue.repo->checkout(first, PaymentMethod::cash, std::nullopt));
    QTRY_COMPARE(today->value().value_or(-1), 30.0);

    // Starting one second after the first checkout keeps its 30 out of this sum, while the earlier
    // watch still includes it.
    const auto later = venue.repo->watchRevenueSince(venue.clock.now().addSecs(1));
    const QString second = await(venue.repo->startSession(b, std::nullopt, std::nullopt, true, 50));
    insertOrderLine(venue, second, 1, 12.5);
    // A running session is not revenue, whatever was prepaid.
    QTRY_COMPARE(later->value().value_or(-1), 0.0);
    QCOMPARE(today->value().value_or(-1), 30.0);

    venue.clock.advance(1800);
    await(venue.repo->checkout(second, PaymentMethod::card, std::nullopt));
    // Half an hour at 20 makes 10, plus 12.5 for the order is 22.5, added to the earlier 30. The
    // prepaid 50 does not count, as revenue follows the bill and not the money received.
    QTRY_COMPARE(today->value().value_or(-1), 52.5);
    QTRY_COMPARE(later->value().value_or(-1), 22.5);
}

void TestCheckout::watchRevenueSinceWindow() {
    TestVenue venue;
    const QString station =
        await(venue.repo->createStation(StationKind::playstation, kStationName, 30));
    const QDateTime since = venue.clock.now();
    // One second before the window, so its 100 must be left out.
    insertSession(venue, station, SessionStatus::closed, since.addSecs(-1), 100.0);
    // The start of the window is inclusive. This session began an hour before it, so the end time
    // is what counts.
    insertSession(venue, station, SessionStatus::closed, since, 0.1);
    // The window has no upper limit: this end lies an hour ahead of the venue's clock and is still
    // summed.
    insertSession(venue, station, SessionStatus::closed, since.addSecs(3600), 0.2);
    // A closed session without a total adds nothing and must not turn the whole sum into null.
    insertSession(venue, station, SessionStatus::closed, since.addSecs(10), std::nullopt);
    // It has an end time and a total, but only closed sessions are revenue, so the 40 stays out.
    insertSession(venue, station, SessionStatus::active, since.addSecs(20), 40.0);

    const auto live = venue.repo->watchRevenueSince(since);
    QTRY_VERIFY(live->value().has_value());
    // 0.1 + 0.2 sums to 0.30000000000000004; the delivered amount is rounded to cents.
    QVERIFY(*live->value() == 0.3);

    // Five seconds later the 0.1 drops out, leaving the row without a total and the 0.2.
    const auto withNullTotal = venue.repo->watchRevenueSince(since.addSecs(5));
    QTRY_VERIFY(withNullTotal->value().has_value());
    QCOMPARE(*withNullTotal->value(), 0.2);
    // With no session in the window the watch still delivers a value, and that value is zero.
    const auto nothing = venue.repo->watchRevenueSince(since.addSecs(7200));
    QTRY_VERIFY(nothing->value().has_value());
    QCOMPARE(*nothing->value(), 0.0);
}

// Runs without a GUI but with a core application, whose event processing the retrying checks
// depend on. The moc output is included below because the Q_OBJECT class is defined in a source
// file.
QTEST_GUILESS_MAIN(TestCheckout)
#include "tst_checkout.moc"
