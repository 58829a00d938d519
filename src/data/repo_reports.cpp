// The rows of a date range for the reports, the transactions and the activity log.

#include "data/app_repository.h"
#include "data/money_figures.h"
#include "data/table_ops.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The number of entries the activity log delivers at most: the newest of the range.
constexpr int kLogLimit = 1000;

// Binds the range's bounds, when present, in the order the clause names them.
void bindRange(SQLite::Statement &stmt, int &index, const std::optional<QDateTime> &from,
               const std::optional<QDateTime> &to) {
    if (from) bindValue(stmt, index++, *from);
    if (to) bindValue(stmt, index++, *to);
}

// "<column> >= ?" and "<column> < ?" for the bounds that are given, joined by AND.
std::string rangeCondition(const std::string &column, bool hasFrom, bool hasTo) {
    std::string condition;
    if (hasFrom) condition += column + " >= ?";
    if (hasTo) condition += (condition.empty() ? "" : " AND ") + column + " < ?";
    return condition;
}

// The money movements of a range that a search keeps. The types are chosen in the query
// before any limit: a busy day's other entries must not push money out of a list or its total.
class TransactionWhere {
public:
    TransactionWhere(std::optional<QDateTime> from, std::optional<QDateTime> to,
                     const TransactionSearch &search)
        : m_from(std::move(from)), m_to(std::move(to)), m_text(search.text.trimmed().toLower()) {
        for (LogType type : search.labelTypes) {
            if (std::ranges::find(kTransactionTypes, type) != kTransactionTypes.end() &&
                !m_labelTypes.contains(type))
                m_labelTypes.append(type);
        }
    }

    // The text after WHERE; only placeholders, the values come from bind().
    std::string condition() const {
        std::string sql = "\"type\" IN (?, ?, ?)";
        const std::string range = rangeCondition("\"ts\"", m_from.has_value(), m_to.has_value());
        if (!range.empty()) sql += " AND " + range;
        if (!m_text.isEmpty() && !m_text.isValidUtf16()) {
            // Stored text is always valid, so half a surrogate pair is in none of it; sent to
            // SQLite it would become "?" and match every question mark.
            sql += " AND 0";
        } else if (!m_text.isEmpty()) {
            // SQLite's own lower() folds ASCII only; fold_case() folds like the screen does.
            sql += " AND (instr(fold_case(\"detail\"), ?) > 0";
            if (!m_labelTypes.isEmpty()) {
                sql += " OR \"type\" IN (?";
                for (qsizetype i = 1; i < m_labelTypes.size(); ++i) sql += ", ?";
                sql += ")";
            }
            sql += ")";
        }
        return sql;
    }

    int bind(SQLite::Statement &stmt) const {
        int index = 1;
        for (LogType type : kTransactionTypes) bindValue(stmt, index++, type);
        bindRange(stmt, index, m_from, m_to);
        if (!m_text.isEmpty() && m_text.isValidUtf16()) {
            bindValue(stmt, index++, m_text);
            for (LogType type : m_labelTypes) bindValue(stmt, index++, type);
        }
        return index;
    }

    // Newest first; all of them for a negative `limit`.
    QList<ActivityLog> entries(Connection &c, qint64 limit) const {
        auto &stmt = c.prepare(sql::selectFrom(tables::activityLogs) + " WHERE " + condition() +
                               " ORDER BY \"ts\" DESC, \"rowid\" DESC LIMIT ?");
        const int index = bind(stmt);
        bindValue(stmt, index, limit);
        QList<ActivityLog> rows;
        while (stmt.executeStep()) rows.append(sql::readRecord(tables::activityLogs, stmt));
        return rows;
    }

private:
    static constexpr std::array kTransactionTypes{LogType::sessionCheckout, LogType::walletAdjust,
                                                  LogType::campaignPurchase};

    std::optional<QDateTime> m_from;
    std::optional<QDateTime> m_to;
    QString m_text;
    QList<LogType> m_labelTypes;
};

}  // namespace

Live<QList<Session>> AppRepository::watchClosedSessionsSince(const QDateTime &from,
                                                             std::optional<QDateTime> to,
                                                             std::optional<qint64> limit) {
    return watch<QList<Session>>(
        limit ? ReadLane::quick : ReadLane::slow, Table::sessions | Table::sessionSegments,
        [clock = m_clock, from, to, rows = limit.value_or(-1)](Connection &c) {
            // The rowid breaks ties of the same second, so pages agree on the order.
            const std::string tail = "WHERE \"status\" = ? AND " +
                                     rangeCondition("\"ended_at\"", true, to.has_value()) +
                                     " ORDER BY \"ended_at\" DESC, \"rowid\" DESC LIMIT ?";
            QList<Session> sessions =
                to ? sql::select(c, tables::sessions, tail, SessionStatus::closed, from, *to, rows)
                   : sql::select(c, tables::sessions, tail, SessionStatus::closed, from, rows);
            return _withPlayed(c, std::move(sessions), clock());
        });
}

