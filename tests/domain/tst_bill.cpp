#include "domain/bill.h"

#include <QRandomGenerator>
#include <QTimeZone>
#include <QtTest>

#include <chrono>
#include <optional>

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(Elapsed)
Q_DECLARE_METATYPE(Charge)
Q_DECLARE_METATYPE(BillInput)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<QDateTime>)
Q_DECLARE_METATYPE(std::optional<Elapsed>)

namespace {

// A venue whose clocks change twice a year: on the last Sundays of March and October.
const QTimeZone &berlin() {
    static const QTimeZone zone(QByteArrayLiteral("Europe/Berlin"));
    return zone;
}

const QDateTime noon(QDate(2026, 3, 7), QTime(12, 0, 0),
                     QTimeZone(QByteArrayLiteral("Europe/Berlin")));

Stretch play(const QDateTime &from, double rate, std::optional<QDateTime> to = std::nullopt) {
    return Stretch{.kind = StretchKind::play,
                   .stationId = QStringLiteral("t1"),
                   .hourlyRate = rate,
                   .from = from,
                   .to = std::move(to)};
}

Stretch playOn(const char *station, const QDateTime &from, double rate,
               std::optional<QDateTime> to = std::nullopt) {
    Stretch stretch = play(from, rate, std::move(to));
    stretch.stationId = QString::fromLatin1(station);
    return stretch;
}

Stretch pause(const QDateTime &from, std::optional<QDateTime> to = std::nullopt) {
    return Stretch{.kind = StretchKind::pause,
                   .stationId = QStringLiteral("t1"),
                   .hourlyRate = 30,
                   .from = from,
                   .to = std::move(to)};
}

TimeChange extension(qint64 minutes, double rate, const QDateTime &at) {
    return TimeChange{
        .kind = ChangeKind::extension, .minutes = minutes, .hourlyRate = rate, .at = at};
}

TimeChange adjustment(qint64 minutes, double rate, const QDateTime &at) {
    return TimeChange{.kind = ChangeKind::adjustment,
                      .minutes = minutes,
                      .hourlyRate = rate,
                      .at = at,
                      .reason = QStringLiteral("froze")};
}

QDateTime minutesIn(qint64 minutes) {
    return noon.addSecs(minutes * 60);
}

QDateTime berlinAt(int month, int day, int hour, int minute) {
    return QDateTime(QDate(2026, month, day), QTime(hour, minute), berlin());
}

OrderedItem item(const char *name, qint64 quantity, double unitPrice) {
    return OrderedItem{
        .name = QString::fromLatin1(name), .quantity = quantity, .unitPrice = unitPrice};
}

// Today's rule applied as the checkout always applied it: the elapsed time from the start to
// the instant, the booked length, the one rate, the orders' total and the prepayment.
Charge reference(const BillInput &input, const QDateTime &at) {
    const Stretch &stretch = input.stretches.front();
    QList<OrderLine> lines;
    for (const OrderedItem &ordered : input.orders) {
        lines.append(OrderLine{.quantity = ordered.quantity, .unitPrice = ordered.unitPrice});
    }
    const Elapsed elapsed = std::chrono::microseconds(stretch.from.msecsTo(at) * 1000);
    return Pricing::charge(elapsed, input.limitMinutes, stretch.hourlyRate,
                           Pricing::ordersTotal(lines), input.prepaid);
}

QString describe(const BillInput &input, const QDateTime &at, const Charge &actual,
                 const Charge &expected) {
    const auto charge = [](const Charge &c) {
        return QStringLiteral("time %1 orders %2 total %3 paid %4 pending %5")
            .arg(c.timeCost, 0, 'g', 17)
            .arg(c.ordersCost, 0, 'g', 17)
            .arg(c.total, 0, 'g', 17)
            .arg(c.paid, 0, 'g', 17)
            .arg(c.pending, 0, 'g', 17);
    };
    return QStringLiteral(
               "from %1 to %2, rate %3, limit %4, %5 order lines, prepaid %6:\n"
               "  bill      %7\n  reference %8")
        .arg(input.stretches.front().from.toString(Qt::ISODateWithMs),
             at.toString(Qt::ISODateWithMs))
        .arg(input.stretches.front().hourlyRate, 0, 'g', 17)
        .arg(input.limitMinutes ? QString::number(*input.limitMinutes) : QStringLiteral("none"))
        .arg(input.orders.size())
        .arg(input.prepaid, 0, 'g', 17)
        .arg(charge(actual), charge(expected));
}

// Draws sessions as a counter sees them: open or booked, at the rates and prices venues use
// and at odd ones, with and without orders and a prepayment, most of them around a change of
// the clocks.
class SessionGenerator {
public:
    explicit SessionGenerator(quint32 seed) : m_random(seed) {
        // The changes of three years, spring and autumn.
        const QDateTime from(QDate(2025, 1, 1), QTime(0, 0), berlin());
        for (const QTimeZone::OffsetData &change : berlin().transitions(from, from.addYears(3))) {
            m_changes.append(change.atUtc);
        }
    }

