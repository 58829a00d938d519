/*
 * Checks the values derived from live query results: category names, active sessions by station
 * and members by id. Two tests pass plain rows straight to the static functions that do the
 * reduction. The others attach the derived objects to queries on a venue's database and watch them
 * before the first result, after writes, and through a failed run and the recovery from it.
 * Results arrive through the event loop, so those tests wait with the QTRY macros before they rely
 * on a value.
 */
#include "data/table_ops.h"
#include "providers/derived/active_session_by_station.h"
#include "providers/derived/members_by_id.h"
#include "providers/derived/product_categories.h"
#include "state_fixture.h"
#include "test_support.h"

#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <stdexcept>

namespace {

Product productIn(std::optional<QString> category) {
    Product p;
    p.id = AppRepository::newId();
    p.name = u"item"_qs;
    p.category = std::move(category);
    return p;
}

Session sessionOn(const QString &id, const QString &stationId) {
    Session s;
    s.id = id;
    s.stationId = stationId;
    return s;
}

// A live query that fails while `failing` is set; any write to stations makes it run again.
template <class T, class Fetch>
Live<T> flakyQuery(AppDatabase &db, std::shared_ptr<std::atomic<bool>> failing, Fetch fetch) {
    // The query is tied to stations alone, so a test decides when it reruns by adding a station,
    // whatever table `fetch` reads. The lambda owns a share of the flag and a copy of `fetch`, so
    // it doesn't depend on the caller's locals. The flag is atomic so that it can be set while a
    // run reads it on another thread.
    return std::make_shared<LiveQuery<T>>(db, Table::stations,
                                          [failing, fetch](Connection &c) -> T {
                                              // Read on each run, not when the query is made, so a
                                              // change of the flag shows from the next run on.
                                              if (failing->load())
                                                  throw std::runtime_error("disk I/O error");
                                              return fetch(c);
                                          });
}

}  // namespace

class TestDerivedValues : public QObject {
    Q_OBJECT
private slots:
    void categoriesOf_data();
    void categoriesOf();
    void categoriesFollowTheProducts();
    void byStationLaterSessionWins();
    void emptyBeforeTheFirstResult();
    void errorReadsAsEmpty();
};

void TestDerivedValues::categoriesOf_data() {
    QTest::addColumn<QList<std::optional<QString>>>("categories");
    QTest::addColumn<QStringList>("expected");
    using C = QList<std::optional<QString>>;
    QTest::newRow("no products") << C{} << QStringList{};
    QTest::newRow("absent and blank skipped")
        << C{std::nullopt, u""_qs, u"   "_qs, u"\t\n"_qs} << QStringList{};
    // Trimming makes " Drinks" and "Drinks " one entry, while "drinks" stays apart because case
    // counts. The blank and the absent one drop out, which leaves two of five.
    QTest::newRow("blanks around one category")
        << C{u" Drinks"_qs, u"Drinks "_qs, u"drinks"_qs, u"  "_qs, std::nullopt}
        << QStringList{u"Drinks"_qs, u"drinks"_qs};
    QTest::newRow("upper case first")
        << C{u"snacks"_qs, u"Snacks"_qs, u"Beer"_qs, u"ale"_qs}
        << QStringList{u"Beer"_qs, u"Snacks"_qs, u"ale"_qs, u"snacks"_qs};
    // Trimming touches the ends only. The double blank sorts first because at the fifth character
    // a blank comes before "d".
    QTest::newRow("inner blanks kept") << C{u"Hot  drinks"_qs, u" Hot drinks "_qs}
                                       << QStringList{u"Hot  drinks"_qs, u"Hot drinks"_qs};
    // Comparing UTF-16 units would put the emoji before U+FF21, as its first surrogate is 0xD83C.
    // By code point U+1F354 is the larger, so it goes last.
    QTest::newRow("by code point, not by locale")
        << C{u"Éclair"_qs, u"Zebra"_qs, u"\U0001F354 Food"_qs, u"\uFF21"_qs}
        << QStringList{u"Zebra"_qs, u"Éclair"_qs, u"\uFF21"_qs, u"\U0001F354 Food"_qs};
}

