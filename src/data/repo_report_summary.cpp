// The reports' figures, summed by the database over the indexed range: each query returns a
// handful of groups however many years the venue has been open.

#include "data/app_repository.h"
#include "data/table_ops.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 kSecondsPerHour = 3600;
// A chart range longer than this many whole hours has a bar per day, else one per hour.
constexpr qint64 kHourlyChartLimit = 25;

// The range's index is named, so that a GROUP BY over another indexed column never makes
// the planner walk all of history in that index's order, whatever ANALYZE has measured.
const std::string kSessions = "\"sessions\" AS s INDEXED BY \"idx_sessions_closed_range\"";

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

// The summary's fields that grow by group; found by key, added to in place.
template <class List, class Match>
auto &entry(List &list, Match match, typename List::value_type fresh) {
    auto it = std::find_if(list.begin(), list.end(), match);
    if (it != list.end()) return *it;
    list.append(std::move(fresh));
    return list.last();
}

ReportCashierTotal &cashierEntry(ReportSummary &summary, const std::optional<QString> &id) {
    return entry(
        summary.byCashier, [&id](const auto &g) { return g.cashierId == id; },
        ReportCashierTotal{id, 0, 0.0, 0.0});
}

// The kind of every station there is, by id; a session's station that is gone reads as none.
QHash<QString, std::optional<QString>> stationKinds(Connection &c) {
    auto &stmt = c.prepare("SELECT \"id\", \"kind\" FROM \"stations\"");
    QHash<QString, std::optional<QString>> kinds;
    while (stmt.executeStep()) {
        kinds.insert(SqlValue<QString>::read(stmt.getColumn(0)), optionalText(stmt.getColumn(1)));
    }
    return kinds;
}

// One pass over the range's sessions, grouped by method, station and cashier: a few hundred
// groups from which the totals, the method list, the kinds and the cashiers' sessions are all
// added up here. The stations' kinds are looked up here rather than joined: the join cost a
// search per session.
void readSessionGroups(Connection &c, const QDateTime &from, const std::optional<QDateTime> &to,
                       ReportSummary &summary) {
    const QHash<QString, std::optional<QString>> kinds = stationKinds(c);
    // Whole minutes are truncated per session before they are added up.
    auto &stmt = c.prepare(
        "SELECT s.\"payment_method\", s.\"station_id\", s.\"cashier_id\", COUNT(*),"
        " TOTAL(s.\"total_cost\"), TOTAL(s.\"orders_cost\"),"
        " TOTAL((s.\"ended_at\" - s.\"started_at\") / 60) FROM " +
        kSessions + " WHERE" + sessionsOfRange(to.has_value()) + " GROUP BY 1, 2, 3");
    bindSessions(stmt, from, to);
    double minutes = 0.0;
    while (stmt.executeStep()) {
        const auto method = SqlValue<std::optional<PaymentMethod>>::read(stmt.getColumn(0));
        const StationKind kind =
            kindOf(kinds.value(SqlValue<QString>::read(stmt.getColumn(1)), std::nullopt));
        const std::optional<QString> cashier = optionalText(stmt.getColumn(2));
        const qint64 count = stmt.getColumn(3).getInt64();
        const double revenue = stmt.getColumn(4).getDouble();

        summary.sessionCount += count;
        summary.revenue += revenue;
        summary.orderRevenue += stmt.getColumn(5).getDouble();
        minutes += stmt.getColumn(6).getDouble();
        if (method) {
            ReportMethodTotal &m = entry(
                summary.byMethod, [&](const auto &e) { return e.method == *method; },
                ReportMethodTotal{*method, 0, 0.0});
            m.count += count;
            m.total += revenue;
        }
        entry(
            summary.revenueByKind, [kind](const auto &e) { return e.kind == kind; },
            ReportKindTotal{kind, 0.0})
            .revenue += revenue;
        ReportCashierTotal &g = cashierEntry(summary, cashier);
        g.count += count;
        g.sessions += revenue;
    }
    if (summary.sessionCount > 0) {
        // std::llround rounds halves away from zero.
        summary.averageMinutes = std::llround(minutes / double(summary.sessionCount));
    }
    std::sort(summary.byMethod.begin(), summary.byMethod.end(),
              [](const auto &a, const auto &b) { return a.method < b.method; });
    std::sort(summary.revenueByKind.begin(), summary.revenueByKind.end(),
              [](const auto &a, const auto &b) { return a.kind < b.kind; });
}

