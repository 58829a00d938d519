// The values a write refuses before it writes anything: counts below one or past their
// ceiling, negative prices and rates, names of nothing but spaces, control characters, texts
// past their length, amounts past the ceiling and amounts that are no numbers. Each refusal
// names the column and the kind of problem, and leaves every table as it was.

#include "row_snapshot.h"
#include "test_support.h"

#include "data/table_ops.h"
#include "data/validation.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using validation::Problem;

namespace {

// A venue with one of everything an operation may need: a station with a running session
// holding one line of 5 × 2.00, a product, a member, a package, a cashier with an open shift.
struct Venue {
    TestVenue test;
    QString station;
    QString idleStation;
    QString session;
    QString product;
    QString member;
    Campaign campaign;
    QString cashier;
    QString shift;

    Venue() {
        AppRepository &repo = *test.repo;
        station = await(repo.createStation(StationKind::billiards, u"Table 1"_s, 10.0));
        idleStation = await(repo.createStation(StationKind::playstation, u"PS 1"_s, 20.0));
        session = await(repo.startSession(station, std::nullopt, std::nullopt, false, 0.0));
        await(repo.addOrderItem(session, u"Cola"_s, 5, 2.0));
        product = await(repo.createProduct(u"Tea"_s, 1.5, u"Drinks"_s, std::nullopt));
        member = await(repo.createMember(u"Ada"_s, 10.0, u"0555"_s));
        const QString campaignId = await(repo.createCampaign(u"Ten plus two"_s, 10.0, 2.0));
        campaign = test.onConnection(
            [campaignId](Connection &c) { return sql::byId(c, tables::campaigns, campaignId); });
        cashier = await(repo.createCashier(u"Lee"_s, std::nullopt));
        shift = await(repo.openShift(cashierRecord()));
    }

