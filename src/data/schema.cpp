#include "data/schema.h"

#include "data/connection.h"
#include "data/payments.h"
#include "data/tables.h"

#include <SQLiteCpp/Transaction.h>

#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace {

struct ColumnSql {
    std::string_view name;
    std::string_view definition;
};

struct TableSql {
    std::string_view name;
    std::vector<ColumnSql> columns;
};

// Current definitions, in creation order.
const std::array<TableSql, 16> &definitions() {
    static const std::array<TableSql, 16> all{{
        {"stations",
         {{"id", "\"id\" TEXT NOT NULL"},
          {"name", "\"name\" TEXT NOT NULL"},
          {"kind", "\"kind\" TEXT NOT NULL"},
          {"hourly_rate", "\"hourly_rate\" REAL NOT NULL DEFAULT 0.0"},
          {"sort_order", "\"sort_order\" INTEGER NOT NULL DEFAULT 0"},
          {"color_value", "\"color_value\" INTEGER NULL"},
          {"created_at", "\"created_at\" INTEGER NOT NULL"},
          {"updated_at", "\"updated_at\" INTEGER NOT NULL"}}},
        {"members",
         {{"id", "\"id\" TEXT NOT NULL"},
          {"name", "\"name\" TEXT NOT NULL"},
          {"phone", "\"phone\" TEXT NULL"},
          {"wallet_balance", "\"wallet_balance\" REAL NOT NULL DEFAULT 0.0"},
          {"created_at", "\"created_at\" INTEGER NOT NULL"},
          {"updated_at", "\"updated_at\" INTEGER NOT NULL"}}},
        {"cashiers",
         {{"id", "\"id\" TEXT NOT NULL"},
          {"name", "\"name\" TEXT NOT NULL"},
          {"active", "\"active\" INTEGER NOT NULL DEFAULT 1 CHECK (\"active\" IN (0, 1))"},
          {"pin", "\"pin\" TEXT NULL"},
          {"is_admin", "\"is_admin\" INTEGER NOT NULL DEFAULT 0 CHECK (\"is_admin\" IN (0, 1))"},
          {"created_at", "\"created_at\" INTEGER NOT NULL"},
          {"updated_at", "\"updated_at\" INTEGER NOT NULL"}}},
        {"sessions",
         {{"id", "\"id\" TEXT NOT NULL"},
          {"station_id", "\"station_id\" TEXT NOT NULL REFERENCES stations (id) ON DELETE CASCADE"},
          {"member_id", "\"member_id\" TEXT NULL REFERENCES members (id) ON DELETE SET NULL"},
          {"started_at", "\"started_at\" INTEGER NOT NULL"},
          {"ended_at", "\"ended_at\" INTEGER NULL"},
          {"hourly_rate_snapshot", "\"hourly_rate_snapshot\" REAL NOT NULL"},
          {"limit_minutes", "\"limit_minutes\" INTEGER NULL"},
          {"prepaid_amount", "\"prepaid_amount\" REAL NOT NULL DEFAULT 0.0"},
          {"time_cost", "\"time_cost\" REAL NULL"},
          {"orders_cost", "\"orders_cost\" REAL NULL"},
          {"total_cost", "\"total_cost\" REAL NULL"},
          {"status", "\"status\" TEXT NOT NULL DEFAULT 'active'"},
          {"payment_method", "\"payment_method\" TEXT NULL"},
          {"cashier_id", "\"cashier_id\" TEXT NULL REFERENCES cashiers (id) ON DELETE SET NULL"},
          {"created_at", "\"created_at\" INTEGER NOT NULL"},
          {"updated_at", "\"updated_at\" INTEGER NOT NULL"},
          // Unique (guardReceiptNumbers); drawn from counters by the checkout.
          {"receipt_no", "\"receipt_no\" INTEGER NULL"}}},
        {"products",
         {{"id", "\"id\" TEXT NOT NULL"},
          {"name", "\"name\" TEXT NOT NULL"},
          {"price", "\"price\" REAL NOT NULL DEFAULT 0.0"},
          {"category", "\"category\" TEXT NULL"},
          {"sort_order", "\"sort_order\" INTEGER NOT NULL DEFAULT 0"},
          {"emoji", "\"emoji\" TEXT NULL"},
          {"color_value", "\"color_value\" INTEGER NULL"},
          {"available", "\"available\" INTEGER NOT NULL DEFAULT 1 CHECK (\"available\" IN (0, 1))"},
          {"created_at", "\"created_at\" INTEGER NOT NULL"},
          {"updated_at", "\"updated_at\" INTEGER NOT NULL"}}},
        {"order_items",
         {{"id", "\"id\" TEXT NOT NULL"},
          {"session_id", "\"session_id\" TEXT NOT NULL REFERENCES sessions (id) ON DELETE CASCADE"},
          {"product_id", "\"product_id\" TEXT NULL REFERENCES products (id) ON DELETE SET NULL"},
          {"name_snapshot", "\"name_snapshot\" TEXT NOT NULL"},
          {"unit_price", "\"unit_price\" REAL NOT NULL"},
          {"quantity", "\"quantity\" INTEGER NOT NULL DEFAULT 1"},
          {"created_at", "\"created_at\" INTEGER NOT NULL"},
          // The session's end once it is closed, kept by the triggers below: the reports sum
          // a range's lines through one index instead of searching them session by session.
          {"closed_at", "\"closed_at\" INTEGER NULL"}}},
        {"activity_logs",
         {{"id", "\"id\" TEXT NOT NULL"},
          {"ts", "\"ts\" INTEGER NOT NULL"},
          {"type", "\"type\" TEXT NOT NULL"},
          {"detail", "\"detail\" TEXT NOT NULL"},
          {"amount", "\"amount\" REAL NULL"},
          // Who was signed in. No foreign key: the entry keeps saying who it was after the
          // cashier's account is deleted.
          {"cashier_id", "\"cashier_id\" TEXT NULL"},
          {"receipt_no", "\"receipt_no\" INTEGER NULL"}}},
        {"campaigns",
         {{"id", "\"id\" TEXT NOT NULL"},
          {"name", "\"name\" TEXT NOT NULL"},
          {"pay_amount", "\"pay_amount\" REAL NOT NULL"},
          {"bonus_amount", "\"bonus_amount\" REAL NOT NULL DEFAULT 0.0"},
          {"valid_until", "\"valid_until\" INTEGER NULL"},
          {"active", "\"active\" INTEGER NOT NULL DEFAULT 1 CHECK (\"active\" IN (0, 1))"},
          {"created_at", "\"created_at\" INTEGER NOT NULL"},
          {"updated_at", "\"updated_at\" INTEGER NOT NULL"}}},
        {"campaign_purchases",
         {{"id", "\"id\" TEXT NOT NULL"},
          {"campaign_id", "\"campaign_id\" TEXT NULL REFERENCES campaigns (id) ON DELETE SET NULL"},
          {"member_id", "\"member_id\" TEXT NULL REFERENCES members (id) ON DELETE SET NULL"},
          {"cashier_id", "\"cashier_id\" TEXT NULL REFERENCES cashiers (id) ON DELETE SET NULL"},
          {"name_snapshot", "\"name_snapshot\" TEXT NOT NULL"},
          {"pay_amount", "\"pay_amount\" REAL NOT NULL"},
          {"bonus_amount", "\"bonus_amount\" REAL NOT NULL"},
          {"payment_method", "\"payment_method\" TEXT NOT NULL"},
          {"created_at", "\"created_at\" INTEGER NOT NULL"}}},
        {"shifts",
         {{"id", "\"id\" TEXT NOT NULL"},
          {"cashier_id", "\"cashier_id\" TEXT NULL REFERENCES cashiers (id) ON DELETE SET NULL"},
          {"cashier_name", "\"cashier_name\" TEXT NOT NULL"},
          {"opened_at", "\"opened_at\" INTEGER NOT NULL"},
          {"closed_at", "\"closed_at\" INTEGER NULL"},
          {"opening_float", "\"opening_float\" REAL NOT NULL DEFAULT 0.0"},
          // Stored when the shift is closed with a count of the drawer.
          {"expected_cash", "\"expected_cash\" REAL NULL"},
          {"counted_cash", "\"counted_cash\" REAL NULL"}}},
        {"wallet_transactions",
         {{"id", "\"id\" TEXT NOT NULL"},
          {"member_id", "\"member_id\" TEXT NOT NULL REFERENCES members (id) ON DELETE CASCADE"},
          {"kind", "\"kind\" TEXT NOT NULL"},
          {"amount", "\"amount\" REAL NOT NULL"},
          {"balance_after", "\"balance_after\" REAL NULL"},
          {"description", "\"description\" TEXT NOT NULL DEFAULT ''"},
          {"cashier_id", "\"cashier_id\" TEXT NULL REFERENCES cashiers (id) ON DELETE SET NULL"},
          {"created_at", "\"created_at\" INTEGER NOT NULL"}}},
        // What guards the counter: the admin PIN's hash and the wrong PINs of each account,
        // one text per name. Kept here, not in the settings file, so a damaged or deleted
        // settings file can neither remove the admin PIN nor reset a lock-out.
        {"app_security", {{"id", "\"id\" TEXT NOT NULL"}, {"value", "\"value\" TEXT NOT NULL"}}},
        // Every movement of money into or out of the drawer and the card terminal. The rows
        // outlive what they belong to: a deleted station's sessions were still paid for.
        {"payments",
         {{"id", "\"id\" TEXT NOT NULL"},
          {"ts", "\"ts\" INTEGER NOT NULL"},
          {"purpose", "\"purpose\" TEXT NOT NULL"},
          {"method", "\"method\" TEXT NOT NULL"},
          {"amount", "\"amount\" REAL NOT NULL"},
          {"session_id", "\"session_id\" TEXT NULL REFERENCES sessions (id) ON DELETE SET NULL"},
          {"member_id", "\"member_id\" TEXT NULL REFERENCES members (id) ON DELETE SET NULL"},
          {"campaign_id", "\"campaign_id\" TEXT NULL REFERENCES campaigns (id) ON DELETE SET NULL"},
          {"cashier_id", "\"cashier_id\" TEXT NULL REFERENCES cashiers (id) ON DELETE SET NULL"},
          {"shift_id", "\"shift_id\" TEXT NULL REFERENCES shifts (id) ON DELETE SET NULL"},
          {"reason", "\"reason\" TEXT NULL"}}},
        // Numbers the venue hands out, one row each by name ("receipt": the last receipt
        // number given). Kept apart from what they number, so that none is given twice even
        // after the row that had it was deleted.
        {"counters", {{"id", "\"id\" TEXT NOT NULL"}, {"value", "\"value\" INTEGER NOT NULL"}}},
        // A session's stretches of play and pause, each on one station at one rate.
        {"session_segments",
         {{"id", "\"id\" TEXT NOT NULL"},
          {"session_id", "\"session_id\" TEXT NOT NULL REFERENCES sessions (id) ON DELETE CASCADE"},
          // Set to none when the station goes: a session moved away from it keeps its stretch.
          {"station_id", "\"station_id\" TEXT NULL REFERENCES stations (id) ON DELETE SET NULL"},
          {"kind", "\"kind\" TEXT NOT NULL"},
          {"hourly_rate", "\"hourly_rate\" REAL NOT NULL"},
          {"started_at", "\"started_at\" INTEGER NOT NULL"},
          {"ended_at", "\"ended_at\" INTEGER NULL"},
          // The stretch's place in its session, from 0: a clock set back starts a later
          // stretch at an earlier time.
          {"position", "\"position\" INTEGER NOT NULL DEFAULT 0"}}},
        // Extensions and adjustments of a session's time.
        {"session_time_changes",
         {{"id", "\"id\" TEXT NOT NULL"},
          {"session_id", "\"session_id\" TEXT NOT NULL REFERENCES sessions (id) ON DELETE CASCADE"},
          {"kind", "\"kind\" TEXT NOT NULL"},
          {"minutes", "\"minutes\" INTEGER NOT NULL"},
          {"hourly_rate", "\"hourly_rate\" REAL NOT NULL"},
          {"reason", "\"reason\" TEXT NULL"},
          {"cashier_id", "\"cashier_id\" TEXT NULL REFERENCES cashiers (id) ON DELETE SET NULL"},
          {"created_at", "\"created_at\" INTEGER NOT NULL"}}},
    }};
    return all;
}