    const QList<QDateTime> &changes() const { return m_changes; }

    struct Drawn {
        BillInput input;
        QDateTime at;
        bool centPrices = true;  // every unit price whole cents
    };

    Drawn next() {
        Drawn d;
        const QDateTime from = start();
        d.at = from.addMSecs(length());
        const double rate =
            amount({0.0, 0.03, 7.0, 12.5, 25.0, 30.0, 33.33, 45.0, 60.0, 99.99}, 50000);
        if (chance(0.5)) d.input.limitMinutes = booking();
        d.input.stretches = {play(from, rate)};
        if (chance(0.6)) {
            const int lines = between(1, 6);
            for (int i = 0; i < lines; ++i) {
                d.input.orders.append(item(
                    "x", between(1, 12),
                    amount({0.5, 2.5, 4.5, 6.1, 10.0, 0.125, 0.1, 0.2}, 10000, &d.centPrices)));
            }
        }
        if (chance(0.5)) {
            if (d.input.limitMinutes && chance(0.5)) {
                // Paid up front for the booking, as the new-session dialog offers it.
                d.input.prepaid = bookedPrice(*d.input.limitMinutes, rate);
            } else {
                d.input.prepaid = amount({5.0, 10.0, 12.345, 0.005, 18.75, 200.0}, 30000);
            }
        }
        return d;
    }

private:
    bool chance(double p) { return m_random.generateDouble() < p; }
    int between(int low, int high) { return int(m_random.bounded(low, high + 1)); }

    // Mostly around a change of the clocks, the rest anywhere in the three years; half of them
    // from a wall-clock time of that day (in the hour that is skipped or repeated too), the
    // rest from an instant, stored whole seconds or not.
    QDateTime start() {
        if (chance(0.85)) {
            const QDateTime change = m_changes.at(between(0, int(m_changes.size()) - 1));
            if (chance(0.5)) {
                const QDate day = change.toTimeZone(berlin()).date();
                const QTime wall = QTime(0, 0).addSecs(between(0, 5 * 3600 - 1));
                return QDateTime(day, wall, berlin());
            }
            const qint64 ms = change.toMSecsSinceEpoch() +
                              qint64(between(-10 * 3600, 3 * 3600)) * 1000 +
                              (chance(0.5) ? between(0, 999) : 0);
            return QDateTime::fromMSecsSinceEpoch(ms, berlin());
        }
        const QDateTime first = m_changes.front();
        return first.addSecs(qint64(m_random.bounded(3 * 365 * 24 * 3600))).toTimeZone(berlin());
    }

    // Up to a long evening, a few under a second, and some with the clock set back.
    qint64 length() {
        if (chance(0.05)) return -qint64(between(1, 600 * 1000));
        if (chance(0.05)) return between(0, 1999);
        return qint64(between(0, 12 * 3600)) * 1000 + between(0, 999);
    }

    qint64 booking() {
        static const QList<qint64> usual{1, 15, 30, 45, 60, 90, 110, 120, 180, 1440};
        return chance(0.7) ? usual.at(between(0, int(usual.size()) - 1)) : between(1, 1440);
    }

    // One of the usual amounts or any whole-cent amount up to `maxCents`; a usual one may have
    // a fraction of a cent, which clears `cents`.
    double amount(const QList<double> &usual, int maxCents, bool *cents = nullptr) {
        if (chance(0.5)) {
            const double picked = usual.at(between(0, int(usual.size()) - 1));
            if (cents && std::round(picked * 100) != picked * 100) *cents = false;
            return picked;
        }
        return between(0, maxCents) / 100.0;
    }

    QRandomGenerator m_random;
    QList<QDateTime> m_changes;
};

qint64 seconds(Elapsed e) {
    return std::chrono::duration_cast<std::chrono::seconds>(e).count();
}

}  // namespace

