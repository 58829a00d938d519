#include "stdout_capture.h"
#include "test_files.h"
#include "test_support.h"

#include "data/connection.h"
#include "data/errors.h"
#include "data/schema.h"
#include "data/table_ops.h"

#include <SQLiteCpp/Database.h>

#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <set>
#include <tuple>

#include <unistd.h>

namespace {

// Table definitions as older releases wrote them, written out here so that the test does
// not depend on the code under test.
const char *const v1Tables[] = {
    R"(CREATE TABLE "stations" ("id" TEXT NOT NULL, "name" TEXT NOT NULL, "kind" TEXT NOT NULL,
        "hourly_rate" REAL NOT NULL DEFAULT 0.0, "sort_order" INTEGER NOT NULL DEFAULT 0,
        "color_value" INTEGER NULL, "created_at" INTEGER NOT NULL, "updated_at" INTEGER NOT NULL,
        PRIMARY KEY ("id")))",
    R"(CREATE TABLE "members" ("id" TEXT NOT NULL, "name" TEXT NOT NULL, "phone" TEXT NULL,
        "wallet_balance" REAL NOT NULL DEFAULT 0.0, "created_at" INTEGER NOT NULL,
        "updated_at" INTEGER NOT NULL, PRIMARY KEY ("id")))",
    R"(CREATE TABLE "sessions" ("id" TEXT NOT NULL,
        "station_id" TEXT NOT NULL REFERENCES stations (id) ON DELETE CASCADE,
        "member_id" TEXT NULL REFERENCES members (id) ON DELETE SET NULL,
        "started_at" INTEGER NOT NULL, "ended_at" INTEGER NULL,
        "hourly_rate_snapshot" REAL NOT NULL, "time_cost" REAL NULL, "orders_cost" REAL NULL,
        "total_cost" REAL NULL, "status" TEXT NOT NULL DEFAULT 'active',
        "payment_method" TEXT NULL, "created_at" INTEGER NOT NULL, "updated_at" INTEGER NOT NULL,
        PRIMARY KEY ("id")))",
    R"(CREATE TABLE "products" ("id" TEXT NOT NULL, "name" TEXT NOT NULL,
        "price" REAL NOT NULL DEFAULT 0.0, "category" TEXT NULL,
        "sort_order" INTEGER NOT NULL DEFAULT 0, "created_at" INTEGER NOT NULL,
        "updated_at" INTEGER NOT NULL, PRIMARY KEY ("id")))",
    R"(CREATE TABLE "order_items" ("id" TEXT NOT NULL,
        "session_id" TEXT NOT NULL REFERENCES sessions (id) ON DELETE CASCADE,
        "product_id" TEXT NULL REFERENCES products (id) ON DELETE SET NULL,
        "name_snapshot" TEXT NOT NULL, "unit_price" REAL NOT NULL,
        "quantity" INTEGER NOT NULL DEFAULT 1, "created_at" INTEGER NOT NULL,
        PRIMARY KEY ("id")))",
};