const TableSql &definition(std::string_view table) {
    for (const auto &def : definitions()) {
        if (def.name == table) return def;
    }
    throw std::logic_error("no table " + std::string(table));
}

void create(Connection &c, std::string_view table) {
    c.execute(schema::createTable(table));
}

void add(Connection &c, std::string_view table, std::string_view column) {
    c.execute("ALTER TABLE \"" + std::string(table) + "\" ADD COLUMN " +
              schema::columnDefinition(table, column));
}

// One function per upgrade step; each runs when the file is older than its version.
void upgradeTo2(Connection &c) {
    add(c, "sessions", "limit_minutes");
    add(c, "sessions", "prepaid_amount");
}
void upgradeTo3(Connection &c) {
    create(c, "activity_logs");
}
void upgradeTo4(Connection &c) {
    add(c, "products", "emoji");
    add(c, "products", "color_value");
    add(c, "products", "available");
}
void upgradeTo5(Connection &c) {
    create(c, "cashiers");
    create(c, "campaigns");
    create(c, "campaign_purchases");
    add(c, "sessions", "cashier_id");
}
void upgradeTo6(Connection &c, int from) {
    // A cashiers table made by the previous step already has both columns.
    if (from == 5) {
        add(c, "cashiers", "pin");
        add(c, "cashiers", "is_admin");
    }
    create(c, "shifts");
}
void upgradeTo7(Connection &c) {
    create(c, "wallet_transactions");
}