class TestBill : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void agreesWithPricingCharge();
    void lines_data();
    void lines();
    void severalStretches_data();
    void severalStretches();
    void bookedEndCountsRealMinutes_data();
    void bookedEndCountsRealMinutes();
    void bookedPriceIsWhatTheBillCharges_data();
    void bookedPriceIsWhatTheBillCharges();
    void settledChargeKeepsTheStoredTotal_data();
    void settledChargeKeepsTheStoredTotal();
    void sumsOfCharges();
    void moneySums_data();
    void moneySums();
    void timelines_data();
    void timelines();
    void bookedEndMovesWhilePaused();
};

void TestBill::initTestCase() {
    // Without the zone's rules every session would be drawn in a zone with no clock changes.
    QVERIFY2(berlin().isValid(), "Europe/Berlin is unknown: is tzdata installed?");
    QVERIFY(berlin().hasTransitions());
}

void TestBill::agreesWithPricingCharge() {
    const quint32 seed = qEnvironmentVariableIsSet("PARLORBOX_BILL_SEED")
                             ? quint32(qEnvironmentVariableIntValue("PARLORBOX_BILL_SEED"))
                             : 20270301u;
    constexpr int kSessions = 100000;
    SessionGenerator generator(seed);
    QCOMPARE(generator.changes().size(), qsizetype(6));

    int booked = 0, open = 0, withOrders = 0, prepaid = 0, acrossSpring = 0, acrossAutumn = 0;
    for (int i = 0; i < kSessions; ++i) {
        const SessionGenerator::Drawn d = generator.next();
        const SessionBill bill = billOf(d.input, d.at);
        const Charge expected = reference(d.input, d.at);
        if (!(bill.charge == expected)) {
            QFAIL(qPrintable(QStringLiteral("seed %1, session %2: %3")
                                 .arg(seed)
                                 .arg(i)
                                 .arg(describe(d.input, d.at, bill.charge, expected))));
        }
        // The lines a receipt prints add up to the same figures.
        QCOMPARE(bill.timeLines.size(), qsizetype(1));
        QCOMPARE(bill.timeLines.front().amount, bill.charge.timeCost);
        QCOMPARE(bill.itemLines.size(), d.input.orders.size());
        if (d.centPrices) {
            QList<double> items;
            for (const ItemLine &line : bill.itemLines) items.append(line.amount);
            QCOMPARE(sumMoney(items), bill.charge.ordersCost);
        }
        const QDateTime &from = d.input.stretches.front().from;
        if (d.input.limitMinutes) {
            QCOMPARE(bookedEnd(d.input), std::optional(from.addSecs(*d.input.limitMinutes * 60)));
        }

        (d.input.limitMinutes ? booked : open)++;
        if (!d.input.orders.isEmpty()) ++withOrders;
        if (d.input.prepaid > 0) ++prepaid;
        for (const QDateTime &change : generator.changes()) {
            if (from < change && change < d.at) {
                // Spring takes an hour from the wall clock; autumn gives one back.
                (berlin().offsetFromUtc(change) > berlin().offsetFromUtc(change.addSecs(-1))
                     ? acrossSpring
                     : acrossAutumn)++;
            }
        }
    }
    qInfo(
        "seed %u: %d sessions, %d booked, %d open, %d with orders, %d prepaid, "
        "%d across a spring change, %d across an autumn change",
        seed, kSessions, booked, open, withOrders, prepaid, acrossSpring, acrossAutumn);
    // The generator reached every kind of session it is meant to.
    QVERIFY(booked > kSessions / 4 && open > kSessions / 4);
    QVERIFY(withOrders > kSessions / 4 && prepaid > kSessions / 4);
    QVERIFY(acrossSpring > kSessions / 20 && acrossAutumn > kSessions / 20);
}

