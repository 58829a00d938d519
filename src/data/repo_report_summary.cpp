// The reports' figures over the indexed range: each statement reads one covering index, and
// the groups (a few hundred however many years the venue has been open) are either summed by
// the database or, where grouping there would sort every row of the range, added up here.

#include "data/app_repository.h"
#include "data/money_figures.h"
#include "data/session_bill.h"
#include "data/table_ops.h"

#include <QHash>

#include <SQLiteCpp/Exception.h>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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

// A statement stepped through SQLite's own interface, for the statements that read every row
// of a range: SQLiteCpp's column objects (a shared pointer copied for each value) cost more
// than stepping the rows. Made for one run and finalized with it.
class RowCursor {
public:
    RowCursor(Connection &c, const std::string &sql) : m_db(c.database().getHandle()) {
        const int rc = sqlite3_prepare_v2(m_db, sql.c_str(), int(sql.size()), &m_stmt, nullptr);
        if (rc != SQLITE_OK) throw SQLite::Exception(m_db, rc);
    }
    ~RowCursor() { sqlite3_finalize(m_stmt); }
    RowCursor(const RowCursor &) = delete;
    RowCursor &operator=(const RowCursor &) = delete;

    void bind(int index, qint64 value) { check(sqlite3_bind_int64(m_stmt, index, value)); }
    void bind(int index, std::string_view text) {
        check(sqlite3_bind_text(m_stmt, index, text.data(), int(text.size()), SQLITE_TRANSIENT));
    }
    void bind(int index, const QDateTime &at) { bind(index, SqlValue<QDateTime>::encode(at)); }

    // Steps to the next row; false after the last one.
    bool next() {
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw SQLite::Exception(m_db, rc);
    }

    bool isNull(int column) const { return sqlite3_column_type(m_stmt, column) == SQLITE_NULL; }
    // The bytes of a text value, valid until the next step; nothing for NULL.
    std::optional<std::string_view> text(int column) const {
        if (isNull(column)) return std::nullopt;
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
        return std::string_view(bytes, std::size_t(sqlite3_column_bytes(m_stmt, column)));
    }
    double real(int column) const { return sqlite3_column_double(m_stmt, column); }
    qint64 integer(int column) const { return sqlite3_column_int64(m_stmt, column); }

private:
    void check(int rc) const {
        if (rc != SQLITE_OK) throw SQLite::Exception(m_db, rc);
    }

    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
};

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
        ReportCashierTotal{id, 0, 0.0, 0.0, 0.0});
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

// Adds a NULL-aware text to a grouping key: NULL and "" stay apart.
void appendKey(std::string &key, const std::optional<std::string_view> &text) {
    if (!text) {
        key += '\x01';
        return;
    }
    key += '\x02';
    key += *text;
    key += '\0';
}

std::optional<QString> toText(const std::optional<std::string_view> &text) {
    if (!text) return std::nullopt;
    return QString::fromUtf8(text->data(), qsizetype(text->size()));
}

// The sums of the range's sessions that share a method, station and cashier.
struct SessionGroup {
    std::optional<std::string> method;  // the stored name
    std::optional<QString> station;
    std::optional<QString> cashier;
    qint64 count = 0;
    double revenue = 0.0;
    double orders = 0.0;
    double minutes = 0.0;
};