// Keep order_items.closed_at equal to its session's end while the session is closed, whatever
// writes the session or the line: a checkout, a line added to a closed session, a session
// reopened or moved in time by an older release.
constexpr std::array<std::string_view, 2> kTriggers{
    "CREATE TRIGGER IF NOT EXISTS \"order_items_follow_session\" "
    "AFTER UPDATE OF \"status\", \"ended_at\" ON \"sessions\" "
    "WHEN NEW.\"status\" IS NOT OLD.\"status\" OR NEW.\"ended_at\" IS NOT OLD.\"ended_at\" "
    "BEGIN UPDATE \"order_items\" SET \"closed_at\" = "
    "CASE WHEN NEW.\"status\" = 'closed' THEN NEW.\"ended_at\" END "
    "WHERE \"session_id\" = NEW.\"id\"; END",
    "CREATE TRIGGER IF NOT EXISTS \"order_items_of_closed_session\" "
    "AFTER INSERT ON \"order_items\" "
    "WHEN NEW.\"closed_at\" IS NOT (SELECT \"ended_at\" FROM \"sessions\" "
    "WHERE \"id\" = NEW.\"session_id\" AND \"status\" = 'closed') "
    "BEGIN UPDATE \"order_items\" SET \"closed_at\" = (SELECT \"ended_at\" FROM \"sessions\" "
    "WHERE \"id\" = NEW.\"session_id\" AND \"status\" = 'closed') "
    "WHERE \"id\" = NEW.\"id\"; END",
};