void TestBill::lines_data() {
    QTest::addColumn<BillInput>("input");
    QTest::addColumn<QDateTime>("at");
    QTest::addColumn<Elapsed>("played");
    QTest::addColumn<Elapsed>("billed");
    QTest::addColumn<double>("timeAmount");
    QTest::addColumn<QList<double>>("itemAmounts");
    QTest::addColumn<Charge>("charge");

    const QList<OrderedItem> snacks{item("Cola", 2, 2.5), item("Toast", 1, 6.1)};
    QTest::newRow("open: the time played")
        << BillInput{.stretches = {play(noon, 30)}, .orders = snacks, .prepaid = 20}
        << noon.addSecs(90 * 60) << Elapsed(90min) << Elapsed(90min) << 45.0
        << QList<double>{5.0, 6.1}
        << Charge{.ordersCost = 11.1, .paid = 20, .pending = 36.1, .timeCost = 45, .total = 56.1};
    QTest::newRow("booked, ended early: the whole booking")
        << BillInput{.stretches = {play(noon, 45)}, .limitMinutes = 60, .orders = snacks}
        << noon.addSecs(20 * 60) << Elapsed(20min) << Elapsed(60min) << 45.0
        << QList<double>{5.0, 6.1}
        << Charge{.ordersCost = 11.1, .paid = 0, .pending = 56.1, .timeCost = 45, .total = 56.1};
    QTest::newRow("booked, ran over: the booking only")
        << BillInput{.stretches = {play(noon, 45)}, .limitMinutes = 60, .prepaid = 45}
        << noon.addSecs(75 * 60) << Elapsed(75min) << Elapsed(60min) << 45.0 << QList<double>{}
        << Charge{.ordersCost = 0, .paid = 45, .pending = 0, .timeCost = 45, .total = 45};
    QTest::newRow("zero rate: the orders alone")
        << BillInput{.stretches = {play(noon, 0)}, .orders = {item("Tea", 3, 1.5)}}
        << noon.addSecs(2 * 3600) << Elapsed(2h) << Elapsed(2h) << 0.0 << QList<double>{4.5}
        << Charge{.ordersCost = 4.5, .paid = 0, .pending = 4.5, .timeCost = 0, .total = 4.5};
    QTest::newRow("a start after the instant: no time yet")
        << BillInput{.stretches = {play(noon, 30)}} << noon.addSecs(-30) << Elapsed(0) << Elapsed(0)
        << 0.0 << QList<double>{} << Charge{};
    QTest::newRow("payments after the prepayment")
        << BillInput{.stretches = {play(noon, 30)},
                     .limitMinutes = 60,
                     .prepaid = 10,
                     .payments = {5, 2.5}}
        << noon.addSecs(60) << Elapsed(1min) << Elapsed(60min) << 30.0 << QList<double>{}
        << Charge{.ordersCost = 0, .paid = 17.5, .pending = 12.5, .timeCost = 30, .total = 30};
}

void TestBill::lines() {
    QFETCH(BillInput, input);
    QFETCH(QDateTime, at);
    QFETCH(Elapsed, played);
    QFETCH(Elapsed, billed);
    QFETCH(double, timeAmount);
    QFETCH(QList<double>, itemAmounts);
    QFETCH(Charge, charge);

    const SessionBill bill = billOf(input, at);
    QCOMPARE(bill.charge, charge);
    QCOMPARE(bill.timeLines.size(), qsizetype(1));
    const TimeLine &time = bill.timeLines.front();
    QCOMPARE(time.from, input.stretches.front().from);
    QCOMPARE(time.to, at);
    QCOMPARE(time.hourlyRate, input.stretches.front().hourlyRate);
    QCOMPARE(time.played, played);
    QCOMPARE(time.billed, billed);
    QCOMPARE(time.amount, timeAmount);
    QCOMPARE(bill.played, played);

    QList<double> amounts;
    QCOMPARE(bill.itemLines.size(), input.orders.size());
    for (qsizetype i = 0; i < bill.itemLines.size(); ++i) {
        const ItemLine &line = bill.itemLines.at(i);
        QCOMPARE(line.name, input.orders.at(i).name);
        QCOMPARE(line.quantity, input.orders.at(i).quantity);
        QCOMPARE(line.unitPrice, input.orders.at(i).unitPrice);
        amounts.append(line.amount);
    }
    QCOMPARE(amounts, itemAmounts);
    // Every line printed, time and orders, adds up to the total.
    QCOMPARE(sumMoney(QList<double>{time.amount} + amounts), bill.charge.total);
}

void TestBill::severalStretches_data() {
    QTest::addColumn<BillInput>("input");
    QTest::addColumn<QList<qint64>>("billedSeconds");
    QTest::addColumn<QList<double>>("amounts");
    QTest::addColumn<double>("total");

    const QDateTime moved = noon.addSecs(20 * 60);
    const QList<Stretch> twoTables{play(noon, 30, moved), play(moved, 60)};
    QTest::newRow("orders only: no time line")
        << BillInput{.orders = {item("Cola", 2, 2.5)}} << QList<qint64>{} << QList<double>{} << 5.0;
    QTest::newRow("open: each stretch at its rate")
        << BillInput{.stretches = twoTables} << QList<qint64>{20 * 60, 10 * 60}
        << QList<double>{10.0, 10.0} << 20.0;
    QTest::newRow("booked: the rest of the booking on the last stretch")
        << BillInput{.stretches = twoTables, .limitMinutes = 60} << QList<qint64>{20 * 60, 40 * 60}
        << QList<double>{10.0, 40.0} << 50.0;
    QTest::newRow("booked, used up on the first stretch")
        << BillInput{.stretches = twoTables, .limitMinutes = 15} << QList<qint64>{15 * 60, 0}
        << QList<double>{7.5, 0.0} << 7.5;
}