// A NOT NULL column can be added to an existing table in SQLite only with a non-null default. The
// rows in buildVersion never name prepaid_amount, so session x1 gets 0.0 from this default, the
// value upgradesOlderFiles expects.
const char *const v2Changes[] = {
    R"(ALTER TABLE "sessions" ADD COLUMN "limit_minutes" INTEGER NULL)",
    R"(ALTER TABLE "sessions" ADD COLUMN "prepaid_amount" REAL NOT NULL DEFAULT 0.0)",
};
// The log table has no foreign keys, so deleting a session, member or product never touches its
// rows.
const char *const v3Changes[] = {
    R"(CREATE TABLE "activity_logs" ("id" TEXT NOT NULL, "ts" INTEGER NOT NULL,
        "type" TEXT NOT NULL, "detail" TEXT NOT NULL, "amount" REAL NULL, PRIMARY KEY ("id")))",
};
// SQLite has no boolean type, so the flag is an integer held to 0 or 1 by a CHECK. Its default of
// 1 leaves products that existed before the step available.
const char *const v4Changes[] = {
    R"(ALTER TABLE "products" ADD COLUMN "emoji" TEXT NULL)",
    R"(ALTER TABLE "products" ADD COLUMN "color_value" INTEGER NULL)",
    R"(ALTER TABLE "products" ADD COLUMN "available" INTEGER NOT NULL DEFAULT 1
        CHECK ("available" IN (0, 1)))",
};
// Purchases use SET NULL on all three references and keep a name_snapshot, so they outlive the
// campaign, member and cashier they point to. The sessions.cashier_id column added last is the one
// failingStepLeavesFileUnchanged creates beforehand to make this step collide.
const char *const v5Changes[] = {
    R"(CREATE TABLE "cashiers" ("id" TEXT NOT NULL, "name" TEXT NOT NULL,
        "active" INTEGER NOT NULL DEFAULT 1 CHECK ("active" IN (0, 1)),
        "created_at" INTEGER NOT NULL, "updated_at" INTEGER NOT NULL, PRIMARY KEY ("id")))",
    R"(CREATE TABLE "campaigns" ("id" TEXT NOT NULL, "name" TEXT NOT NULL,
        "pay_amount" REAL NOT NULL, "bonus_amount" REAL NOT NULL DEFAULT 0.0,
        "valid_until" INTEGER NULL,
        "active" INTEGER NOT NULL DEFAULT 1 CHECK ("active" IN (0, 1)),
        "created_at" INTEGER NOT NULL, "updated_at" INTEGER NOT NULL, PRIMARY KEY ("id")))",
    R"(CREATE TABLE "campaign_purchases" ("id" TEXT NOT NULL,
        "campaign_id" TEXT NULL REFERENCES campaigns (id) ON DELETE SET NULL,
        "member_id" TEXT NULL REFERENCES members (id) ON DELETE SET NULL,
        "cashier_id" TEXT NULL REFERENCES cashiers (id) ON DELETE SET NULL,
        "name_snapshot" TEXT NOT NULL, "pay_amount" REAL NOT NULL,
        "bonus_amount" REAL NOT NULL, "payment_method" TEXT NOT NULL,
        "created_at" INTEGER NOT NULL, PRIMARY KEY ("id")))",
    R"(ALTER TABLE "sessions" ADD COLUMN "cashier_id" TEXT NULL
        REFERENCES cashiers (id) ON DELETE SET NULL)",
};
// A shift stores the cashier's name beside a nullable cashier_id, so it can still say who ran it
// once the cashier row is gone. The sample shift in buildVersion uses exactly that case: a NULL id
// with a name.
const char *const v6Changes[] = {
    R"(ALTER TABLE "cashiers" ADD COLUMN "pin" TEXT NULL)",
    R"(ALTER TABLE "cashiers" ADD COLUMN "is_admin" INTEGER NOT NULL DEFAULT 0
        CHECK ("is_admin" IN (0, 1)))",
    R"(CREATE TABLE "shifts" ("id" TEXT NOT NULL,
        "cashier_id" TEXT NULL REFERENCES cashiers (id) ON DELETE SET NULL,
        "cashier_name" TEXT NOT NULL, "opened_at" INTEGER NOT NULL, "closed_at" INTEGER NULL,
        PRIMARY KEY ("id")))",
};

// Wallet entries cascade with their member, unlike campaign purchases, which stay behind with a
// NULL member_id.
const char *const v7Changes[] = {
    R"(CREATE TABLE "wallet_transactions" ("id" TEXT NOT NULL,
        "member_id" TEXT NOT NULL REFERENCES members (id) ON DELETE CASCADE,
        "kind" TEXT NOT NULL, "amount" REAL NOT NULL, "balance_after" REAL NULL,
        "description" TEXT NOT NULL DEFAULT '',
        "cashier_id" TEXT NULL REFERENCES cashiers (id) ON DELETE SET NULL,
        "created_at" INTEGER NOT NULL, PRIMARY KEY ("id")))",
};

const char *const v8Changes[] = {
    R"(ALTER TABLE "order_items" ADD COLUMN "closed_at" INTEGER NULL)",
};
const char *const v9Changes[] = {
    R"(ALTER TABLE "shifts" ADD COLUMN "opening_float" REAL NOT NULL DEFAULT 0.0)",
    R"(ALTER TABLE "shifts" ADD COLUMN "expected_cash" REAL NULL)",
    R"(ALTER TABLE "shifts" ADD COLUMN "counted_cash" REAL NULL)",
};
const char *const v10Changes[] = {
    R"(CREATE TABLE "app_security" ("id" TEXT NOT NULL, "value" TEXT NOT NULL,
        PRIMARY KEY ("id")))",
};

const char *const v11Changes[] = {
    R"(ALTER TABLE "sessions" ADD COLUMN "receipt_no" INTEGER NULL)",
    R"(ALTER TABLE "activity_logs" ADD COLUMN "cashier_id" TEXT NULL)",
    R"(ALTER TABLE "activity_logs" ADD COLUMN "receipt_no" INTEGER NULL)",
    R"(CREATE TABLE "payments" ("id" TEXT NOT NULL, "ts" INTEGER NOT NULL,
        "purpose" TEXT NOT NULL, "method" TEXT NOT NULL, "amount" REAL NOT NULL,
        "session_id" TEXT NULL REFERENCES sessions (id) ON DELETE SET NULL,
        "member_id" TEXT NULL REFERENCES members (id) ON DELETE SET NULL,
        "campaign_id" TEXT NULL REFERENCES campaigns (id) ON DELETE SET NULL,
        "cashier_id" TEXT NULL REFERENCES cashiers (id) ON DELETE SET NULL,
        "shift_id" TEXT NULL REFERENCES shifts (id) ON DELETE SET NULL,
        "reason" TEXT NULL, PRIMARY KEY ("id")))",
    R"(CREATE TABLE "counters" ("id" TEXT NOT NULL, "value" INTEGER NOT NULL,
        PRIMARY KEY ("id")))",
};

