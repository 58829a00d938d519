/*
 * Checks that the list models show the rows of live repository queries and follow later writes to
 * them. A test writes through the venue's repository, wraps a watch query in a model and waits
 * with the QTRY macros, because results reach the model through the event loop. One data-driven
 * scenario covers all the kinds by pairing makeModel with addOne, while the other tests look
 * closely at role values, row edits, query errors and paging. Expected timestamps rest on the
 * venue's clock, which moves only when a test advances it.
 */
#include "data/table_ops.h"
#include "providers/models/campaigns_model.h"
#include "providers/models/cashiers_model.h"
#include "providers/models/members_model.h"
#include "providers/models/order_items_model.h"
#include "providers/models/products_model.h"
#include "providers/models/sessions_model.h"
#include "providers/models/stations_model.h"
#include "providers/models/wallet_transactions_model.h"
#include "state_fixture.h"
#include "test_support.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <memory>
#include <stdexcept>

namespace {

// Each value stands for one model and query pair, and has a case in makeModel, a case in addOne
// and a row in followsCommittedWrites_data. A new value needs all three, since neither switch has
// a default branch to catch it.
enum class Kind {
    stations,
    activeSessions,
    members,
    products,
    campaigns,
    cashiers,
    orderItems,
    memberSessions,
    walletTransactions,
};

// Must equal the time at which the venue's clock starts, because the role tests expect it as
// createdAt of rows written before any advance. A test that advances by 3600 seconds expects 13:00
// for what is written next.
const QDateTime noon(QDate(2026, 3, 7), QTime(12, 0, 0));

// One station, one member and a one-hour session of that member on the station.
struct Seed {
    QString stationId;
    QString memberId;
    QString sessionId;

