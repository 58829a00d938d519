// The rows of a date range for the reports, the transactions and the activity log.

#include "data/app_repository.h"
#include "data/table_ops.h"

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

}  // namespace

Live<QList<Session>> AppRepository::watchClosedSessionsSince(const QDateTime &from,
                                                             std::optional<QDateTime> to,
                                                             std::optional<qint64> limit) {
    return watch<QList<Session>>(Table::sessions, [from, to,
                                                   rows = limit.value_or(-1)](Connection &c) {
        // The rowid breaks ties of the same second, so pages agree on the order.
        const std::string tail = "WHERE \"status\" = ? AND " +
                                 rangeCondition("\"ended_at\"", true, to.has_value()) +
                                 " ORDER BY \"ended_at\" DESC, \"rowid\" DESC LIMIT ?";
        if (to) {
            return sql::select(c, tables::sessions, tail, SessionStatus::closed, from, *to, rows);
        }
        return sql::select(c, tables::sessions, tail, SessionStatus::closed, from, rows);
    });
}

Live<QList<OrderItem>> AppRepository::watchOrderItemsSince(const QDateTime &from,
                                                           std::optional<QDateTime> to) {
    return watch<QList<OrderItem>>(Table::orderItems | Table::sessions, [from, to](Connection &c) {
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
    return watch<QList<CampaignPurchase>>(Table::campaignPurchases, [from, to](Connection &c) {
        const std::string tail = "WHERE " + rangeCondition("\"created_at\"", true, to.has_value()) +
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
                                                          std::optional<qint64> limit) {
    return watch<QList<ActivityLog>>(
        Table::activityLogs, [from, to, rows = limit.value_or(-1)](Connection &c) {
            // The types are chosen before the limit: a busy day's other entries must not push
            // money out of the list.
            const std::string range = rangeCondition("\"ts\"", from.has_value(), to.has_value());
            auto &stmt =
                c.prepare(sql::selectFrom(tables::activityLogs) + " WHERE \"type\" IN (?, ?, ?)" +
                          (range.empty() ? "" : " AND " + range) +
                          " ORDER BY \"ts\" DESC, \"rowid\" DESC LIMIT ?");
            int index = 1;
            bindValue(stmt, index++, LogType::sessionCheckout);
            bindValue(stmt, index++, LogType::walletAdjust);
            bindValue(stmt, index++, LogType::campaignPurchase);
            bindRange(stmt, index, from, to);
            bindValue(stmt, index++, rows);
            QList<ActivityLog> entries;
            while (stmt.executeStep()) entries.append(sql::readRecord(tables::activityLogs, stmt));
            return entries;
        });
}