// Sessions paused, moved or kept across a clock jump, which have more than one stretch (found
// through the partial index of second stretches, as they are few): their minutes are their
// time of play alone, and their revenue goes to the station of each stretch. Corrects what
// the groups below add up from the sessions' own rows.
void readStretches(Connection &c, const QDateTime &from, const std::optional<QDateTime> &to,
                   const QHash<QString, std::optional<QString>> &kinds, ReportSummary &summary,
                   double &minutes) {
    const std::string split =
        " AND \"id\" IN (SELECT \"session_id\" FROM \"session_segments\" INDEXED BY "
        "\"idx_session_segments_second\" WHERE \"position\" = 1)";
    const QList<Session> sessions =
        to ? sql::select(c, tables::sessions,
                         "WHERE \"status\" = ? AND \"ended_at\" >= ? AND \"ended_at\" < ?" + split,
                         SessionStatus::closed, from, *to)
           : sql::select(c, tables::sessions, "WHERE \"status\" = ? AND \"ended_at\" >= ?" + split,
                         SessionStatus::closed, from);
    const auto kindOfStation = [&kinds](const QString &station) {
        return kindOf(station.isEmpty() ? std::nullopt : kinds.value(station));
    };
    const auto addToKind = [&summary](StationKind kind, double amount) {
        entry(
            summary.revenueByKind, [kind](const auto &e) { return e.kind == kind; },
            ReportKindTotal{kind, 0.0})
            .revenue += amount;
    };
    for (const Session &session : sessions) {
        if (!session.endedAt) continue;
        const BillInput input = billInputOf(AppRepository::_timeline(c, session), {});
        // The row's own minutes, as the groups count them, give way to the minutes played.
        minutes -= double(session.startedAt.secsTo(*session.endedAt) / 60);
        minutes += double(
            std::chrono::duration_cast<std::chrono::seconds>(playedBy(input, *session.endedAt))
                .count() /
            60);
        const double total = session.totalCost.value_or(0.0);
        addToKind(kindOfStation(session.stationId), -total);
        for (const StationShare &share :
             stationShares(input, *session.endedAt, total, session.stationId)) {
            addToKind(kindOfStation(share.stationId), share.amount);
        }
    }
}

// The range's sessions, stepped in the order of their index and added up by method, station
// and cashier here: a few hundred groups, from which the totals, the method list, the kinds
// and the cashiers' sessions all follow. Grouping in the statement instead made the database
// sort every session of the range first, which cost several times the stepping. The stations'
// kinds are looked up here rather than joined: the join cost a search per session.
void readSessionGroups(Connection &c, const QDateTime &from, const std::optional<QDateTime> &to,
                       ReportSummary &summary) {
    const QHash<QString, std::optional<QString>> kinds = stationKinds(c);
    RowCursor rows(c,
                   "SELECT s.\"payment_method\", s.\"station_id\", s.\"cashier_id\","
                   " s.\"total_cost\", s.\"orders_cost\", s.\"ended_at\" - s.\"started_at\" FROM " +
                       kSessions + " WHERE" + sessionsOfRange(to.has_value()));
    int index = 1;
    rows.bind(index++, enumName(SessionStatus::closed));
    rows.bind(index++, from);
    if (to) rows.bind(index++, *to);
    std::unordered_map<std::string, SessionGroup> groups;
    std::string key;
    while (rows.next()) {
        const auto method = rows.text(0);
        const auto station = rows.text(1);
        const auto cashier = rows.text(2);
        key.clear();
        appendKey(key, method);
        appendKey(key, station);
        appendKey(key, cashier);
        auto it = groups.find(key);
        if (it == groups.end()) {
            std::optional<std::string> methodName;
            if (method) methodName.emplace(*method);
            it = groups
                     .emplace(key,
                              SessionGroup{std::move(methodName), toText(station), toText(cashier)})
                     .first;
        }
        SessionGroup &g = it->second;
        ++g.count;
        // NULL amounts add nothing, as SQL's TOTAL() leaves them out.
        g.revenue += rows.real(3);
        g.orders += rows.real(4);
        // Whole minutes are truncated per session before they are added up.
        if (!rows.isNull(5)) g.minutes += double(rows.integer(5) / 60);
    }

    double minutes = 0.0;
    readStretches(c, from, to, kinds, summary, minutes);
    for (const auto &[unused, g] : groups) {
        const StationKind kind = kindOf(g.station ? kinds.value(*g.station) : std::nullopt);

        summary.sessionCount += g.count;
        summary.revenue += g.revenue;
        summary.orderRevenue += g.orders;
        minutes += g.minutes;
        entry(
            summary.revenueByKind, [kind](const auto &e) { return e.kind == kind; },
            ReportKindTotal{kind, 0.0})
            .revenue += g.revenue;
        ReportCashierTotal &cashier = cashierEntry(summary, g.cashier);
        cashier.count += g.count;
        cashier.sessions += g.revenue;
    }
    if (summary.sessionCount > 0) {
        // std::llround rounds halves away from zero.
        summary.averageMinutes = std::llround(minutes / double(summary.sessionCount));
    }
    std::sort(summary.revenueByKind.begin(), summary.revenueByKind.end(),
              [](const auto &a, const auto &b) { return a.kind < b.kind; });
}

