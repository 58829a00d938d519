// One day at the counter, every money figure of it checked to the cent, and the identities
// that tie them together: what the drawer should hold, and how sales, wallets and the money
// taken account for each other.

#include "reconciliation_day.h"
#include "test_support.h"

#include "data/connection.h"
#include "data/table_ops.h"
#include "domain/money.h"

#include <QtTest>

#include <optional>

using namespace Qt::StringLiterals;

class TestReconciliation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void figures_data();
    void figures();
    void cashTakenIsTheDrawersMovement();
    void salesAndWalletsAccountForTheMoneyTaken();
    void reportsCountEachPaymentMethodOnce();
    void byCashierCountsAPackageOnce();
    void cleanupTestCase() {
        m_day.reset();
        m_venue.reset();
    }

private:
    std::unique_ptr<TestVenue> m_venue;
    std::unique_ptr<ReconciliationDay> m_day;
    ShiftReport m_report;
    ReportSummary m_summary;
    TransactionTotals m_totals;
    QHash<QString, double> m_figures;
};

void TestReconciliation::initTestCase() {
    m_venue = std::make_unique<TestVenue>();
    AppRepository &repo = *m_venue->repo;
    m_day = std::make_unique<ReconciliationDay>(*m_venue);
    m_report = await(repo.shiftReportFor(m_day->shift));
    const auto summary = repo.watchReportSummary(m_day->from, m_day->to);
    const auto totals = repo.watchTransactionTotals(m_day->from, m_day->to);
    QTRY_VERIFY(summary->value().has_value() && totals->value().has_value());
    m_summary = *summary->value();
    m_totals = *totals->value();

    const auto taken = [this](const QString &where, const MoneyTaken &t) {
        const auto split = [&](const QString &name, const MoneyByMethod &m) {
            m_figures.insert(where + name + u".cash"_s, m.cash);
            m_figures.insert(where + name + u".card"_s, m.card);
            m_figures.insert(where + name + u".unknown"_s, m.unknown);
            m_figures.insert(where + name, m.total);
        };
        split(u"taken"_s, t.all);
        split(u"taken.playAndOrders"_s, t.playAndOrders);
        split(u"taken.topUps"_s, t.topUps);
        split(u"taken.refunds"_s, t.refunds);
        split(u"taken.packages"_s, t.packages);
        split(u"taken.paidIn"_s, t.paidIn);
        split(u"taken.paidOut"_s, t.paidOut);
    };
    const auto sales = [this](const QString &where, const Sales &s) {
        m_figures.insert(where + u"sales"_s, s.total);
        m_figures.insert(where + u"sales.cash"_s, s.cash);
        m_figures.insert(where + u"sales.card"_s, s.card);
        m_figures.insert(where + u"sales.wallet"_s, s.wallet);
        m_figures.insert(where + u"sales.unknown"_s, s.unknown);
        m_figures.insert(where + u"sales.sessions"_s, double(s.sessions));
    };
    taken(u"shift."_s, m_report.taken);
    sales(u"shift."_s, m_report.sales);
    m_figures.insert(u"shift.cashTaken"_s, m_report.cashTaken);
    m_figures.insert(u"shift.cardTaken"_s, m_report.cardTaken);
    m_figures.insert(u"shift.expectedCash"_s, m_report.expectedCash);
    taken(u"reports."_s, m_summary.taken);
    sales(u"reports."_s, m_summary.sales);
    m_figures.insert(u"reports.revenue"_s, m_summary.revenue);
    m_figures.insert(u"reports.packageSales"_s, m_summary.packageSales);
    taken(u"transactions."_s, m_totals.taken);
}

