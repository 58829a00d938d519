#include "data/payments.h"

#include "data/app_repository.h"
#include "data/connection.h"
#include "data/sql_value.h"
#include "data/table_ops.h"

#include "domain/bill.h"

#include <algorithm>
#include <vector>

std::optional<Tender> tenderOf(PaymentMethod method) {
    switch (method) {
        case PaymentMethod::cash:
            return Tender::cash;
        case PaymentMethod::card:
            return Tender::card;
        case PaymentMethod::wallet:
            break;
    }
    return std::nullopt;
}

std::optional<QString> openShiftId(Connection &c) {
    auto &stmt = c.prepare(
        "SELECT \"id\" FROM \"shifts\" WHERE \"closed_at\" IS NULL "
        "ORDER BY \"opened_at\" DESC, rowid DESC LIMIT 1");
    std::optional<QString> id;
    if (stmt.executeStep()) id = SqlValue<QString>::read(stmt.getColumn(0));
    stmt.reset();
    return id;
}

std::optional<QString> shiftAt(Connection &c, const QDateTime &at) {
    auto &stmt = c.prepare(
        "SELECT \"id\", \"closed_at\" FROM \"shifts\" WHERE \"opened_at\" <= ? "
        "ORDER BY \"opened_at\" DESC, rowid DESC LIMIT 1");
    sql::bindAll(stmt, at);
    std::optional<QString> id;
    if (stmt.executeStep()) {
        const auto closed = SqlValue<std::optional<QDateTime>>::read(stmt.getColumn(1));
        if (!closed || *closed >= at) id = SqlValue<QString>::read(stmt.getColumn(0));
    }
    stmt.reset();
    return id;
}

void recordPayment(Connection &c, const PaymentMove &move) {
    PaymentsCompanion row;
    row.id = AppRepository::newId();
    row.ts = move.at;
    row.purpose = move.purpose;
    row.method = move.method;
    row.amount = move.amount;
    row.sessionId = move.sessionId;
    row.memberId = move.memberId;
    row.campaignId = move.campaignId;
    row.cashierId = move.cashierId;
    row.shiftId = move.shiftId;
    row.reason = move.reason;
    sql::insert(c, tables::payments, row);
}

qint64 drawReceiptNumber(Connection &c) {
    // A file whose counter row is missing (made by a tool) starts at 1.
    auto &stmt = c.prepare(
        "INSERT INTO \"counters\" (\"id\", \"value\") VALUES ('receipt', 1) "
        "ON CONFLICT (\"id\") DO UPDATE SET \"value\" = \"value\" + 1 RETURNING \"value\"");
    stmt.executeStep();
    const qint64 number = stmt.getColumn(0).getInt64();
    stmt.reset();
    return number;
}

void guardReceiptNumbers(Connection &c) {
    c.execute(
        "CREATE UNIQUE INDEX IF NOT EXISTS \"idx_sessions_receipt_no\" ON \"sessions\" "
        "(\"receipt_no\") WHERE \"receipt_no\" IS NOT NULL");
}

void numberEarlierReceipts(Connection &c) {
    c.execute(
        "UPDATE \"sessions\" SET \"receipt_no\" = o.\"n\" FROM (SELECT \"id\", ROW_NUMBER() "
        "OVER (ORDER BY \"ended_at\", rowid) AS \"n\" FROM \"sessions\" WHERE \"status\" = "
        "'closed') AS o WHERE \"sessions\".\"id\" = o.\"id\"");
    c.execute(
        "INSERT INTO \"counters\" (\"id\", \"value\") SELECT 'receipt', "
        "COALESCE(MAX(\"receipt_no\"), 0) FROM \"sessions\"");
    c.execute(
        "UPDATE \"activity_logs\" SET \"receipt_no\" = m.\"receipt_no\" FROM (SELECT l.\"id\", "
        "s.\"receipt_no\" FROM (SELECT \"ts\", MIN(\"id\") AS \"id\" FROM \"activity_logs\" "
        "WHERE \"type\" = 'sessionCheckout' GROUP BY \"ts\" HAVING COUNT(*) = 1) AS l JOIN "
        "(SELECT \"ended_at\", MIN(\"receipt_no\") AS \"receipt_no\" FROM \"sessions\" WHERE "
        "\"status\" = 'closed' GROUP BY \"ended_at\" HAVING COUNT(*) = 1) AS s ON "
        "s.\"ended_at\" = l.\"ts\") AS m WHERE \"activity_logs\".\"id\" = m.\"id\"");
    guardReceiptNumbers(c);
}