void TestBill::severalStretches() {
    QFETCH(BillInput, input);
    QFETCH(QList<qint64>, billedSeconds);
    QFETCH(QList<double>, amounts);
    QFETCH(double, total);

    // Half an hour in: twenty minutes on the first table, ten on the second.
    const SessionBill bill = billOf(input, noon.addSecs(30 * 60));
    QList<qint64> billed;
    QList<double> lineAmounts;
    for (const TimeLine &line : bill.timeLines) {
        billed.append(seconds(line.billed));
        lineAmounts.append(line.amount);
    }
    QCOMPARE(billed, billedSeconds);
    QCOMPARE(lineAmounts, amounts);
    QCOMPARE(bill.charge.timeCost, sumMoney(lineAmounts));
    QCOMPARE(bill.charge.total, total);
    QCOMPARE(bill.played, input.stretches.isEmpty() ? Elapsed(0) : Elapsed(30min));
}

void TestBill::bookedEndCountsRealMinutes_data() {
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<std::optional<qint64>>("limit");
    QTest::addColumn<std::optional<QDateTime>>("end");
    const QDateTime springStart(QDate(2026, 3, 29), QTime(1, 30), berlin());
    const QDateTime autumnStart(QDate(2026, 10, 25), QTime(1, 30), berlin());
    QTest::newRow("open") << noon << std::optional<qint64>() << std::optional<QDateTime>();
    QTest::newRow("booked") << noon << std::optional<qint64>(45)
                            << std::optional(QDateTime(QDate(2026, 3, 7), QTime(12, 45), berlin()));
    // 02:00 becomes 03:00: ninety minutes from 01:30 end at 04:00 on the wall.
    QTest::newRow("over the spring change")
        << springStart << std::optional<qint64>(90)
        << std::optional(QDateTime(QDate(2026, 3, 29), QTime(4, 0), berlin()));
    // 03:00 becomes 02:00 again: ninety minutes from 01:30 end at the second 02:00.
    QTest::newRow("over the autumn change")
        << autumnStart << std::optional<qint64>(90) << std::optional(autumnStart.addSecs(5400));
}

void TestBill::bookedEndCountsRealMinutes() {
    QFETCH(QDateTime, from);
    QFETCH(std::optional<qint64>, limit);
    QFETCH(std::optional<QDateTime>, end);
    const std::optional<QDateTime> booked =
        bookedEnd(BillInput{.stretches = {play(from, 30)}, .limitMinutes = limit});
    QCOMPARE(booked, end);
    if (booked) QCOMPARE(from.secsTo(*booked), *limit * 60);
    QCOMPARE(bookedEnd(BillInput{.limitMinutes = 60}), std::optional<QDateTime>());
}

void TestBill::bookedPriceIsWhatTheBillCharges_data() {
    QTest::addColumn<qint64>("minutes");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("price");
    QTest::newRow("an hour and a half at 30") << qint64(90) << 30.0 << 45.0;
    QTest::newRow("three quarters at 25") << qint64(45) << 25.0 << 18.75;
    // 110 / 60 * 0.03 * 100 is just below 5.5 while 110 * 0.03 / 60 * 100 is not.
    QTest::newRow("division before rate") << qint64(110) << 0.03 << 0.05;
    QTest::newRow("free station") << qint64(60) << 0.0 << 0.0;
}

void TestBill::bookedPriceIsWhatTheBillCharges() {
    QFETCH(qint64, minutes);
    QFETCH(double, rate);
    QFETCH(double, price);
    QCOMPARE(bookedPrice(minutes, rate), price);
    const SessionBill bill =
        billOf(BillInput{.stretches = {play(noon, rate)}, .limitMinutes = minutes}, noon);
    QCOMPARE(bill.charge.timeCost, price);
}

