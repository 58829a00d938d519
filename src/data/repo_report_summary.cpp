// The reports' figures, summed by the database over the indexed range: each query returns a
// handful of groups however many years the venue has been open.

#include "data/app_repository.h"
#include "data/table_ops.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 kSecondsPerHour = 3600;
constexpr qint64 kSecondsPerDay = 24 * kSecondsPerHour;
// A chart range longer than this many whole hours has a bar per day, else one per hour.
constexpr qint64 kHourlyChartLimit = 25;

// The range's index is named, so that a GROUP BY over another indexed column never makes
// the planner walk all of history in that index's order, whatever ANALYZE has measured.
const std::string kSessions = "\"sessions\" AS s INDEXED BY \"idx_sessions_status_ended_at\"";

// The closed sessions of the range: "s" in the queries below, bound by bindSessions().
std::string sessionsOfRange(bool hasTo) {
    return std::string(" s.\"status\" = ? AND s.\"ended_at\" >= ?") +
           (hasTo ? " AND s.\"ended_at\" < ?" : "");
}

void bindSessions(SQLite::Statement &stmt, const QDateTime &from,
                  const std::optional<QDateTime> &to) {
    int index = 1;
    bindValue(stmt, index++, SessionStatus::closed);
    bindValue(stmt, index++, from);
    if (to) bindValue(stmt, index++, *to);
}

std::optional<QString> optionalText(const SQLite::Column &column) {
    return SqlValue<std::optional<QString>>::read(column);
}

// Station kinds by stored name; a name no longer known counts as other.
StationKind kindOf(const std::optional<QString> &name) {
    if (!name) return StationKind::other;
    for (std::size_t i = 0; i < enumCount<StationKind>(); ++i) {
        const auto kind = static_cast<StationKind>(i);
        if (enumNameString(kind) == *name) return kind;
    }
    return StationKind::other;
}

void readTotals(Connection &c, const QDateTime &from, const std::optional<QDateTime> &to,
                ReportSummary &summary) {
    // Whole minutes are truncated per session before they are added up.
    auto &stmt = c.prepare(
        "SELECT COUNT(*), TOTAL(s.\"total_cost\"), TOTAL(s.\"orders_cost\"),"
        " TOTAL((s.\"ended_at\" - s.\"started_at\") / 60) FROM " +
        kSessions + " WHERE" + sessionsOfRange(to.has_value()));
    bindSessions(stmt, from, to);
    if (!stmt.executeStep()) return;
    summary.sessionCount = stmt.getColumn(0).getInt64();
    summary.revenue = stmt.getColumn(1).getDouble();
    summary.orderRevenue = stmt.getColumn(2).getDouble();
    const double minutes = stmt.getColumn(3).getDouble();
    if (summary.sessionCount > 0) {
        // std::llround rounds halves away from zero.
        summary.averageMinutes = std::llround(minutes / double(summary.sessionCount));
    }
}

void readMethods(Connection &c, const QDateTime &from, const std::optional<QDateTime> &to,
                 ReportSummary &summary) {
    auto &stmt = c.prepare("SELECT s.\"payment_method\", COUNT(*), TOTAL(s.\"total_cost\") FROM " +
                           kSessions + " WHERE" + sessionsOfRange(to.has_value()) +
                           " AND s.\"payment_method\" IS NOT NULL GROUP BY s.\"payment_method\"");
    bindSessions(stmt, from, to);
    while (stmt.executeStep()) {
        summary.byMethod.append({SqlValue<PaymentMethod>::read(stmt.getColumn(0)),
                                 stmt.getColumn(1).getInt64(), stmt.getColumn(2).getDouble()});
    }
    std::sort(summary.byMethod.begin(), summary.byMethod.end(),
              [](const auto &a, const auto &b) { return a.method < b.method; });
}

void readKinds(Connection &c, const QDateTime &from, const std::optional<QDateTime> &to,
               ReportSummary &summary) {
    // A session whose station is gone joins no station: its kind reads as NULL.
    auto &stmt = c.prepare("SELECT st.\"kind\", TOTAL(s.\"total_cost\") FROM " + kSessions +
                           " LEFT JOIN \"stations\" AS st ON st.\"id\" = s.\"station_id\" WHERE" +
                           sessionsOfRange(to.has_value()) + " GROUP BY st.\"kind\"");
    bindSessions(stmt, from, to);
    while (stmt.executeStep()) {
        const StationKind kind = kindOf(optionalText(stmt.getColumn(0)));
        const double revenue = stmt.getColumn(1).getDouble();
        auto it = std::find_if(summary.revenueByKind.begin(), summary.revenueByKind.end(),
                               [kind](const auto &k) { return k.kind == kind; });
        if (it == summary.revenueByKind.end()) {
            summary.revenueByKind.append({kind, revenue});
        } else {
            it->revenue += revenue;
        }
    }
    std::sort(summary.revenueByKind.begin(), summary.revenueByKind.end(),
              [](const auto &a, const auto &b) { return a.kind < b.kind; });
}

void readProducts(Connection &c, const QDateTime &from, const std::optional<QDateTime> &to,
                  ReportSummary &summary) {
    auto &stmt = c.prepare(
        "SELECT o.\"name_snapshot\", SUM(o.\"quantity\"), TOTAL(o.\"unit_price\" * o.\"quantity\")"
        " FROM " +
        kSessions + " CROSS JOIN \"order_items\" AS o ON o.\"session_id\" = s.\"id\" WHERE" +
        sessionsOfRange(to.has_value()) +
        " GROUP BY o.\"name_snapshot\" ORDER BY 3 DESC, o.\"name_snapshot\" ASC");
    bindSessions(stmt, from, to);
    while (stmt.executeStep()) {
        summary.productSales.append({SqlValue<QString>::read(stmt.getColumn(0)),
                                     stmt.getColumn(1).getInt64(), stmt.getColumn(2).getDouble()});
    }
}