    // The station and the member come first because startSession takes both ids. The literals are
    // repeated in the role tests: rate 12.5 and sort order 3 in stationRoles, the 60-minute limit
    // in sessionRolesBeforeAndAfterCheckout, and the balance of 50 in the member and ledger
    // checks. Change them together.
    explicit Seed(TestVenue &venue) {
        stationId = await(venue.repo->createStation(StationKind::xbox, u"Xbox 1"_qs, 12.5, 3));
        memberId = await(venue.repo->createMember(u"Ada"_qs, 50.0, u"555-0100"_qs));
        sessionId = await(venue.repo->startSession(stationId, 60, memberId, false, 0));
    }
};

// The caller owns the model. The seed matters only to the kinds that watch a single session or
// member; the others watch a whole table or its active rows. Two kinds share SessionsModel and
// differ only in the query behind it.
std::unique_ptr<LiveListModelBase> makeModel(Kind kind, TestVenue &venue, const Seed &seed) {
    AppRepository &repo = *venue.repo;
    switch (kind) {
        case Kind::stations:
            return std::make_unique<StationsModel>(repo.watchStations());
        case Kind::activeSessions:
            return std::make_unique<SessionsModel>(repo.watchActiveSessions());
        case Kind::members:
            return std::make_unique<MembersModel>(repo.watchMembers());
        case Kind::products:
            return std::make_unique<ProductsModel>(repo.watchProducts());
        case Kind::campaigns:
            return std::make_unique<CampaignsModel>(repo.watchCampaigns());
        case Kind::cashiers:
            return std::make_unique<CashiersModel>(repo.watchCashiers());
        case Kind::orderItems:
            return std::make_unique<OrderItemsModel>(repo.watchOrderItems(seed.sessionId));
        case Kind::memberSessions:
            return std::make_unique<SessionsModel>(repo.watchMemberSessions(seed.memberId));
        case Kind::walletTransactions:
            return std::make_unique<WalletTransactionsModel>(
                repo.watchWalletTransactions(seed.memberId));
    }
    // Reached only by a value that is none of the enumerators, as each case above returns.
    return nullptr;
}

// One committed write that adds one row to the model of `kind`.
void addOne(Kind kind, TestVenue &venue, const Seed &seed) {
    // Each branch must add exactly one row to the watched query, because the caller expects the
    // count to go from seeded to seeded + 1 with a single countChanged. Helper rows may go only
    // into tables that the model doesn't show.
    AppRepository &repo = *venue.repo;
    switch (kind) {
        case Kind::stations:
            await(repo.createStation(StationKind::billiards, u"Table 1"_qs, 8));
            return;
        // The seeded session is still open on the seeded station, so the new one gets a station of
        // its own. That extra station is no row of the sessions model and leaves its count alone.
        case Kind::activeSessions: {
            const QString other = await(repo.createStation(StationKind::nintendo, u"Switch"_qs, 6));
            await(repo.startSession(other, std::nullopt, std::nullopt, false, 0));
            return;
        }
        case Kind::members:
            await(repo.createMember(u"Grace"_qs, 0));
            return;
        case Kind::products:
            await(repo.createProduct(u"Tea"_qs, 2.5, u"Drinks"_qs, std::nullopt));
            return;
        case Kind::campaigns:
            await(repo.createCampaign(u"Pay 100 get 120"_qs, 100, 20));
            return;
        case Kind::cashiers:
            await(repo.createCashier(u"Lin"_qs, std::nullopt));
            return;
        case Kind::orderItems:
            await(repo.addOrderItem(seed.sessionId, u"Cola"_qs, 2, 3.0));
            return;
        // The member id is what makes this session match the watched query. A session without a
        // member, as in the activeSessions case, would leave the count at 1.
        case Kind::memberSessions: {
            const QString other = await(repo.createStation(StationKind::other, u"VR"_qs, 20));
            await(repo.startSession(other, std::nullopt, seed.memberId, false, 0));
            return;
        }
        // One adjustment makes one ledger row. The missing cashier is allowed here;
        // campaignCashierAndLedgerRoles covers an adjustment that has one.
        case Kind::walletTransactions:
            await(repo.adjustWallet(seed.memberId, std::nullopt, 10));
            return;
    }
}

// Every role of `row` by name, compared with `expected` by type and value; the model must
// have exactly the roles named there.
void expectRoles(const QAbstractItemModel &model, int row, const QVariantMap &expected) {
    // A failed check normally returns from this helper only, so the calling test goes on to its
    // next statement although it is already marked as failed.
    const QHash<int, QByteArray> names = model.roleNames();
    QStringList actualNames;
    for (const QByteArray &name : names) actualNames << QString::fromLatin1(name);
    actualNames.sort();
    // QVariantMap hands out its keys in ascending order, which is why the names from the unordered
    // hash are sorted first. An extra role fails here just as a missing one does.
    QCOMPARE(actualNames, expected.keys());
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        const QVariant actual = model.data(model.index(row, 0), it.key());
        const QVariant want = expected.value(QString::fromLatin1(it.value()));
        // The type is compared on its own because QVariant's equality promotes numbers: an int 3
        // equals a qint64 3. It also separates an invalid QVariant, expected for unset columns,
        // from an empty string.
        QVERIFY2(actual.metaType() == want.metaType(),
                 qPrintable(QStringLiteral("%1: type %2, expected %3")
                                .arg(QString::fromLatin1(it.value()),
                                     QString::fromLatin1(actual.metaType().name()),
                                     QString::fromLatin1(want.metaType().name()))));
        QVERIFY2(actual == want, qPrintable(QString::fromLatin1(it.value())));
    }
}

// A bare literal such as 3 would become an int variant and fail the type check in expectRoles. The
// wider type also holds 0xff00ff00, which is 4278255360 and too large for a signed 32-bit int.
QVariant i64(qint64 value) {
    return QVariant::fromValue(value);
}

}  // namespace

// Lets addColumn and QFETCH carry a Kind inside a QVariant. The macro has to stand outside any
// namespace, so it comes after the anonymous one is closed.
Q_DECLARE_METATYPE(Kind)