void TestBill::settledChargeKeepsTheStoredTotal_data() {
    QTest::addColumn<double>("timeCost");
    QTest::addColumn<double>("ordersCost");
    QTest::addColumn<std::optional<double>>("total");
    QTest::addColumn<double>("prepaid");
    QTest::addColumn<Charge>("expected");
    QTest::newRow("stored total")
        << 45.0 << 10.0 << std::optional<double>(55.0) << 20.0
        << Charge{.ordersCost = 10, .paid = 20, .pending = 35, .timeCost = 45, .total = 55};
    QTest::newRow("no stored total: time and orders")
        << 45.0 << 10.0 << std::optional<double>() << 0.0
        << Charge{.ordersCost = 10, .paid = 0, .pending = 55, .timeCost = 45, .total = 55};
    QTest::newRow("prepaid more than the total: nothing collected")
        << 18.75 << 0.0 << std::optional<double>(18.75) << 30.0
        << Charge{.ordersCost = 0, .paid = 30, .pending = 0, .timeCost = 18.75, .total = 18.75};
    QTest::newRow("prepaid rounded to the cent")
        << 10.0 << 0.0 << std::optional<double>(10.0) << 2.345
        << Charge{.ordersCost = 0, .paid = 2.35, .pending = 7.65, .timeCost = 10, .total = 10};
}

void TestBill::settledChargeKeepsTheStoredTotal() {
    QFETCH(double, timeCost);
    QFETCH(double, ordersCost);
    QFETCH(std::optional<double>, total);
    QFETCH(double, prepaid);
    QFETCH(Charge, expected);
    const Charge settled = settledCharge(timeCost, ordersCost, total, prepaid);
    QCOMPARE(settled, expected);
    QCOMPARE(collectedAtCheckout(settled.total, prepaid), expected.pending);
}

void TestBill::sumsOfCharges() {
    QCOMPARE(sumCharges({}), Charge{});
    // Two running sessions: one overpaid (nothing pending), one owing 0.3 after 0.1 paid.
    const Charge a{.ordersCost = 0, .paid = 50, .pending = 0, .timeCost = 10, .total = 10};
    const Charge b{.ordersCost = 0.3, .paid = 0.1, .pending = 0.2, .timeCost = 0, .total = 0.3};
    const Charge c{.ordersCost = 0.1, .paid = 0, .pending = 0.1, .timeCost = 0.2, .total = 0.3};
    QCOMPARE(
        sumCharges({a, b, c}),
        (Charge{.ordersCost = 0.4, .paid = 50.1, .pending = 0.3, .timeCost = 10.2, .total = 10.6}));
}

void TestBill::moneySums_data() {
    QTest::addColumn<QList<double>>("amounts");
    QTest::addColumn<double>("sum");
    QTest::newRow("none") << QList<double>{} << 0.0;
    QTest::newRow("binary noise") << QList<double>{0.1, 0.2} << 0.3;
    // Rounding on the way would give 0.26.
    QTest::newRow("rounded once at the end") << QList<double>{0.125, 0.125} << 0.25;
    QTest::newRow("credits and debits") << QList<double>{100.0, -30.05, -69.95} << 0.0;
}

void TestBill::moneySums() {
    QFETCH(QList<double>, amounts);
    QFETCH(double, sum);
    QCOMPARE(sumMoney(amounts), sum);
    QVERIFY(!std::signbit(sumMoney(amounts)));
    if (amounts.size() == 2) {
        QCOMPARE(addMoney(amounts[0], amounts[1]), sum);
        QCOMPARE(moneyDifference(amounts[0], -amounts[1]), sum);
    }
}