    Station stationRecord() {
        return test.onConnection(
            [id = station](Connection &c) { return sql::byId(c, tables::stations, id); });
    }
    Cashier cashierRecord() {
        return test.onConnection(
            [id = cashier](Connection &c) { return sql::byId(c, tables::cashiers, id); });
    }
};

using Attempt = QFuture<void> (*)(Venue &);

// Spaces of four kinds and a tab: white space that trimming takes away whole.
const QString kSpaces = u" \t\u00A0\u3000 "_s;
const QString kNul = u"Pool"_s + QChar(0) + u" 2"_s;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

Q_DECLARE_METATYPE(Attempt)
Q_DECLARE_METATYPE(validation::Problem)

class TestInputRules : public QObject {
    Q_OBJECT
private slots:
    void refused_data();
    void refused();
    void namesAreStoredTrimmed();
    void takingBackAnOrderCannotShrinkTheBill();
    void linesStopAtTheLargestQuantity();
    void theCeilingItselfIsTaken();
};

void TestInputRules::refused_data() {
    QTest::addColumn<Attempt>("attempt");
    QTest::addColumn<QString>("column");
    QTest::addColumn<Problem>("problem");

    const auto row = [](const char *name, Attempt attempt, const QString &column, Problem problem) {
        QTest::newRow(name) << attempt << column << problem;
    };

    // Order lines.
    row(
        "addOrderItem: quantity -5",
        [](Venue &v) { return v.test.repo->addOrderItem(v.session, u"Cola"_s, -5, 2.0); },
        u"order_items.quantity"_s, Problem::tooSmall);
    row(
        "addOrderItem: quantity 0",
        [](Venue &v) { return v.test.repo->addOrderItem(v.session, u"Chips"_s, 0, 2.0); },
        u"order_items.quantity"_s, Problem::tooSmall);
    row(
        "addOrderItem: quantity 1000",
        [](Venue &v) { return v.test.repo->addOrderItem(v.session, u"Chips"_s, 1000, 2.0); },
        u"order_items.quantity"_s, Problem::tooLarge);
    row(
        "addOrderItem: quantity past the range of a 64-bit line",
        [](Venue &v) {
            return v.test.repo->addOrderItem(v.session, u"Cola"_s,
                                             std::numeric_limits<qint64>::max(), 2.0);
        },
        u"order_items.quantity"_s, Problem::tooLarge);
    row(
        "addOrderItem: the line would pass 999",
        [](Venue &v) { return v.test.repo->addOrderItem(v.session, u"Cola"_s, 995, 2.0); },
        u"order_items.quantity"_s, Problem::tooLarge);
    row(
        "addOrderItem: price -2",
        [](Venue &v) { return v.test.repo->addOrderItem(v.session, u"Refund"_s, 1, -2.0); },
        u"order_items.unit_price"_s, Problem::negative);
    row(
        "addOrderItem: price 1e308",
        [](Venue &v) { return v.test.repo->addOrderItem(v.session, u"Gold"_s, 1, 1e308); },
        u"order_items.unit_price"_s, Problem::tooLarge);
    row(
        "addOrderItem: price NaN",
        [](Venue &v) { return v.test.repo->addOrderItem(v.session, u"Air"_s, 1, kNaN); },
        u"order_items.unit_price"_s, Problem::notANumber);
    row(
        "addOrderItem: name of spaces",
        [](Venue &v) { return v.test.repo->addOrderItem(v.session, kSpaces, 1, 2.0); },
        u"order_items.name_snapshot"_s, Problem::empty);
    row(
        "addOrderItem: name with NUL",
        [](Venue &v) { return v.test.repo->addOrderItem(v.session, kNul, 1, 2.0); },
        u"order_items.name_snapshot"_s, Problem::controlCharacter);
    row(
        "addOrderItem: name of 121 characters",
        [](Venue &v) { return v.test.repo->addOrderItem(v.session, u"x"_s.repeated(121), 1, 2.0); },
        u"order_items.name_snapshot"_s, Problem::tooLong);

    // Stations.
    row(
        "createStation: rate -10",
        [](Venue &v) {
            return QFuture<void>(
                v.test.repo->createStation(StationKind::billiards, u"Table 2"_s, -10.0));
        },
        u"stations.hourly_rate"_s, Problem::negative);
    row(
        "createStation: rate 1e308",
        [](Venue &v) {
            return QFuture<void>(
                v.test.repo->createStation(StationKind::billiards, u"Table 2"_s, 1e308));
        },
        u"stations.hourly_rate"_s, Problem::tooLarge);
    row(
        "createStation: rate NaN",
        [](Venue &v) {
            return QFuture<void>(
                v.test.repo->createStation(StationKind::billiards, u"Table 2"_s, kNaN));
        },
        u"stations.hourly_rate"_s, Problem::notANumber);
    row(
        "createStation: name of spaces",
        [](Venue &v) {
            return QFuture<void>(v.test.repo->createStation(StationKind::billiards, kSpaces, 10.0));
        },
        u"stations.name"_s, Problem::empty);
    row(
        "createStation: name of zero-width spaces",
        [](Venue &v) {
            return QFuture<void>(
                v.test.repo->createStation(StationKind::billiards, u"\u200B\u200B"_s, 10.0));
        },
        u"stations.name"_s, Problem::empty);
    row(
        "createStation: name with NUL",
        [](Venue &v) {
            return QFuture<void>(v.test.repo->createStation(StationKind::billiards, kNul, 10.0));
        },
        u"stations.name"_s, Problem::controlCharacter);
    row(
        "createStation: name with a line break",
        [](Venue &v) {
            return QFuture<void>(
                v.test.repo->createStation(StationKind::billiards, u"Table\n2"_s, 10.0));
        },
        u"stations.name"_s, Problem::controlCharacter);
    row(
        "createStation: name of 101 characters",
        [](Venue &v) {
            return QFuture<void>(
                v.test.repo->createStation(StationKind::billiards, u"x"_s.repeated(101), 10.0));
        },
        u"stations.name"_s, Problem::tooLong);
    row(
        "createStation: name of 10,000 characters",
        [](Venue &v) {
            return QFuture<void>(
                v.test.repo->createStation(StationKind::billiards, u"x"_s.repeated(10000), 10.0));
        },
        u"stations.name"_s, Problem::tooLong);
    row(
        "updateStation: rate -1",
        [](Venue &v) {
            return v.test.repo->updateStation(
                copyWith(v.stationRecord(), &Station::hourlyRate, -1.0));
        },
        u"stations.hourly_rate"_s, Problem::negative);
    row(
        "updateStation: name of spaces",
        [](Venue &v) {
            return v.test.repo->updateStation(copyWith(v.stationRecord(), &Station::name, kSpaces));
        },
        u"stations.name"_s, Problem::empty);

    // Sessions.
    row(
        "startSession: prepaid -5",
        [](Venue &v) {
            return QFuture<void>(
                v.test.repo->startSession(v.idleStation, std::nullopt, std::nullopt, false, -5.0));
        },
        u"sessions.prepaid_amount"_s, Problem::negative);
    row(
        "startSession: prepaid NaN",
        [](Venue &v) {
            return QFuture<void>(
                v.test.repo->startSession(v.idleStation, std::nullopt, v.member, true, kNaN));
        },
        u"sessions.prepaid_amount"_s, Problem::notANumber);
    row(
        "startSession: booked for 0 minutes",
        [](Venue &v) {
            return QFuture<void>(
                v.test.repo->startSession(v.idleStation, 0, std::nullopt, false, 0.0));
        },
        u"sessions.limit_minutes"_s, Problem::tooSmall);
    row(
        "startSession: booked for -60 minutes",
        [](Venue &v) {
            return QFuture<void>(
                v.test.repo->startSession(v.idleStation, -60, std::nullopt, false, 0.0));
        },
        u"sessions.limit_minutes"_s, Problem::tooSmall);
    row(
        "startSession: booked past a day",
        [](Venue &v) {
            return QFuture<void>(
                v.test.repo->startSession(v.idleStation, 24 * 60 + 1, std::nullopt, false, 0.0));
        },
        u"sessions.limit_minutes"_s, Problem::tooLarge);

    // Products.
    row(
        "createProduct: price -1",
        [](Venue &v) { return QFuture<void>(v.test.repo->createProduct(u"Cake"_s, -1.0, {}, {})); },
        u"products.price"_s, Problem::negative);
    row(
        "createProduct: price 1e308",
        [](Venue &v) {
            return QFuture<void>(v.test.repo->createProduct(u"Cake"_s, 1e308, {}, {}));
        },
        u"products.price"_s, Problem::tooLarge);
    row(
        "createProduct: name of spaces",
        [](Venue &v) { return QFuture<void>(v.test.repo->createProduct(kSpaces, 1.0, {}, {})); },
        u"products.name"_s, Problem::empty);
    row(
        "createProduct: category with NUL",
        [](Venue &v) {
            return QFuture<void>(v.test.repo->createProduct(u"Cake"_s, 1.0, kNul, {}));
        },
        u"products.category"_s, Problem::controlCharacter);
    row(
        "createProduct: category of 121 characters",
        [](Venue &v) {
            return QFuture<void>(
                v.test.repo->createProduct(u"Cake"_s, 1.0, u"c"_s.repeated(121), {}));
        },
        u"products.category"_s, Problem::tooLong);
    row(
        "createProduct: icon of 17 characters",
        [](Venue &v) {
            return QFuture<void>(
                v.test.repo->createProduct(u"Cake"_s, 1.0, {}, u"e"_s.repeated(17)));
        },
        u"products.emoji"_s, Problem::tooLong);
    row(
        "updateProduct: price NaN",
        [](Venue &v) {
            return v.test.repo->updateProduct(v.product, u"Tea"_s, kNaN, {}, {}, {}, true);
        },
        u"products.price"_s, Problem::notANumber);
    row(
        "updateProduct: name with NUL",
        [](Venue &v) { return v.test.repo->updateProduct(v.product, kNul, 1.0, {}, {}, {}, true); },
        u"products.name"_s, Problem::controlCharacter);

    // Members and their wallets.
    row(
        "createMember: name of spaces",
        [](Venue &v) { return QFuture<void>(v.test.repo->createMember(kSpaces, 0.0)); },
        u"members.name"_s, Problem::empty);
    row(
        "createMember: name with NUL",
        [](Venue &v) { return QFuture<void>(v.test.repo->createMember(kNul, 0.0)); },
        u"members.name"_s, Problem::controlCharacter);
    row(
        "createMember: phone with NUL",
        [](Venue &v) {
            return QFuture<void>(v.test.repo->createMember(u"Bo"_s, 0.0, u"0555"_s + QChar(0)));
        },
        u"members.phone"_s, Problem::controlCharacter);
    row(
        "createMember: phone of 41 characters",
        [](Venue &v) {
            return QFuture<void>(v.test.repo->createMember(u"Bo"_s, 0.0, u"5"_s.repeated(41)));
        },
        u"members.phone"_s, Problem::tooLong);
    row(
        "createMember: opening balance 1e308",
        [](Venue &v) { return QFuture<void>(v.test.repo->createMember(u"Bo"_s, 1e308)); },
        u"members.wallet_balance"_s, Problem::tooLarge);
    row(
        "createMember: opening balance NaN",
        [](Venue &v) { return QFuture<void>(v.test.repo->createMember(u"Bo"_s, kNaN)); },
        u"members.wallet_balance"_s, Problem::notANumber);
    row(
        "updateMember: name of 121 characters",
        [](Venue &v) {
            return v.test.repo->updateMember(v.member, u"m"_s.repeated(121), std::nullopt);
        },
        u"members.name"_s, Problem::tooLong);
    row(
        "updateMember: phone with a line break",
        [](Venue &v) { return v.test.repo->updateMember(v.member, u"Ada"_s, u"0555\n123"_s); },
        u"members.phone"_s, Problem::controlCharacter);
    row(
        "adjustWallet: 1e308",
        [](Venue &v) { return v.test.repo->adjustWallet(v.member, std::nullopt, 1e308); },
        u"wallet_transactions.amount"_s, Problem::tooLarge);
    row(
        "adjustWallet: -1e308",
        [](Venue &v) { return v.test.repo->adjustWallet(v.member, std::nullopt, -1e308); },
        u"wallet_transactions.amount"_s, Problem::tooLarge);
    row(
        "adjustWallet: NaN",
        [](Venue &v) { return v.test.repo->adjustWallet(v.member, std::nullopt, kNaN); },
        u"wallet_transactions.amount"_s, Problem::notANumber);

    // Packages.
    row(
        "createCampaign: pay 0",
        [](Venue &v) { return QFuture<void>(v.test.repo->createCampaign(u"Free"_s, 0.0, 5.0)); },
        u"campaigns.pay_amount"_s, Problem::zero);
    row(
        "createCampaign: pay -10",
        [](Venue &v) { return QFuture<void>(v.test.repo->createCampaign(u"Debt"_s, -10.0, 0.0)); },
        u"campaigns.pay_amount"_s, Problem::negative);
    row(
        "createCampaign: bonus -1",
        [](Venue &v) { return QFuture<void>(v.test.repo->createCampaign(u"Gold"_s, 10.0, -1.0)); },
        u"campaigns.bonus_amount"_s, Problem::negative);
    row(
        "createCampaign: pay 1e308",
        [](Venue &v) { return QFuture<void>(v.test.repo->createCampaign(u"Gold"_s, 1e308, 0.0)); },
        u"campaigns.pay_amount"_s, Problem::tooLarge);
    row(
        "createCampaign: name of spaces",
        [](Venue &v) { return QFuture<void>(v.test.repo->createCampaign(kSpaces, 10.0, 0.0)); },
        u"campaigns.name"_s, Problem::empty);
    row(
        "updateCampaign: bonus NaN",
        [](Venue &v) {
            return v.test.repo->updateCampaign(v.campaign.id, u"Gold"_s, 10.0, kNaN, std::nullopt,
                                               true);
        },
        u"campaigns.bonus_amount"_s, Problem::notANumber);
    row(
        "updateCampaign: name with NUL",
        [](Venue &v) {
            return v.test.repo->updateCampaign(v.campaign.id, kNul, 10.0, 0.0, std::nullopt, true);
        },
        u"campaigns.name"_s, Problem::controlCharacter);

    // Cashiers and shifts.
    row(
        "createCashier: name of spaces",
        [](Venue &v) { return QFuture<void>(v.test.repo->createCashier(kSpaces, std::nullopt)); },
        u"cashiers.name"_s, Problem::empty);
    row(
        "createCashier: name with NUL",
        [](Venue &v) { return QFuture<void>(v.test.repo->createCashier(kNul, std::nullopt)); },
        u"cashiers.name"_s, Problem::controlCharacter);
    row(
        "updateCashier: name of 121 characters",
        [](Venue &v) { return v.test.repo->updateCashier(v.cashier, u"c"_s.repeated(121)); },
        u"cashiers.name"_s, Problem::tooLong);
    row(
        "openShift: opening float -1",
        [](Venue &v) { return QFuture<void>(v.test.repo->openShift(v.cashierRecord(), -1.0)); },
        u"shifts.opening_float"_s, Problem::negative);
    row(
        "openShift: opening float 1e308",
        [](Venue &v) { return QFuture<void>(v.test.repo->openShift(v.cashierRecord(), 1e308)); },
        u"shifts.opening_float"_s, Problem::tooLarge);
    row(
        "closeShift: counted -5", [](Venue &v) { return v.test.repo->closeShift(v.shift, -5.0); },
        u"shifts.counted_cash"_s, Problem::negative);
}

void TestInputRules::refused() {
    QFETCH(Attempt, attempt);
    QFETCH(QString, column);
    QFETCH(Problem, problem);
    Venue venue;
    const Rows before = everyRow(venue.test);

    QFuture<void> future = attempt(venue);
    try {
        future.waitForFinished();
        QFAIL("the value was taken");
    } catch (const validation::ValidationError &error) {
        QCOMPARE(error.column(), column);
        QCOMPARE(error.problem(), problem);
        // The message says which column and what is wrong, for the diagnostic output.
        QVERIFY2(QString::fromStdString(error.what()).startsWith(column + u": Must "_s),
                 error.what());
    } catch (const std::exception &error) {
        QFAIL(qPrintable(u"refused, but not as a value: "_s + QString::fromUtf8(error.what())));
    }
    QCOMPARE(changes(before, everyRow(venue.test)), QStringList());
}

// What is stored is what a person meant: the spaces around a name go, a blank optional text
// is none.
void TestInputRules::namesAreStoredTrimmed() {
    Venue venue;
    AppRepository &repo = *venue.test.repo;
    const QString station =
        await(repo.createStation(StationKind::billiards, u"  Table 9 \u00A0"_s, 10.0));
    const QString product =
        await(repo.createProduct(u" Cake "_s, 3.0, u"  Sweets "_s, std::optional(u"  "_s)));
    const QString member = await(repo.createMember(u"\u3000Bo "_s, 0.0, u" "_s));
    await(repo.addOrderItem(venue.session, u" Cola "_s, 1, 2.0));
    venue.test.onConnection([&](Connection &c) {
        QCOMPARE(sql::byId(c, tables::stations, station).name, u"Table 9"_s);
        const Product cake = sql::byId(c, tables::products, product);
        QCOMPARE(cake.name, u"Cake"_s);
        QCOMPARE(cake.category, std::optional(u"Sweets"_s));
        QCOMPARE(cake.emoji, std::optional<QString>());
        const Member bo = sql::byId(c, tables::members, member);
        QCOMPARE(bo.name, u"Bo"_s);
        QCOMPARE(bo.phone, std::optional<QString>());
        // " Cola " joins the line of "Cola" at the same price.
        const QList<OrderItem> lines =
            sql::select(c, tables::orderItems, "WHERE \"session_id\" = ?", venue.session);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.front().quantity, qint64(6));
    });
}

