#include "data/wallet_check.h"

#include "data/connection.h"

#include "domain/money.h"

#include <QHash>

#include <SQLiteCpp/Statement.h>

#include <cmath>

namespace {

bool hasTable(Connection &c, const char *name) {
    SQLite::Statement stmt(c.database(),
                           "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    stmt.bind(1, name);
    return stmt.executeStep();
}

QString text(const SQLite::Column &column) {
    return QString::fromUtf8(static_cast<const char *>(column.getBlob()), column.getBytes());
}

}  // namespace

WalletCheck checkWalletBalances(Connection &c) {
    WalletCheck check;
    if (!hasTable(c, "members") || !hasTable(c, "wallet_transactions")) {
        check.hasLedger = false;
        return check;
    }
    // What the ledger gives each member, from their first recorded movement on. The row id
    // keeps the order of writing among rows of the same second; a copy keeps the row ids.
    QHash<QString, double> ledger;
    SQLite::Statement rows(c.database(),
                           "SELECT \"member_id\", \"amount\", \"balance_after\" "
                           "FROM \"wallet_transactions\" ORDER BY \"created_at\", rowid");
    while (rows.executeStep()) {
        const QString member = text(rows.getColumn(0));
        const double amount = rows.getColumn(1).getDouble();
        const auto reached = ledger.find(member);
        if (reached != ledger.end()) {
            *reached = addMoney(*reached, amount);
        } else if (!rows.getColumn(2).isNull()) {
            ledger.insert(member, rows.getColumn(2).getDouble());
        }
    }
    SQLite::Statement members(c.database(),
                              "SELECT \"id\", \"name\", \"wallet_balance\" FROM \"members\" "
                              "ORDER BY \"name\", \"id\"");
    while (members.executeStep()) {
        ++check.members;
        const QString id = text(members.getColumn(0));
        const double balance = members.getColumn(2).getDouble();
        const auto expected = ledger.constFind(id);
        if (expected == ledger.constEnd()) continue;
        // Both are whole cents: any real difference is at least one.
        if (std::abs(balance - *expected) < 0.005) continue;
        check.mismatches.append({id, text(members.getColumn(1)), balance, *expected});
    }
    return check;
}
