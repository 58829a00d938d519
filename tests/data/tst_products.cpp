#include "test_support.h"
#include "venue_rows.h"

#include "data/connection.h"
#include "data/errors.h"
#include "data/table_ops.h"

#include <QtTest>

#include <SQLiteCpp/Exception.h>

namespace {

// Stands between quantity and name in the log detail of an order, as in "2 × Cola".
const QString kTimes = QStringLiteral(" \u00D7 ");

// A station with one session on it, written directly.
QString insertSession(TestVenue &venue, SessionStatus status = SessionStatus::active) {
    // The ids are made out here so that the lambda can copy them and the session id can still be
    // returned afterwards.
    const QString stationId = AppRepository::newId();
    const QString sessionId = AppRepository::newId();
    const QDateTime t = venue.clock.now();
    venue.onConnection([=](Connection &c) {
        // The station goes in first, so that the session's `stationId` names a row that already
        // exists. Part of the id goes into the name to tell the stations of one venue apart.
        StationsCompanion station;
        station.id = stationId;
        station.name = QStringLiteral("PS5 #") + stationId.left(4);
        station.kind = StationKind::playstation;
        station.createdAt = t;
        station.updatedAt = t;
        sql::insert(c, tables::stations, station);
        SessionsCompanion session;
        session.id = sessionId;
        session.stationId = stationId;
        session.startedAt = t;
        session.hourlyRateSnapshot = 60.0;
        session.status = status;
        session.createdAt = t;
        session.updatedAt = t;
        sql::insert(c, tables::sessions, session);
    });
    return sessionId;
}

QList<OrderItem> linesOf(TestVenue &venue, const QString &sessionId) {
    return venue.onConnection([sessionId](Connection &c) {
        // Lines created at the same clock time are told apart by rowid, normally their order of
        // insertion. Without it, tests that don't advance the clock between two orders would have
        // no fixed order to compare.
        return sql::select(c, tables::orderItems,
                           "WHERE \"session_id\" = ? ORDER BY \"created_at\" ASC, rowid ASC",
                           sessionId);
    });
}

// "name|unit price|quantity|product" or "…|hand" for a hand-typed line.
QStringList describe(const QList<OrderItem> &lines) {
    // Two lines of Tea at 3.0 without a product id give "Tea|3|2|hand". The last part looks at
    // `productId` alone, so a line changes from "product" to "hand" when its product is deleted.
    QStringList out;
    for (const OrderItem &line : lines) {
        out << QStringList{line.nameSnapshot, exact(line.unitPrice), QString::number(line.quantity),
                           line.productId ? QStringLiteral("product") : QStringLiteral("hand")}
                   .join('|');
    }
    return out;
}

// What an order entry says after the line: where it was served.
QString placeOf(TestVenue &venue, const QString &sessionId) {
    return QStringLiteral(" \u00B7 ") + venue.onConnection([sessionId](Connection &c) {
        const Session session = sql::byId(c, tables::sessions, sessionId);
        return sql::byId(c, tables::stations, session.stationId).name;
    });
}

Product productById(TestVenue &venue, const QString &id) {
    return venue.onConnection([id](Connection &c) { return sql::byId(c, tables::products, id); });
}

QList<Product> allProducts(TestVenue &venue) {
    return venue.onConnection([](Connection &c) {
        // Ties in `sort_order` are settled by name. `swapProductOrder` depends on this for its row
        // with equal orders.
        return sql::select(c, tables::products, "ORDER BY \"sort_order\" ASC, \"name\" ASC");
    });
}

// One addOrderItem call of a table row; `viaProduct` orders the menu product of that name.
struct OrderAdd {
    QString name;
    qint64 quantity = 1;
    // For a product order this is also the price the product is created with, taken from the first
    // order of that name in the row.
    double unitPrice = 0.0;
    // May be left out of a row's braces: `{cola, 1, 20.0}` is a hand-typed line, `{cola, 1, 20.0,
    // true}` an order of the menu product.
    bool viaProduct = false;
};

template <class T>
QStringList namesOf(const Live<QList<T>> &live) {
    QStringList names;
    // Before the first delivery there is no value at all. The placeholder keeps that state apart
    // from a delivered empty list, which a test would otherwise accept too early.
    if (!live->value()) return {QStringLiteral("<nothing yet>")};
    for (const T &row : *live->value()) {
        // Products have `name` and order lines have `nameSnapshot`. The choice is made at compile
        // time, so the branch for the other type needn't compile.
        if constexpr (std::is_same_v<T, Product>) {
            names << row.name;
        } else {
            names << row.nameSnapshot;
        }
    }
    return names;
}

}  // namespace

// Lets `QList<OrderAdd>` serve as a column of test data. The macro specialises a Qt template and
// therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(OrderAdd)

class TestProducts : public QObject {
    Q_OBJECT
private slots:
    void createProductPlacesByLargestSortOrder_data();
    void createProductPlacesByLargestSortOrder();
    void createProductStoresAllFieldsAndLogs();
    void productNameBounds_data();
    void productNameBounds();
    void updateProductKeepsOrderCreationAndOrderLines();
    void updateProductOfUnknownIdFails();
    void deleteProductDetachesOrderLines();
    void deleteProductOfUnknownIdDoesNothing();
    void setProductAvailableWritesWithoutLog();
    void swapProductOrder_data();
    void swapProductOrder();
    void watchProductsOrdersAndRedelivers();

