/*
 * Checks the layer between C++ records and SQLite rows: what is written reads back equal, bad
 * values are refused, and deletes remove or detach the rows that refer to the deleted one. Apart
 * from the copyWith test, each test builds a fresh TestVenue and reaches the database through
 * onConnection. Raw SQL sent through exec supplies the seed data and the values that the record
 * functions could not write; the typed functions then read or change those rows.
 */
#include "test_support.h"

#include "data/connection.h"
#include "data/errors.h"
#include "data/table_ops.h"

#include <QtTest>

namespace {

// Whole seconds only, since stored times lose their fraction and a t0 with milliseconds would not
// compare equal after a round trip.
const QDateTime t0(QDate(2026, 3, 7), QTime(12, 0, 0));

// Runs raw SQL, past the checks that sql::insert and sql::insertRecord make on names and required
// columns, so only the schema itself can refuse a statement. A refusal leaves here as
// SQLite::Exception.
void exec(TestVenue &venue, const std::string &statement) {
    venue.onConnection([statement](Connection &c) { c.execute(statement); });
}

// A small venue: station s1 with a closed session x1 (member m1, cashier k1) holding one
// order line of product p1, member m1 with one ledger row, a campaign purchase and a shift.
void seed(TestVenue &venue) {
    // Parents come first: stations, members, cashiers, products and campaigns, then the rows that
    // refer to them. A child moved above its parent would name an id that does not exist yet. Each
    // table gets exactly one row, which is what lets the deletion test expect counts of just 0 or
    // 1.
    exec(venue, R"(
        INSERT INTO stations (id, name, kind, created_at, updated_at)
            VALUES ('s1', 'Table 1', 'billiards', 0, 0);
        INSERT INTO members (id, name, wallet_balance, created_at, updated_at)
            VALUES ('m1', 'Ada', 75, 0, 0);
        INSERT INTO cashiers (id, name, created_at, updated_at) VALUES ('k1', 'Kim', 0, 0);
        INSERT INTO products (id, name, price, created_at, updated_at)
            VALUES ('p1', 'Tea', 3, 0, 0);
        INSERT INTO campaigns (id, name, pay_amount, created_at, updated_at)
            VALUES ('c1', 'Pack', 100, 0, 0);
        INSERT INTO sessions (id, station_id, member_id, started_at, ended_at,
                              hourly_rate_snapshot, total_cost, status, payment_method,
                              cashier_id, created_at, updated_at)
            VALUES ('x1', 's1', 'm1', 0, 3600, 30, 30, 'closed', 'cash', 'k1', 0, 0);
        INSERT INTO order_items (id, session_id, product_id, name_snapshot, unit_price,
                                 created_at)
            VALUES ('o1', 'x1', 'p1', 'Tea', 3, 0);
        INSERT INTO wallet_transactions (id, member_id, kind, amount, cashier_id, created_at)
            VALUES ('w1', 'm1', 'topup', 75, 'k1', 0);
        INSERT INTO campaign_purchases (id, campaign_id, member_id, cashier_id, name_snapshot,
                                        pay_amount, bonus_amount, payment_method, created_at)
            VALUES ('cp1', 'c1', 'm1', 'k1', 'Pack', 100, 0, 'cash', 0);
        INSERT INTO shifts (id, cashier_id, cashier_name, opened_at)
            VALUES ('sh1', 'k1', 'Kim', 0);
    )");
}

}  // namespace

// QTest runs the private slots in the order declared and finds a test's _data partner by name, so
// the two must be renamed together. The test then runs once for each row of data.
class TestRecords : public QObject {
    Q_OBJECT
private slots:
    void recordsRoundTrip();
    void dateTimesDropTheFractionOfASecond();
    void booleansReadNonZeroAsTrue();
    void booleanChecksRejectTwo_data();
    void booleanChecksRejectTwo();
    void deletesCascadeOrDetach_data();
    void deletesCascadeOrDetach();
    void nameBounds_data();
    void nameBounds();
    void missingRequiredColumnFailsBeforeSqlite();
    void unknownEnumNameFailsTheRead();
    void partialUpdateWritesOnlySetColumns();
    void copyWithCanSetNull();
};

