#include "test_support.h"

#include "data/connection.h"
#include "data/errors.h"
#include "data/table_ops.h"

#include "domain/money.h"

#include <QtTest>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The money movements of a day at the counter.
enum class Move {
    cashCheckout,
    cardCheckout,
    walletCheckout,
    cashPrepayment,
    walletPrepayment,
    cashTopUp,
    cardTopUp,
    bonus,
    correction,
    packageByCash,
    packageByCard,
    packageFromWallet,
    cashRefund,
    cardRefund,
    paidIn,
    paidOut,
};

// A venue with a cashier holding an open shift (float 100), a member holding 500 and a
// package of 200 with a bonus of 20. Every movement runs on a table of its own at one unit of
// money a minute.
struct Day {
    TestVenue venue;
    Cashier cashier;
    QString shift;
    QString member;
    Campaign package;
    int tables = 0;

    Day() {
        const QString id = await(venue.repo->createCashier(u"Aylin"_s, std::nullopt));
        cashier =
            venue.onConnection([id](Connection &c) { return sql::byId(c, tables::cashiers, id); });
        venue.repo->setActor(cashier.id);
        shift = await(venue.repo->openShift(cashier, 100.0));
        member = await(venue.repo->createMember(u"Ada"_s, 500.0));
        const QString offer = await(venue.repo->createCampaign(u"Gold"_s, 200.0, 20.0));
        package = venue.onConnection(
            [offer](Connection &c) { return sql::byId(c, tables::campaigns, offer); });
    }

    QString table() {
        return await(
            venue.repo->createStation(StationKind::billiards, u"Table %1"_s.arg(++tables), 60.0));
    }

    // Makes ready what `move` needs and gives the movement itself, to run when the caller
    // wants it.
    std::function<void()> prepare(Move move) {
        AppRepository &repo = *venue.repo;
        const auto checkout = [this, &repo](PaymentMethod method, std::optional<QString> who,
                                            qint64 minutes, qint64 drinks) {
            const QString session =
                await(repo.startSession(table(), std::nullopt, std::move(who), false, 0.0));
            if (drinks > 0) await(repo.addOrderItem(session, u"Cola"_s, drinks, 5.0));
            venue.clock.advance(minutes * 60);
            return std::function<void()>([&repo, session, method, id = cashier.id] {
                await(repo.checkout(session, method, id));
            });
        };
        const auto start = [this, &repo](std::optional<QString> who, bool fromWallet,
                                         double amount) {
            return std::function<void()>([this, &repo, station = table(), who, fromWallet, amount] {
                await(repo.startSession(station, 60, who, fromWallet, amount));
            });
        };
        const auto adjust = [this, &repo](double amount, std::optional<Tender> tender) {
            return std::function<void()>([this, &repo, amount, tender] {
                await(repo.adjustWallet(member, cashier.id, amount, tender));
            });
        };
        const auto sell = [this, &repo](PaymentMethod method) {
            return std::function<void()>([this, &repo, method] {
                await(repo.purchaseCampaign(package, cashier.id, member, method));
            });
        };
        switch (move) {
            case Move::cashCheckout:
                return checkout(PaymentMethod::cash, std::nullopt, 30, 2);  // 30 + 10
            case Move::cardCheckout:
                return checkout(PaymentMethod::card, std::nullopt, 60, 0);
            case Move::walletCheckout:
                return checkout(PaymentMethod::wallet, member, 20, 0);
            case Move::cashPrepayment:
                return start(std::nullopt, false, 25.0);
            case Move::walletPrepayment:
                return start(member, true, 30.0);
            case Move::cashTopUp:
                return adjust(100.0, Tender::cash);
            case Move::cardTopUp:
                return adjust(50.0, Tender::card);
            case Move::bonus:
                return adjust(15.0, std::nullopt);
            case Move::correction:
                return adjust(-5.0, std::nullopt);
            case Move::packageByCash:
                return sell(PaymentMethod::cash);
            case Move::packageByCard:
                return sell(PaymentMethod::card);
            case Move::packageFromWallet:
                return sell(PaymentMethod::wallet);
            case Move::cashRefund:
                return adjust(-35.0, Tender::cash);
            case Move::cardRefund:
                return adjust(-35.0, Tender::card);
            case Move::paidIn:
                return [&repo, this] {
                    await(repo.payIn(50.0, u"Change from the bank"_s, cashier.id, shift));
                };
            case Move::paidOut:
                return [&repo, this] {
                    await(repo.payOut(12.0, u"Ice from the shop"_s, cashier.id, shift));
                };
        }
        return {};
    }