    void addOrderItemMergesLines_data();
    void addOrderItemMergesLines();
    void productLineKeepsFirstPriceAfterPriceChange();
    void addOrderItemToUnknownSessionWritesNothing();
    void ordersOfAClosedSessionStayAsBilled_data();
    void ordersOfAClosedSessionStayAsBilled();
    void handTypedTwinOfDeletedProductLineMergesIntoOldest();
    void removeOrderItemRemovesWholeLine();
    void removeOrderItemOfUnknownIdDoesNothing();
    void orderEntriesNameStationAndMember_data();
    void orderEntriesNameStationAndMember();
    void watchOrderItemsOrdersAndRedelivers();
    void lowerOrderItemTakesOneOff_data();
    void lowerOrderItemTakesOneOff();
    void lowerOrderItemOfAClosedSessionIsRefused();
    void lowerOrderItemOfUnknownIdDoesNothing();
};

void TestProducts::createProductPlacesByLargestSortOrder_data() {
    QTest::addColumn<QList<qint64>>("existing");
    QTest::addColumn<qint64>("given");
    QTest::addColumn<qint64>("expected");

    // A given order of 0 means that none was chosen: the product goes one past the largest, or to
    // 1 on an empty menu.
    QTest::newRow("empty menu") << QList<qint64>{} << qint64(0) << qint64(1);
    QTest::newRow("after 1, 2, 3") << QList<qint64>{1, 2, 3} << qint64(0) << qint64(4);
    // The largest order is 7 although 2 was added last, so the new product gets 8.
    QTest::newRow("after the largest, not the last")
        << QList<qint64>{7, 2} << qint64(0) << qint64(8);
    // The largest is -3, so the result is -2. A maximum that started from 0 would give 1 here.
    QTest::newRow("all negative") << QList<qint64>{-5, -3} << qint64(0) << qint64(-2);
    // An order other than 0 is taken as it is, even when another product already has it.
    QTest::newRow("given order is kept") << QList<qint64>{1, 2, 3} << qint64(2) << qint64(2);
    QTest::newRow("given order on empty menu") << QList<qint64>{} << qint64(9) << qint64(9);
}

void TestProducts::createProductPlacesByLargestSortOrder() {
    QFETCH(QList<qint64>, existing);
    QFETCH(qint64, given);
    QFETCH(qint64, expected);

    TestVenue venue;
    // The existing products are created with their orders given, so a row must not list 0 here: it
    // would be replaced by the next free order.
    for (qint64 order : existing) {
        await(venue.repo->createProduct(QStringLiteral("P") + QString::number(order), 1.0,
                                        std::nullopt, std::nullopt, std::nullopt, true, order));
    }
    const QString id = await(venue.repo->createProduct(QStringLiteral("New"), 1.0, std::nullopt,
                                                       std::nullopt, std::nullopt, true, given));
    QCOMPARE(productById(venue, id).sortOrder, expected);
}

void TestProducts::createProductStoresAllFieldsAndLogs() {
    TestVenue venue;
    const QDateTime t = venue.clock.now();
    const QString id =
        await(venue.repo->createProduct(QStringLiteral("Cola"), 12.5, QStringLiteral("Drinks"),
                                        QStringLiteral("🥤"), qint64(0xFF336699), false));

    QCOMPARE(id.size(), 36);
    // The order wasn't passed, so the first product of the menu gets 1. Both times equal `t`
    // because the clock stands still. Comparing the whole record also catches a field that was
    // stored in the wrong place.
    const Product expected{.id = id,
                           .name = QStringLiteral("Cola"),
                           .price = 12.5,
                           .category = QStringLiteral("Drinks"),
                           .sortOrder = 1,
                           .emoji = QStringLiteral("🥤"),
                           .colorValue = qint64(0xFF336699),
                           .available = false,
                           .createdAt = t,
                           .updatedAt = t};
    QVERIFY(productById(venue, id) == expected);
    QCOMPARE(describe(logsOf(venue)),
             QStringList{logLine(LogType::productCreate, QStringLiteral("Cola"), 12.5)});

    // Defaults: no colour, available.
    const QString plain =
        await(venue.repo->createProduct(QStringLiteral("Tea"), 3.0, std::nullopt, std::nullopt));
    // Cola already holds order 1, so Tea, created without one, follows at 2.
    const Product tea = productById(venue, plain);
    QVERIFY(tea.available);
    QVERIFY(!tea.colorValue);
    QVERIFY(!tea.category);
    QCOMPARE(tea.sortOrder, qint64(2));
}

void TestProducts::productNameBounds_data() {
    QTest::addColumn<bool>("viaUpdate");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("reason");  // empty when accepted

    for (bool viaUpdate : {false, true}) {
        const char *op = viaUpdate ? "update" : "create";
        QTest::addRow("%s empty", op)
            << viaUpdate << 0 << QStringLiteral("Must not be empty or only white space.");
        QTest::addRow("%s 1 char", op) << viaUpdate << 1 << QString();
        QTest::addRow("%s 120 chars", op) << viaUpdate << 120 << QString();
        QTest::addRow("%s 121 chars", op)
            << viaUpdate << 121
            << QStringLiteral("Must be at most 120 characters long, but has 121.");
    }
}