void TestDerivedValues::categoriesOf() {
    QFETCH(QList<std::optional<QString>>, categories);
    QFETCH(QStringList, expected);
    QList<Product> products;
    for (const auto &category : categories) products.append(productIn(category));
    QCOMPARE(ProductCategories::categoriesOf(products), expected);
}

void TestDerivedValues::categoriesFollowTheProducts() {
    TestVenue venue;
    for (const QString &category : {u" Drinks"_qs, u"Drinks "_qs, u"drinks"_qs, u"   "_qs}) {
        await(venue.repo->createProduct(u"Cola"_qs, 3, category, std::nullopt));
    }
    ProductCategories categories(venue.repo->watchProducts());
    QSignalSpy changes(&categories, &ProductCategories::valueChanged);
    QTRY_COMPARE(categories.value(), (QStringList{u"Drinks"_qs, u"drinks"_qs}));
    // The four products were stored before the query was made, so its first result holds them
    // together and counts as one change.
    QCOMPARE(changes.count(), 1);

    await(venue.repo->createProduct(u"Chips"_qs, 2, u"Snacks"_qs, std::nullopt));
    QTRY_COMPARE(categories.value(), (QStringList{u"Drinks"_qs, u"Snacks"_qs, u"drinks"_qs}));
    // A product that brings no new category changes nothing observable.
    await(venue.repo->createProduct(u"Tea"_qs, 2, u"Drinks"_qs, std::nullopt));
    // Tea gives no signal to wait for, so a product with a new category follows it. The three
    // changes are the first result, Snacks and Nachos.
    await(venue.repo->createProduct(u"Nachos"_qs, 2, u"Nachos"_qs, std::nullopt));
    QTRY_COMPARE(changes.count(), 3);
    QCOMPARE(categories.value(),
             (QStringList{u"Drinks"_qs, u"Nachos"_qs, u"Snacks"_qs, u"drinks"_qs}));
}

// These sessions have no start time set, so "later" means later in the list: s3 replaces s1 on
// station a, and three sessions leave two entries.
void TestDerivedValues::byStationLaterSessionWins() {
    const QHash<QString, Session> map = ActiveSessionByStation::byStation(
        {sessionOn(u"s1"_qs, u"a"_qs), sessionOn(u"s2"_qs, u"b"_qs), sessionOn(u"s3"_qs, u"a"_qs)});
    QCOMPARE(map.size(), 2);
    QCOMPARE(map.value(u"a"_qs).id, u"s3"_qs);
    QCOMPARE(map.value(u"b"_qs).id, u"s2"_qs);
}

void TestDerivedValues::emptyBeforeTheFirstResult() {
    StateVenue venue;
    AppRepository &repo = venue.repo();
    const QString station = await(repo.createStation(StationKind::xbox, u"Xbox"_qs, 10));
    const QString member = await(repo.createMember(u"Ada"_qs, 0));
    const QString session = await(repo.startSession(station, std::nullopt, member, false, 0));
    await(repo.createProduct(u"Cola"_qs, 3, u"Drinks"_qs, std::nullopt));

    // Taken before the providers are asked for, so that no first result comes in during the checks
    // up to release(). The rows are already stored by then, so the empty values below don't come
    // from empty tables.
    DatabaseGate gate(venue.state->database());
    ActiveSessionByStation *byStation = venue.state->activeSessionByStationProvider();
    MembersById *byId = venue.state->membersByIdProvider();
    ProductCategories *categories = venue.state->categoriesProvider();
    QCOMPARE(venue.state->activeSessionsProvider()->status(), LiveStatus::Loading);
    QVERIFY(byStation->map().isEmpty());
    QCOMPARE(byStation->count(), 0);
    QVERIFY(!byStation->contains(station));
    QCOMPARE(byStation->sessionIdFor(station), QString());
    QVERIFY(byId->map().isEmpty());
    QCOMPARE(byId->nameOf(member), QString());
    // For an unknown id nameOf() answers an empty string and find() answers nullopt, so a caller
    // who must tell an unknown member from an unnamed one needs find().
    QCOMPARE(byId->find(member), std::nullopt);
    QVERIFY(categories->value().isEmpty());
    gate.release();

    QTRY_COMPARE(byStation->sessionIdFor(station), session);
    // Dereferences find() unchecked, which relies on the wait just above having seen the station's
    // session.
    QCOMPARE(byStation->find(station)->memberId, std::optional<QString>(member));
    QTRY_COMPARE(byId->nameOf(member), u"Ada"_qs);
    QTRY_COMPARE(categories->value(), QStringList{u"Drinks"_qs});
}