class TestListModels : public QObject {
    Q_OBJECT
private slots:
    void followsCommittedWrites_data();
    void followsCommittedWrites();
    void stationRoles();
    void sessionRolesBeforeAndAfterCheckout();
    void memberProductAndOrderRoles();
    void campaignCashierAndLedgerRoles();
    void editedRowIsDataChangedNotReset();
    void errorEmptiesTheModelUntilTheQueryRecovers();
    void pagedLedgerGrowsAtItsEnd();
};

// The seeded column is the number of rows the model has from Seed alone. Seed writes one station,
// one member and one session, so the kinds that show these start at 1 and the rest at 0.
void TestListModels::followsCommittedWrites_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("seeded");
    QTest::newRow("stations") << Kind::stations << 1;
    QTest::newRow("active sessions") << Kind::activeSessions << 1;
    QTest::newRow("members") << Kind::members << 1;
    QTest::newRow("products") << Kind::products << 0;
    QTest::newRow("campaigns") << Kind::campaigns << 0;
    QTest::newRow("cashiers") << Kind::cashiers << 0;
    QTest::newRow("order items of a session") << Kind::orderItems << 0;
    QTest::newRow("member sessions") << Kind::memberSessions << 1;
    // Zero although the member starts with a balance of 50: the opening balance leaves no ledger
    // row.
    QTest::newRow("wallet transactions") << Kind::walletTransactions << 0;
}

// Takes one kind from Loading to Ready and then through one write. The venue is declared first and
// so destroyed last, after the model, the tester and the spies that depend on it.
void TestListModels::followsCommittedWrites() {
    QFETCH(Kind, kind);
    QFETCH(int, seeded);
    TestVenue venue;
    const Seed seed(venue);

    // Holds back the first result until release, so that the Loading state and the empty model can
    // be checked without a race. The seed is written before the gate is taken.
    DatabaseGate gate(*venue.db);
    const std::unique_ptr<LiveListModelBase> model = makeModel(kind, venue, seed);
    // Attached before the first result, so it checks every change the model goes through.
    QAbstractItemModelTester tester(model.get(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Attached while the status is still Loading. The count of 1 further down therefore proves a
    // single step from Loading to Ready, with no other status in between.
    QSignalSpy statusChanges(model.get(), &LiveListModelBase::statusChanged);
    QCOMPARE(model->status(), LiveStatus::Loading);
    QCOMPARE(model->rowCount(), 0);
    gate.release();

    QTRY_COMPARE(model->status(), LiveStatus::Ready);
    QCOMPARE(model->count(), seeded);
    QCOMPARE(model->errorMessage(), QString());
    QCOMPARE(statusChanges.count(), 1);

    // Created after the first result, so it counts only what addOne causes. Attached earlier, it
    // could also pick up the change from 0 to seeded.
    QSignalSpy countChanges(model.get(), &LiveListModelBase::countChanged);
    addOne(kind, venue, seed);
    QTRY_COMPARE(model->count(), seeded + 1);
    QCOMPARE(model->rowCount(), seeded + 1);
    // One signal is expected even for the kinds where addOne writes twice, since the extra station
    // doesn't change the number of sessions.
    QCOMPARE(countChanges.count(), 1);
    // The refresh after a write must not fall back to Loading.
    QCOMPARE(model->status(), LiveStatus::Ready);
}

void TestListModels::stationRoles() {
    TestVenue venue;
    const Seed seed(venue);
    StationsModel model(venue.repo->watchStations());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QTRY_COMPARE(model.count(), 1);

    QCOMPARE(model.items().at(0).id, seed.stationId);
    // The rate is a double and the sort order a qint64, and both types are checked. No colour was
    // given, so that role must hold an invalid variant rather than 0. Both timestamps are noon
    // because the clock hasn't moved.
    expectRoles(model, 0,
                {{u"id"_qs, seed.stationId},
                 {u"name"_qs, u"Xbox 1"_qs},
                 {u"kind"_qs, u"xbox"_qs},
                 {u"hourlyRate"_qs, 12.5},
                 {u"sortOrder"_qs, i64(3)},
                 {u"colorValue"_qs, QVariant()},
                 {u"createdAt"_qs, noon},
                 {u"updatedAt"_qs, noon}});
    // Reads through the enum constant, while expectRoles finds its roles through the names.
    // Together they tie KindRole to the right column.
    QCOMPARE(model.data(model.index(0, 0), StationsModel::KindRole), QVariant(u"xbox"_qs));
    // The models answer only their named roles, so a standard role such as DisplayRole gives an
    // invalid variant.
    QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole), QVariant());
}