const char *const v12Changes[] = {
    R"(CREATE TABLE "session_segments" ("id" TEXT NOT NULL,
        "session_id" TEXT NOT NULL REFERENCES sessions (id) ON DELETE CASCADE,
        "station_id" TEXT NULL REFERENCES stations (id) ON DELETE SET NULL,
        "kind" TEXT NOT NULL, "hourly_rate" REAL NOT NULL, "started_at" INTEGER NOT NULL,
        "ended_at" INTEGER NULL, "position" INTEGER NOT NULL DEFAULT 0, PRIMARY KEY ("id")))",
    R"(CREATE TABLE "session_time_changes" ("id" TEXT NOT NULL,
        "session_id" TEXT NOT NULL REFERENCES sessions (id) ON DELETE CASCADE,
        "kind" TEXT NOT NULL, "minutes" INTEGER NOT NULL, "hourly_rate" REAL NOT NULL,
        "reason" TEXT NULL, "cashier_id" TEXT NULL REFERENCES cashiers (id) ON DELETE SET NULL,
        "created_at" INTEGER NOT NULL, PRIMARY KEY ("id")))",
};

// Taking the array by reference lets N be deduced, so lists of different lengths need no separate
// count. A failing statement throws SQLite::Exception and the ones after it are not run.
template <std::size_t N>
void execAll(SQLite::Database &db, const char *const (&statements)[N]) {
    for (const char *statement : statements) db.exec(statement);
}

// Writes a file as release `version` left it, with one station and one session in it, and
// from version 6 on a closed shift.
void buildVersion(const QString &path, int version) {
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    execAll(db, v1Tables);
    if (version >= 2) execAll(db, v2Changes);
    if (version >= 3) execAll(db, v3Changes);
    if (version >= 4) execAll(db, v4Changes);
    if (version >= 5) execAll(db, v5Changes);
    if (version >= 6) execAll(db, v6Changes);
    if (version >= 7) execAll(db, v7Changes);
    if (version >= 8) execAll(db, v8Changes);
    if (version >= 9) execAll(db, v9Changes);
    if (version >= 10) execAll(db, v10Changes);
    if (version >= 11) execAll(db, v11Changes);
    if (version >= 12) execAll(db, v12Changes);
    if (version >= 6) {
        db.exec(
            "INSERT INTO shifts (id, cashier_id, cashier_name, opened_at, closed_at) "
            "VALUES ('f1', NULL, 'Aylin', 1700000000, 1700028800)");
    }
    db.exec(
        "INSERT INTO stations (id, name, kind, hourly_rate, created_at, updated_at) "
        "VALUES ('s1', 'PS5 #1', 'playstation', 30.0, 1700000000, 1700000000)");
    db.exec(
        "INSERT INTO sessions (id, station_id, started_at, hourly_rate_snapshot, created_at, "
        "updated_at) VALUES ('x1', 's1', 1700000000, 30.0, 1700000000, 1700000000)");
    if (version >= 12) {
        db.exec(
            "INSERT INTO session_segments (id, session_id, station_id, kind, hourly_rate, "
            "started_at) VALUES ('x1', 'x1', 's1', 'play', 30.0, 1700000000)");
    }
    db.exec("PRAGMA user_version = " + std::to_string(version));
}

constexpr qint64 kT = 1700000000;

std::string at(qint64 seconds) {
    return std::to_string(kT + seconds);
}

// A closed session as every release wrote one (prepaid columns from version 2 on).
void closedSession(SQLite::Database &db, int version, const std::string &id,
                   const std::string &member, qint64 started, qint64 ended, double total,
                   const std::string &method, double prepaid = 0) {
    const std::string prepaidColumns = version >= 2 ? ", prepaid_amount" : "";
    const std::string prepaidValue = version >= 2 ? ", " + std::to_string(prepaid) : "";
    db.exec(
        "INSERT INTO sessions (id, station_id, member_id, started_at, ended_at, "
        "hourly_rate_snapshot, total_cost, status, payment_method, created_at, updated_at" +
        prepaidColumns + ") VALUES ('" + id + "', 's1', " + member + ", " + at(started) + ", " +
        at(ended) + ", 30.0, " + std::to_string(total) + ", 'closed', '" + method + "', " +
        at(started) + ", " + at(ended) + prepaidValue + ")");
}