    void play(Move move) { prepare(move)(); }

    QList<Payment> payments() {
        return venue.onConnection(
            [](Connection &c) { return sql::select(c, tables::payments, "ORDER BY rowid"); });
    }
    ShiftReport report() { return await(venue.repo->shiftReportFor(shift)); }
};

std::optional<qint64> receiptOf(TestVenue &venue, const QString &session) {
    return venue.onConnection(
        [session](Connection &c) { return sql::byId(c, tables::sessions, session).receiptNo; });
}

qint64 receiptCounter(TestVenue &venue) {
    return venue.count("SELECT IFNULL(MAX(value), 0) FROM counters WHERE id = 'receipt'");
}

// The day of the reconciliation, in order: each movement with what it put into (or took out
// of) the drawer and the card terminal.
struct DayMove {
    const char *name;
    Move move;
    double cash;
    double card;
};
constexpr DayMove kDay[] = {
    {"cash checkout", Move::cashCheckout, 40.0, 0.0},
    {"card checkout", Move::cardCheckout, 0.0, 60.0},
    {"checkout from the wallet", Move::walletCheckout, 0.0, 0.0},
    {"cash prepayment", Move::cashPrepayment, 25.0, 0.0},
    {"wallet prepayment", Move::walletPrepayment, 0.0, 0.0},
    {"cash top-up", Move::cashTopUp, 100.0, 0.0},
    {"card top-up", Move::cardTopUp, 0.0, 50.0},
    {"bonus", Move::bonus, 0.0, 0.0},
    {"package by cash", Move::packageByCash, 200.0, 0.0},
    {"refund in cash", Move::cashRefund, -35.0, 0.0},
    {"paid in", Move::paidIn, 50.0, 0.0},
    {"paid out", Move::paidOut, -12.0, 0.0},
};

}  // namespace

Q_DECLARE_METATYPE(Move)

class TestPayments : public QObject {
    Q_OBJECT
private slots:
    void eachMovementRecordsItsPayment_data();
    void eachMovementRecordsItsPayment();
    void aFailedMovementLeavesNoPayment_data();
    void aFailedMovementLeavesNoPayment();
    void theDayReconciles_data();
    void theDayReconciles();
    void unknownTenderIsRefused();
    void cashInOrOutNeedsAnOpenShiftAndAReason_data();
    void cashInOrOutNeedsAnOpenShiftAndAReason();
    void paymentsOutliveWhatTheyBelongTo();
    void concurrentCheckoutsAreNumberedWithoutGaps();
    void aFailedCheckoutGivesItsNumberBack();
    void numbersAreNeverReused();
    void receiptAndLogCarryTheNumber();
    void logEntriesNameTheSignedInCashier();
};

void TestPayments::eachMovementRecordsItsPayment_data() {
    QTest::addColumn<Move>("move");
    // "purpose method amount links", or empty when no money reaches the drawer or the card.
    QTest::addColumn<QString>("payment");
    QTest::newRow("cash checkout") << Move::cashCheckout << u"checkout cash 40 session"_s;
    QTest::newRow("card checkout") << Move::cardCheckout << u"checkout card 60 session"_s;
    QTest::newRow("wallet checkout") << Move::walletCheckout << QString();
    QTest::newRow("cash prepayment") << Move::cashPrepayment << u"prepayment cash 25 session"_s;
    QTest::newRow("wallet prepayment") << Move::walletPrepayment << QString();
    QTest::newRow("cash top-up") << Move::cashTopUp << u"top-up cash 100 member"_s;
    QTest::newRow("card top-up") << Move::cardTopUp << u"top-up card 50 member"_s;
    QTest::newRow("bonus") << Move::bonus << QString();
    QTest::newRow("correction") << Move::correction << QString();
    QTest::newRow("package by cash") << Move::packageByCash << u"package cash 200 member package"_s;
    QTest::newRow("package by card") << Move::packageByCard << u"package card 200 member package"_s;
    QTest::newRow("package from the wallet") << Move::packageFromWallet << QString();
    QTest::newRow("refund in cash") << Move::cashRefund << u"refund cash -35 member"_s;
    QTest::newRow("refund to the card") << Move::cardRefund << u"refund card -35 member"_s;
    QTest::newRow("paid in") << Move::paidIn << u"paid-in cash 50 reason"_s;
    QTest::newRow("paid out") << Move::paidOut << u"paid-out cash -12 reason"_s;
}