void TestRecords::recordsRoundTrip() {
    TestVenue venue;
    // The values go by position, so a field added to or moved within Session shifts the meaning of
    // those after it. The cashier is left null to send an empty column through the round trip as
    // well.
    const Session session{QStringLiteral("x"),
                          QStringLiteral("s"),
                          QStringLiteral("m"),
                          t0,
                          t0.addSecs(90),
                          12.5,
                          60,
                          10.0,
                          12.5,
                          4.0,
                          16.5,
                          SessionStatus::closed,
                          PaymentMethod::wallet,
                          std::nullopt,
                          t0,
                          t0.addSecs(90)};
    // 0xff00ff00 is 4278255360, above the largest signed 32-bit integer, 2147483647, so the value
    // must not be squeezed through a signed int on its way in or out.
    const Station station{QStringLiteral("s"),
                          QStringLiteral("PS5"),
                          StationKind::playstation,
                          12.5,
                          2,
                          0xff00ff00,
                          t0,
                          t0};
    const Member member{QStringLiteral("m"), QStringLiteral("Ada"), std::nullopt, -20.0, t0, t0};
    // Station and member go in before the session, which refers to both by id.
    const auto [readStation, readSession] = venue.onConnection([&](Connection &c) {
        sql::insertRecord(c, tables::stations, station);
        sql::insertRecord(c, tables::members, member);
        sql::insertRecord(c, tables::sessions, session);
        return std::pair{sql::byId(c, tables::stations, station.id),
                         sql::byId(c, tables::sessions, session.id)};
    });
    QCOMPARE(readStation, station);
    QCOMPARE(readSession, session);
}

void TestRecords::dateTimesDropTheFractionOfASecond() {
    TestVenue venue;
    // 900 ms is past the half second, so this tells cutting from rounding: rounding would read
    // back as 12:00:01.
    const QDateTime written(QDate(2026, 3, 7), QTime(12, 0, 0, 900));
    const auto log = venue.onConnection([&](Connection &c) {
        ActivityLogsCompanion row;
        row.id = QStringLiteral("l1");
        row.ts = written;
        row.type = LogType::stationCreate;
        row.detail = QStringLiteral("x");
        sql::insert(c, tables::activityLogs, row);
        return sql::byId(c, tables::activityLogs, QStringLiteral("l1"));
    });
    QCOMPARE(log.ts, QDateTime(QDate(2026, 3, 7), QTime(12, 0, 0)));
    QCOMPARE(log.ts.timeSpec(), Qt::LocalTime);
    QCOMPARE(log.amount, std::nullopt);
}

void TestRecords::booleansReadNonZeroAsTrue() {
    TestVenue venue;
    // An older writer may have left a value the check of today would refuse.
    exec(venue, "PRAGMA ignore_check_constraints = ON");
    exec(venue,
         "INSERT INTO cashiers (id, name, active, is_admin, created_at, updated_at) "
         "VALUES ('k', 'Kim', 7, 0, 0, 0)");
    exec(venue, "PRAGMA ignore_check_constraints = OFF");
    const auto cashier = venue.onConnection(
        [](Connection &c) { return sql::byId(c, tables::cashiers, QStringLiteral("k")); });
    QVERIFY(cashier.active);
    QVERIFY(!cashier.isAdmin);
}

void TestRecords::booleanChecksRejectTwo_data() {
    QTest::addColumn<QString>("statement");
    // Each statement gives valid values to the required columns and a 2 to the flag under test, so
    // the flag's check is the reason left for it to fail. Raw SQL is used because a C++ bool
    // cannot carry a 2.
    QTest::newRow("cashiers.active") << "INSERT INTO cashiers (id, name, active, created_at, "
                                        "updated_at) VALUES ('k', 'Kim', 2, 0, 0)";
    QTest::newRow("cashiers.is_admin") << "INSERT INTO cashiers (id, name, is_admin, created_at, "
                                          "updated_at) VALUES ('k', 'Kim', 2, 0, 0)";
    QTest::newRow("products.available") << "INSERT INTO products (id, name, available, "
                                           "created_at, updated_at) VALUES ('p', 'Tea', 2, 0, 0)";
    QTest::newRow("campaigns.active") << "INSERT INTO campaigns (id, name, pay_amount, active, "
                                         "created_at, updated_at) VALUES ('c', 'P', 1, 2, 0, 0)";
}

void TestRecords::booleanChecksRejectTwo() {
    QFETCH(QString, statement);
    TestVenue venue;
    QVERIFY_THROWS_EXCEPTION(SQLite::Exception, exec(venue, statement.toStdString()));
}