void TestProducts::productNameBounds() {
    QFETCH(bool, viaUpdate);
    QFETCH(int, length);
    QFETCH(QString, reason);

    TestVenue venue;
    const QString name(length, QChar('x'));
    QString id;
    // An update needs a product to work on. It is created before the log is counted, so its own
    // entry doesn't disturb the comparison below.
    if (viaUpdate) {
        id = await(
            venue.repo->createProduct(QStringLiteral("Old"), 1.0, std::nullopt, std::nullopt));
    }
    const qsizetype logsBefore = logsOf(venue).size();
    // Creating replaces `id` and updating keeps it, so the checks after an accepted write can look
    // up the product by `id` in both cases.
    const auto write = [&] {
        if (viaUpdate) {
            await(venue.repo->updateProduct(id, name, 2.0, std::nullopt, std::nullopt, std::nullopt,
                                            true));
        } else {
            id = await(venue.repo->createProduct(name, 2.0, std::nullopt, std::nullopt));
        }
    };

    // An accepted name is stored in full and adds exactly one log entry.
    if (reason.isEmpty()) {
        write();
        QCOMPARE(productById(venue, id).name, name);
        QCOMPARE(logsOf(venue).size(), logsBefore + 1);
        return;
    }
    // Written as try and catch because the reason inside the exception is checked too. `QFAIL`
    // leaves the test when nothing was thrown, and an exception of another type isn't caught here
    // and fails the test.
    try {
        write();
        QFAIL("the name was accepted");
    } catch (const InvalidValue &e) {
        QCOMPARE(e.reason(), reason);
    }
    // A refused name must leave nothing behind: no log entry, no new product after a create, and
    // the old name after an update.
    QCOMPARE(logsOf(venue).size(), logsBefore);
    const QList<Product> products = allProducts(venue);
    QCOMPARE(products.size(), viaUpdate ? 1 : 0);
    if (viaUpdate) QCOMPARE(products.front().name, QStringLiteral("Old"));
}

void TestProducts::updateProductKeepsOrderCreationAndOrderLines() {
    TestVenue venue;
    const QDateTime created = venue.clock.now();
    const QString id =
        await(venue.repo->createProduct(QStringLiteral("Chips"), 8.0, QStringLiteral("Snacks"),
                                        QStringLiteral("🍟"), qint64(0xFF000000), true, 5));
    const QString session = insertSession(venue);
    // The order is placed before the update, so the line has a name and price that the update
    // could wrongly overwrite.
    await(venue.repo->addOrderItem(session, QStringLiteral("Chips"), 2, 8.0, id));

    // Puts 90 seconds between creation and update. Otherwise `createdAt` and `updatedAt` would be
    // equal and a mix-up wouldn't show.
    venue.clock.advance(90);
    // An empty category or colour clears the stored one; it doesn't mean that the old value stays.
    // The sort order isn't among the arguments and has to survive.
    await(venue.repo->updateProduct(id, QStringLiteral("Crisps"), 9.5, std::nullopt,
                                    QStringLiteral("🥔"), std::nullopt, false));

    const Product expected{.id = id,
                           .name = QStringLiteral("Crisps"),
                           .price = 9.5,
                           .category = std::nullopt,
                           .sortOrder = 5,
                           .emoji = QStringLiteral("🥔"),
                           .colorValue = std::nullopt,
                           .available = false,
                           .createdAt = created,
                           .updatedAt = created.addSecs(90)};
    QVERIFY(productById(venue, id) == expected);
    // The line keeps the name and price from the time of the order, "Chips" at 8, and stays linked
    // to the product, now "Crisps" at 9.5.
    QCOMPARE(describe(linesOf(venue, session)), QStringList{QStringLiteral("Chips|8|2|product")});
    QCOMPARE(describe(logsOf(venue)).last(),
             logLine(LogType::productUpdate, QStringLiteral("Crisps"), 9.5));
}

void TestProducts::updateProductOfUnknownIdFails() {
    TestVenue venue;
    await(venue.repo->createProduct(QStringLiteral("Tea"), 3.0, std::nullopt, std::nullopt));
    const qsizetype logsBefore = logsOf(venue).size();

    // An update of an unknown id is an error, unlike a delete or a change of availability, which
    // pass over it silently. The failed call must neither log nor touch the product that does
    // exist.
    QVERIFY_THROWS_EXCEPTION(RowNotFound, await(venue.repo->updateProduct(
                                              AppRepository::newId(), QStringLiteral("Ghost"), 1.0,
                                              std::nullopt, std::nullopt, std::nullopt, true)));
    QCOMPARE(logsOf(venue).size(), logsBefore);
    QCOMPARE(allProducts(venue).size(), 1);
    QCOMPARE(allProducts(venue).front().name, QStringLiteral("Tea"));
}

void TestProducts::deleteProductDetachesOrderLines() {
    TestVenue venue;
    const QString tea =
        await(venue.repo->createProduct(QStringLiteral("Tea"), 3.0, std::nullopt, std::nullopt));
    const QString running = insertSession(venue);
    const QString closed = insertSession(venue);
    await(venue.repo->addOrderItem(running, QStringLiteral("Tea"), 2, 3.0, tea));
    await(venue.repo->addOrderItem(closed, QStringLiteral("Tea"), 1, 3.0, tea));
    // Ordered while it ran; the closed bill keeps its line too.
    venue.onConnection([closed](Connection &c) {
        SessionsCompanion row;
        row.status = SessionStatus::closed;
        sql::updateById(c, tables::sessions, closed, row);
    });

    await(venue.repo->deleteProduct(tea));

    QCOMPARE(allProducts(venue).size(), 0);
    QCOMPARE(describe(linesOf(venue, running)), QStringList{QStringLiteral("Tea|3|2|hand")});
    QCOMPARE(describe(linesOf(venue, closed)), QStringList{QStringLiteral("Tea|3|1|hand")});
    QCOMPARE(describe(logsOf(venue)).last(),
             logLine(LogType::productDelete, QStringLiteral("Tea"), std::nullopt));

    // A hand-typed order of the same name and price now joins the detached line.
    venue.clock.advance(1);
    await(venue.repo->addOrderItem(running, QStringLiteral("Tea"), 1, 3.0));
    QCOMPARE(describe(linesOf(venue, running)), QStringList{QStringLiteral("Tea|3|3|hand")});
}

