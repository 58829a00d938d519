/*
 * Pins down the money arithmetic with tables of inputs and expected amounts: rounding to cents,
 * the price of time, the sum of order lines and the charge that combines them. QTest runs a test
 * slot once per row of its matching _data slot, so a new case is a new row. Rounding is half away
 * from zero on the binary product with 100. Some rows fix the order of dividing and multiplying,
 * since another order moves the result by a cent.
 */
#include "domain/pricing.h"

#include <QtTest>

#include <chrono>
#include <cmath>
#include <optional>

using namespace std::chrono_literals;

// Makes the type storable in a QVariant, which is how QTest keeps the cells of a data table until
// QFETCH reads them.
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(Elapsed)

namespace {
// Typed rather than a bare std::nullopt, because QTest checks the type of a streamed value against
// its column and nullopt_t would not match.
const std::optional<qint64> open = std::nullopt;
}

class TestPricing : public QObject {
    Q_OBJECT
private slots:
    void round2_data();
    void round2();
    void timeCost_data();
    void timeCost();
    void sessionTimeCost_data();
    void sessionTimeCost();
    void ordersTotal_data();
    void ordersTotal();
    void charge_data();
    void charge();
};

void TestPricing::round2_data() {
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("expected");
    QTest::newRow("zero") << 0.0 << 0.0;
    QTest::newRow("already cents") << 12.34 << 12.34;
    // 0.125 is exact in binary, so 12.5 is a true tie; half to even would give 0.12.
    QTest::newRow("half up, not to even") << 0.125 << 0.13;
    QTest::newRow("negative half away from zero") << -0.125 << -0.13;
    QTest::newRow("whole cent half") << 0.005 << 0.01;
    QTest::newRow("negative whole cent half") << -0.005 << -0.01;
    QTest::newRow("product lands on half") << 2.345 << 2.35;
    QTest::newRow("negative product lands on half") << -2.345 << -2.35;
    // 1.005 * 100 is just below 100.5 in binary: no epsilon nudging.
    QTest::newRow("product just below half") << 1.005 << 1.0;
    QTest::newRow("rounds down") << 1234.5649 << 1234.56;
    // -0.004 * 100 is -0.4, which rounds to -0.0; the expected result is plain 0.0.
    QTest::newRow("small negative to zero") << -0.004 << 0.0;
}

void TestPricing::round2() {
    QFETCH(double, amount);
    QFETCH(double, expected);
    // The leading :: is needed: inside this class the plain name finds the test slot. QCOMPARE
    // takes 0.0 and -0.0 as equal, hence the separate sign check after it.
    QCOMPARE(::round2(amount), expected);
    // A zero is stored as it is; a negative zero would be refused.
    QCOMPARE(std::signbit(::round2(amount)), std::signbit(expected));
}

void TestPricing::timeCost_data() {
    QTest::addColumn<Elapsed>("elapsed");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("expected");
    QTest::newRow("90 min at 30") << Elapsed(90min) << 30.0 << 45.0;
    QTest::newRow("1 s at 30") << Elapsed(1s) << 30.0 << 0.01;
    // Fractions of a second are cut before pricing: 0.9 s at 30 would otherwise cost 0.0075 and
    // round to 0.01.
    QTest::newRow("0.9 s is no whole second") << Elapsed(900ms) << 30.0 << 0.0;
    QTest::newRow("1.9 s billed as 1 s") << Elapsed(1900ms) << 30.0 << 0.01;
    QTest::newRow("zero elapsed") << Elapsed(0) << 30.0 << 0.0;
    // Negative time, like a negative rate below, costs 0 and never becomes a credit.
    QTest::newRow("negative elapsed") << Elapsed(-5min) << 30.0 << 0.0;
    QTest::newRow("rate 0") << Elapsed(3h) << 0.0 << 0.0;
    QTest::newRow("negative rate") << Elapsed(3h) << -10.0 << 0.0;
    // 61 / 3600 * 60 is 1.0167, so 1.02; billing whole minutes would give 1.00 or 2.00.
    QTest::newRow("no minute rounding") << Elapsed(61s) << 60.0 << 1.02;
    QTest::newRow("fractional rate") << Elapsed(45min) << 12.5 << 9.38;
    // 630 / 3600 * 7 * 100 is just below 122.5 while 630 * 7 / 3600 * 100 is not.
    QTest::newRow("division before rate") << Elapsed(630s) << 7.0 << 1.22;
}

void TestPricing::timeCost() {
    QFETCH(Elapsed, elapsed);
    QFETCH(double, rate);
    QFETCH(double, expected);
    QCOMPARE(Pricing::timeCost(elapsed, rate), expected);
}

void TestPricing::sessionTimeCost_data() {
    QTest::addColumn<Elapsed>("elapsed");
    QTest::addColumn<std::optional<qint64>>("limitMinutes");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("expected");
    // A set limit is a booked block: its full price is due whatever the elapsed time, here 45 / 60
    // * 25 = 18.75. Without a limit the elapsed time is priced as in timeCost.
    QTest::newRow("booked, ended early")
        << Elapsed(1min) << std::optional<qint64>(45) << 25.0 << 18.75;
    QTest::newRow("booked, ran over") << Elapsed(3h) << std::optional<qint64>(45) << 25.0 << 18.75;
    QTest::newRow("booked, not started")
        << Elapsed(0) << std::optional<qint64>(45) << 25.0 << 18.75;
    QTest::newRow("booked at rate 0") << Elapsed(1h) << std::optional<qint64>(60) << 0.0 << 0.0;
    // 110 / 60 * 0.03 * 100 is just below 5.5 while 110 * 0.03 / 60 * 100 is not.
    QTest::newRow("booked, division before rate")
        << Elapsed(0) << std::optional<qint64>(110) << 0.03 << 0.05;
    QTest::newRow("open uses elapsed") << Elapsed(90min) << open << 30.0 << 45.0;
    QTest::newRow("open truncates seconds") << Elapsed(900ms) << open << 30.0 << 0.0;
}