void TestReconciliation::figures_data() {
    QTest::addColumn<QString>("figure");
    QTest::addColumn<double>("expected");
    const auto row = [](const QString &figure, double expected) {
        QTest::newRow(qPrintable(figure)) << figure << expected;
    };
    // Money taken, the same in the shift, the reports and the transactions.
    for (const QString &where : {u"shift."_s, u"reports."_s, u"transactions."_s}) {
        row(where + u"taken"_s, 214.75);
        row(where + u"taken.cash"_s, 123.00);
        row(where + u"taken.card"_s, 91.75);
        row(where + u"taken.unknown"_s, 0.00);
        // 35.00 + 20.00 prepaid in cash; 45.00 + 6.75 by card.
        row(where + u"taken.playAndOrders"_s, 106.75);
        row(where + u"taken.playAndOrders.cash"_s, 55.00);
        row(where + u"taken.playAndOrders.card"_s, 51.75);
        row(where + u"taken.topUps"_s, 65.00);
        row(where + u"taken.topUps.cash"_s, 25.00);
        row(where + u"taken.topUps.card"_s, 40.00);
        row(where + u"taken.refunds"_s, -15.00);
        row(where + u"taken.refunds.cash"_s, -15.00);
        row(where + u"taken.packages"_s, 50.00);
        row(where + u"taken.packages.cash"_s, 50.00);
        row(where + u"taken.paidIn"_s, 20.00);
        row(where + u"taken.paidOut"_s, -12.00);
    }
    // Sales: the five sessions by how each was settled, the prepayment by its own method.
    for (const QString &where : {u"shift."_s, u"reports."_s}) {
        row(where + u"sales"_s, 200.75);
        row(where + u"sales.sessions"_s, 5);
        row(where + u"sales.cash"_s, 55.00);
        row(where + u"sales.card"_s, 51.75);
        row(where + u"sales.wallet"_s, 94.00);
        row(where + u"sales.unknown"_s, 0.00);
    }
    row(u"shift.cashTaken"_s, 123.00);
    row(u"shift.cardTaken"_s, 91.75);
    row(u"shift.expectedCash"_s, 223.00);
    row(u"reports.revenue"_s, 200.75);
    row(u"reports.packageSales"_s, 50.00);
}

void TestReconciliation::figures() {
    QFETCH(QString, figure);
    QFETCH(double, expected);
    QVERIFY2(m_figures.contains(figure), qPrintable(figure));
    // To the cent: the figures are rounded as money, so they compare exactly.
    QCOMPARE(m_figures.value(figure), expected);
}

void TestReconciliation::cashTakenIsTheDrawersMovement() {
    QCOMPARE(m_report.taken.all.cash, m_report.cashTaken);
    QCOMPARE(moneyDifference(m_report.expectedCash, m_report.shift.openingFloat),
             m_report.taken.all.cash);
    // What a count finds, the drawer's expected cash, is even with it.
    await(m_venue->repo->closeShift(m_day->shift, 223.0));
    const auto logs = m_venue->onConnection([](Connection &c) {
        return sql::select(c, tables::activityLogs, "WHERE \"type\" = ?", LogType::shiftClose);
    });
    QCOMPARE(logs.size(), 1);
    QCOMPARE(logs[0].amount, std::optional<double>(0.0));
}

// sales + wallet funding = money taken + wallet drawn down + bonuses − (paid in − paid out):
// - wallet funding: what was put on wallets (top-ups paid, package money and bonuses) less
//   what went back out as money (refunds);
// - wallet drawn down: the part of the sales settled from wallets, which is also wallet
//   funding less the net change of all wallet balances;
// - bonuses funded wallets without money; cash paid in and out moved money that is neither
//   sale nor wallet.
void TestReconciliation::salesAndWalletsAccountForTheMoneyTaken() {
    const MoneyTaken &t = m_summary.taken;
    const double funding =
        sumMoney({t.topUps.total, t.packages.total, ReconciliationDay::kBonuses, t.refunds.total});
    QCOMPARE(funding, 115.0);
    const double change = moneyDifference(m_day->walletsAfter, m_day->walletsBefore);
    QCOMPARE(change, 21.0);
    const double drawnDown = m_summary.sales.wallet;
    QCOMPARE(drawnDown, moneyDifference(funding, change));
    const double paidInNet = addMoney(t.paidIn.total, t.paidOut.total);
    QCOMPARE(addMoney(m_summary.sales.total, funding),
             sumMoney({t.all.total, drawnDown, ReconciliationDay::kBonuses, -paidInNet}));
    QCOMPARE(addMoney(m_summary.sales.total, funding), 315.75);
}

// The walk-in prepaid in cash and checked out by card is 20.00 cash and 6.75 card, not
// 26.75 card.
void TestReconciliation::reportsCountEachPaymentMethodOnce() {
    const QList<ReportMethodTotal> expected{
        {PaymentMethod::cash, 2, 55.0},
        {PaymentMethod::card, 2, 51.75},
        {PaymentMethod::wallet, 2, 94.0},
    };
    QCOMPARE(m_summary.byMethod, expected);
}

// Aylin sold a package for 50.00 and then Ada's wallet paid 80.00 of play with it: one
// 50.00 of money, not 130.00.
void TestReconciliation::byCashierCountsAPackageOnce() {
    QCOMPARE(m_summary.byCashier.size(), 1);
    const ReportCashierTotal &aylin = m_summary.byCashier.first();
    QCOMPARE(aylin.cashierId, std::optional(m_day->cashier.id));
    QCOMPARE(aylin.count, 5);
    QCOMPARE(aylin.sessions, 200.75);
    QCOMPARE(aylin.packages, 50.0);
    QCOMPARE(aylin.taken, 214.75);
}

QTEST_GUILESS_MAIN(TestReconciliation)
#include "tst_reconciliation.moc"