void TestProducts::deleteProductOfUnknownIdDoesNothing() {
    TestVenue venue;
    await(venue.repo->createProduct(QStringLiteral("Tea"), 3.0, std::nullopt, std::nullopt));
    const qsizetype logsBefore = logsOf(venue).size();

    // Deleting something that isn't there must not throw, and must not log a deletion that never
    // took place.
    await(venue.repo->deleteProduct(AppRepository::newId()));

    QCOMPARE(logsOf(venue).size(), logsBefore);
    QCOMPARE(allProducts(venue).size(), 1);
}

void TestProducts::setProductAvailableWritesWithoutLog() {
    TestVenue venue;
    const QString id =
        await(venue.repo->createProduct(QStringLiteral("Tea"), 3.0, std::nullopt, std::nullopt));
    const Product before = productById(venue, id);
    const qsizetype logsBefore = logsOf(venue).size();

    venue.clock.advance(30);
    await(venue.repo->setProductAvailable(id, false));
    Product after = productById(venue, id);
    QCOMPARE(after.available, false);
    QCOMPARE(after.updatedAt, before.updatedAt.addSecs(30));
    // Puts the two fields that may change back to their old values and compares the whole record,
    // which proves that no other field was touched.
    QVERIFY(copyWith(copyWith(after, &Product::available, true), &Product::updatedAt,
                     before.updatedAt) == before);

    venue.clock.advance(30);
    await(venue.repo->setProductAvailable(id, true));
    after = productById(venue, id);
    QCOMPARE(after.available, true);
    // Counted from `before`, the two steps of 30 seconds add up to 60, so switching back on writes
    // a new update time as well.
    QCOMPARE(after.updatedAt, before.updatedAt.addSecs(60));

    // An unknown id is no error and touches nothing.
    await(venue.repo->setProductAvailable(AppRepository::newId(), false));
    QVERIFY(productById(venue, id) == after);
    // Covers all the calls above: off, on and the unknown id.
    QCOMPARE(logsOf(venue).size(), logsBefore);
}

void TestProducts::swapProductOrder_data() {
    QTest::addColumn<qint64>("storedA");
    QTest::addColumn<qint64>("storedB");
    QTest::addColumn<qint64>("passedA");
    QTest::addColumn<qint64>("passedB");
    QTest::addColumn<qint64>("expectedA");
    QTest::addColumn<qint64>("expectedB");
    QTest::addColumn<QStringList>("menu");

    // Each product takes the order passed for the other one: A gets `passedB` and B gets
    // `passedA`.
    QTest::newRow("neighbours swap")
        << qint64(1) << qint64(2) << qint64(1) << qint64(2) << qint64(2) << qint64(1)
        << QStringList{QStringLiteral("B"), QStringLiteral("A")};
    // Swapping 4 with 4 changes nothing, and the menu then falls back to the names.
    QTest::newRow("equal orders stay in name order")
        << qint64(4) << qint64(4) << qint64(4) << qint64(4) << qint64(4) << qint64(4)
        << QStringList{QStringLiteral("A"), QStringLiteral("B")};
    // The records are used as passed, not read again.
    QTest::newRow("stale records")
        << qint64(1) << qint64(2) << qint64(7) << qint64(3) << qint64(3) << qint64(7)
        << QStringList{QStringLiteral("A"), QStringLiteral("B")};
}

void TestProducts::swapProductOrder() {
    QFETCH(qint64, storedA);
    QFETCH(qint64, storedB);
    QFETCH(qint64, passedA);
    QFETCH(qint64, passedB);
    QFETCH(qint64, expectedA);
    QFETCH(qint64, expectedB);
    QFETCH(QStringList, menu);

    TestVenue venue;
    const QString a = await(venue.repo->createProduct(QStringLiteral("A"), 1.0, std::nullopt,
                                                      std::nullopt, std::nullopt, true, storedA));
    const QString b = await(venue.repo->createProduct(QStringLiteral("B"), 1.0, std::nullopt,
                                                      std::nullopt, std::nullopt, true, storedB));
    const Product beforeA = productById(venue, a);
    const Product beforeB = productById(venue, b);
    const qsizetype logsBefore = logsOf(venue).size();

    // Moves the clock so that a swap that wrote a new `updatedAt` would show in the comparison
    // below.
    venue.clock.advance(60);
    // The copies carry the row's passed orders, which may differ from what the table holds at this
    // point.
    await(venue.repo->swapProductOrder(copyWith(beforeA, &Product::sortOrder, passedA),
                                       copyWith(beforeB, &Product::sortOrder, passedB)));

    const Product afterA = productById(venue, a);
    const Product afterB = productById(venue, b);
    QCOMPARE(afterA.sortOrder, expectedA);
    QCOMPARE(afterB.sortOrder, expectedB);
    // Nothing else changes, not even the update time.
    QVERIFY(copyWith(afterA, &Product::sortOrder, storedA) == beforeA);
    QVERIFY(copyWith(afterB, &Product::sortOrder, storedB) == beforeB);
    QStringList names;
    for (const Product &p : allProducts(venue)) names << p.name;
    QCOMPARE(names, menu);
    QCOMPARE(logsOf(venue).size(), logsBefore);
}