void TestPayments::eachMovementRecordsItsPayment() {
    QFETCH(Move, move);
    QFETCH(QString, payment);
    Day day;
    day.play(move);
    const QList<Payment> rows = day.payments();
    if (payment.isEmpty()) {
        QCOMPARE(rows.size(), 0);
        return;
    }
    QCOMPARE(rows.size(), 1);
    const Payment &row = rows.front();
    QStringList seen{enumNameString(row.purpose), enumNameString(row.method),
                     QString::number(row.amount)};
    if (row.sessionId) seen << u"session"_s;
    if (row.memberId) seen << u"member"_s;
    if (row.campaignId) seen << u"package"_s;
    if (row.reason) seen << u"reason"_s;
    QCOMPARE(seen.join(u' '), payment);
    QCOMPARE(row.ts, day.venue.clock.now());
    QCOMPARE(row.shiftId, std::optional<QString>(day.shift));
    QCOMPARE(row.cashierId, std::optional<QString>(day.cashier.id));
    if (row.memberId) QCOMPARE(*row.memberId, day.member);
    if (row.campaignId) QCOMPARE(*row.campaignId, day.package.id);
    if (row.sessionId) {
        const Session session = day.venue.onConnection(
            [id = *row.sessionId](Connection &c) { return sql::byId(c, tables::sessions, id); });
        QCOMPARE(session.stationId.isEmpty(), false);
    }
}

void TestPayments::aFailedMovementLeavesNoPayment_data() {
    eachMovementRecordsItsPayment_data();
}

// The payment is written in the operation's transaction: when its log entry cannot be written
// the operation fails and leaves no payment, no balance changed, no session closed.
void TestPayments::aFailedMovementLeavesNoPayment() {
    QFETCH(Move, move);
    Day day;
    const std::function<void()> run = day.prepare(move);
    const qint64 balanceBefore =
        day.venue.count("SELECT CAST(ROUND(wallet_balance * 100) AS INTEGER) FROM members");
    const qint64 closedBefore =
        day.venue.count("SELECT COUNT(*) FROM sessions WHERE status = 'closed'");
    refuseInserts(*day.venue.db, "activity_logs");
    QVERIFY_THROWS_EXCEPTION(std::exception, run());
    allowInserts(*day.venue.db, "activity_logs");
    QCOMPARE(day.payments().size(), 0);
    QCOMPARE(day.venue.count("SELECT CAST(ROUND(wallet_balance * 100) AS INTEGER) FROM members"),
             balanceBefore);
    QCOMPARE(day.venue.count("SELECT COUNT(*) FROM sessions WHERE status = 'closed'"),
             closedBefore);
    QCOMPARE(receiptCounter(day.venue), 0);
}

void TestPayments::theDayReconciles_data() {
    QTest::addColumn<int>("upTo");
    for (int i = 0; i < int(std::size(kDay)); ++i) QTest::newRow(kDay[i].name) << i;
}

