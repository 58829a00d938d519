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

const char *const v2Changes[] = {
    R"(ALTER TABLE "sessions" ADD COLUMN "limit_minutes" INTEGER NULL)",
    R"(ALTER TABLE "sessions" ADD COLUMN "prepaid_amount" REAL NOT NULL DEFAULT 0.0)",
};
const char *const v3Changes[] = {
    R"(CREATE TABLE "activity_logs" ("id" TEXT NOT NULL, "ts" INTEGER NOT NULL,
        "type" TEXT NOT NULL, "detail" TEXT NOT NULL, "amount" REAL NULL, PRIMARY KEY ("id")))",
};
const char *const v4Changes[] = {
    R"(ALTER TABLE "products" ADD COLUMN "emoji" TEXT NULL)",
    R"(ALTER TABLE "products" ADD COLUMN "color_value" INTEGER NULL)",
    R"(ALTER TABLE "products" ADD COLUMN "available" INTEGER NOT NULL DEFAULT 1
        CHECK ("available" IN (0, 1)))",
};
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
const char *const v6Changes[] = {
    R"(ALTER TABLE "cashiers" ADD COLUMN "pin" TEXT NULL)",
    R"(ALTER TABLE "cashiers" ADD COLUMN "is_admin" INTEGER NOT NULL DEFAULT 0
        CHECK ("is_admin" IN (0, 1)))",
    R"(CREATE TABLE "shifts" ("id" TEXT NOT NULL,
        "cashier_id" TEXT NULL REFERENCES cashiers (id) ON DELETE SET NULL,
        "cashier_name" TEXT NOT NULL, "opened_at" INTEGER NOT NULL, "closed_at" INTEGER NULL,
        PRIMARY KEY ("id")))",
};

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
    db.exec("PRAGMA user_version = " + std::to_string(version));
}

using ColumnShape = std::tuple<std::string, std::string, int, std::string>;

// Every table's columns (name, type, not-null, default), independent of column order.
std::map<std::string, std::set<ColumnShape>> shapeOf(const QString &path) {
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    std::map<std::string, std::set<ColumnShape>> shape;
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
            shape[table].insert({info.getColumn(0).getString(), info.getColumn(1).getString(),
                                 info.getColumn(2).getInt(), info.getColumn(3).getString()});
        }
    }
    return shape;
}

QStringList lines(const QString &text) {
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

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
};

void TestSchema::upgradesOlderFiles_data() {
    QTest::addColumn<int>("version");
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
    QCOMPARE(upgraded.size(), std::size_t(12));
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
    QTest::newRow("several releases ahead") << 12;
}

void TestSchema::opensNewerFileWithoutDowngradingIt() {
    QFETCH(int, version);
    QTemporaryDir dir;
    const QString path = dir.filePath("future.sqlite");
    // Everything this release reads is there, and more: it opens.
    buildVersion(path, 10);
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
        raw.exec("ALTER TABLE sessions ADD COLUMN cashier_id TEXT NULL");
    }
    const auto before = shapeOf(path);
    {
        AppDatabase db(path);
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception, await(db.run([](Connection &) {})));
        // Every later operation fails with the same error.
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception, await(db.run([](Connection &) {})));
    }
    QCOMPARE(userVersionOf(path), 4);
    QVERIFY(shapeOf(path) == before);
}

void TestSchema::switchesForeignKeysOnAndUsesWal() {
    TestVenue venue;
    QCOMPARE(venue.count("PRAGMA foreign_keys"), 1);
    QCOMPARE(venue.count("PRAGMA synchronous"), 2);  // FULL
    const auto mode = venue.onConnection(
        [](Connection &c) { return c.database().execAndGet("PRAGMA journal_mode").getString(); });
    QCOMPARE(mode, std::string("wal"));
}

void TestSchema::linesKnowWhenTheirSessionClosed() {
    QTemporaryDir dir;
    const QString path = dir.filePath("v7.sqlite");
    buildVersion(path, 7);
    {
        SQLite::Database raw(path.toStdString(), SQLite::OPEN_READWRITE);
        raw.exec(
            "INSERT INTO sessions (id, station_id, started_at, ended_at, hourly_rate_snapshot, "
            "status, created_at, updated_at) VALUES ('x2', 's1', 1700000000, 1700003600, 30.0, "
            "'closed', 1700000000, 1700003600)");
        raw.exec(
            "INSERT INTO order_items (id, session_id, name_snapshot, unit_price, quantity, "
            "created_at) VALUES ('o1', 'x1', 'Cola', 2.5, 1, 1700000100), "
            "('o2', 'x2', 'Tea', 1.5, 2, 1700000200), ('o3', 'x2', 'Cola', 2.5, 1, 1700000300)");
    }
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
    QCOMPARE(closedAt(), (QStringList{"o1=1700007200", "o2=1700009000", "o3=1700009000",
                                      "o4=1700009000", "o5=-"}));
    await(db.run([](Connection &c) {
        c.execute("UPDATE sessions SET status = 'active', ended_at = NULL WHERE id = 'x2'");
    }));
    QCOMPARE(closedAt(), (QStringList{"o1=1700007200", "o2=-", "o3=-", "o4=-", "o5=-"}));
}

QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