// The lines of the range's closed sessions carry their session's end (closed_at), so they are
// found and summed through one index without visiting the sessions.
void readProducts(Connection &c, const QDateTime &from, const std::optional<QDateTime> &to,
                  ReportSummary &summary) {
    auto &stmt = c.prepare(std::string("SELECT \"name_snapshot\", SUM(\"quantity\"),"
                                       " TOTAL(\"unit_price\" * \"quantity\") FROM \"order_items\""
                                       " INDEXED BY \"idx_order_items_closed_at\""
                                       " WHERE \"closed_at\" IS NOT NULL AND \"closed_at\" >= ?") +
                           (to ? " AND \"closed_at\" < ?" : "") +
                           " GROUP BY \"name_snapshot\" ORDER BY 3 DESC, \"name_snapshot\" ASC");
    int index = 1;
    bindValue(stmt, index++, from);
    if (to) bindValue(stmt, index++, *to);
    while (stmt.executeStep()) {
        summary.productSales.append({SqlValue<QString>::read(stmt.getColumn(0)),
                                     stmt.getColumn(1).getInt64(), stmt.getColumn(2).getDouble()});
    }
}

// Package sales by cashier, beside the sessions' groups already read.
void readPurchases(Connection &c, const QDateTime &from, const std::optional<QDateTime> &to,
                   ReportSummary &summary) {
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
        cashierEntry(summary, optionalText(purchases.getColumn(0))).packages += paid;
        summary.packageSales += paid;
    }

    // Biggest takings first, as the table shows them; the id keeps equal ones in one order.
    std::sort(summary.byCashier.begin(), summary.byCashier.end(), [](const auto &a, const auto &b) {
        const double left = a.sessions + a.packages;
        const double right = b.sessions + b.packages;
        if (left != right) return left > right;
        return a.cashierId < b.cashierId;
    });
}

void readDailyBuckets(Connection &c, const QDateTime &from, const std::optional<QDateTime> &to,
                      const QDateTime &chartEnd, ReportSummary &summary) {
    // Bars are calendar days: counted in 24-hour steps, the 23-hour day of a clock change in
    // spring would share its bar with the day before and the 25-hour one in autumn would add
    // a bar. Away from clock changes this is the same count: a started hour of the last day
    // gives it a bar.
    const QDate start = from.date();
    const QDate endDay = chartEnd.date();
    const qint64 n =
        std::max<qint64>(0, start.daysTo(endDay) + (chartEnd.time().hour() >= 1 ? 1 : 0));
    const qint64 step = n <= 7 ? 1 : n <= 40 ? 5 : 10;
    QList<ReportBucket> buckets(n);
    for (qint64 k = 0; k < n; k += step) buckets[k].label = QString::number(start.addDays(k).day());

    // The database's 'localtime' reads the same time zone as the rest of the application.
    // Summed by quarter hour first (every time zone's offset is a whole number of them), so
    // the local day is worked out per quarter hour instead of per session.
    auto &stmt = c.prepare(
        "SELECT date(quarter * 900, 'unixepoch', 'localtime') AS day, TOTAL(revenue) FROM"
        " (SELECT s.\"ended_at\" / 900 AS quarter, TOTAL(s.\"total_cost\") AS revenue FROM " +
        kSessions + " WHERE" + sessionsOfRange(to.has_value()) + " GROUP BY quarter) GROUP BY day");
    bindSessions(stmt, from, to);
    while (stmt.executeStep()) {
        const QDate day =
            QDate::fromString(SqlValue<QString>::read(stmt.getColumn(0)), Qt::ISODate);
        const qint64 k = start.daysTo(day);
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
    return watch<ReportSummary>(ReadLane::slow, reads, [from, to, clock = m_clock](Connection &c) {
        ReportSummary summary;
        readSessionGroups(c, from, to, summary);
        readPurchases(c, from, to, summary);
        readProducts(c, from, to, summary);
        const QDateTime chartEnd = to.value_or(clock());
        if (from.secsTo(chartEnd) / kSecondsPerHour > kHourlyChartLimit) {
            readDailyBuckets(c, from, to, chartEnd, summary);
        } else {
            readHourlyBuckets(c, from, to, summary);
        }
        return summary;
    });
}