// The money an older release of `version` kept, on top of buildVersion(): checkouts by every
// method, prepayments in cash and from the wallet, package sales, the wallet ledger, checkout
// entries in the log, and from version 6 a second, open shift.
void addMoneyHistory(const QString &path, int version) {
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
    db.exec(
        "INSERT INTO members (id, name, wallet_balance, created_at, updated_at) VALUES "
        "('m1', 'Ada', 100.0, " +
        at(0) + ", " + at(0) + ")");
    closedSession(db, version, "c1", "NULL", 600, 3600, 20.0, "cash");
    closedSession(db, version, "c2", "NULL", 3600, 7200, 35.5, "card");
    closedSession(db, version, "c3", "'m1'", 1800, 5400, 12.0, "wallet");
    // Between the two shifts.
    closedSession(db, version, "c5", "NULL", 28900, 29000, 7.0, "cash");
    if (version >= 2) {
        // A walk-in prepaid 10 and paid the rest (15) by card.
        closedSession(db, version, "p1", "NULL", 8000, 9000, 25.0, "card", 10.0);
        // A member prepaid all of it: nothing was collected at the checkout.
        closedSession(db, version, "p2", "'m1'", 8500, 9500, 8.0, "cash", 8.0);
        // A member's prepaid session still running, with no ledger row to say it was the wallet.
        db.exec(
            "INSERT INTO sessions (id, station_id, member_id, started_at, "
            "hourly_rate_snapshot, prepaid_amount, created_at, updated_at) VALUES ('p3', 's1', "
            "'m1', " +
            at(9600) + ", 30.0, 6.0, " + at(9600) + ", " + at(9600) + ")");
    }
    if (version >= 3) {
        db.exec(
            "INSERT INTO activity_logs (id, ts, type, detail, amount) VALUES "
            "('l1', " +
            at(3600) +
            ", 'sessionCheckout', 'PS5 #1 · cash', 20.0), "
            "('l2', " +
            at(7200) +
            ", 'sessionCheckout', 'PS5 #1 · card', 35.5), "
            "('l4', " +
            at(9000) +
            ", 'sessionCheckout', 'PS5 #1 · card', 25.0), "
            // Two checkouts logged in one second: which one is which is not known.
            "('l5', " +
            at(29000) +
            ", 'sessionCheckout', 'PS5 #1 · cash', 7.0), "
            "('l6', " +
            at(29000) +
            ", 'sessionCheckout', 'PS5 #2 · cash', 1.0), "
            "('l7', " +
            at(1000) + ", 'walletAdjust', 'Ada', 50.0)");
    }
    if (version >= 5) {
        db.exec("INSERT INTO cashiers (id, name, created_at, updated_at) VALUES ('a1', 'Aylin', " +
                at(0) + ", " + at(0) + ")");
        db.exec("UPDATE sessions SET cashier_id = 'a1' WHERE id = 'c1'");
        db.exec(
            "INSERT INTO campaigns (id, name, pay_amount, bonus_amount, created_at, "
            "updated_at) VALUES ('k1', 'Gold', 100.0, 20.0, " +
            at(0) + ", " + at(0) + ")");
        db.exec(
            "INSERT INTO campaign_purchases (id, campaign_id, member_id, cashier_id, "
            "name_snapshot, pay_amount, bonus_amount, payment_method, created_at) VALUES "
            "('b1', 'k1', 'm1', 'a1', 'Gold', 100.0, 20.0, 'cash', " +
            at(4000) +
            "), "
            "('b2', 'k1', 'm1', NULL, 'Gold', 50.0, 0.0, 'card', " +
            at(4100) +
            "), "
            "('b3', 'k1', 'm1', NULL, 'Gold', 30.0, 0.0, 'wallet', " +
            at(4200) +
            "), "
            "('b4', NULL, 'm1', NULL, 'Silver', 40.0, 0.0, 'card', " +
            at(31000) + ")");
    }
    if (version >= 6) {
        db.exec(
            "INSERT INTO shifts (id, cashier_id, cashier_name, opened_at) VALUES ('f2', NULL, "
            "'Burak', " +
            at(30000) + ")");
    }
    if (version >= 7) {
        db.exec(
            "INSERT INTO wallet_transactions (id, member_id, kind, amount, balance_after, "
            "created_at) VALUES ('w1', 'm1', 'topup', 50.0, 150.0, " +
            at(1000) +
            "), "
            "('w2', 'm1', 'deduct', -20.0, 130.0, " +
            at(2000) +
            "), "
            "('w3', 'm1', 'sessionCharge', -12.0, 118.0, " +
            at(5400) +
            "), "
            "('w4', 'm1', 'prepaid', -8.0, 110.0, " +
            at(8500) + ")");
    }
}

using ColumnShape = std::tuple<std::string, std::string, int, std::string>;