void TestProducts::watchProductsOrdersAndRedelivers() {
    TestVenue venue;
    // Water and Cola share order 2 and Water is created first, so Cola can come before it in the
    // list by name alone.
    await(venue.repo->createProduct(QStringLiteral("Water"), 2.0, std::nullopt, std::nullopt,
                                    std::nullopt, true, 2));
    await(venue.repo->createProduct(QStringLiteral("Cola"), 3.0, std::nullopt, std::nullopt,
                                    std::nullopt, true, 2));
    const QString toast = await(venue.repo->createProduct(
        QStringLiteral("Toast"), 6.0, std::nullopt, std::nullopt, std::nullopt, true, 1));

    const auto live = venue.repo->watchProducts();
    // Deliveries arrive through the event loop, so the list is compared again and again until it
    // fits or the time runs out. A plain comparison could see the state before the delivery.
    QTRY_COMPARE(namesOf(live), (QStringList{QStringLiteral("Toast"), QStringLiteral("Cola"),
                                             QStringLiteral("Water")}));

    // Created without an order: after the largest one.
    await(venue.repo->createProduct(QStringLiteral("Apple"), 1.0, std::nullopt, std::nullopt));
    // The largest order is 2, so Apple gets 3 and comes last although its name is first in the
    // alphabet.
    QTRY_COMPARE(namesOf(live), (QStringList{QStringLiteral("Toast"), QStringLiteral("Cola"),
                                             QStringLiteral("Water"), QStringLiteral("Apple")}));

    await(venue.repo->deleteProduct(toast));
    QTRY_COMPARE(namesOf(live), (QStringList{QStringLiteral("Cola"), QStringLiteral("Water"),
                                             QStringLiteral("Apple")}));

    // A write outside a transaction is delivered as well.
    const QString cola = live->value()->front().id;
    await(venue.repo->setProductAvailable(cola, false));
    QTRY_COMPARE(live->value()->front().available, false);
}

void TestProducts::addOrderItemMergesLines_data() {
    QTest::addColumn<QList<OrderAdd>>("adds");
    QTest::addColumn<QStringList>("lines");

    const QString water = QStringLiteral("Water");
    const QString cola = QStringLiteral("Cola");
    // Hand-typed lines merge when name and price are both equal.
    QTest::newRow("hand-typed twice merges") << QList<OrderAdd>{{water, 1, 4.0}, {water, 1, 4.0}}
                                             << QStringList{QStringLiteral("Water|4|2|hand")};
    QTest::newRow("other price is a new line")
        << QList<OrderAdd>{{water, 1, 4.0}, {water, 1, 4.0}, {water, 1, 5.0}}
        << QStringList{QStringLiteral("Water|4|2|hand"), QStringLiteral("Water|5|1|hand")};
    // A price that goes down separates lines just as one that goes up, so the earlier price isn't
    // treated as a limit.
    QTest::newRow("lower price is a new line")
        << QList<OrderAdd>{{water, 1, 5.0}, {water, 1, 4.0}}
        << QStringList{QStringLiteral("Water|5|1|hand"), QStringLiteral("Water|4|1|hand")};
    // Names are compared with upper and lower case kept apart.
    QTest::newRow("other name is a new line")
        << QList<OrderAdd>{{water, 1, 4.0}, {QStringLiteral("water"), 1, 4.0}}
        << QStringList{QStringLiteral("Water|4|1|hand"), QStringLiteral("water|4|1|hand")};
    QTest::newRow("quantities add up") << QList<OrderAdd>{{water, 2, 4.0}, {water, 5, 4.0}}
                                       << QStringList{QStringLiteral("Water|4|7|hand")};
    QTest::newRow("product 2 then 1")
        << QList<OrderAdd>{{cola, 2, 20.0, true}, {cola, 1, 20.0, true}}
        << QStringList{QStringLiteral("Cola|20|3|product")};
    QTest::newRow("product and hand-typed twin stay apart")
        << QList<OrderAdd>{{cola, 1, 20.0, true},
                           {cola, 1, 20.0},
                           {cola, 2, 20.0, true},
                           {cola, 1, 20.0}}
        << QStringList{QStringLiteral("Cola|20|3|product"), QStringLiteral("Cola|20|2|hand")};
    // The price of 0.125 has to come back unrounded, and the log amount built in the test is 3
    // times that, 0.375.
    QTest::newRow("amount is not rounded") << QList<OrderAdd>{{QStringLiteral("Mint"), 3, 0.125}}
                                           << QStringList{QStringLiteral("Mint|0.125|3|hand")};
}