// The day up to each movement: the drawer's expected cash is the float and every cash
// movement so far, the terminal took every card movement, and the payments add up to the
// money taken.
void TestPayments::theDayReconciles() {
    QFETCH(int, upTo);
    Day day;
    QList<double> cash, card;
    for (int i = 0; i <= upTo; ++i) {
        day.play(kDay[i].move);
        if (kDay[i].cash != 0) cash << kDay[i].cash;
        if (kDay[i].card != 0) card << kDay[i].card;
    }
    const double cashMoved = sumMoney(cash);
    const double cardMoved = sumMoney(card);

    const ShiftReport report = day.report();
    QCOMPARE(report.cashTaken, cashMoved);
    QCOMPARE(report.cardTaken, cardMoved);
    QCOMPARE(report.expectedCash, addMoney(100.0, cashMoved));
    QCOMPARE(report.unknownMethod, ShiftTally{});
    QList<double> paid;
    for (const Payment &row : day.payments()) paid << row.amount;
    QCOMPARE(sumMoney(paid), addMoney(cashMoved, cardMoved));
    QCOMPARE(day.payments().size(), cash.size() + card.size());

    if (upTo + 1 < int(std::size(kDay))) return;
    // The whole day, figure by figure.
    QCOMPARE(report.cashCheckouts, (ShiftTally{1, 40.0}));
    QCOMPARE(report.cardCheckouts, (ShiftTally{1, 60.0}));
    QCOMPARE(report.walletCheckouts, (ShiftTally{1, 20.0}));
    QCOMPARE(report.cashPrepayments, (ShiftTally{1, 25.0}));
    QCOMPARE(report.walletPrepayments, (ShiftTally{1, 30.0}));
    QCOMPARE(report.cashPackages, (ShiftTally{1, 200.0}));
    QCOMPARE(report.walletTopUps, (ShiftTally{3, 165.0}));
    QCOMPARE(report.walletDeductions, (ShiftTally{1, -35.0}));
    QCOMPARE(report.cashTopUps, (ShiftTally{1, 100.0}));
    QCOMPARE(report.cardTopUps, (ShiftTally{1, 50.0}));
    QCOMPARE(report.cashRefunds, (ShiftTally{1, -35.0}));
    QCOMPARE(report.cardRefunds, ShiftTally{});
    QCOMPARE(report.paidIn, (ShiftTally{1, 50.0}));
    QCOMPARE(report.paidOut, (ShiftTally{1, -12.0}));
    QCOMPARE(report.cashTaken, 368.0);
    QCOMPARE(report.cardTaken, 110.0);
    QCOMPARE(report.expectedCash, 468.0);

    // The drawer counted as expected closes even.
    await(day.venue.repo->closeShift(day.shift, 468.0));
    const Shift closed = day.venue.onConnection(
        [id = day.shift](Connection &c) { return sql::byId(c, tables::shifts, id); });
    QCOMPARE(closed.expectedCash, std::optional<double>(468.0));
    QCOMPARE(day.venue.count("SELECT COUNT(*) FROM activity_logs WHERE type = 'shiftClose' "
                             "AND amount = 0"),
             1);
}

void TestPayments::unknownTenderIsRefused() {
    Day day;
    QVERIFY_THROWS_EXCEPTION(InvalidValue, await(day.venue.repo->adjustWallet(
                                               day.member, std::nullopt, 10.0, Tender::unknown)));
    QCOMPARE(day.venue.count("SELECT COUNT(*) FROM wallet_transactions"), 0);
    QCOMPARE(day.payments().size(), 0);
}

void TestPayments::cashInOrOutNeedsAnOpenShiftAndAReason_data() {
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("shift");  // "open", "closed" or "unknown"
    QTest::newRow("nothing") << 0.0 << u"Ice"_s << u"open"_s;
    QTest::newRow("below nothing") << -5.0 << u"Ice"_s << u"open"_s;
    QTest::newRow("no reason") << 5.0 << u"   "_s << u"open"_s;
    QTest::newRow("a reason too long") << 5.0 << QString(121, u'x') << u"open"_s;
    QTest::newRow("a closed shift") << 5.0 << u"Ice"_s << u"closed"_s;
    QTest::newRow("no such shift") << 5.0 << u"Ice"_s << u"unknown"_s;
}

void TestPayments::cashInOrOutNeedsAnOpenShiftAndAReason() {
    QFETCH(double, amount);
    QFETCH(QString, reason);
    QFETCH(QString, shift);
    Day day;
    QString shiftId = day.shift;
    if (shift == u"closed"_s) await(day.venue.repo->closeShift(day.shift));
    if (shift == u"unknown"_s) shiftId = u"nope"_s;
    const qint64 logs = day.venue.count("SELECT COUNT(*) FROM activity_logs");
    QVERIFY_THROWS_EXCEPTION(DataError,
                             await(day.venue.repo->payIn(amount, reason, day.cashier.id, shiftId)));
    QVERIFY_THROWS_EXCEPTION(
        DataError, await(day.venue.repo->payOut(amount, reason, day.cashier.id, shiftId)));
    QCOMPARE(day.payments().size(), 0);
    QCOMPARE(day.venue.count("SELECT COUNT(*) FROM activity_logs"), logs);
}