void TestDerivedValues::errorReadsAsEmpty() {
    TestVenue venue;
    const QString station = await(venue.repo->createStation(StationKind::xbox, u"Xbox"_qs, 10));
    const QString member = await(venue.repo->createMember(u"Ada"_qs, 0));
    await(venue.repo->startSession(station, std::nullopt, member, false, 0));
    await(venue.repo->createProduct(u"Cola"_qs, 3, u"Drinks"_qs, std::nullopt));

    auto failing = std::make_shared<std::atomic<bool>>(false);
    ActiveSessionByStation byStation(
        flakyQuery<QList<Session>>(*venue.db, failing, [](Connection &c) {
            return sql::select(c, tables::sessions, "WHERE \"status\" = ?", SessionStatus::active);
        }));
    MembersById byId(flakyQuery<QList<Member>>(
        *venue.db, failing, [](Connection &c) { return sql::select(c, tables::members, ""); }));
    ProductCategories categories(flakyQuery<QList<Product>>(
        *venue.db, failing, [](Connection &c) { return sql::select(c, tables::products, ""); }));
    // Wait for real content first; otherwise the empty values expected after the failure could
    // just be those from before the first result.
    QTRY_COMPARE(byStation.count(), 1);
    QTRY_COMPARE(byId.count(), 1);
    QTRY_COMPARE(categories.value(), QStringList{u"Drinks"_qs});

    // Attached once the first results are in, so each count below is for the failed run alone.
    QSignalSpy byStationChanges(&byStation, &ActiveSessionByStation::changed);
    QSignalSpy byIdChanges(&byId, &MembersById::changed);
    QSignalSpy categoryChanges(&categories, &ProductCategories::valueChanged);
    // The flag has to be set before the write, or the run that the new station triggers could
    // still succeed.
    failing->store(true);
    await(venue.repo->createStation(StationKind::xbox, u"Xbox 2"_qs, 10));
    // The rows are still in their tables; the failed run by itself empties the derived values,
    // with one change signal each.
    QTRY_COMPARE(byStation.count(), 0);
    QTRY_COMPARE(byId.count(), 0);
    QTRY_VERIFY(categories.value().isEmpty());
    QCOMPARE(byStationChanges.count(), 1);
    QCOMPARE(byIdChanges.count(), 1);
    QCOMPARE(categoryChanges.count(), 1);
    QCOMPARE(byId.nameOf(member), QString());

    failing->store(false);
    // Clearing the flag starts no run, so another station is written. The values come back in the
    // same objects, which shows that a failed run doesn't end the query.
    await(venue.repo->createStation(StationKind::xbox, u"Xbox 3"_qs, 10));
    QTRY_COMPARE(byId.nameOf(member), u"Ada"_qs);
    QTRY_COMPARE(byStation.count(), 1);
    QTRY_COMPARE(categories.value(), QStringList{u"Drinks"_qs});
}

// Runs on a QCoreApplication, which gives the QTRY macros an event loop without needing a display.
QTEST_GUILESS_MAIN(TestDerivedValues)
#include "tst_derived_values.moc"