void TestBill::timelines_data() {
    QTest::addColumn<BillInput>("input");
    QTest::addColumn<QDateTime>("at");
    QTest::addColumn<QList<double>>("stretchAmounts");  // one per stretch, pauses included
    QTest::addColumn<QList<double>>("changeAmounts");
    QTest::addColumn<std::optional<Elapsed>>("over");
    QTest::addColumn<double>("timeCost");
    QTest::addColumn<Elapsed>("played");
    QTest::addColumn<std::optional<QDateTime>>("end");

    using std::chrono::minutes;
    const auto none = std::optional<Elapsed>();
    const auto open = std::optional<QDateTime>();

    QTest::newRow("pause inside a booked session: the end moves by the pause")
        << BillInput{.stretches = {play(noon, 30, minutesIn(20)),
                                   pause(minutesIn(20), minutesIn(35)), play(minutesIn(35), 30)},
                     .limitMinutes = 60}
        << minutesIn(75) << QList<double>{10.0, 0.0, 20.0} << QList<double>{} << none << 30.0
        << Elapsed(minutes(60)) << std::optional(minutesIn(75));
    // "18:05–19:10 · Table 2 · 1h 5m × 50,00 = 54,17".
    QTest::newRow("moved between rates: each stretch at its own")
        << BillInput{.stretches = {playOn("table1", noon, 30, minutesIn(30)),
                                   playOn("table2", minutesIn(30), 50)}}
        << minutesIn(95) << QList<double>{15.0, 54.17} << QList<double>{} << none << 69.17
        << Elapsed(minutes(95)) << open;
    QTest::newRow("extended, then ran over: the booked time only")
        << BillInput{.stretches = {play(noon, 30)},
                     .limitMinutes = 60,
                     .changes = {extension(30, 30, minutesIn(50))}}
        << minutesIn(100) << QList<double>{30.0} << QList<double>{15.0} << none << 45.0
        << Elapsed(minutes(100)) << std::optional(minutesIn(90));
    QTest::newRow("extended, then ran over: the extra time billed")
        << BillInput{.stretches = {play(noon, 30)},
                     .limitMinutes = 60,
                     .changes = {extension(30, 30, minutesIn(50))},
                     .overtime = OvertimeRule::billExtra}
        << minutesIn(100) << QList<double>{30.0} << QList<double>{15.0}
        << std::optional(Elapsed(minutes(10))) << 50.0 << Elapsed(minutes(100))
        << std::optional(minutesIn(90));
    QTest::newRow("ran over by 90 seconds on a moved session: at the rate played now")
        << BillInput{.stretches = {playOn("table1", noon, 30, minutesIn(30)),
                                   playOn("table2", minutesIn(30), 50)},
                     .limitMinutes = 60,
                     .overtime = OvertimeRule::billExtra}
        << minutesIn(61).addSecs(30) << QList<double>{15.0, 25.0} << QList<double>{}
        << std::optional(Elapsed(std::chrono::seconds(90))) << 41.25
        << Elapsed(std::chrono::seconds(61 * 60 + 30)) << std::optional(minutesIn(60));
    QTest::newRow("the extra time rule within the booking: nothing extra")
        << BillInput{.stretches = {play(noon, 45)},
                     .limitMinutes = 60,
                     .overtime = OvertimeRule::billExtra}
        << minutesIn(59) << QList<double>{45.0} << QList<double>{} << none << 45.0
        << Elapsed(minutes(59)) << std::optional(minutesIn(60));
    QTest::newRow("adjustments up and down")
        << BillInput{.stretches = {play(noon, 30)},
                     .changes = {adjustment(-10, 30, minutesIn(40)),
                                 adjustment(15, 30, minutesIn(50))}}
        << minutesIn(60) << QList<double>{30.0} << QList<double>{-5.0, 7.5} << none << 32.5
        << Elapsed(minutes(60)) << open;
    QTest::newRow("more taken off than played: nothing, never money back")
        << BillInput{.stretches = {play(noon, 30)}, .changes = {adjustment(-20, 30, noon)}}
        << minutesIn(10) << QList<double>{5.0} << QList<double>{-10.0} << none << 0.0
        << Elapsed(minutes(10)) << open;
    QTest::newRow("paused across midnight")
        << BillInput{.stretches = {play(berlinAt(3, 7, 23, 30), 30, berlinAt(3, 7, 23, 50)),
                                   pause(berlinAt(3, 7, 23, 50), berlinAt(3, 8, 0, 20)),
                                   play(berlinAt(3, 8, 0, 20), 30)}}
        << berlinAt(3, 8, 0, 40) << QList<double>{10.0, 0.0, 10.0} << QList<double>{} << none
        << 20.0 << Elapsed(minutes(40)) << open;
    // 02:00 becomes 03:00: the pause from 01:50 to 03:10 lasts twenty minutes.
    QTest::newRow("paused across the spring change")
        << BillInput{.stretches = {play(berlinAt(3, 29, 1, 30), 30, berlinAt(3, 29, 1, 50)),
                                   pause(berlinAt(3, 29, 1, 50), berlinAt(3, 29, 3, 10)),
                                   play(berlinAt(3, 29, 3, 10), 30)},
                     .limitMinutes = 60}
        << berlinAt(3, 29, 3, 40) << QList<double>{10.0, 0.0, 20.0} << QList<double>{} << none
        << 30.0 << Elapsed(minutes(50)) << std::optional(berlinAt(3, 29, 3, 50));
    // 03:00 becomes 02:00 again: from 02:10 summer time to 02:10 winter time is an hour.
    const QDateTime autumnPause = QDateTime(QDate(2026, 10, 25), QTime(0, 10), QTimeZone::utc());
    QTest::newRow("paused across the autumn change")
        << BillInput{.stretches = {play(berlinAt(10, 25, 1, 30), 30,
                                        autumnPause.toTimeZone(berlin())),
                                   pause(autumnPause.toTimeZone(berlin()),
                                         autumnPause.addSecs(3600).toTimeZone(berlin())),
                                   play(autumnPause.addSecs(3600).toTimeZone(berlin()), 30)}}
        << autumnPause.addSecs(3600 + 20 * 60).toTimeZone(berlin())
        << QList<double>{20.0, 0.0, 10.0} << QList<double>{} << none << 30.0 << Elapsed(minutes(60))
        << open;
    // The clock set back an hour at 12:20: the next stretch starts at 11:20 on the wall.
    QTest::newRow("across a clock set back: the time really played")
        << BillInput{.stretches = {play(noon, 30, minutesIn(20)), play(minutesIn(-40), 30)},
                     .limitMinutes = 60}
        << minutesIn(-20) << QList<double>{10.0, 20.0} << QList<double>{} << none << 30.0
        << Elapsed(minutes(40)) << std::optional(minutesIn(0));
    QTest::newRow("across a clock set forward a day")
        << BillInput{.stretches = {play(noon, 30, minutesIn(20)),
                                   play(minutesIn(24 * 60 + 20), 30)}}
        << minutesIn(24 * 60 + 30) << QList<double>{10.0, 5.0} << QList<double>{} << none << 15.0
        << Elapsed(minutes(30)) << open;
}