void createTriggers(Connection &c) {
    for (const std::string_view statement : kTriggers) c.execute(std::string(statement));
}

void upgradeTo8(Connection &c) {
    add(c, "order_items", "closed_at");
    c.execute(
        "UPDATE \"order_items\" SET \"closed_at\" = s.\"ended_at\" FROM \"sessions\" AS s "
        "WHERE s.\"id\" = \"order_items\".\"session_id\" AND s.\"status\" = 'closed'");
}

void upgradeTo9(Connection &c, int from) {
    // A shifts table made by an earlier step of this upgrade already has the columns.
    if (from < 6) return;
    add(c, "shifts", "opening_float");
    add(c, "shifts", "expected_cash");
    add(c, "shifts", "counted_cash");
}

// Older releases kept the admin PIN and the sign-in counts in the settings file; they are
// moved in once the file is open (AppRepository::loadSecrets), as only the settings know them.
void upgradeTo10(Connection &c) {
    create(c, "app_security");
}

// Receipt numbers for the sessions closed so far, and the payments table built from what
// older releases kept of the money (payments.h says how).
void upgradeTo11(Connection &c, int from) {
    add(c, "sessions", "receipt_no");
    // An activity log made by an earlier step of this upgrade already has the columns.
    if (from >= 3) {
        add(c, "activity_logs", "cashier_id");
        add(c, "activity_logs", "receipt_no");
    }
    create(c, "payments");
    create(c, "counters");
    numberEarlierReceipts(c);
    // Before version 7 there was no wallet ledger to tell a wallet prepayment from cash.
    rebuildPayments(c, from >= 7);
}