// Every table's columns (name, type, not-null, default), independent of column order.
std::map<std::string, std::set<ColumnShape>> shapeOf(const QString &path) {
    // Only tables are described: indexes, triggers, primary keys, foreign keys and CHECK clauses
    // are not part of the shape, so a difference there does not make two shapes unequal.
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    std::map<std::string, std::set<ColumnShape>> shape;
    // The name filter leaves out SQLite's internal tables, which no schema step creates by itself.
    SQLite::Statement tablesQuery(db,
                                  "SELECT name FROM sqlite_master WHERE type = 'table' "
                                  "AND name NOT LIKE 'sqlite_%'");
    while (tablesQuery.executeStep()) {
        const std::string table = tablesQuery.getColumn(0).getString();
        SQLite::Statement info(db,
                               "SELECT name, type, \"notnull\", dflt_value FROM "
                               "pragma_table_info(?)");
        info.bind(1, table);
        while (info.executeStep()) {
            // The default is compared as the text written in the definition, so 0 and 0.0 count as
            // different. A column without a default has NULL here, which reads as an empty string.
            // Using a set removes the order, since ALTER TABLE appends columns at the end while a
            // fresh table may declare them elsewhere.
            shape[table].insert({info.getColumn(0).getString(), info.getColumn(1).getString(),
                                 info.getColumn(2).getInt(), info.getColumn(3).getString()});
        }
    }
    return shape;
}

// Skipping empty parts drops the piece after the final newline, so "a\nb\n" gives two entries and
// no output gives an empty list.
QStringList lines(const QString &text) {
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Returns the first column of the result as text, in the order the query yields it. A query that
// can return several rows needs its own ORDER BY to give a stable list.
QStringList rowsOf(const QString &path, const char *query) {
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement statement(db, query);
    QStringList rows;
    while (statement.executeStep()) rows << QString::fromStdString(statement.getColumn(0));
    return rows;
}

}  // namespace

class TestSchema : public QObject {
    Q_OBJECT
private slots:
    void upgradesOlderFiles_data();
    void upgradesOlderFiles();
    void opensNewerFileWithoutDowngradingIt_data();
    void opensNewerFileWithoutDowngradingIt();
    void failingStepLeavesFileUnchanged();
    void switchesForeignKeysOnAndUsesWal();
    void linesKnowWhenTheirSessionClosed();
    void upgradeRecordsEarlierMoney_data();
    void upgradeRecordsEarlierMoney();
    void upgradeMakesEachSessionOneStretch_data();
    void upgradeMakesEachSessionOneStretch();
};

void TestSchema::upgradesOlderFiles_data() {
    QTest::addColumn<int>("version");
    // Stops one short of the current version, as there is nothing to upgrade from there. Raising
    // schema::version adds a row by itself, and that row then needs a matching step in
    // buildVersion.
    for (int v = 1; v < schema::version; ++v) QTest::addRow("version %d", v) << v;
}

void TestSchema::upgradesOlderFiles() {
    QFETCH(int, version);
    QTemporaryDir dir;
    const QString fresh = dir.filePath("fresh.sqlite");
    const QString old = dir.filePath("old.sqlite");
    {
        AppDatabase db(fresh);
        await(db.run([](Connection &) {}));
    }
    buildVersion(old, version);
    StdoutCapture capture;
    {
        AppDatabase db(old);
        await(db.run([](Connection &) {}));
    }
    QCOMPARE(lines(capture.finish()).filter(QStringLiteral("database: ")), QStringList());
    QCOMPARE(userVersionOf(old), schema::version);
    const auto expected = shapeOf(fresh);
    const auto upgraded = shapeOf(old);
    QCOMPARE(upgraded.size(), std::size_t(16));
    for (const auto &[table, columns] : expected) {
        QVERIFY2(upgraded.count(table), table.c_str());
        QVERIFY2(upgraded.at(table) == columns, table.c_str());
    }

    // The rows written by the older release are still there and readable.
    AppDatabase db(old);
    const auto sessions =
        await(db.run([](Connection &c) { return sql::select(c, tables::sessions, ""); }));
    QCOMPARE(sessions.size(), 1);
    QCOMPARE(sessions.front().stationId, QStringLiteral("s1"));
    QCOMPARE(sessions.front().prepaidAmount, 0.0);
    QCOMPARE(sessions.front().limitMinutes, std::nullopt);

    // A shift closed before the drawer was counted has no count, and no float.
    const auto shifts =
        await(db.run([](Connection &c) { return sql::select(c, tables::shifts, ""); }));
    QCOMPARE(shifts.size(), version >= 6 ? 1 : 0);
    for (const Shift &shift : shifts) {
        QCOMPARE(shift.cashierName, QStringLiteral("Aylin"));
        QCOMPARE(shift.openingFloat, 0.0);
        QCOMPARE(shift.expectedCash, std::nullopt);
        QCOMPARE(shift.countedCash, std::nullopt);
    }
}

void TestSchema::opensNewerFileWithoutDowngradingIt_data() {
    QTest::addColumn<int>("version");
    QTest::newRow("the next release") << schema::version + 1;
    QTest::newRow("several releases ahead") << schema::version + 4;
}