void TestBill::timelines() {
    QFETCH(BillInput, input);
    QFETCH(QDateTime, at);
    QFETCH(QList<double>, stretchAmounts);
    QFETCH(QList<double>, changeAmounts);
    QFETCH(std::optional<Elapsed>, over);
    QFETCH(double, timeCost);
    QFETCH(Elapsed, played);
    QFETCH(std::optional<QDateTime>, end);

    const SessionBill bill = billOf(input, at);
    QList<double> amounts, changes, every;
    for (const TimeLine &line : bill.timeLines) {
        amounts.append(line.amount);
        every.append(line.amount);
        // Each line's amount is its billed time at its rate, to the cent.
        if (line.kind == StretchKind::pause) QCOMPARE(line.billed, Elapsed(0));
        QCOMPARE(round2(line.amount), line.amount);
    }
    for (const ChangeLine &line : bill.changeLines) {
        changes.append(line.amount);
        every.append(line.amount);
    }
    QCOMPARE(amounts, stretchAmounts);
    QCOMPARE(changes, changeAmounts);
    QCOMPARE(bill.overtime.has_value(), over.has_value());
    if (over) {
        QCOMPARE(bill.overtime->over, *over);
        every.append(bill.overtime->amount);
        QCOMPARE(bill.overtime->hourlyRate, input.stretches.back().hourlyRate);
    }
    QCOMPARE(bill.charge.timeCost, timeCost);
    // The time cost is the sum of the lines, unless that is below nothing.
    QCOMPARE(bill.charge.timeCost, std::max(0.0, sumMoney(every)));
    QCOMPARE(bill.played, played);
    QCOMPARE(playedBy(input, at), played);
    QCOMPARE(bookedEnd(input, at), end);
    QCOMPARE(timeUpAt(input, at), end.has_value() && *end <= at);
}

void TestBill::bookedEndMovesWhilePaused() {
    // Booked for an hour, paused twenty minutes in: the end is forty minutes after the
    // players come back, whenever that is; without them it keeps moving with the clock.
    const BillInput input{.stretches = {play(noon, 30, minutesIn(20)), pause(minutesIn(20))},
                          .limitMinutes = 60};
    QVERIFY(isPaused(input));
    QCOMPARE(bookedEnd(input, minutesIn(30)), std::optional(minutesIn(70)));
    QCOMPARE(bookedEnd(input, minutesIn(90)), std::optional(minutesIn(130)));
    QVERIFY(!timeUpAt(input, minutesIn(500)));
    // The booking as it stood when the pause began.
    QCOMPARE(bookedEnd(input), std::optional(minutesIn(60)));
    // The booked hour is billed whatever was played: sixty minutes off fit, sixty-one do not.
    QVERIFY(adjustmentFits(input, minutesIn(30), -60));
    QVERIFY(!adjustmentFits(input, minutesIn(30), -61));
}

QTEST_APPLESS_MAIN(TestBill)
#include "tst_bill.moc"