void TestProducts::addOrderItemMergesLines() {
    QFETCH(QList<OrderAdd>, adds);
    QFETCH(QStringList, lines);

    TestVenue venue;
    const QString session = insertSession(venue);
    const QString otherSession = insertSession(venue);
    QHash<QString, QString> productIds;
    for (const OrderAdd &add : adds) {
        if (add.viaProduct && !productIds.contains(add.name)) {
            productIds.insert(add.name, await(venue.repo->createProduct(
                                            add.name, add.unitPrice, std::nullopt, std::nullopt)));
        }
    }
    // A line of the same product in another session must not take the orders.
    for (auto it = productIds.cbegin(); it != productIds.cend(); ++it) {
        await(venue.repo->addOrderItem(otherSession, it.key(), 1, 1.0, it.value()));
    }
    await(venue.repo->addOrderItem(otherSession, QStringLiteral("Water"), 1, 4.0));
    const qsizetype logsBefore = logsOf(venue).size();

    QStringList expectedLogs;
    for (const OrderAdd &add : adds) {
        venue.clock.advance(1);
        const std::optional<QString> productId =
            add.viaProduct ? std::optional<QString>(productIds.value(add.name)) : std::nullopt;
        await(venue.repo->addOrderItem(session, add.name, add.quantity, add.unitPrice, productId));
        expectedLogs << logLine(
            LogType::orderAdd,
            QString::number(add.quantity) + kTimes + add.name + placeOf(venue, session),
            add.unitPrice * double(add.quantity));
    }

    QCOMPARE(describe(linesOf(venue, session)), lines);
    QCOMPARE(describe(logsOf(venue)).mid(logsBefore), expectedLogs);
    QCOMPARE(linesOf(venue, otherSession).size(), productIds.size() + 1);
}

void TestProducts::productLineKeepsFirstPriceAfterPriceChange() {
    TestVenue venue;
    const QString session = insertSession(venue);
    const QString cola =
        await(venue.repo->createProduct(QStringLiteral("Cola"), 20.0, std::nullopt, std::nullopt));
    const QDateTime firstOrder = venue.clock.now();
    await(venue.repo->addOrderItem(session, QStringLiteral("Cola"), 2, 20.0, cola));

    venue.clock.advance(60);
    await(venue.repo->updateProduct(cola, QStringLiteral("Cola"), 25.0, std::nullopt, std::nullopt,
                                    std::nullopt, true));
    venue.clock.advance(60);
    // The add-order sheet passes the product's current price.
    await(venue.repo->addOrderItem(session, QStringLiteral("Cola"), 1, 25.0, cola));

    const QList<OrderItem> lines = linesOf(venue, session);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.front().quantity, qint64(3));
    QCOMPARE(lines.front().unitPrice, 20.0);
    QCOMPARE(lines.front().createdAt, firstOrder);
    QVERIFY(lines.front().productId == std::optional<QString>(cola));

    QStringList adds;
    for (const QString &entry : describe(logsOf(venue))) {
        if (entry.startsWith(QStringLiteral("orderAdd|"))) adds << entry;
    }
    const QString place = placeOf(venue, session);
    QCOMPARE(adds,
             (QStringList{
                 logLine(LogType::orderAdd, QStringLiteral("2") + kTimes + "Cola" + place, 40.0),
                 logLine(LogType::orderAdd, QStringLiteral("1") + kTimes + "Cola" + place, 25.0)}));
}

void TestProducts::addOrderItemToUnknownSessionWritesNothing() {
    TestVenue venue;
    const QString cola =
        await(venue.repo->createProduct(QStringLiteral("Cola"), 20.0, std::nullopt, std::nullopt));
    const qsizetype logsBefore = logsOf(venue).size();

    // Both kinds of order are tried, by product and by hand, since each finds its line in its own
    // way. The error comes from the database.
    QVERIFY_THROWS_EXCEPTION(
        SQLite::Exception, await(venue.repo->addOrderItem(AppRepository::newId(),
                                                          QStringLiteral("Cola"), 1, 20.0, cola)));
    QVERIFY_THROWS_EXCEPTION(
        SQLite::Exception,
        await(venue.repo->addOrderItem(AppRepository::newId(), QStringLiteral("Water"), 1, 4.0)));

    QCOMPARE(venue.count("SELECT COUNT(*) FROM order_items"), 0);
    // The log is checked as well as the lines, because an entry left by a failed order would
    // report a sale that doesn't exist.
    QCOMPARE(logsOf(venue).size(), logsBefore);
}

// A session page left open after the automatic close (or another till's checkout) still
// offers its buttons; an order it adds then must not join the closed bill.
void TestProducts::ordersOfAClosedSessionStayAsBilled_data() {
    QTest::addColumn<bool>("settledByItself");  // closed by checkoutIfSettled, not checkout
    QTest::addColumn<QString>("change");        // "sameProduct", "handTyped" or "remove"

    QTest::newRow("checked out, then the same product") << false << QStringLiteral("sameProduct");
    QTest::newRow("checked out, then a line typed by hand") << false << QStringLiteral("handTyped");
    QTest::newRow("checked out, then its line removed") << false << QStringLiteral("remove");
    QTest::newRow("closed when settled, then the same product")
        << true << QStringLiteral("sameProduct");
    QTest::newRow("closed when settled, then its line removed") << true << QStringLiteral("remove");
}