void TestSchema::opensNewerFileWithoutDowngradingIt() {
    QFETCH(int, version);
    QTemporaryDir dir;
    const QString path = dir.filePath("future.sqlite");
    // Everything this release reads is there, and more: it opens.
    buildVersion(path, schema::version);
    {
        SQLite::Database raw(path.toStdString(), SQLite::OPEN_READWRITE);
        raw.exec("CREATE TABLE future_things (id TEXT)");
        raw.exec("INSERT INTO future_things (id) VALUES ('f1')");
        raw.exec("PRAGMA user_version = " + std::to_string(version));
    }
    const auto before = shapeOf(path);

    StdoutCapture capture;
    QList<Session> sessions;
    {
        AppDatabase db(path);
        sessions =
            await(db.run([](Connection &c) { return sql::select(c, tables::sessions, ""); }));
    }
    const QStringList output = lines(capture.finish());

    // Still marked as the newer release's, so that release does not run its upgrade again.
    QCOMPARE(userVersionOf(path), version);
    QVERIFY(shapeOf(path) == before);  // nothing added or removed
    QCOMPARE(rowsOf(path, "SELECT id FROM future_things"), QStringList{"f1"});
    QCOMPARE(rowsOf(path, "SELECT id FROM stations"), QStringList{"s1"});
    QCOMPARE(sessions.size(), 1);
    QCOMPARE(sessions.front().id, QStringLiteral("x1"));

    const QString said = QStringLiteral(
                             "database: %1 comes from a newer release (version %2); opened "
                             "without changes")
                             .arg(path)
                             .arg(version);
    QCOMPARE(output.filter(QStringLiteral("database: ")), QStringList{said});
}

void TestSchema::failingStepLeavesFileUnchanged() {
    QTemporaryDir dir;
    const QString path = dir.filePath("broken.sqlite");
    buildVersion(path, 4);
    {
        // A column the upgrade to 5 is about to add: that step fails.
        SQLite::Database raw(path.toStdString(), SQLite::OPEN_READWRITE);
        // SQLite rejects adding a column whose name the table already has, so the upgrade breaks
        // partway through its work.
        raw.exec("ALTER TABLE sessions ADD COLUMN cashier_id TEXT NULL");
    }
    const auto before = shapeOf(path);
    {
        AppDatabase db(path);
        // The constructor does not throw; the error from opening arrives through the job that is
        // awaited.
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception, await(db.run([](Connection &) {})));
        // Every later operation fails with the same error.
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception, await(db.run([](Connection &) {})));
    }
    QCOMPARE(userVersionOf(path), 4);
    // Would catch tables such as cashiers or campaigns left behind by the part of the step that
    // ran before the failure.
    QVERIFY(shapeOf(path) == before);
}

void TestSchema::switchesForeignKeysOnAndUsesWal() {
    TestVenue venue;
    // foreign_keys and synchronous are settings of a connection, not of the file, so they are read
    // on the application's own connection; a separate one would report its own values.
    QCOMPARE(venue.count("PRAGMA foreign_keys"), 1);
    QCOMPARE(venue.count("PRAGMA synchronous"), 2);  // FULL
    const auto mode = venue.onConnection(
        [](Connection &c) { return c.database().execAndGet("PRAGMA journal_mode").getString(); });
    QCOMPARE(mode, std::string("wal"));
}