// Each session so far was one stretch of play on its station at its rate snapshot, from its
// start to its end (still open while it runs).
void upgradeTo12(Connection &c) {
    create(c, "session_segments");
    create(c, "session_time_changes");
    schema::addOneStretchPerSession(c);
}

}  // namespace

namespace schema {

std::string createTable(std::string_view table) {
    const auto &def = definition(table);
    std::string sql = "CREATE TABLE IF NOT EXISTS \"" + std::string(def.name) + "\" (";
    for (const auto &column : def.columns) {
        sql += std::string(column.definition) + ", ";
    }
    sql += "PRIMARY KEY (\"id\"))";
    return sql;
}

std::string columnDefinition(std::string_view table, std::string_view column) {
    for (const auto &c : definition(table).columns) {
        if (c.name == column) return std::string(c.definition);
    }
    throw std::logic_error("no column " + std::string(table) + "." + std::string(column));
}

void addOneStretchPerSession(Connection &c) {
    // The session's own id names its one stretch: unique, the same in every copy of the file,
    // and found through the key, so a session given its stretch before keeps the one it has.
    // A station deleted while older releases did not enforce the keys is none.
    c.execute(
        "INSERT OR IGNORE INTO \"session_segments\" (\"id\", \"session_id\", \"station_id\", "
        "\"kind\", \"hourly_rate\", \"started_at\", \"ended_at\") "
        "SELECT s.\"id\", s.\"id\", (SELECT st.\"id\" FROM \"stations\" AS st "
        "WHERE st.\"id\" = s.\"station_id\"), 'play', s.\"hourly_rate_snapshot\", "
        "s.\"started_at\", CASE WHEN s.\"status\" = 'closed' "
        "THEN COALESCE(s.\"ended_at\", s.\"started_at\") END FROM \"sessions\" AS s");
}

int userVersion(Connection &connection) {
    return connection.database().execAndGet("PRAGMA user_version").getInt();
}

namespace {

// The index a CREATE INDEX IF NOT EXISTS statement makes.
std::string indexName(std::string_view statement) {
    constexpr std::string_view marker = "EXISTS \"";
    const auto begin = statement.find(marker) + marker.size();
    return std::string(statement.substr(begin, statement.find('"', begin) - begin));
}

bool indexExists(Connection &c, const std::string &name) {
    SQLite::Statement find(c.database(),
                           "SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?");
    find.bind(1, name);
    return find.executeStep();
}

const std::vector<std::string_view> &indexStatements() {
    // Each one serves a read that would otherwise scan a table growing with every visit,
    // whether the write asks for it or the foreign keys search the children of a deleted row.
    static const std::vector<std::string_view> statements{
        // Running sessions (status), revenue and closed sessions of a range (ended_at), with
        // every value the reports sum, so a range's figures never visit the table.
        "CREATE INDEX IF NOT EXISTS \"idx_sessions_closed_range\" "
        "ON \"sessions\" (\"status\", \"ended_at\", \"payment_method\", \"station_id\", "
        "\"cashier_id\", \"total_cost\", \"orders_cost\", \"started_at\")",
        // The session running on a station; deleting a station cascades through it.
        "CREATE INDEX IF NOT EXISTS \"idx_sessions_station_id\" "
        "ON \"sessions\" (\"station_id\", \"status\")",
        "CREATE INDEX IF NOT EXISTS \"idx_sessions_member_id\" "
        "ON \"sessions\" (\"member_id\", \"started_at\")",
        // A session's order lines: the bill, the merge of a repeated order, the range join.
        "CREATE INDEX IF NOT EXISTS \"idx_order_items_session_id\" "
        "ON \"order_items\" (\"session_id\")",
        // The lines of the sessions closed in a range, with what the reports sum of them.
        "CREATE INDEX IF NOT EXISTS \"idx_order_items_closed_at\" ON \"order_items\" "
        "(\"closed_at\", \"name_snapshot\", \"quantity\", \"unit_price\") "
        "WHERE \"closed_at\" IS NOT NULL",
        // Deleting a product detaches its lines.
        "CREATE INDEX IF NOT EXISTS \"idx_order_items_product_id\" "
        "ON \"order_items\" (\"product_id\")",
        "CREATE INDEX IF NOT EXISTS \"idx_activity_logs_ts\" ON \"activity_logs\" (\"ts\")",
        "CREATE INDEX IF NOT EXISTS \"idx_campaign_purchases_created_at\" "
        "ON \"campaign_purchases\" (\"created_at\")",
        "CREATE INDEX IF NOT EXISTS \"idx_wallet_transactions_member_id\" "
        "ON \"wallet_transactions\" (\"member_id\", \"created_at\")",
        // A shift's top-ups and deductions.
        "CREATE INDEX IF NOT EXISTS \"idx_wallet_transactions_created_at\" "
        "ON \"wallet_transactions\" (\"created_at\")",
        // Opening a shift closes the open ones; the lock screen shows the open one.
        "CREATE INDEX IF NOT EXISTS \"idx_shifts_closed_at\" ON \"shifts\" (\"closed_at\")",
        // The shifts of a report's range.
        "CREATE INDEX IF NOT EXISTS \"idx_shifts_opened_at\" ON \"shifts\" (\"opened_at\")",
        // Deleting a member detaches their purchases.
        "CREATE INDEX IF NOT EXISTS \"idx_campaign_purchases_member_id\" "
        "ON \"campaign_purchases\" (\"member_id\")",
        // Deleting a package detaches its purchases.
        "CREATE INDEX IF NOT EXISTS \"idx_campaign_purchases_campaign_id\" "
        "ON \"campaign_purchases\" (\"campaign_id\")",
        // Deleting a cashier detaches their purchases, sessions, shifts and ledger rows.
        "CREATE INDEX IF NOT EXISTS \"idx_campaign_purchases_cashier_id\" "
        "ON \"campaign_purchases\" (\"cashier_id\")",
        "CREATE INDEX IF NOT EXISTS \"idx_sessions_cashier_id\" ON \"sessions\" (\"cashier_id\")",
        "CREATE INDEX IF NOT EXISTS \"idx_shifts_cashier_id\" ON \"shifts\" (\"cashier_id\")",
        "CREATE INDEX IF NOT EXISTS \"idx_wallet_transactions_cashier_id\" "
        "ON \"wallet_transactions\" (\"cashier_id\")",
        // The movements of a range (reports, transactions) and of a shift (its drawer).
        "CREATE INDEX IF NOT EXISTS \"idx_payments_ts\" ON \"payments\" (\"ts\")",
        "CREATE INDEX IF NOT EXISTS \"idx_payments_shift_id\" ON \"payments\" "
        "(\"shift_id\", \"method\", \"purpose\", \"amount\")",
        // Deleting a session (with its station), a member, a package or a cashier detaches
        // their payments.
        "CREATE INDEX IF NOT EXISTS \"idx_payments_session_id\" ON \"payments\" (\"session_id\")",
        "CREATE INDEX IF NOT EXISTS \"idx_payments_member_id\" ON \"payments\" (\"member_id\")",
        "CREATE INDEX IF NOT EXISTS \"idx_payments_campaign_id\" ON \"payments\" "
        "(\"campaign_id\")",
        "CREATE INDEX IF NOT EXISTS \"idx_payments_cashier_id\" ON \"payments\" (\"cashier_id\")",
        // A session's stretches (its bill, the floor) and time changes; deleting a session
        // cascades through them, deleting a station detaches its stretches.
        "CREATE INDEX IF NOT EXISTS \"idx_session_segments_session_id\" "
        "ON \"session_segments\" (\"session_id\", \"position\")",
        "CREATE INDEX IF NOT EXISTS \"idx_session_segments_station_id\" "
        "ON \"session_segments\" (\"station_id\")",
        // The sessions with a second stretch (paused, moved, kept across a clock jump), few
        // among many, whose reports count their stretches.
        "CREATE INDEX IF NOT EXISTS \"idx_session_segments_second\" "
        "ON \"session_segments\" (\"session_id\") WHERE \"position\" = 1",
        "CREATE INDEX IF NOT EXISTS \"idx_session_time_changes_session_id\" "
        "ON \"session_time_changes\" (\"session_id\")",
    };
    return statements;
}

}  // namespace

int missingIndexes(Connection &c) {
    int missing = 0;
    for (const std::string_view statement : indexStatements())
        if (!indexExists(c, indexName(statement))) ++missing;
    return missing;
}

void ensureIndexes(Connection &c, const StepStarted &started) {
    // Replaced by a wider one above; two indexes on the same columns only slow the writes.
    static constexpr std::array<std::string_view, 1> retired{
        "DROP INDEX IF EXISTS \"idx_sessions_status_ended_at\"",
    };
    SQLite::Transaction transaction(c.database(), SQLite::TransactionBehavior::IMMEDIATE);
    for (const std::string_view statement : retired) c.execute(std::string(statement));
    for (const std::string_view statement : indexStatements()) {
        if (started && !indexExists(c, indexName(statement))) started();
        try {
            c.execute(std::string(statement));
        } catch (const SQLite::Exception &) {
            // A file from a newer release may be laid out differently; a missing index
            // only costs speed, so it must never stop the database from opening.
        }
    }
    transaction.commit();
}

int upgradeSteps(int from) {
    return from > 0 && from < version ? version - from : 0;
}

QStringList missingColumns(Connection &c) {
    QStringList missing;
    for (const auto &def : definitions()) {
        SQLite::Statement columns(c.database(), "SELECT name FROM pragma_table_info(?)");
        columns.bind(1, std::string(def.name));
        std::vector<std::string> present;
        while (columns.executeStep()) present.push_back(columns.getColumn(0).getString());
        if (present.empty()) {
            missing.append(QString::fromUtf8(def.name.data(), qsizetype(def.name.size())));
            continue;
        }
        for (const auto &column : def.columns) {
            if (std::find(present.begin(), present.end(), column.name) != present.end()) continue;
            missing.append(QString::fromUtf8(def.name.data(), qsizetype(def.name.size())) + u'.' +
                           QString::fromUtf8(column.name.data(), qsizetype(column.name.size())));
        }
    }
    return missing;
}

int migrate(Connection &c, const StepStarted &started) {
    const int from = userVersion(c);
    // Marking it as ours would make the newer release run its own upgrade again on tables
    // that already have it, and fail.
    if (from > version) return from;
    SQLite::Transaction transaction(c.database(), SQLite::TransactionBehavior::IMMEDIATE);
    if (from == 0) {
        for (const auto &def : definitions()) create(c, def.name);
        guardReceiptNumbers(c);
        c.execute("INSERT INTO \"counters\" (\"id\", \"value\") VALUES ('receipt', 0)");
    } else if (from < version) {
        const auto step = [&](int to, const std::function<void()> &run) {
            if (from >= to) return;
            if (started) started();
            run();
        };
        step(2, [&] { upgradeTo2(c); });
        step(3, [&] { upgradeTo3(c); });
        step(4, [&] { upgradeTo4(c); });
        step(5, [&] { upgradeTo5(c); });
        step(6, [&] { upgradeTo6(c, from); });
        step(7, [&] { upgradeTo7(c); });
        step(8, [&] { upgradeTo8(c); });
        step(9, [&] { upgradeTo9(c, from); });
        step(10, [&] { upgradeTo10(c); });
        step(11, [&] { upgradeTo11(c, from); });
        step(12, [&] { upgradeTo12(c); });
    }
    // Also on every open of a current file: one written by a tool that made the tables
    // itself still gets them.
    createTriggers(c);
    if (from != version) c.execute("PRAGMA user_version = " + std::to_string(version));
    transaction.commit();
    return from;
}

}  // namespace schema

Tables tableBit(std::string_view sqlName) {
    static constexpr std::array<std::pair<std::string_view, Table>, 14> bits{{
        {"stations", Table::stations},
        {"members", Table::members},
        {"cashiers", Table::cashiers},
        {"sessions", Table::sessions},
        {"products", Table::products},
        {"order_items", Table::orderItems},
        {"activity_logs", Table::activityLogs},
        {"campaigns", Table::campaigns},
        {"campaign_purchases", Table::campaignPurchases},
        {"shifts", Table::shifts},
        {"wallet_transactions", Table::walletTransactions},
        {"payments", Table::payments},
        {"session_segments", Table::sessionSegments},
        {"session_time_changes", Table::sessionTimeChanges},
    }};
    for (const auto &[name, bit] : bits) {
        if (name == sqlName) return bit;
    }
    return {};
}