void TestProducts::ordersOfAClosedSessionStayAsBilled() {
    QFETCH(bool, settledByItself);
    QFETCH(QString, change);

    TestVenue venue;
    const QString station =
        await(venue.repo->createStation(StationKind::playstation, QStringLiteral("PS 1"), 60.0));
    const QString cola =
        await(venue.repo->createProduct(QStringLiteral("Cola"), 20.0, std::nullopt, std::nullopt));
    const QString session = await(venue.repo->startSession(station, 60, std::nullopt, true, 100.0));
    await(venue.repo->addOrderItem(session, QStringLiteral("Cola"), 2, 20.0, cola));
    venue.clock.advance(60 * 60);
    if (settledByItself) {
        QVERIFY(await(venue.repo->checkoutIfSettled(session, std::nullopt)));
    } else {
        await(venue.repo->checkout(session, PaymentMethod::cash, std::nullopt));
    }
    const QStringList billed = describe(linesOf(venue, session));
    QCOMPARE(billed, QStringList{QStringLiteral("Cola|20|2|product")});
    const qsizetype logsBefore = logsOf(venue).size();

    venue.clock.advance(5);
    QFuture<void> refused;
    if (change == u"sameProduct") {
        refused = venue.repo->addOrderItem(session, QStringLiteral("Cola"), 1, 20.0, cola);
    } else if (change == u"handTyped") {
        refused = venue.repo->addOrderItem(session, QStringLiteral("Water"), 1, 4.0);
    } else {
        refused = venue.repo->removeOrderItem(linesOf(venue, session).front().id);
    }
    try {
        await(refused);
        QFAIL("the closed session's orders changed");
    } catch (const SessionNotActive &error) {
        QCOMPARE(error.sessionId(), session);
        QVERIFY2(QString::fromStdString(error.what()).contains(session), error.what());
    }

    QCOMPARE(describe(linesOf(venue, session)), billed);
    QCOMPARE(logsOf(venue).size(), logsBefore);
    // The receipt still adds up: its lines are the orders cost that was charged.
    const Receipt receipt = await(venue.repo->receiptFor(session));
    QCOMPARE(receipt.lines, (QList<ReceiptLine>{{2, QStringLiteral("Cola"), 40.0}}));
    QCOMPARE(receipt.ordersCost, 40.0);
}

void TestProducts::handTypedTwinOfDeletedProductLineMergesIntoOldest() {
    TestVenue venue;
    const QString session = insertSession(venue);
    const QString water =
        await(venue.repo->createProduct(QStringLiteral("Water"), 4.0, std::nullopt, std::nullopt));
    await(venue.repo->addOrderItem(session, QStringLiteral("Water"), 2, 4.0, water));
    // Makes the product line clearly the older one, which decides the merge further down.
    venue.clock.advance(1);
    await(venue.repo->addOrderItem(session, QStringLiteral("Water"), 1, 4.0));
    // Until now the link kept the two lines apart. Clearing it leaves two hand-typed lines of
    // equal name and price, with quantities 2 and 1, which ordering alone would not produce.
    await(venue.repo->deleteProduct(water));
    QCOMPARE(describe(linesOf(venue, session)),
             (QStringList{QStringLiteral("Water|4|2|hand"), QStringLiteral("Water|4|1|hand")}));

    // Two hand-typed lines now qualify; the order still goes through.
    venue.clock.advance(1);
    // The oldest line takes the order, 2 + 1 = 3, and the younger one stays at 1. The two are not
    // joined into one.
    await(venue.repo->addOrderItem(session, QStringLiteral("Water"), 1, 4.0));
    QCOMPARE(describe(linesOf(venue, session)),
             (QStringList{QStringLiteral("Water|4|3|hand"), QStringLiteral("Water|4|1|hand")}));
}

void TestProducts::removeOrderItemRemovesWholeLine() {
    TestVenue venue;
    const QString session = insertSession(venue);
    await(venue.repo->addOrderItem(session, QStringLiteral("Nachos"), 3, 2.5));
    venue.clock.advance(1);
    await(venue.repo->addOrderItem(session, QStringLiteral("Water"), 1, 4.0));
    const OrderItem nachos = linesOf(venue, session).front();
    QCOMPARE(nachos.quantity, qint64(3));

    await(venue.repo->removeOrderItem(nachos.id));

    QCOMPARE(describe(linesOf(venue, session)), QStringList{QStringLiteral("Water|4|1|hand")});
    QCOMPARE(describe(logsOf(venue)).last(),
             logLine(LogType::orderRemove,
                     QStringLiteral("3") + kTimes + "Nachos" + placeOf(venue, session), 7.5));
}

void TestProducts::removeOrderItemOfUnknownIdDoesNothing() {
    TestVenue venue;
    const QString session = insertSession(venue);
    await(venue.repo->addOrderItem(session, QStringLiteral("Water"), 1, 4.0));
    const qsizetype logsBefore = logsOf(venue).size();

    // An unknown id is passed over without an error, a lost line or a log entry, as with the
    // deletion of a product.
    await(venue.repo->removeOrderItem(AppRepository::newId()));

    QCOMPARE(linesOf(venue, session).size(), 1);
    QCOMPARE(logsOf(venue).size(), logsBefore);
}

void TestProducts::orderEntriesNameStationAndMember_data() {
    QTest::addColumn<bool>("withMember");
    QTest::addColumn<QString>("place");
    QTest::newRow("walk-in") << false << QStringLiteral(" \u00B7 Pool 3");
    QTest::newRow("member") << true << QStringLiteral(" \u00B7 Pool 3 \u2014 Ada Lovelace");
}

// The log of a busy evening tells orders apart by where they were served and for whom, as the
// session's start and checkout do.
void TestProducts::orderEntriesNameStationAndMember() {
    QFETCH(bool, withMember);
    QFETCH(QString, place);
    TestVenue venue;
    const QString pool =
        await(venue.repo->createStation(StationKind::billiards, QStringLiteral("Pool 3"), 12.0));
    // Another station and member, so that the entry names the session's own.
    await(venue.repo->createStation(StationKind::billiards, QStringLiteral("Pool 4"), 12.0));
    await(venue.repo->createMember(QStringLiteral("Bo Other"), 0.0));
    std::optional<QString> member;
    if (withMember) member = await(venue.repo->createMember(QStringLiteral("Ada Lovelace"), 50.0));
    const QString session = await(venue.repo->startSession(pool, std::nullopt, member, false, 0.0));

    venue.clock.advance(60);
    await(venue.repo->addOrderItem(session, QStringLiteral("Cola"), 2, 2.5));
    const OrderItem line = linesOf(venue, session).front();
    venue.clock.advance(60);
    await(venue.repo->removeOrderItem(line.id));

    QCOMPARE(
        describe(logsOf(venue)).mid(logsOf(venue).size() - 2),
        (QStringList{
            logLine(LogType::orderAdd, QStringLiteral("2") + kTimes + "Cola" + place, 5.0),
            logLine(LogType::orderRemove, QStringLiteral("2") + kTimes + "Cola" + place, 5.0)}));
}