void TestSchema::linesKnowWhenTheirSessionClosed() {
    QTemporaryDir dir;
    const QString path = dir.filePath("v7.sqlite");
    // Version 7 is the last layout without order_items.closed_at, so opening the file has to add
    // the column and fill it in for existing lines.
    buildVersion(path, 7);
    {
        SQLite::Database raw(path.toStdString(), SQLite::OPEN_READWRITE);
        // x2 ended 3600 seconds after it started, while x1 from buildVersion has the default
        // status 'active' and no end.
        raw.exec(
            "INSERT INTO sessions (id, station_id, started_at, ended_at, hourly_rate_snapshot, "
            "status, created_at, updated_at) VALUES ('x2', 's1', 1700000000, 1700003600, 30.0, "
            "'closed', 1700000000, 1700003600)");
        raw.exec(
            "INSERT INTO order_items (id, session_id, name_snapshot, unit_price, quantity, "
            "created_at) VALUES ('o1', 'x1', 'Cola', 2.5, 1, 1700000100), "
            "('o2', 'x2', 'Tea', 1.5, 2, 1700000200), ('o3', 'x2', 'Cola', 2.5, 1, 1700000300)");
    }
    // Without IFNULL a NULL closed_at would turn the whole concatenation into NULL. Each call
    // opens a new connection and so sees what has been committed, even while AppDatabase holds the
    // file open.
    const auto closedAt = [&path] {
        return rowsOf(path,
                      "SELECT id || '=' || IFNULL(closed_at, '-') FROM order_items ORDER BY id");
    };
    {
        AppDatabase db(path);
        await(db.run([](Connection &) {}));
    }
    // The upgrade dates the lines of the closed session only.
    QCOMPARE(closedAt(), (QStringList{"o1=-", "o2=1700003600", "o3=1700003600"}));

    AppDatabase db(path);
    // These are plain SQL statements, and apart from the insert of o4 none mentions closed_at, so
    // the dates can only follow from the changes to the sessions.
    await(db.run([](Connection &c) {
        // Closing, then moving, then reopening a session carries its lines along.
        c.execute("UPDATE sessions SET status = 'closed', ended_at = 1700007200 WHERE id = 'x1'");
        c.execute("UPDATE sessions SET ended_at = 1700009000 WHERE id = 'x2'");
        // A line added to a closed session is dated at once; one of a running session is not.
        c.execute(
            "INSERT INTO order_items (id, session_id, name_snapshot, unit_price, quantity, "
            "created_at, closed_at) VALUES ('o4', 'x2', 'Late', 1.0, 1, 1700009100, 5)");
        c.execute(
            "INSERT INTO sessions (id, station_id, started_at, hourly_rate_snapshot, "
            "created_at, updated_at) VALUES ('x3', 's1', 1700010000, 30.0, 1700010000, "
            "1700010000)");
        c.execute(
            "INSERT INTO order_items (id, session_id, name_snapshot, unit_price, quantity, "
            "created_at) VALUES ('o5', 'x3', 'Cola', 2.5, 1, 1700010100)");
    }));
    // o4 was inserted with closed_at 5 but holds 1700009000, the end of x2: the session's end wins
    // over a value supplied with the line. o2 and o3 moved from 1700003600 to that same end.
    QCOMPARE(closedAt(), (QStringList{"o1=1700007200", "o2=1700009000", "o3=1700009000",
                                      "o4=1700009000", "o5=-"}));
    await(db.run([](Connection &c) {
        c.execute("UPDATE sessions SET status = 'active', ended_at = NULL WHERE id = 'x2'");
    }));
    // Reopening x2 clears its three lines, including the late one, and leaves o1 of the closed x1
    // alone.
    QCOMPARE(closedAt(), (QStringList{"o1=1700007200", "o2=-", "o3=-", "o4=-", "o5=-"}));
}

void TestSchema::upgradeRecordsEarlierMoney_data() {
    QTest::addColumn<int>("version");
    // The files from before the payments table (version 11).
    for (int v = 1; v < 11; ++v) QTest::addRow("version %d", v) << v;
}

// Every payments row as "purpose method amount session member package cashier shift".
QStringList paymentRows(const QString &path) {
    QStringList rows =
        rowsOf(path,
               "SELECT printf('%s %s %.2f %s %s %s %s %s @%d', purpose, method, amount, "
               "IFNULL(session_id, '-'), IFNULL(member_id, '-'), IFNULL(campaign_id, '-'), "
               "IFNULL(cashier_id, '-'), IFNULL(shift_id, '-'), ts - 1700000000) FROM payments");
    rows.sort();
    return rows;
}

void TestSchema::upgradeRecordsEarlierMoney() {
    QFETCH(int, version);
    QTemporaryDir dir;
    const QString path = dir.filePath("old.sqlite");
    buildVersion(path, version);
    addMoneyHistory(path, version);
    {
        AppDatabase db(path);
        await(db.run([](Connection &) {}));
    }

    // Receipt numbers in closing order, and the counter after the last one.
    const QStringList numbered =
        version >= 2 ? QStringList{"c1=1", "c2=3", "c3=2", "c5=6", "p1=4", "p2=5", "p3=-", "x1=-"}
                     : QStringList{"c1=1", "c2=3", "c3=2", "c5=4", "x1=-"};
    QCOMPARE(rowsOf(path, "SELECT id || '=' || IFNULL(receipt_no, '-') FROM sessions ORDER BY id"),
             numbered);
    QCOMPARE(rowsOf(path, "SELECT id || '=' || value FROM counters"),
             QStringList{version >= 2 ? "receipt=6" : "receipt=4"});
    if (version >= 3) {
        // A checkout entry gets its session's number where its second names one of each.
        QCOMPARE(rowsOf(path,
                        "SELECT id || '=' || IFNULL(receipt_no, '-') FROM activity_logs "
                        "ORDER BY id"),
                 (QStringList{"l1=1", "l2=3", "l4=4", "l5=-", "l6=-", "l7=-"}));
        QCOMPARE(rowsOf(path, "SELECT COUNT(*) FROM activity_logs WHERE cashier_id IS NOT NULL"),
                 QStringList{"0"});
    }

    // The money older releases kept, as payments.
    const bool shifts = version >= 6;
    const QString f1 = shifts ? "f1" : "-";
    const QString f2 = shifts ? "f2" : "-";
    const QString a1 = version >= 5 ? "a1" : "-";
    QStringList want{
        "checkout cash 20.00 c1 - - " + a1 + " " + f1 + " @3600",
        "checkout card 35.50 c2 - - - " + f1 + " @7200",
        // Between the shifts: no shift's.
        "checkout cash 7.00 c5 - - - - @29000",
    };
    if (version >= 2) {
        want << "prepayment cash 10.00 p1 - - - " + f1 + " @8000"
             << "checkout card 15.00 p1 - - - " + f1 + " @9000"
             // The wallet paid it where the ledger says so; without a ledger nobody knows.
             << "prepayment " + QString(version >= 7 ? "cash" : "unknown") + " 6.00 p3 m1 - - " +
                    f1 + " @9600";
        if (version < 7) want << "prepayment unknown 8.00 p2 m1 - - " + f1 + " @8500";
    }
    if (version >= 5) {
        want << "package cash 100.00 - m1 k1 a1 " + f1 + " @4000"
             << "package card 50.00 - m1 k1 - " + f1 + " @4100"
             << "package card 40.00 - m1 - - " + f2 + " @31000";
    }
    if (version >= 7) {
        want << "top-up unknown 50.00 - m1 - - " + f1 + " @1000"
             << "refund unknown -20.00 - m1 - - " + f1 + " @2000";
    }
    want.sort();
    QCOMPARE(paymentRows(path), want);

    // The next checkout takes the next number, and its money is recorded.
    AppDatabase db(path);
    FakeClock clock(QDateTime::fromSecsSinceEpoch(kT + 40000));
    AppRepository repo(db, clock.clock(), dir.filePath("backups"));
    clock.advance(1800);
    await(repo.checkout(QStringLiteral("x1"), PaymentMethod::cash, std::nullopt));
    QCOMPARE(rowsOf(path, "SELECT IFNULL(receipt_no, '-') FROM sessions WHERE id = 'x1'"),
             QStringList{version >= 2 ? "7" : "5"});
    QCOMPARE(rowsOf(path, "SELECT COUNT(*) FROM payments WHERE session_id = 'x1'"),
             QStringList{"1"});
    await(db.close());
}