void TestListModels::sessionRolesBeforeAndAfterCheckout() {
    TestVenue venue;
    const Seed seed(venue);
    const QString cashierId = await(venue.repo->createCashier(u"Lin"_qs, std::nullopt));
    // Watches the member's sessions and not the active ones, because the row has to stay in the
    // result once the session is closed.
    SessionsModel model(venue.repo->watchMemberSessions(seed.memberId));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QTRY_COMPARE(model.count(), 1);

    // Kept in a variable because the second check reuses it: only the entries that checkout should
    // change are overwritten, so the remaining ones are verified again as unchanged. Columns
    // without a value yet are expected as invalid variants.
    QVariantMap roles{{u"id"_qs, seed.sessionId},        {u"stationId"_qs, seed.stationId},
                      {u"memberId"_qs, seed.memberId},   {u"startedAt"_qs, noon},
                      {u"endedAt"_qs, QVariant()},       {u"hourlyRateSnapshot"_qs, 12.5},
                      {u"limitMinutes"_qs, i64(60)},     {u"prepaidAmount"_qs, 0.0},
                      {u"timeCost"_qs, QVariant()},      {u"ordersCost"_qs, QVariant()},
                      {u"totalCost"_qs, QVariant()},     {u"status"_qs, u"active"_qs},
                      {u"paymentMethod"_qs, QVariant()}, {u"cashierId"_qs, QVariant()},
                      {u"createdAt"_qs, noon},           {u"updatedAt"_qs, noon}};
    expectRoles(model, 0, roles);

    // Moves the clock from 12:00 to 13:00, which becomes both the end of the session and its
    // updatedAt.
    venue.clock.advance(3600);
    const Charge charge =
        await(venue.repo->checkout(seed.sessionId, PaymentMethod::card, cashierId));
    // Waits on the status, since the row count is 1 before and after checkout and would tell
    // nothing about the refresh.
    QTRY_COMPARE(model.data(model.index(0, 0), SessionsModel::StatusRole), QVariant(u"closed"_qs));
    const QDateTime end = noon.addSecs(3600);
    roles[u"endedAt"_qs] = end;
    // The costs come from the Charge that checkout returned. The test thus checks that the model
    // shows what was charged, without repeating the pricing rules.
    roles[u"timeCost"_qs] = charge.timeCost;
    roles[u"ordersCost"_qs] = charge.ordersCost;
    roles[u"totalCost"_qs] = charge.total;
    roles[u"status"_qs] = u"closed"_qs;
    roles[u"paymentMethod"_qs] = u"card"_qs;
    roles[u"cashierId"_qs] = cashierId;
    roles[u"updatedAt"_qs] = end;
    expectRoles(model, 0, roles);
}