void TestRecords::deletesCascadeOrDetach_data() {
    QTest::addColumn<QString>("deletion");
    QTest::addColumn<QStringList>("zeroCounts");
    QTest::addColumn<QStringList>("nullCounts");  // queries that must count 1 detached row

    // Sessions go with their station and order lines go with their session, so the delete runs
    // through two levels. The wallet row does not refer to a station, and its plain count stays at
    // 1.
    QTest::newRow("station") << "DELETE FROM stations WHERE id = 's1'"
                             << QStringList{"SELECT COUNT(*) FROM sessions",
                                            "SELECT COUNT(*) FROM order_items"}
                             << QStringList{"SELECT COUNT(*) FROM wallet_transactions"};
    // The ledger goes with the member, while the session and the purchase stay with member_id
    // cleared.
    QTest::newRow("member")
        << "DELETE FROM members WHERE id = 'm1'"
        << QStringList{"SELECT COUNT(*) FROM wallet_transactions"}
        << QStringList{"SELECT COUNT(*) FROM sessions WHERE member_id IS NULL",
                       "SELECT COUNT(*) FROM campaign_purchases WHERE member_id IS NULL"};
    QTest::newRow("product") << "DELETE FROM products WHERE id = 'p1'" << QStringList{}
                             << QStringList{
                                    "SELECT COUNT(*) FROM order_items WHERE "
                                    "product_id IS NULL AND name_snapshot = 'Tea'"};
    QTest::newRow("campaign") << "DELETE FROM campaigns WHERE id = 'c1'" << QStringList{}
                              << QStringList{
                                     "SELECT COUNT(*) FROM campaign_purchases WHERE "
                                     "campaign_id IS NULL AND name_snapshot = 'Pack'"};
    // Nothing is removed with a cashier. The four seeded rows that point to one stay, and the
    // shift also keeps the name in a column of its own, so it still shows whose it was.
    QTest::newRow("cashier")
        << "DELETE FROM cashiers WHERE id = 'k1'" << QStringList{}
        << QStringList{"SELECT COUNT(*) FROM sessions WHERE cashier_id IS NULL",
                       "SELECT COUNT(*) FROM campaign_purchases WHERE cashier_id IS NULL",
                       "SELECT COUNT(*) FROM shifts WHERE cashier_id IS NULL AND "
                       "cashier_name = 'Kim'",
                       "SELECT COUNT(*) FROM wallet_transactions WHERE cashier_id IS NULL"};
}

void TestRecords::deletesCascadeOrDetach() {
    QFETCH(QString, deletion);
    QFETCH(QStringList, zeroCounts);
    QFETCH(QStringList, nullCounts);
    TestVenue venue;
    seed(venue);
    exec(venue, deletion.toStdString());
    for (const QString &query : zeroCounts) QCOMPARE(venue.count(query.toStdString()), 0);
    for (const QString &query : nullCounts) QCOMPARE(venue.count(query.toStdString()), 1);
}

void TestRecords::nameBounds_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("reason");  // empty when the name is accepted

    // Limits are tested on both sides of the edge: 100 passes and 101 fails for stations, 120 and
    // 121 for members. The texts are compared whole, so rewording a message in the data layer
    // means changing it here.
    const QString tooShort = QStringLiteral("Must at least be 1 characters long.");
    QTest::newRow("station empty") << "stations" << 0 << tooShort;
    QTest::newRow("station 100") << "stations" << 100 << QString();
    QTest::newRow("station 101") << "stations" << 101
                                 << QStringLiteral("Must at most be 100 characters long.");
    QTest::newRow("member 120") << "members" << 120 << QString();
    QTest::newRow("member 121") << "members" << 121
                                << QStringLiteral("Must at most be 120 characters long.");
    QTest::newRow("member empty") << "members" << 0 << tooShort;
    QTest::newRow("cashier 121") << "cashiers" << 121
                                 << QStringLiteral("Must at most be 120 characters long.");
}