void TestProducts::watchOrderItemsOrdersAndRedelivers() {
    TestVenue venue;
    const QString session = insertSession(venue);
    const QString other = insertSession(venue);
    // A line in another session, there before the watch begins, which must not appear in the list
    // below.
    await(venue.repo->addOrderItem(other, QStringLiteral("Elsewhere"), 1, 1.0));

    const auto live = venue.repo->watchOrderItems(session);
    // Waits for a delivered empty list. `namesOf` returns a placeholder until then, so this can't
    // pass before the first delivery.
    QTRY_COMPARE(namesOf(live), QStringList{});

    await(venue.repo->addOrderItem(session, QStringLiteral("Tea"), 1, 3.0));
    venue.clock.advance(5);
    await(venue.repo->addOrderItem(session, QStringLiteral("Cake"), 1, 6.0));
    QTRY_COMPARE(namesOf(live), (QStringList{QStringLiteral("Tea"), QStringLiteral("Cake")}));

    // Merging raises the quantity in place; the line keeps its position.
    venue.clock.advance(5);
    await(venue.repo->addOrderItem(session, QStringLiteral("Tea"), 2, 3.0));
    // The names are the same before and after the merge, so waiting for them would prove nothing.
    // The quantity, 1 + 2 = 3, shows that the new list has arrived, and after that the names can
    // be compared at once.
    QTRY_COMPARE(live->value()->front().quantity, qint64(3));
    QCOMPARE(namesOf(live), (QStringList{QStringLiteral("Tea"), QStringLiteral("Cake")}));

    // Tea is still at the front, so its id can be taken from the live list. Removing it must reach
    // the watcher too.
    await(venue.repo->removeOrderItem(live->value()->front().id));
    QTRY_COMPARE(namesOf(live), QStringList{QStringLiteral("Cake")});
}

void TestProducts::lowerOrderItemTakesOneOff_data() {
    QTest::addColumn<qint64>("quantity");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("three become two")
        << qint64(3)
        << QStringList{QStringLiteral("Nachos|2.5|2|hand"), QStringLiteral("Water|4|1|hand")};
    QTest::newRow("the last one takes the line")
        << qint64(1) << QStringList{QStringLiteral("Water|4|1|hand")};
}

// One less of a line, logged as an order entry of one item; the other lines stay.
void TestProducts::lowerOrderItemTakesOneOff() {
    QFETCH(qint64, quantity);
    QFETCH(QStringList, after);
    TestVenue venue;
    const QString session = insertSession(venue);
    await(venue.repo->addOrderItem(session, QStringLiteral("Nachos"), quantity, 2.5));
    venue.clock.advance(1);
    await(venue.repo->addOrderItem(session, QStringLiteral("Water"), 1, 4.0));
    const OrderItem nachos = linesOf(venue, session).front();
    const qsizetype logsBefore = logsOf(venue).size();

    await(venue.repo->lowerOrderItem(nachos.id));

    QCOMPARE(describe(linesOf(venue, session)), after);
    const QList<ActivityLog> logs = logsOf(venue);
    QCOMPARE(logs.size(), logsBefore + 1);
    QCOMPARE(describe(logs).last(),
             logLine(LogType::orderRemove,
                     QStringLiteral("1") + kTimes + "Nachos" + placeOf(venue, session), 2.5));
}

// A checked-out session's lines are what its bill and receipt were made of.
void TestProducts::lowerOrderItemOfAClosedSessionIsRefused() {
    TestVenue venue;
    const QString session = insertSession(venue);
    await(venue.repo->addOrderItem(session, QStringLiteral("Nachos"), 2, 2.5));
    await(venue.repo->checkout(session, PaymentMethod::cash, std::nullopt));
    const OrderItem nachos = linesOf(venue, session).front();
    const QStringList logsBefore = describe(logsOf(venue));

    QVERIFY_THROWS_EXCEPTION(DataError, await(venue.repo->lowerOrderItem(nachos.id)));

    QCOMPARE(describe(linesOf(venue, session)), QStringList{QStringLiteral("Nachos|2.5|2|hand")});
    QCOMPARE(describe(logsOf(venue)), logsBefore);
}

void TestProducts::lowerOrderItemOfUnknownIdDoesNothing() {
    TestVenue venue;
    const QString session = insertSession(venue);
    await(venue.repo->addOrderItem(session, QStringLiteral("Water"), 2, 4.0));
    const qsizetype logsBefore = logsOf(venue).size();

    await(venue.repo->lowerOrderItem(AppRepository::newId()));

    QCOMPARE(describe(linesOf(venue, session)), QStringList{QStringLiteral("Water|4|2|hand")});
    QCOMPARE(logsOf(venue).size(), logsBefore);
}

// Runs the tests without a GUI. The generated code is included below because the `Q_OBJECT` class
// is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestProducts)
#include "tst_products.moc"