// A line of 5 × 2.00 makes a bill of 10.00; "taking back" 5 (or 10) must not bring it down.
void TestInputRules::takingBackAnOrderCannotShrinkTheBill() {
    Venue venue;
    AppRepository &repo = *venue.test.repo;
    QCOMPARE(await(repo.chargeFor(venue.session)).ordersCost, 10.0);
    for (const qint64 quantity : {-5, -10, 0}) {
        QVERIFY_THROWS_EXCEPTION(validation::ValidationError,
                                 await(repo.addOrderItem(venue.session, u"Cola"_s, quantity, 2.0)));
    }
    QCOMPARE(await(repo.chargeFor(venue.session)).ordersCost, 10.0);
    const Charge charge = await(repo.checkout(venue.session, PaymentMethod::cash, std::nullopt));
    QCOMPARE(charge.ordersCost, 10.0);
}

// 999 of one thing fit on a line, in one order or in several; the one after does not.
void TestInputRules::linesStopAtTheLargestQuantity() {
    Venue venue;
    AppRepository &repo = *venue.test.repo;
    await(repo.addOrderItem(venue.session, u"Cola"_s, 994, 2.0));
    QCOMPARE(venue.test.count("SELECT quantity FROM order_items"), qint64(999));
    try {
        await(repo.addOrderItem(venue.session, u"Cola"_s, 1, 2.0));
        QFAIL("the line passed 999");
    } catch (const validation::ValidationError &error) {
        QCOMPARE(error.problem(), Problem::tooLarge);
        QCOMPARE(QString::fromStdString(error.what()),
                 u"order_items.quantity: Must be at most 999, but was 1000."_s);
    }
    QCOMPARE(venue.test.count("SELECT quantity FROM order_items"), qint64(999));
    await(repo.addOrderItem(venue.session, u"Water"_s, 999, 0.0));
    QCOMPARE(venue.test.count("SELECT SUM(quantity) FROM order_items"), qint64(1998));
}