// A deleted station takes its sessions along, a deleted member or cashier is forgotten: the
// money they moved stays recorded.
void TestPayments::paymentsOutliveWhatTheyBelongTo() {
    Day day;
    day.play(Move::cashCheckout);
    day.play(Move::packageByCard);
    const QString station = day.venue.onConnection(
        [](Connection &c) { return sql::selectSingle(c, tables::sessions, "").stationId; });
    await(day.venue.repo->deleteStation(station));
    await(day.venue.repo->deleteMember(day.member));
    await(day.venue.repo->deleteCampaign(day.package.id));
    await(day.venue.repo->deleteCashier(day.cashier.id));
    const QList<Payment> rows = day.payments();
    QCOMPARE(rows.size(), 2);
    for (const Payment &row : rows) {
        QCOMPARE(row.sessionId, std::nullopt);
        QCOMPARE(row.memberId, std::nullopt);
        QCOMPARE(row.campaignId, std::nullopt);
        QCOMPARE(row.cashierId, std::nullopt);
        QCOMPARE(row.shiftId, std::optional<QString>(day.shift));
    }
    QCOMPARE(day.report().cashTaken, 40.0);
    QCOMPARE(day.report().cardTaken, 200.0);
}

// Checkouts asked for all at once, among some that fail, take 1, 2, 3 … in the order asked.
void TestPayments::concurrentCheckoutsAreNumberedWithoutGaps() {
    Day day;
    QStringList sessions;
    for (int i = 0; i < 12; ++i) {
        sessions << await(
            day.venue.repo->startSession(day.table(), std::nullopt, std::nullopt, false, 0.0));
    }
    day.venue.clock.advance(1800);
    QList<QFuture<Charge>> asked;
    QList<QFuture<Charge>> refused;
    for (int i = 0; i < sessions.size(); ++i) {
        const PaymentMethod method = i % 3 == 0   ? PaymentMethod::cash
                                     : i % 3 == 1 ? PaymentMethod::card
                                                  : PaymentMethod::wallet;
        asked << day.venue.repo->checkout(sessions[i], method, day.cashier.id);
        // A second checkout of the same session, and one of no session, queued in between.
        if (i % 4 == 1) refused << day.venue.repo->checkout(sessions[i], method, std::nullopt);
        if (i % 5 == 2) refused << day.venue.repo->checkout(u"nope"_s, method, std::nullopt);
    }
    for (QFuture<Charge> &future : asked) future.waitForFinished();
    for (QFuture<Charge> &future : refused) QVERIFY_THROWS_EXCEPTION(DataError, future.result());

    for (int i = 0; i < sessions.size(); ++i)
        QCOMPARE(receiptOf(day.venue, sessions[i]), std::optional<qint64>(i + 1));
    QCOMPARE(receiptCounter(day.venue), sessions.size());
    QCOMPARE(day.venue.count("SELECT COUNT(DISTINCT receipt_no) FROM sessions"), sessions.size());
}

void TestPayments::aFailedCheckoutGivesItsNumberBack() {
    Day day;
    const QString first =
        await(day.venue.repo->startSession(day.table(), std::nullopt, std::nullopt, false, 0.0));
    const QString second =
        await(day.venue.repo->startSession(day.table(), std::nullopt, std::nullopt, false, 0.0));
    day.venue.clock.advance(600);
    await(day.venue.repo->checkout(first, PaymentMethod::cash, std::nullopt));

    // The number is drawn before the log entry fails to be written.
    refuseInserts(*day.venue.db, "activity_logs");
    QVERIFY_THROWS_EXCEPTION(
        std::exception, await(day.venue.repo->checkout(second, PaymentMethod::card, std::nullopt)));
    QVERIFY(!await(day.venue.repo->checkoutIfSettled(second, std::nullopt)));
    allowInserts(*day.venue.db, "activity_logs");
    QCOMPARE(receiptOf(day.venue, second), std::nullopt);
    QCOMPARE(receiptCounter(day.venue), 1);

    await(day.venue.repo->checkout(second, PaymentMethod::card, std::nullopt));
    QCOMPARE(receiptOf(day.venue, second), std::optional<qint64>(2));
}

// The number stays with the checkout that got it: a session deleted with its station leaves a
// gap in the sessions, never a number given again.
void TestPayments::numbersAreNeverReused() {
    Day day;
    const QString kept = day.table();
    const QString gone = day.table();
    const QString a = await(day.venue.repo->startSession(kept, 30, std::nullopt, false, 30.0));
    const QString b =
        await(day.venue.repo->startSession(gone, std::nullopt, std::nullopt, false, 0));
    day.venue.clock.advance(600);
    // A settled session closed by the session-end monitor is a checkout too.
    QVERIFY(await(day.venue.repo->checkoutIfSettled(a, std::nullopt)));
    await(day.venue.repo->checkout(b, PaymentMethod::cash, std::nullopt));
    QCOMPARE(receiptOf(day.venue, a), std::optional<qint64>(1));
    QCOMPARE(receiptOf(day.venue, b), std::optional<qint64>(2));
    await(day.venue.repo->deleteStation(gone));

    const QString c =
        await(day.venue.repo->startSession(kept, std::nullopt, std::nullopt, false, 0));
    day.venue.clock.advance(600);
    await(day.venue.repo->checkout(c, PaymentMethod::cash, std::nullopt));
    QCOMPARE(receiptOf(day.venue, c), std::optional<qint64>(3));
}