void TestListModels::memberProductAndOrderRoles() {
    TestVenue venue;
    const Seed seed(venue);
    const QString productId =
        await(venue.repo->createProduct(u"Cola"_qs, 3.0, std::nullopt, u"🥤"_qs, 0xff00ff00));
    // The optional last argument links the item to the product. The item still has its own name
    // and unit price, which the model shows as nameSnapshot and unitPrice.
    await(venue.repo->addOrderItem(seed.sessionId, u"Cola"_qs, 2, 3.0, productId));

    MembersModel members(venue.repo->watchMembers());
    ProductsModel products(venue.repo->watchProducts());
    OrderItemsModel items(venue.repo->watchOrderItems(seed.sessionId));
    QAbstractItemModelTester t1(&members, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester t2(&products, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester t3(&items, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The three models are fed by separate queries, so each needs its own wait before its rows are
    // read.
    QTRY_COMPARE(members.count(), 1);
    QTRY_COMPARE(products.count(), 1);
    QTRY_COMPARE(items.count(), 1);

    expectRoles(members, 0,
                {{u"id"_qs, seed.memberId},
                 {u"name"_qs, u"Ada"_qs},
                 {u"phone"_qs, u"555-0100"_qs},
                 {u"walletBalance"_qs, 50.0},
                 {u"createdAt"_qs, noon},
                 {u"updatedAt"_qs, noon}});
    // The sort order wasn't passed to createProduct, so the expected value is read from the
    // model's own item. That entry checks the role's type and wiring, not which number was
    // assigned. The missing category is expected as an invalid variant.
    expectRoles(products, 0,
                {{u"id"_qs, productId},
                 {u"name"_qs, u"Cola"_qs},
                 {u"price"_qs, 3.0},
                 {u"category"_qs, QVariant()},
                 {u"sortOrder"_qs, i64(products.items().at(0).sortOrder)},
                 {u"emoji"_qs, u"🥤"_qs},
                 {u"colorValue"_qs, i64(0xff00ff00)},
                 {u"available"_qs, true},
                 {u"createdAt"_qs, noon},
                 {u"updatedAt"_qs, noon}});
    // The item's id is taken from the model because the result of addOrderItem wasn't kept. There
    // is no updatedAt in this map, so a role of that name would fail the check.
    expectRoles(items, 0,
                {{u"id"_qs, items.items().at(0).id},
                 {u"sessionId"_qs, seed.sessionId},
                 {u"productId"_qs, productId},
                 {u"nameSnapshot"_qs, u"Cola"_qs},
                 {u"unitPrice"_qs, 3.0},
                 {u"quantity"_qs, i64(2)},
                 {u"createdAt"_qs, noon}});
}

void TestListModels::campaignCashierAndLedgerRoles() {
    TestVenue venue;
    const Seed seed(venue);
    const QDateTime until(QDate(2026, 12, 31), QTime(23, 59, 0));
    // The campaign is created inactive, which shows that watchCampaigns lists inactive campaigns
    // too.
    const QString campaignId =
        await(venue.repo->createCampaign(u"Summer"_qs, 100, 25, until, false));
    const QString withPin = await(venue.repo->createCashier(u"Bea"_qs, u"1357"_qs, true));
    const QString withoutPin = await(venue.repo->createCashier(u"Cem"_qs, std::nullopt));
    // The seeded balance of 50 plus 10 gives the balanceAfter of 60 expected below. A positive
    // adjustment is expected with the kind "topup", and the cashier's id must reach the ledger
    // row.
    await(venue.repo->adjustWallet(seed.memberId, withPin, 10));

    CampaignsModel campaigns(venue.repo->watchCampaigns());
    CashiersModel cashiers(venue.repo->watchCashiers());
    WalletTransactionsModel ledger(venue.repo->watchWalletTransactions(seed.memberId));
    QAbstractItemModelTester t1(&campaigns, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester t2(&cashiers, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester t3(&ledger, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QTRY_COMPARE(campaigns.count(), 1);
    QTRY_COMPARE(cashiers.count(), 2);
    QTRY_COMPARE(ledger.count(), 1);

    expectRoles(campaigns, 0,
                {{u"id"_qs, campaignId},
                 {u"name"_qs, u"Summer"_qs},
                 {u"payAmount"_qs, 100.0},
                 {u"bonusAmount"_qs, 25.0},
                 {u"validUntil"_qs, until},
                 {u"active"_qs, false},
                 {u"createdAt"_qs, noon},
                 {u"updatedAt"_qs, noon}});
    // Ordered by name: Bea, then Cem. The stored PIN never reaches a role.
    for (const auto &[row, id, hasPin, isAdmin] :
         {std::tuple{0, withPin, true, true}, std::tuple{1, withoutPin, false, false}}) {
        // Bea has a PIN and is an admin, Cem is neither, so both values of each flag are seen. As
        // expectRoles compares the full set of names, adding a role for the PIN itself would fail
        // here.
        expectRoles(cashiers, row,
                    {{u"id"_qs, id},
                     {u"name"_qs, cashiers.items().at(row).name},
                     {u"active"_qs, true},
                     {u"hasPin"_qs, hasPin},
                     {u"isAdmin"_qs, isAdmin},
                     {u"createdAt"_qs, noon},
                     {u"updatedAt"_qs, noon}});
    }
    expectRoles(ledger, 0,
                {{u"id"_qs, ledger.items().at(0).id},
                 {u"memberId"_qs, seed.memberId},
                 {u"kind"_qs, u"topup"_qs},
                 {u"amount"_qs, 10.0},
                 {u"balanceAfter"_qs, 60.0},
                 {u"description"_qs, ledger.items().at(0).description},
                 {u"cashierId"_qs, withPin},
                 {u"createdAt"_qs, noon}});
}

void TestListModels::editedRowIsDataChangedNotReset() {
    TestVenue venue;
    const Seed seed(venue);
    // A second row is needed to show that an edit touches only its own row.
    await(venue.repo->createMember(u"Bob"_qs, 0));
    MembersModel model(venue.repo->watchMembers());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QTRY_COMPARE(model.count(), 2);
    // The row is looked up by id, so the test doesn't depend on the order in which the query
    // returns the two members.
    const int row = model.items().at(0).id == seed.memberId ? 0 : 1;

    // Both spies start after the first load, so whatever signals that load sent are not counted.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    // Passing no phone clears the stored one: the seed had a number, and PhoneRole must be invalid
    // afterwards.
    await(venue.repo->updateMember(seed.memberId, u"Ada L."_qs, std::nullopt));
    QTRY_COMPARE(changes.count(), 1);
    QCOMPARE(resets.count(), 0);
    // The first two arguments of dataChanged are the top left and bottom right index. Both on the
    // same row means that exactly one row was announced.
    QCOMPARE(changes.at(0).at(0).value<QModelIndex>().row(), row);
    QCOMPARE(changes.at(0).at(1).value<QModelIndex>().row(), row);
    QCOMPARE(model.data(model.index(row, 0), MembersModel::NameRole), QVariant(u"Ada L."_qs));
    QCOMPARE(model.data(model.index(row, 0), MembersModel::PhoneRole), QVariant());

    // A new row, even one at the end, is told by a reset: observers listen for resets.
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    await(venue.repo->createMember(u"Zed"_qs, 0));
    QTRY_COMPARE(model.count(), 3);
    QCOMPARE(model.items().last().name, u"Zed"_qs);
    // The spy has been running since before the edit, so 1 means that the edit caused no reset and
    // the insertion caused one.
    QCOMPARE(resets.count(), 1);
    QCOMPARE(inserts.count(), 0);
}

void TestListModels::errorEmptiesTheModelUntilTheQueryRecovers() {
    TestVenue venue;
    await(venue.repo->createStation(StationKind::xbox, u"Xbox 1"_qs, 10));
    // Shared with the query's lambda so that the flag lives as long as the query, and atomic so
    // that it can be read from a thread other than the test's.
    auto failing = std::make_shared<std::atomic<bool>>(false);
    // Built by hand rather than taken from the repository, so that its failure can be switched on.
    // It is tied to the stations table, and a write to that table makes it run again.
    auto query = std::make_shared<LiveQuery<QList<Station>>>(
        *venue.db, Table::stations, [failing](Connection &c) {
            if (failing->load()) throw std::runtime_error("disk I/O error");
            return sql::select(c, tables::stations, "ORDER BY \"name\"");
        });
    StationsModel model(query);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QTRY_COMPARE(model.count(), 1);

    // Setting the flag alone changes nothing in the model. The createStation call that follows
    // reruns the query, which then throws; the write itself still succeeds.
    failing->store(true);
    await(venue.repo->createStation(StationKind::xbox, u"Xbox 2"_qs, 10));
    QTRY_COMPARE(model.status(), LiveStatus::Error);
    QCOMPARE(model.errorMessage(), u"disk I/O error"_qs);
    QCOMPARE(model.count(), 0);
    QVERIFY(model.items().isEmpty());

    failing->store(false);
    await(venue.repo->createStation(StationKind::xbox, u"Xbox 3"_qs, 10));
    QTRY_COMPARE(model.status(), LiveStatus::Ready);
    QCOMPARE(model.errorMessage(), QString());
    // Counts Xbox 2 as well, which was stored while the query was failing. Recovery reads the
    // whole list again and doesn't just add the latest row.
    QCOMPARE(model.count(), 3);
}

void TestListModels::pagedLedgerGrowsAtItsEnd() {
    TestVenue venue;
    const QString memberId = await(venue.repo->createMember(u"Regular"_qs, 0));
    // The minute between movements gives each one its own timestamp, so newest first is a definite
    // order: 5, 4, 3, 2, 1.
    for (int i = 1; i <= 5; ++i) {
        venue.clock.advance(60);
        await(venue.repo->adjustWallet(memberId, std::nullopt, double(i)));
    }
    // Paging needs a function that makes a query for a given limit, here with a page size of 2. It
    // captures the venue and the member id by reference, so both must outlive the ledger.
    WalletTransactionsModel ledger(
        [&](qint64 limit) { return venue.repo->watchWalletTransactions(memberId, limit); }, 2);
    // No QAbstractItemModelTester here: it fetches every page itself.
    QTRY_COMPARE(ledger.count(), 2);
    // Reads the ledger afresh at each call, which lets QTRY_COMPARE repeat it until the rows
    // match.
    const auto amounts = [&] {
        QList<double> out;
        for (const WalletTransaction &row : ledger.items()) out.append(row.amount);
        return out;
    };
    QCOMPARE(amounts(), (QList<double>{5, 4}));
    QVERIFY(ledger.hasMore());

    // The rows on show stay; the older ones are inserted after them, not reset.
    QSignalSpy resets(&ledger, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&ledger, &QAbstractItemModel::rowsInserted);
    ledger.loadMore();
    QCOMPARE(ledger.count(), 2);  // until the longer page has arrived
    QTRY_COMPARE(ledger.count(), 4);
    QCOMPARE(amounts(), (QList<double>{5, 4, 3, 2}));
    QCOMPARE(resets.count(), 0);
    QCOMPARE(inserts.count(), 1);
    // Arguments 1 and 2 of rowsInserted are the first and last new row. Rows 0 and 1 were on show,
    // so the second page takes rows 2 and 3.
    QCOMPARE(inserts.at(0).at(1).toInt(), 2);
    QCOMPARE(inserts.at(0).at(2).toInt(), 3);

    // Five movements exist and four are shown, so this page can bring only one more row, after
    // which hasMore turns false.
    ledger.loadMore();
    QTRY_COMPARE(ledger.count(), 5);
    QTRY_VERIFY(!ledger.hasMore());
    ledger.loadMore();  // nothing older: no new query
    QCOMPARE(ledger.count(), 5);

    // A new movement still shows at the top of the longer page.
    venue.clock.advance(60);
    await(venue.repo->adjustWallet(memberId, std::nullopt, 6.0));
    // All six rows are shown, so the new movement doesn't push the oldest one off the page.
    QTRY_COMPARE(amounts(), (QList<double>{6, 5, 4, 3, 2, 1}));
}

// Runs the tests under a QCoreApplication, which provides the event loop the QTRY macros need
// without a display.
QTEST_GUILESS_MAIN(TestListModels)
#include "tst_list_models.moc"