void TestSchema::upgradeMakesEachSessionOneStretch_data() {
    QTest::addColumn<int>("version");
    for (int v = 1; v < schema::version; ++v) QTest::addRow("version %d", v) << v;
}

void TestSchema::upgradeMakesEachSessionOneStretch() {
    QFETCH(int, version);
    QTemporaryDir dir;
    const QString path = dir.filePath("old.sqlite");
    buildVersion(path, version);
    addMoneyHistory(path, version);
    {
        // A session whose station went while the keys were not enforced.
        SQLite::Database raw(path.toStdString(), SQLite::OPEN_READWRITE);
        raw.exec(
            "INSERT INTO sessions (id, station_id, started_at, ended_at, hourly_rate_snapshot, "
            "status, created_at, updated_at) VALUES ('g1', 'gone', " +
            at(100) + ", " + at(200) + ", 25.0, 'closed', " + at(100) + ", " + at(200) + ")");
    }
    {
        AppDatabase db(path);
        await(db.run([](Connection &) {}));
    }
    // One stretch of play per session: its station, its rate, its start, its end (none while
    // it runs).
    const QStringList stretches =
        rowsOf(path,
               "SELECT session_id || ' ' || IFNULL(station_id, '-') || ' ' || kind || ' ' || "
               "printf('%.2f', hourly_rate) || ' @' || (started_at - 1700000000) || '-' || "
               "IFNULL(ended_at - 1700000000, 'open') FROM session_segments ORDER BY session_id");
    QStringList want{"c1 s1 play 30.00 @600-3600", "c2 s1 play 30.00 @3600-7200",
                     "c3 s1 play 30.00 @1800-5400", "c5 s1 play 30.00 @28900-29000",
                     "g1 - play 25.00 @100-200"};
    if (version >= 2) {
        want << "p1 s1 play 30.00 @8000-9000"
             << "p2 s1 play 30.00 @8500-9500"
             << "p3 s1 play 30.00 @9600-open";
    }
    want << "x1 s1 play 30.00 @0-open";
    QCOMPARE(stretches, want);
    QCOMPARE(rowsOf(path, "SELECT COUNT(*) FROM session_time_changes"), QStringList{"0"});

    // The running session goes on from its one stretch: checked out an hour later, it pays
    // the hour on it at its rate, and its stretch is closed there.
    AppDatabase db(path);
    FakeClock clock(QDateTime::fromSecsSinceEpoch(kT + 3600));
    AppRepository repo(db, clock.clock(), dir.filePath("backups"));
    const Charge charge =
        await(repo.checkout(QStringLiteral("x1"), PaymentMethod::cash, std::nullopt));
    QCOMPARE(charge.timeCost, 30.0);
    QCOMPARE(rowsOf(path,
                    "SELECT IFNULL(ended_at - 1700000000, 'open') FROM session_segments "
                    "WHERE session_id = 'x1'"),
             QStringList{"3600"});
    await(db.close());
}

QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