void TestRecords::nameBounds() {
    QFETCH(QString, table);
    QFETCH(int, length);
    QFETCH(QString, reason);
    TestVenue venue;
    const QString name(length, QLatin1Char('n'));
    // Used for accepted and refused names alike. Any table other than the first two falls through
    // to cashiers, so a data row for a fourth table needs its own branch.
    auto write = [&](Connection &c) {
        if (table == QLatin1String("stations")) {
            sql::insertRecord(c, tables::stations,
                              Station{"s", name, StationKind::other, 0, 0, {}, t0, t0});
        } else if (table == QLatin1String("members")) {
            sql::insertRecord(c, tables::members, Member{"m", name, {}, 0, t0, t0});
        } else {
            sql::insertRecord(c, tables::cashiers, Cashier{"k", name, true, {}, false, t0, t0});
        }
    };
    if (reason.isEmpty()) {
        venue.onConnection(write);
        QCOMPARE(venue.count("SELECT COUNT(*) FROM " + table.toStdString()), 1);
        return;
    }
    // The catch is written out because the test needs the exception object to read reason(). An
    // exception of another type is not caught here and fails the test.
    try {
        venue.onConnection(write);
        QFAIL("the name was accepted");
    } catch (const InvalidValue &e) {
        QCOMPARE(e.reason(), reason);
    }
    QCOMPARE(venue.count("SELECT COUNT(*) FROM " + table.toStdString()), 0);

    // Updates are checked too.
    if (table == QLatin1String("stations")) {
        // The refused insert left id s unused, so a good row can take it. The update then carries
        // only the bad name and must fail for 0 as well as for 101 characters.
        venue.onConnection([](Connection &c) {
            sql::insertRecord(c, tables::stations,
                              Station{"s", "ok", StationKind::other, 0, 0, {}, t0, t0});
        });
        StationsCompanion change;
        change.name = name;
        QVERIFY_THROWS_EXCEPTION(InvalidValue, venue.onConnection([&](Connection &c) {
            sql::updateById(c, tables::stations, QStringLiteral("s"), change);
        }));
    }
}

void TestRecords::missingRequiredColumnFailsBeforeSqlite() {
    TestVenue venue;
    StationsCompanion row;
    row.id = QStringLiteral("s");
    row.name = QStringLiteral("PS5");
    row.createdAt = t0;
    row.updatedAt = t0;  // no kind
    // InvalidValue with the column's name shows that the record layer found the gap. A NOT NULL
    // failure from SQLite would arrive as SQLite::Exception, pass this catch by and fail the test.
    try {
        venue.onConnection([&](Connection &c) { sql::insert(c, tables::stations, row); });
        QFAIL("the row was inserted");
    } catch (const InvalidValue &e) {
        QCOMPARE(e.column(), QStringLiteral("stations.kind"));
    }
}

void TestRecords::unknownEnumNameFailsTheRead() {
    TestVenue venue;
    // SQLite accepts this kind, so the insert succeeds and the trouble shows only when the text is
    // turned into a StationKind. Reading then throws instead of falling back to
    // StationKind::other.
    exec(venue,
         "INSERT INTO stations (id, name, kind, created_at, updated_at) "
         "VALUES ('s', 'Arcade', 'arcade', 0, 0)");
    QVERIFY_THROWS_EXCEPTION(UnknownEnumName, venue.onConnection([](Connection &c) {
        return sql::select(c, tables::stations, "");
    }));
}

void TestRecords::partialUpdateWritesOnlySetColumns() {
    TestVenue venue;
    seed(venue);
    MembersCompanion change;
    // Only phone is set, so the name and balance must keep the seeded Ada and 75.
    change.phone = std::optional<QString>(QStringLiteral("555"));
    const auto member = venue.onConnection([&](Connection &c) {
        sql::updateById(c, tables::members, QStringLiteral("m1"), change);
        return sql::byId(c, tables::members, QStringLiteral("m1"));
    });
    QCOMPARE(member.phone, QStringLiteral("555"));
    QCOMPARE(member.name, QStringLiteral("Ada"));
    QCOMPARE(member.walletBalance, 75.0);

    // Insert leaves absent columns to their SQL defaults.
    const auto product = venue.onConnection([](Connection &c) {
        ProductsCompanion row;
        row.id = QStringLiteral("p2");
        row.name = QStringLiteral("Cola");
        row.createdAt = t0;
        row.updatedAt = t0;
        sql::insert(c, tables::products, row);
        return sql::byId(c, tables::products, QStringLiteral("p2"));
    });
    QCOMPARE(product.price, 0.0);
    QCOMPARE(product.sortOrder, 0);
    QVERIFY(product.available);
    QCOMPARE(product.category, std::nullopt);
}

void TestRecords::copyWithCanSetNull() {
    const Session session{.id = "x", .memberId = QStringLiteral("m")};
    // nullopt here is a value to store, not a sign to leave the field alone. copyWith returns a
    // changed copy and session keeps its member. Setting the member again gives back an equal
    // record, so no other field was touched.
    const Session detached = copyWith(session, &Session::memberId, std::nullopt);
    QCOMPARE(detached.memberId, std::nullopt);
    QVERIFY(detached != session);
    QCOMPARE(copyWith(detached, &Session::memberId, QStringLiteral("m")), session);
}

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