Live<QList<OrderItem>> AppRepository::watchOrderItemsSince(const QDateTime &from,
                                                           std::optional<QDateTime> to) {
    return watch<QList<OrderItem>>(
        ReadLane::slow, Table::orderItems | Table::sessions, [from, to](Connection &c) {
            // The range is that of the session's end: an item counts when its session closed.
            auto &stmt = c.prepare("SELECT " + sql::columnList(tables::orderItems, "o") +
                                   " FROM \"order_items\" AS o JOIN \"sessions\" AS s"
                                   " ON s.\"id\" = o.\"session_id\" WHERE s.\"status\" = ? AND " +
                                   rangeCondition("s.\"ended_at\"", true, to.has_value()));
            int index = 1;
            bindValue(stmt, index++, SessionStatus::closed);
            bindRange(stmt, index, from, to);
            QList<OrderItem> rows;
            while (stmt.executeStep()) rows.append(sql::readRecord(tables::orderItems, stmt));
            return rows;
        });
}

Live<QList<CampaignPurchase>> AppRepository::watchCampaignPurchasesSince(
    const QDateTime &from, std::optional<QDateTime> to) {
    return watch<QList<CampaignPurchase>>(
        ReadLane::slow, Table::campaignPurchases, [from, to](Connection &c) {
            const std::string tail = "WHERE " +
                                     rangeCondition("\"created_at\"", true, to.has_value()) +
                                     " ORDER BY \"created_at\" DESC";
            if (to) return sql::select(c, tables::campaignPurchases, tail, from, *to);
            return sql::select(c, tables::campaignPurchases, tail, from);
        });
}

Live<QList<ActivityLog>> AppRepository::watchLogs(std::optional<QDateTime> from,
                                                  std::optional<QDateTime> to) {
    return watch<QList<ActivityLog>>(Table::activityLogs, [from, to](Connection &c) {
        const std::string condition = rangeCondition("\"ts\"", from.has_value(), to.has_value());
        auto &stmt = c.prepare(sql::selectFrom(tables::activityLogs) +
                               (condition.empty() ? "" : " WHERE " + condition) +
                               " ORDER BY \"ts\" DESC LIMIT " + std::to_string(kLogLimit));
        int index = 1;
        bindRange(stmt, index, from, to);
        QList<ActivityLog> rows;
        rows.reserve(kLogLimit);
        while (stmt.executeStep()) rows.append(sql::readRecord(tables::activityLogs, stmt));
        return rows;
    });
}

Live<QList<ActivityLog>> AppRepository::watchTransactions(std::optional<QDateTime> from,
                                                          std::optional<QDateTime> to,
                                                          std::optional<qint64> limit,
                                                          const TransactionSearch &search) {
    return watch<QList<ActivityLog>>(
        Table::activityLogs,
        [where = TransactionWhere(from, to, search), rows = limit.value_or(-1)](Connection &c) {
            return where.entries(c, rows);
        });
}

Live<TransactionTotals> AppRepository::watchTransactionTotals(std::optional<QDateTime> from,
                                                              std::optional<QDateTime> to,
                                                              const TransactionSearch &search) {
    return watch<TransactionTotals>(
        ReadLane::slow, Table::activityLogs | Table::payments,
        [where = TransactionWhere(from, to, search),
         window = MoneyWindow{from, to, false}](Connection &c) {
            auto &stmt =
                c.prepare("SELECT COUNT(*), TOTAL(\"amount\") FROM \"activity_logs\" WHERE " +
                          where.condition());
            where.bind(stmt);
            TransactionTotals totals;
            if (stmt.executeStep()) {
                totals.count = stmt.getColumn(0).getInt64();
                totals.sum = stmt.getColumn(1).getDouble();
            }
            stmt.reset();
            totals.taken = moneyTakenIn(c, window);
            return totals;
        });
}

QFuture<QList<ActivityLog>> AppRepository::findTransactions(std::optional<QDateTime> from,
                                                            std::optional<QDateTime> to,
                                                            const TransactionSearch &search) {
    return m_db.read([where = TransactionWhere(from, to, search)](Connection &c, quint64) {
        return where.entries(c, -1);
    });
}