// The ceiling and the ends of each range are values like any other.
void TestInputRules::theCeilingItselfIsTaken() {
    Venue venue;
    AppRepository &repo = *venue.test.repo;
    const double ceiling = validation::kAmountCeiling;
    await(repo.createStation(StationKind::billiards, u"x"_s.repeated(100), ceiling));
    await(repo.createProduct(u"y"_s.repeated(120), ceiling, u"c"_s.repeated(120),
                             u"e"_s.repeated(16)));
    await(repo.createMember(u"z"_s.repeated(120), -ceiling, u"5"_s.repeated(40)));
    await(repo.adjustWallet(venue.member, std::nullopt, -ceiling));
    await(repo.createCampaign(u"Gold"_s, ceiling, ceiling));
    await(repo.startSession(venue.idleStation, 24 * 60, venue.member, true, ceiling));
    await(repo.addOrderItem(venue.session, u"Gold"_s, 1, ceiling));
    QCOMPARE(venue.test.count("SELECT COUNT(*) FROM stations WHERE hourly_rate = 10000000"), 1);
    QCOMPARE(venue.test.count("SELECT COUNT(*) FROM sessions WHERE limit_minutes = 1440"), 1);
}

QTEST_GUILESS_MAIN(TestInputRules)
#include "tst_input_rules.moc"