void TestPayments::receiptAndLogCarryTheNumber() {
    Day day;
    for (int i = 0; i < 2; ++i) day.play(Move::cashCheckout);
    const QString session = day.venue.onConnection([](Connection &c) {
        return sql::selectSingle(c, tables::sessions, "WHERE \"receipt_no\" = 2").id;
    });
    QCOMPARE(await(day.venue.repo->receiptFor(session)).number, std::optional<qint64>(2));
    const QList<ActivityLog> checkouts = day.venue.onConnection([](Connection &c) {
        return sql::select(c, tables::activityLogs, "WHERE \"type\" = ? ORDER BY rowid",
                           LogType::sessionCheckout);
    });
    QCOMPARE(checkouts.size(), 2);
    QCOMPARE(checkouts[0].receiptNo, std::optional<qint64>(1));
    QCOMPARE(checkouts[1].receiptNo, std::optional<qint64>(2));
}

void TestPayments::logEntriesNameTheSignedInCashier() {
    TestVenue venue;
    AppRepository &repo = *venue.repo;
    const QString a = await(repo.createCashier(u"Aylin"_s, std::nullopt));
    const QString b = await(repo.createCashier(u"Burak"_s, std::nullopt));
    const auto cashier = [&venue](const QString &id) {
        return venue.onConnection(
            [id](Connection &c) { return sql::byId(c, tables::cashiers, id); });
    };

    // Asked for while Aylin is signed in, written after Burak signs in: still Aylin's.
    repo.setActor(a);
    const QFuture<QString> byA = repo.createMember(u"Ada"_s, 0.0);
    repo.setActor(b);
    const QFuture<QString> byB = repo.createMember(u"Bea"_s, 0.0);
    repo.setActor(std::nullopt, true);
    const QFuture<QString> byAdmin = repo.createMember(u"Cem"_s, 0.0);
    // The admin's prepayment in cash is nobody's account: the payment names no cashier.
    const QString table = await(repo.createStation(StationKind::billiards, u"Table"_s, 10.0));
    const QFuture<QString> adminSession = repo.startSession(table, 60, std::nullopt, false, 10.0);
    repo.setActor(std::nullopt);
    const QFuture<QString> byNobody = repo.createMember(u"Deniz"_s, 0.0);
    // Opening a shift is signing in: it names the one who opens it.
    const QFuture<QString> shift = repo.openShift(cashier(a));
    await(byA);
    await(byB);
    await(byAdmin);
    await(adminSession);
    await(byNobody);
    await(shift);
    const QList<Payment> paid =
        venue.onConnection([](Connection &c) { return sql::select(c, tables::payments, ""); });
    QCOMPARE(paid.size(), 1);
    QCOMPARE(paid[0].cashierId, std::nullopt);

    const QStringList named = venue.onConnection([&](Connection &c) {
        QStringList rows;
        for (const ActivityLog &entry : sql::select(c, tables::activityLogs, "ORDER BY rowid")) {
            const QString who = entry.cashierId == a           ? u"Aylin"_s
                                : entry.cashierId == b         ? u"Burak"_s
                                : entry.cashierId == QString() ? u"admin"_s
                                : entry.cashierId              ? u"?"_s
                                                               : u"-"_s;
            rows << enumNameString(entry.type) + u' ' + entry.detail + u' ' + who;
        }
        return rows;
    });
    QCOMPARE(named, (QStringList{u"cashierCreate Aylin -"_s, u"cashierCreate Burak -"_s,
                                 u"memberCreate Ada Aylin"_s, u"memberCreate Bea Burak"_s,
                                 u"memberCreate Cem admin"_s, u"stationCreate Table admin"_s,
                                 u"sessionStart Table admin"_s, u"memberCreate Deniz -"_s,
                                 u"shiftOpen Aylin Aylin"_s}));
}

QTEST_GUILESS_MAIN(TestPayments)
#include "tst_payments.moc"