void readCashiers(Connection &c, const QDateTime &from, const std::optional<QDateTime> &to,
                  ReportSummary &summary) {
    QList<ReportCashierTotal> groups;
    const auto group = [&groups](const std::optional<QString> &id) -> ReportCashierTotal & {
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&id](const auto &g) { return g.cashierId == id; });
        if (it != groups.end()) return *it;
        groups.append({id, 0, 0.0, 0.0});
        return groups.last();
    };

    auto &sessions =
        c.prepare("SELECT s.\"cashier_id\", COUNT(*), TOTAL(s.\"total_cost\") FROM " + kSessions +
                  " WHERE" + sessionsOfRange(to.has_value()) + " GROUP BY s.\"cashier_id\"");
    bindSessions(sessions, from, to);
    while (sessions.executeStep()) {
        ReportCashierTotal &g = group(optionalText(sessions.getColumn(0)));
        g.count = sessions.getColumn(1).getInt64();
        g.sessions = sessions.getColumn(2).getDouble();
    }

    auto &purchases = c.prepare(
        std::string("SELECT \"cashier_id\", TOTAL(\"pay_amount\") FROM \"campaign_purchases\" "
                    "INDEXED BY \"idx_campaign_purchases_created_at\""
                    " WHERE \"created_at\" >= ?") +
        (to ? " AND \"created_at\" < ?" : "") + " GROUP BY \"cashier_id\"");
    int index = 1;
    bindValue(purchases, index++, from);
    if (to) bindValue(purchases, index++, *to);
    while (purchases.executeStep()) {
        const double paid = purchases.getColumn(1).getDouble();
        group(optionalText(purchases.getColumn(0))).packages = paid;
        summary.packageSales += paid;
    }

    // Biggest takings first, as the table shows them; the id keeps equal ones in one order.
    std::sort(groups.begin(), groups.end(), [](const auto &a, const auto &b) {
        const double left = a.sessions + a.packages;
        const double right = b.sessions + b.packages;
        if (left != right) return left > right;
        return a.cashierId < b.cashierId;
    });
    summary.byCashier = std::move(groups);
}

// Whole 24-hour periods from `start` to `t`, truncated towards zero.
qint64 wholeDays(const QDateTime &start, const QDateTime &t) {
    return start.secsTo(t) / kSecondsPerDay;
}

void readDailyBuckets(Connection &c, const QDateTime &from, const std::optional<QDateTime> &to,
                      const QDateTime &chartEnd, ReportSummary &summary) {
    const QDateTime start = from.date().startOfDay();
    const qint64 hours = start.secsTo(chartEnd) / kSecondsPerHour;
    const qint64 n = std::max<qint64>(0, (hours + 23) / 24);
    const qint64 step = n <= 7 ? 1 : n <= 40 ? 5 : 10;
    QList<ReportBucket> buckets(n);
    for (qint64 k = 0; k < n; k += step) {
        buckets[k].label = QString::number(start.addSecs(k * kSecondsPerDay).date().day());
    }

    // The database's 'localtime' reads the same time zone as the rest of the application.
    auto &stmt = c.prepare(
        "SELECT date(s.\"ended_at\", 'unixepoch', 'localtime') AS day, TOTAL(s.\"total_cost\")"
        " FROM " +
        kSessions + " WHERE" + sessionsOfRange(to.has_value()) + " GROUP BY day");
    bindSessions(stmt, from, to);
    while (stmt.executeStep()) {
        const QDate day =
            QDate::fromString(SqlValue<QString>::read(stmt.getColumn(0)), Qt::ISODate);
        const qint64 k = wholeDays(start, day.startOfDay());
        if (k < 0 || k >= n) continue;
        buckets[k].value += stmt.getColumn(1).getDouble();
    }
    summary.buckets = std::move(buckets);
}

void readHourlyBuckets(Connection &c, const QDateTime &from, const std::optional<QDateTime> &to,
                       ReportSummary &summary) {
    QList<ReportBucket> buckets(24);
    for (int hour = 0; hour < 24; hour += 3) buckets[hour].label = QString::number(hour);
    auto &stmt = c.prepare(
        "SELECT CAST(strftime('%H', s.\"ended_at\", 'unixepoch', 'localtime') AS INTEGER) AS hour,"
        " TOTAL(s.\"total_cost\") FROM " +
        kSessions + " WHERE" + sessionsOfRange(to.has_value()) + " GROUP BY hour");
    bindSessions(stmt, from, to);
    while (stmt.executeStep()) {
        const qint64 hour = stmt.getColumn(0).getInt64();
        if (hour < 0 || hour >= 24) continue;
        buckets[hour].value += stmt.getColumn(1).getDouble();
    }
    summary.buckets = std::move(buckets);
}

}  // namespace

Live<ReportSummary> AppRepository::watchReportSummary(const QDateTime &from,
                                                      std::optional<QDateTime> to) {
    const Tables reads =
        Table::sessions | Table::stations | Table::orderItems | Table::campaignPurchases;
    return watch<ReportSummary>(reads, [from, to, clock = m_clock](Connection &c) {
        ReportSummary summary;
        readTotals(c, from, to, summary);
        readMethods(c, from, to, summary);
        readKinds(c, from, to, summary);
        readProducts(c, from, to, summary);
        readCashiers(c, from, to, summary);
        const QDateTime chartEnd = to.value_or(clock());
        if (from.secsTo(chartEnd) / kSecondsPerHour > kHourlyChartLimit) {
            readDailyBuckets(c, from, to, chartEnd, summary);
        } else {
            readHourlyBuckets(c, from, to, summary);
        }
        return summary;
    });
}