// The lines of the range's closed sessions carry their session's end (closed_at), so they are
// found through one index without visiting the sessions, and added up by name here: grouping
// them in the statement sorted every line of the range by name first.
void readProducts(Connection &c, const QDateTime &from, const std::optional<QDateTime> &to,
                  ReportSummary &summary) {
    RowCursor rows(c, std::string("SELECT \"name_snapshot\", \"quantity\","
                                  " \"unit_price\" * \"quantity\" FROM \"order_items\""
                                  " INDEXED BY \"idx_order_items_closed_at\""
                                  " WHERE \"closed_at\" IS NOT NULL AND \"closed_at\" >= ?") +
                          (to ? " AND \"closed_at\" < ?" : ""));
    int index = 1;
    rows.bind(index++, from);
    if (to) rows.bind(index++, *to);
    struct Sale {
        qint64 quantity = 0;
        double total = 0.0;
    };
    // By the name's bytes, as the database compares text.
    std::unordered_map<std::string, Sale> sales;
    std::string name;
    while (rows.next()) {
        name.assign(rows.text(0).value_or(std::string_view()));
        Sale &sale = sales[name];
        sale.quantity += rows.integer(1);
        sale.total += rows.real(2);
    }
    std::vector<std::pair<std::string, Sale>> sorted(std::make_move_iterator(sales.begin()),
                                                     std::make_move_iterator(sales.end()));
    // Highest total first; equal totals by name, byte by byte.
    std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) {
        if (a.second.total != b.second.total) return a.second.total > b.second.total;
        return a.first < b.first;
    });
    summary.productSales.reserve(qsizetype(sorted.size()));
    for (const auto &[text, sale] : sorted) {
        summary.productSales.append(
            {QString::fromUtf8(text.data(), qsizetype(text.size())), sale.quantity, sale.total});
    }
}

// Money taken, by cashier beside the sessions' groups already read, and sales by how they
// were settled.
void readMoney(Connection &c, const QDateTime &from, const std::optional<QDateTime> &to,
               ReportSummary &summary) {
    const MoneyWindow window{from, to, false};
    summary.taken = moneyTakenIn(c, window);
    summary.sales = salesIn(c, window);
    for (const CashierMoney &money : moneyTakenByCashier(c, window))
        cashierEntry(summary, money.cashierId).taken = money.taken.total;
    // Packages sold for money; one paid from the wallet moved none.
    auto &purchases = c.prepare(
        std::string("SELECT \"cashier_id\", TOTAL(\"pay_amount\") FROM \"campaign_purchases\" "
                    "INDEXED BY \"idx_campaign_purchases_created_at\""
                    " WHERE \"created_at\" >= ?") +
        (to ? " AND \"created_at\" < ?" : "") +
        " AND \"payment_method\" IN (?, ?) GROUP BY \"cashier_id\"");
    int index = 1;
    bindValue(purchases, index++, from);
    if (to) bindValue(purchases, index++, *to);
    bindValue(purchases, index++, PaymentMethod::cash);
    bindValue(purchases, index++, PaymentMethod::card);
    while (purchases.executeStep()) {
        const double paid = purchases.getColumn(1).getDouble();
        cashierEntry(summary, optionalText(purchases.getColumn(0))).packages += paid;
        summary.packageSales += paid;
    }
    const auto method = [&summary](PaymentMethod m, qint64 count, double total) {
        if (count > 0) summary.byMethod.append(ReportMethodTotal{m, count, total});
    };
    const Sales &sales = summary.sales;
    method(PaymentMethod::cash, sales.cashCount, sales.cash);
    method(PaymentMethod::card, sales.cardCount, sales.card);
    method(PaymentMethod::wallet, sales.walletCount, sales.wallet);

    // Biggest takings first, as the table shows them; the id keeps equal ones in one order.
    std::sort(summary.byCashier.begin(), summary.byCashier.end(), [](const auto &a, const auto &b) {
        if (a.taken != b.taken) return a.taken > b.taken;
        if (a.sessions != b.sessions) return a.sessions > b.sessions;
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
    const Tables reads = Table::sessions | Table::stations | Table::orderItems |
                         Table::campaignPurchases | Table::payments | Table::sessionSegments;
    return watch<ReportSummary>(ReadLane::slow, reads, [from, to, clock = m_clock](Connection &c) {
        ReportSummary summary;
        readSessionGroups(c, from, to, summary);
        readMoney(c, from, to, summary);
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