namespace {

// The shift open at an instant, from every shift read once.
class ShiftAt {
public:
    explicit ShiftAt(Connection &c) {
        auto &stmt = c.prepare(
            "SELECT \"id\", \"opened_at\", \"closed_at\" FROM \"shifts\" "
            "ORDER BY \"opened_at\", rowid");
        while (stmt.executeStep()) {
            m_shifts.push_back(Window{
                .id = SqlValue<QString>::read(stmt.getColumn(0)),
                .opened = stmt.getColumn(1).getInt64(),
                .closed = SqlValue<std::optional<qint64>>::read(stmt.getColumn(2)),
            });
        }
        stmt.reset();
    }

    std::optional<QString> operator()(qint64 at) const {
        const auto after = std::upper_bound(
            m_shifts.begin(), m_shifts.end(), at,
            [](qint64 instant, const Window &shift) { return instant < shift.opened; });
        if (after == m_shifts.begin()) return std::nullopt;
        const Window &shift = *std::prev(after);
        if (shift.closed && *shift.closed < at) return std::nullopt;
        return shift.id;
    }

private:
    struct Window {
        QString id;
        qint64 opened = 0;
        std::optional<qint64> closed;
    };
    std::vector<Window> m_shifts;  // by opening
};

struct Rebuilt {
    qint64 at = 0;
    PaymentPurpose purpose{};
    Tender method{};
    double amount = 0.0;
    std::optional<QString> sessionId;
    std::optional<QString> memberId;
    std::optional<QString> campaignId;
    std::optional<QString> cashierId;
};

// Rows written as they were read, not checked as the operations check what they are given:
// an odd amount an older release stored must not keep the file from opening. A member,
// package or cashier that is gone (a file once written without its foreign keys) is left out.
void write(Connection &c, const ShiftAt &shiftAt, const Rebuilt &row) {
    auto &stmt = c.prepare(
        "INSERT INTO \"payments\" (\"id\", \"ts\", \"purpose\", \"method\", \"amount\", "
        "\"session_id\", \"member_id\", \"campaign_id\", \"cashier_id\", \"shift_id\") VALUES "
        "(?, ?, ?, ?, ?, (SELECT \"id\" FROM \"sessions\" WHERE \"id\" = ?), (SELECT \"id\" FROM "
        "\"members\" WHERE \"id\" = ?), (SELECT \"id\" FROM \"campaigns\" WHERE \"id\" = ?), "
        "(SELECT \"id\" FROM \"cashiers\" WHERE \"id\" = ?), ?)");
    sql::bindAll(stmt, AppRepository::newId(), row.at, row.purpose, row.method, row.amount,
                 row.sessionId, row.memberId, row.campaignId, row.cashierId, shiftAt(row.at));
    stmt.exec();
}

std::optional<PaymentMethod> storedMethod(const SQLite::Column &column) {
    if (column.isNull()) return std::nullopt;
    const std::string_view name(column.getText(), column.getBytes());
    for (std::size_t i = 0; i < enumCount<PaymentMethod>(); ++i) {
        if (EnumNames<PaymentMethod>::names[i] == name) return static_cast<PaymentMethod>(i);
    }
    return std::nullopt;
}

QList<Rebuilt> fromSessions(Connection &c, bool ledgerKept) {
    QList<Rebuilt> rows;
    auto &stmt = c.prepare(
        "SELECT s.\"id\", s.\"member_id\", s.\"cashier_id\", s.\"status\", s.\"payment_method\", "
        "s.\"total_cost\", s.\"prepaid_amount\", s.\"started_at\", s.\"ended_at\", "
        "w.\"member_id\" IS NOT NULL FROM \"sessions\" AS s LEFT JOIN (SELECT DISTINCT "
        "\"member_id\", \"created_at\", \"amount\" FROM \"wallet_transactions\" WHERE \"kind\" = "
        "'prepaid') AS w ON w.\"member_id\" = s.\"member_id\" AND w.\"created_at\" = "
        "s.\"started_at\" AND w.\"amount\" = -s.\"prepaid_amount\" ORDER BY s.rowid");
    while (stmt.executeStep()) {
        const auto id = SqlValue<QString>::read(stmt.getColumn(0));
        const auto member = SqlValue<std::optional<QString>>::read(stmt.getColumn(1));
        const auto cashier = SqlValue<std::optional<QString>>::read(stmt.getColumn(2));
        const bool closed = stmt.getColumn(3).getString() == "closed";
        const std::optional<PaymentMethod> method = storedMethod(stmt.getColumn(4));
        const auto total = SqlValue<std::optional<double>>::read(stmt.getColumn(5));
        const double prepaid = stmt.getColumn(6).getDouble();
        const qint64 started = stmt.getColumn(7).getInt64();
        const auto ended = SqlValue<std::optional<qint64>>::read(stmt.getColumn(8));
        const bool walletPrepaid = stmt.getColumn(9).getInt() != 0;

        if (prepaid > 0 && !walletPrepaid) {
            rows.append(Rebuilt{.at = started,
                                .purpose = PaymentPurpose::prepayment,
                                .method = !ledgerKept && member ? Tender::unknown : Tender::cash,
                                .amount = prepaid,
                                .sessionId = id,
                                .memberId = member});
        }
        if (!closed || method == PaymentMethod::wallet) continue;
        const double collected = collectedAtCheckout(total.value_or(0.0), prepaid);
        if (!(collected > 0)) continue;
        rows.append(Rebuilt{.at = ended.value_or(started),
                            .purpose = PaymentPurpose::checkout,
                            .method = method ? *tenderOf(*method) : Tender::unknown,
                            .amount = collected,
                            .sessionId = id,
                            .memberId = member,
                            .cashierId = cashier});
    }
    stmt.reset();
    return rows;
}

QList<Rebuilt> fromLedger(Connection &c) {
    QList<Rebuilt> rows;
    auto &stmt = c.prepare(
        "SELECT \"member_id\", \"amount\", \"cashier_id\", \"created_at\" FROM "
        "\"wallet_transactions\" WHERE \"kind\" IN ('topup', 'deduct') AND \"amount\" <> 0 "
        "ORDER BY rowid");
    while (stmt.executeStep()) {
        const double amount = stmt.getColumn(1).getDouble();
        rows.append(Rebuilt{
            .at = stmt.getColumn(3).getInt64(),
            .purpose = amount > 0 ? PaymentPurpose::topUp : PaymentPurpose::refund,
            .method = Tender::unknown,
            .amount = amount,
            .memberId = SqlValue<QString>::read(stmt.getColumn(0)),
            .cashierId = SqlValue<std::optional<QString>>::read(stmt.getColumn(2)),
        });
    }
    stmt.reset();
    return rows;
}

QList<Rebuilt> fromPackageSales(Connection &c) {
    QList<Rebuilt> rows;
    auto &stmt = c.prepare(
        "SELECT \"campaign_id\", \"member_id\", \"cashier_id\", \"pay_amount\", "
        "\"payment_method\", \"created_at\" FROM \"campaign_purchases\" WHERE \"payment_method\" "
        "IN ('cash', 'card') AND \"pay_amount\" > 0 ORDER BY rowid");
    while (stmt.executeStep()) {
        rows.append(Rebuilt{
            .at = stmt.getColumn(5).getInt64(),
            .purpose = PaymentPurpose::package,
            .method = stmt.getColumn(4).getString() == "card" ? Tender::card : Tender::cash,
            .amount = stmt.getColumn(3).getDouble(),
            .memberId = SqlValue<std::optional<QString>>::read(stmt.getColumn(1)),
            .campaignId = SqlValue<std::optional<QString>>::read(stmt.getColumn(0)),
            .cashierId = SqlValue<std::optional<QString>>::read(stmt.getColumn(2)),
        });
    }
    stmt.reset();
    return rows;
}

}  // namespace

void rebuildPayments(Connection &c, bool ledgerKept) {
    const ShiftAt shiftAt(c);
    QList<Rebuilt> rows = fromSessions(c, ledgerKept);
    rows += fromLedger(c);
    rows += fromPackageSales(c);
    // In the order they happened, as new rows are written.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Rebuilt &a, const Rebuilt &b) { return a.at < b.at; });
    for (const Rebuilt &row : rows) write(c, shiftAt, row);
}