void TestPricing::sessionTimeCost() {
    QFETCH(Elapsed, elapsed);
    QFETCH(std::optional<qint64>, limitMinutes);
    QFETCH(double, rate);
    QFETCH(double, expected);
    QCOMPARE(Pricing::sessionTimeCost(elapsed, limitMinutes, rate), expected);
}

void TestPricing::ordersTotal_data() {
    QTest::addColumn<QList<OrderLine>>("lines");
    QTest::addColumn<double>("expected");
    QTest::newRow("no lines") << QList<OrderLine>{} << 0.0;
    QTest::newRow("two lines") << QList<OrderLine>{{2, 20.0}, {1, 45.0}} << 85.0;
    // Rounding each line would give 0.26.
    QTest::newRow("rounded once at the end") << QList<OrderLine>{{1, 0.125}, {1, 0.125}} << 0.25;
    QTest::newRow("binary noise") << QList<OrderLine>{{3, 0.1}} << 0.3;
    QTest::newRow("zero quantity") << QList<OrderLine>{{0, 99.0}, {4, 2.5}} << 10.0;
}

void TestPricing::ordersTotal() {
    QFETCH(QList<OrderLine>, lines);
    QFETCH(double, expected);
    QCOMPARE(Pricing::ordersTotal(lines), expected);
}

void TestPricing::charge_data() {
    QTest::addColumn<Elapsed>("elapsed");
    QTest::addColumn<std::optional<qint64>>("limitMinutes");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("ordersCost");
    QTest::addColumn<double>("prepaid");
    QTest::addColumn<Charge>("expected");
    // 90 min at 30 gives 45, and 65 of orders makes 110; 50 paid leaves 60 pending.
    QTest::newRow("part prepaid") << Elapsed(90min) << open << 30.0 << 65.0 << 50.0
                                  << Charge{.ordersCost = 65.0,
                                            .paid = 50.0,
                                            .pending = 60.0,
                                            .timeCost = 45.0,
                                            .total = 110.0};
    // pending stops at 0 while paid keeps the full 200, so the surplus of 90 shows only as the gap
    // between paid and total.
    QTest::newRow("overpaid leaves no credit")
        << Elapsed(90min) << open << 30.0 << 65.0 << 200.0
        << Charge{
               .ordersCost = 65.0, .paid = 200.0, .pending = 0.0, .timeCost = 45.0, .total = 110.0};
    QTest::newRow("paid exactly") << Elapsed(0) << std::optional<qint64>(45) << 25.0 << 0.0 << 18.75
                                  << Charge{.ordersCost = 0.0,
                                            .paid = 18.75,
                                            .pending = 0.0,
                                            .timeCost = 18.75,
                                            .total = 18.75};
    QTest::newRow("booked runs over")
        << Elapsed(3h) << std::optional<qint64>(45) << 25.0 << 10.0 << 0.0
        << Charge{.ordersCost = 10.0,
                  .paid = 0.0,
                  .pending = 28.75,
                  .timeCost = 18.75,
                  .total = 28.75};
    // The total agrees with the rounded parts, 0.01 + 10.13 = 10.14, whereas the raw sum 0.00833 +
    // 10.125 would round to 10.13.
    QTest::newRow("amounts rounded to cents") << Elapsed(1s) << open << 30.0 << 10.125 << 12.345
                                              << Charge{.ordersCost = 10.13,
                                                        .paid = 12.35,
                                                        .pending = 0.0,
                                                        .timeCost = 0.01,
                                                        .total = 10.14};
    // 0.3 - 0.1 is 0.19999999999999998 in binary, so pending needs a rounding of its own.
    QTest::newRow("pending rounded")
        << Elapsed(0) << open << 30.0 << 0.3 << 0.1
        << Charge{.ordersCost = 0.3, .paid = 0.1, .pending = 0.2, .timeCost = 0.0, .total = 0.3};
}

void TestPricing::charge() {
    QFETCH(Elapsed, elapsed);
    QFETCH(std::optional<qint64>, limitMinutes);
    QFETCH(double, rate);
    QFETCH(double, ordersCost);
    QFETCH(double, prepaid);
    QFETCH(Charge, expected);
    const Charge actual = Pricing::charge(elapsed, limitMinutes, rate, ordersCost, prepaid);
    // Field by field, so a failure names the amount that differs; QCOMPARE on doubles allows a
    // tiny relative error.
    QCOMPARE(actual.timeCost, expected.timeCost);
    QCOMPARE(actual.ordersCost, expected.ordersCost);
    QCOMPARE(actual.total, expected.total);
    QCOMPARE(actual.paid, expected.paid);
    QCOMPARE(actual.pending, expected.pending);
}

// Creates no application object: the functions are called directly and need no event loop.
QTEST_APPLESS_MAIN(TestPricing)
#include "tst_pricing.moc"
