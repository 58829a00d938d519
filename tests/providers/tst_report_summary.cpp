// The reports' figures as the database sums them, checked against the same figures computed
// from the range's rows the way the page reads them, on a venue with over a year of history
// in a time zone with daylight saving.

#include "test_support.h"

#include "data/connection.h"
#include "data/table_ops.h"
#include "providers/ranges/date_range.h"

#include <sqlite3.h>

#include <QMutex>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <ctime>
#include <map>
#include <random>

using namespace Qt::StringLiterals;

namespace {

// The latest result of a live query, once it has one.
template <class T>
T resultOf(const Live<T> &query) {
    // A query that already has its result is not waited for, since its signal has gone by and the
    // wait would run into the timeout.
    if (query->state() == LiveQueryBase::State::loading) {
        QSignalSpy updated(query.get(), &LiveQueryBase::updated);
        if (!updated.wait(60000)) throw std::runtime_error("no result in time");
    }
    // The state is read again after the wait, because an update can also bring an error; a failed
    // query must not reach the dereference below.
    if (query->state() == LiveQueryBase::State::failed) std::rethrow_exception(query->error());
    return *query->value();
}

// Rounding to whole cents makes sums comparable that added the same doubles in a different order
// and so differ in their last bits. 12.5 becomes 1250.
qint64 cents(double amount) {
    return qRound64(amount * 100);
}

// Serves both as the map key for rows without a cashier and as the text in the compared lines, so
// the two cannot drift apart.
QString idText(const std::optional<QString> &id) {
    return id.value_or(u"<none>"_s);
}

// The figures as comparable lines, amounts in cents; groups in a fixed order.
QStringList describe(const ReportSummary &s, bool withBuckets = true) {
    QStringList lines{u"revenue %1"_s.arg(cents(s.revenue)), u"sessions %1"_s.arg(s.sessionCount),
                      u"average %1 min"_s.arg(s.averageMinutes),
                      u"orders %1"_s.arg(cents(s.orderRevenue)),
                      u"packages %1"_s.arg(cents(s.packageSales))};
    // Collected apart from the head lines so that only the groups get sorted; the five totals
    // above and the buckets below keep their places.
    QStringList groups;
    for (const auto &k : s.revenueByKind)
        groups.append(u"kind %1 %2"_s.arg(enumNameString(k.kind)).arg(cents(k.revenue)));
    for (const auto &m : s.byMethod)
        groups.append(
            u"method %1 %2× %3"_s.arg(enumNameString(m.method)).arg(m.count).arg(cents(m.total)));
    for (const auto &p : s.productSales)
        groups.append(u"product %1 %2× %3"_s.arg(p.name).arg(p.quantity).arg(cents(p.total)));
    for (const auto &c : s.byCashier)
        groups.append(u"cashier %1 %2× %3 %4"_s.arg(idText(c.cashierId))
                          .arg(c.count)
                          .arg(cents(c.sessions))
                          .arg(cents(c.packages)));
    // The summary and the maps in summaryFromRows list their groups in different orders, and
    // sorting removes that difference. Expected lists in figures_data must follow it: cashier,
    // kind, method, product, each sorted as text.
    groups.sort();
    lines += groups;
    if (withBuckets) {
        // The count comes first because the loop leaves out empty bars; without it, two charts of
        // different length could give the same lines.
        lines.append(u"buckets %1"_s.arg(s.buckets.size()));
        for (qsizetype k = 0; k < s.buckets.size(); ++k) {
            // A labelled bar is written even at zero, so the labels are compared too.
            if (s.buckets[k].label.isEmpty() && cents(s.buckets[k].value) == 0) continue;
            lines.append(u"bucket %1 '%2' %3"_s.arg(k)
                             .arg(s.buckets[k].label)
                             .arg(cents(s.buckets[k].value)));
        }
    }
    return lines;
}

// --- the figures from rows, step by step as the reports page describes them

struct RangeRows {
    // Closed sessions only. The three range lists come from queries given the same bounds, so the
    // functions below don't check those bounds again in full.
    QList<Session> sessions;
    QList<OrderItem> items;
    QList<CampaignPurchase> purchases;
    // Not limited by the range: these serve only to look up the kind of a session's station.
    QList<Station> stations;
};

// Four separate queries, each awaited in turn. They describe the same state only as long as
// nothing writes to the venue in between.
RangeRows rowsOf(AppRepository &repo, const QDateTime &from, const std::optional<QDateTime> &to) {
    return {resultOf(repo.watchClosedSessionsSince(from, to)),
            resultOf(repo.watchOrderItemsSince(from, to)),
            resultOf(repo.watchCampaignPurchasesSince(from, to)), resultOf(repo.watchStations())};
}

// Works out the bars with Qt's calendar alone, as a second opinion on the grouping done in the
// database. For an open range the caller passes the current time as the end.
QList<ReportBucket> bucketsFromRows(const QList<Session> &sessions, const QDateTime &from,
                                    const QDateTime &to) {
    constexpr qint64 hourMs = 3600 * 1000;
    // The division drops the started hour: 25 h 50 min counts as 25 and stays hourly, while 26 h
    // exactly goes to days. A limit of 24 would turn the 25-hour autumn day into a daily chart.
    if (from.msecsTo(to) / hourMs <= 25) {
        QList<ReportBucket> buckets(24);
        // Labels stand at 0, 3, 6 and so on to 21; the bars between them have an empty one.
        for (int h = 0; h < 24; ++h) buckets[h].label = h % 3 == 0 ? QString::number(h) : QString();
        for (const Session &s : sessions) {
            if (!s.endedAt || *s.endedAt < from) continue;
            // The bar is the hour on the local clock, not the hours since the start. Yesterday's
            // 14:10 and today's 14:10 share bar 14 in a range over midnight, as do both runs of
            // the repeated hour in autumn.
            buckets[s.endedAt->time().hour()].value += s.totalCost.value_or(0);
        }
        return buckets;
    }
    // One bar per calendar day from the range's first day; the last day has one once an hour
    // of it has begun.
    const QDate start = from.date();
    // From 9 March 13:00 to 10 March 15:00 this gives 1 + 1 = 2 bars. From 28 March to 31 March at
    // midnight it gives 3 + 0, so an end at midnight adds no empty bar for the day it opens.
    const qint64 n = std::max<qint64>(0, start.daysTo(to.date()) + (to.time().hour() >= 1 ? 1 : 0));
    // Up to 7 bars each one is labelled, up to 40 every fifth, beyond that every tenth: 30 days
    // are labelled at 0, 5, 10, 15, 20 and 25.
    const qint64 step = n <= 7 ? 1 : (n <= 40 ? 5 : 10);
    QList<ReportBucket> buckets(n);
    for (qint64 k = 0; k < n; ++k) {
        if (k % step == 0) buckets[k].label = QString::number(start.addDays(k).day());
    }
    for (const Session &s : sessions) {
        if (!s.endedAt) continue;
        // Counts calendar dates rather than blocks of 24 hours, so a day of 23 or 25 hours still
        // takes exactly one bar.
        const qint64 k = start.daysTo(s.endedAt->date());
        // A session closed after the chart's last day, as by a clock that ran ahead, has no bar
        // here though its total still counts in the revenue.
        if (k < 0 || k >= n) continue;
        buckets[k].value += s.totalCost.value_or(0);
    }
    return buckets;
}

// One pass over the sessions fills most figures; the purchases then add to the same cashier
// entries, and the order lines give the products. chartEnd shapes only the bars, as the rows are
// already limited to the range.
ReportSummary summaryFromRows(const RangeRows &rows, const QDateTime &from,
                              const QDateTime &chartEnd) {
    ReportSummary s;
    std::map<QString, StationKind> kindOfStation;
    for (const Station &st : rows.stations) kindOfStation[st.id] = st.kind;
    std::map<StationKind, double> kinds;
    std::map<PaymentMethod, ReportMethodTotal> methods;
    std::map<QString, ReportCashierTotal> cashiers;
    qint64 minutes = 0;
    for (const Session &session : rows.sessions) {
        // A session without a total adds 0 but still counts as a session, for its cashier and its
        // method, and gives its kind an entry.
        const double total = session.totalCost.value_or(0);
        s.revenue += total;
        // Taken from the sum stored on the session, not from the order lines. The two are
        // independent, which is why product sales can stand beside orders of 0.
        s.orderRevenue += session.ordersCost.value_or(0);
        ++s.sessionCount;
        // Seconds are dropped for each session before adding up. Two sessions of 659 s give 10 +
        // 10 and an average of 10, where adding the seconds first would come to 11.
        if (session.endedAt) minutes += session.startedAt.msecsTo(*session.endedAt) / 60000;
        const auto station = kindOfStation.find(session.stationId);
        // A session whose station row is gone still has to land in some kind, or the kinds would
        // no longer add up to the revenue.
        kinds[station == kindOfStation.end() ? StationKind::other : station->second] += total;
        // Sessions with no method are left out of the methods, so those totals may come to less
        // than the revenue.
        if (session.paymentMethod) {
            ReportMethodTotal &m = methods[*session.paymentMethod];
            m.method = *session.paymentMethod;
            ++m.count;
            m.total += total;
        }
        ReportCashierTotal &c = cashiers[idText(session.cashierId)];
        c.cashierId = session.cashierId;
        ++c.count;
        c.sessions += total;
    }
    // A half rounds up: 10 and 11 minutes over two sessions are 10.5, shown as 11. With no
    // sessions the division is skipped and the average stays at its initial value.
    if (s.sessionCount > 0) s.averageMinutes = qint64(std::round(double(minutes) / s.sessionCount));
    for (const auto &[kind, revenue] : kinds) s.revenueByKind.append({kind, revenue});
    for (const auto &[method, m] : methods) s.byMethod.append(m);
    // Package sales have their own figure: they add nothing to revenue, kinds or methods, and
    // don't raise a cashier's session count.
    for (const CampaignPurchase &p : rows.purchases) {
        s.packageSales += p.payAmount;
        // Creates the entry when this cashier closed no session in the range, leaving a count of 0
        // beside the package sum.
        ReportCashierTotal &c = cashiers[idText(p.cashierId)];
        c.cashierId = p.cashierId;
        c.packages += p.payAmount;
    }
    // Only now, after both sessions and purchases have added to the entries; copied any earlier,
    // the package sums would be missing.
    for (const auto &[id, c] : cashiers) s.byCashier.append(c);
    std::map<QString, ReportProductSale> products;
    for (const OrderItem &item : rows.items) {
        // Grouped by the name stored on the line, so one product sold at two prices is a single
        // entry: 2 at 2.50 and 1 at 3.00 give 3 pieces and 8.00.
        ReportProductSale &p = products[item.nameSnapshot];
        p.name = item.nameSnapshot;
        p.quantity += item.quantity;
        p.total += item.unitPrice * double(item.quantity);
    }
    // In name order, unlike the summary, which lists the highest total first; describe evens this
    // out.
    for (const auto &[name, p] : products) s.productSales.append(p);
    s.buckets = bucketsFromRows(rows.sessions, from, chartEnd);
    return s;
}

// --- the generated venue

const QStringList kStations{u"st-ps"_s, u"st-xbox"_s, u"st-nin"_s, u"st-bil"_s, u"st-other"_s};
// Gone without their sessions (history restored from before they were removed).
const QString kGoneStation = u"st-gone"_s;
const QString kGoneCashier = u"c-gone"_s;
const QString kGoneMember = u"m-gone"_s;

// The span is counted back from now and includes both ends, so 420 days cover 421 calendar dates,
// today among them.
struct VenueHistory {
    int days = 0;
    QDateTime now;
};

// Pairs kStations with kinds by position, so the two lists must keep the same length and order.
// Other tests use it just to have stations their sessions can refer to.
void insertStations(Connection &c, const QDateTime &created) {
    const StationKind kinds[] = {StationKind::playstation, StationKind::xbox, StationKind::nintendo,
                                 StationKind::billiards, StationKind::other};
    for (int i = 0; i < kStations.size(); ++i) {
        sql::insertRecord(
            c, tables::stations,
            Station{kStations[i], kStations[i], kinds[i], 10, i, {}, created, created});
    }
    // Removed the ordinary way: its sessions go with it.
    sql::insertRecord(
        c, tables::stations,
        Station{u"st-removed"_s, u"Removed"_s, StationKind::xbox, 10, 9, {}, created, created});
}

// The c-gone and m-gone ids are left out on purpose: rows will name them with no record behind.
// The -removed ones exist here and are deleted at the end of generate.
void insertPeople(Connection &c, const QDateTime &created) {
    for (const QString &id : {u"c1"_s, u"c2"_s, u"c-removed"_s, u"c-packages"_s}) {
        sql::insertRecord(c, tables::cashiers, Cashier{id, id, true, {}, false, created, created});
    }
    for (const QString &id : {u"m1"_s, u"m2"_s, u"m-removed"_s}) {
        sql::insertRecord(c, tables::members, Member{id, id, {}, 0, created, created});
    }
}

// A year and more of trade up to `now`, the same on every run.
void generate(Connection &c, const VenueHistory &history) {
    // The seed is fixed, and every value comes from this one sequence. Adding, dropping or moving
    // a single pick changes all rows generated after it.
    std::mt19937 random(20261214);
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // Whole cents: amount(20000) lies between 0.00 and 200.00.
    const auto amount = [&](int maxCents) { return pick(0, maxCents) / 100.0; };
    const QStringList products{u"Cola"_s,  u"Chips"_s,  u"Tea"_s,   u"Coffee"_s,
                               u"Water"_s, u"Nachos"_s, u"Toast"_s, u"Ice cream"_s};
    const QStringList cashiers{u"c1"_s, u"c2"_s, u"c-removed"_s, kGoneCashier};
    const QStringList members{u"m1"_s, u"m2"_s, u"m-removed"_s, kGoneMember};
    int nextId = 0;
    // Padded to seven digits, as in r0000042, so that ids sort as text in the order they were
    // made.
    const auto newId = [&nextId] { return u"r%1"_s.arg(++nextId, 7, 10, QChar(u'0')); };

    c.execute("PRAGMA foreign_keys = OFF");
    // A single transaction for the whole history; otherwise each of the thousands of inserts would
    // be committed on its own.
    c.execute("BEGIN");
    const QDateTime firstDay = history.now.date().addDays(-history.days).startOfDay();
    insertStations(c, firstDay);
    insertPeople(c, firstDay);
    const auto addSession = [&](const QDateTime &started, const QDateTime &ended, bool closed) {
        Session s;
        s.id = newId();
        // One session in twenty names the station that never existed and one in twenty the station
        // deleted later; the rest spread over the five kinds.
        const int where = pick(0, 19);
        s.stationId = where == 0   ? kGoneStation
                      : where == 1 ? u"st-removed"_s
                                   : kStations[where % 5];
        if (pick(0, 2) > 0) s.memberId = members[pick(0, 3)];
        s.startedAt = started;
        s.hourlyRateSnapshot = 10;
        s.createdAt = s.updatedAt = started;
        if (closed) {
            s.status = SessionStatus::closed;
            s.endedAt = ended;
            // One closed session in seven has no total and one in four no order sum, so both ways
            // of adding have to treat a missing amount as 0.
            if (pick(0, 6) > 0) s.totalCost = amount(20000);
            if (pick(0, 3) > 0) s.ordersCost = amount(5000);
            // 0 to 2 are cast straight to the enum, so they rely on its first three values; 3 and
            // 4 make cash the most common, and 5 and 6 leave the session without a method.
            const int method = pick(0, 6);
            if (method < 3) s.paymentMethod = static_cast<PaymentMethod>(method);
            if (method >= 3 && method < 5) s.paymentMethod = PaymentMethod::cash;
            if (pick(0, 4) > 0) s.cashierId = cashiers[pick(0, 3)];
        }
        // Some are checked out the way the counter does it: ordered while running, closed after.
        const bool closedLater = closed && pick(0, 2) == 0;
        if (closedLater) {
            // The copy keeps the id and loses everything a checkout fills in, so the later replace
            // turns this same row into the closed one.
            Session running = s;
            running.status = SessionStatus::active;
            running.endedAt.reset();
            running.totalCost.reset();
            running.ordersCost.reset();
            running.paymentMethod.reset();
            running.cashierId.reset();
            sql::insertRecord(c, tables::sessions, running);
        } else {
            sql::insertRecord(c, tables::sessions, s);
        }
        // Up to three lines for each session. They go in after the session but before the replace
        // below, so some lines meet a running session and others one already closed.
        for (int i = pick(0, 3); i > 0; --i) {
            const int product = pick(0, products.size() - 1);
            // Every product sold at two prices over the years.
            const double price = 1.5 + product * 0.5 + (pick(0, 1) ? 0.25 : 0.0);
            sql::insertRecord(c, tables::orderItems,
                              OrderItem{newId(), s.id, std::nullopt, products[product], price,
                                        pick(1, 4), started.addSecs(pick(0, 600))});
        }
        // Must follow the lines: this is the case where the session closes with its orders already
        // present, and their close times have to follow from it.
        if (closedLater) sql::replace(c, tables::sessions, s);
    };

    for (int d = 0; d <= history.days; ++d) {
        // Goes by date and not by adding 86400 seconds, which would shift every later day's start
        // by an hour after a clock change.
        const QDateTime dayStart = firstDay.date().addDays(d).startOfDay();
        for (int i = pick(5, 25); i > 0; --i) {
            const QDateTime started = dayStart.addSecs(pick(0, 86399));
            // One session in ten lasts 659 or 661 seconds, just under or just over 11 minutes, so
            // that rounding in place of dropping the seconds would show in the average.
            const int length = pick(0, 9) == 0 ? 659 + 2 * pick(0, 1) : pick(30, 6 * 3600);
            const QDateTime ended = started.addSecs(length);
            // Skipped only after the draws, on the last day alone or close to it; what starts
            // later than now has not happened yet.
            if (started > history.now) continue;
            // A session that began before now but would end after it is stored as running, so the
            // history also holds open ones the report must leave out.
            addSession(started, ended, ended <= history.now);
        }
        for (int i = pick(0, 3); i > 0; --i) {
            const QDateTime created = dayStart.addSecs(pick(0, 86399));
            if (created > history.now) continue;
            const int who = pick(0, 5);
            CampaignPurchase p;
            p.id = newId();
            p.memberId = members[pick(0, 3)];
            // 0 to 2 pick c1, c2 or c-removed, 3 the cashier who sells nothing but packages, 4 the
            // one with no record, and 5 leaves the sale without a cashier.
            if (who < 4) p.cashierId = who == 3 ? u"c-packages"_s : cashiers[who];
            if (who == 4) p.cashierId = kGoneCashier;
            p.nameSnapshot = u"Package"_s;
            p.payAmount = amount(10000);
            p.bonusAmount = amount(2000);
            p.paymentMethod = PaymentMethod::card;
            p.createdAt = created;
            sql::insertRecord(c, tables::campaignPurchases, p);
        }
    }
    // Right on the edges of the ranges that start or end inside a day, and a clock that ran
    // ahead: sessions closed after now.
    for (const QDateTime &ended :
         {at(2026, 3, 25, 13, 30), at(2026, 3, 25, 13, 29, 59), at(2026, 3, 31, 9, 15),
          at(2026, 3, 31, 9, 14, 59), history.now.addSecs(7200), history.now.addDays(3)}) {
        // Passed as closed even where the end lies after now, which the daily loop never does.
        // Each edge has one session right on it and one a second before, so a wrong comparison at
        // a bound changes the figures.
        addSession(ended.addSecs(-3000), ended, true);
    }
    // Sessions changed after their checkout by hand or by an older release: reopened, moved
    // back by two days, and a line added to one already closed.
    c.execute(
        "UPDATE \"sessions\" SET \"status\" = 'active', \"ended_at\" = NULL WHERE \"id\" IN "
        "(SELECT \"id\" FROM \"sessions\" WHERE \"status\" = 'closed' "
        "AND \"id\" IN (SELECT \"session_id\" FROM \"order_items\") LIMIT 3 OFFSET 500)");
    // The column counts seconds, so 172800 is two days. The start stays where it was, which makes
    // these lengths negative, and both ways of counting minutes have to agree on them too. Only
    // sessions with order lines are taken, so that the lines have to move along.
    c.execute(
        "UPDATE \"sessions\" SET \"ended_at\" = \"ended_at\" - 172800 WHERE \"id\" IN "
        "(SELECT \"id\" FROM \"sessions\" WHERE \"status\" = 'closed' "
        "AND \"id\" IN (SELECT \"session_id\" FROM \"order_items\") "
        "ORDER BY \"ended_at\" DESC LIMIT 5 OFFSET 40)");
    // The name is sold nowhere else, so this line forms a product of its own, 2 pieces for 7.00,
    // and the test finds it by its fixed id. The offset passes over the ten latest sessions, the
    // two closed after now among them.
    c.execute(
        "INSERT INTO \"order_items\" (\"id\", \"session_id\", \"name_snapshot\", "
        "\"unit_price\", \"quantity\", \"created_at\") SELECT 'late-line', \"id\", "
        "'Late cola', 3.5, 2, \"ended_at\" FROM \"sessions\" WHERE \"status\" = 'closed' "
        "ORDER BY \"ended_at\" DESC LIMIT 1 OFFSET 10");
    c.execute("COMMIT");
    // Needed before the deletes below: with enforcement off SQLite would not carry out their
    // effect on the sessions. Turning it on doesn't check the rows already stored, so the
    // references to missing records remain.
    c.execute("PRAGMA foreign_keys = ON");
    // Removed the ordinary way: sessions go with their station, the others lose the link.
    c.execute("DELETE FROM \"stations\" WHERE \"id\" = 'st-removed'");
    c.execute("DELETE FROM \"cashiers\" WHERE \"id\" = 'c-removed'");
    c.execute("DELETE FROM \"members\" WHERE \"id\" = 'm-removed'");
}

// --- the hand-made cases

struct Played {
    QString station;  // "gone" for a station no longer there
    int lengthSeconds = 3600;
    // Left empty, the session has no total at all, which is a different case from a total of 0.
    std::optional<double> total;
    std::optional<PaymentMethod> method;
    std::optional<QString> cashier;
};

struct Sold {
    std::optional<QString> cashier;
    double pay = 0;
};

// A line on the first session played, so a case with orders needs at least one session.
struct Ordered {
    QString name;
    double price = 0;
    qint64 quantity = 1;
};

}  // namespace

// The data functions pass these lists as table columns, which QtTest stores through the meta-type
// system. The macro has to stand outside any namespace, hence below the closing brace.
Q_DECLARE_METATYPE(QList<Played>)
Q_DECLARE_METATYPE(QList<Sold>)
Q_DECLARE_METATYPE(QList<Ordered>)

class TstReportSummary : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Local days of 23 and 25 hours: the grouping by local day and hour must follow them.
        qputenv("TZ", "Europe/Berlin");
        // Makes the C library read the changed variable; without it a zone loaded earlier could
        // stay in use.
        tzset();
    }

    void sameFiguresAsFromRows_data() {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<std::optional<QDateTime>>("to");
        // Has to equal the time the test sets on the venue's clock: the presets are worked out
        // from this one, the generated history and open ranges from the other.
        const QDateTime now = at(2026, 4, 2, 15, 20);
        // A preset may have no start, and then the reporting epoch takes its place so that the
        // column always holds a date.
        const auto range = [](const DateRangeSelection &r) {
            return std::pair(r.from().value_or(reportingEpoch()), r.to());
        };
        const auto row = [](const char *name, std::pair<QDateTime, std::optional<QDateTime>> r) {
            QTest::newRow(name) << r.first << r.second;
        };
        row("today", range(DateRangeSelection::preset(u"today"_s, now)));
        row("7 days", range(DateRangeSelection::preset(u"7d"_s, now)));
        row("30 days, over the spring change", range(DateRangeSelection::preset(u"30d"_s, now)));
        row("all", range(DateRangeSelection::preset(u"all"_s, now)));
        row("custom days",
            range(DateRangeSelection::custom(QDate(2026, 3, 20), QDate(2026, 3, 31))));
        row("custom over the autumn change",
            range(DateRangeSelection::custom(QDate(2025, 10, 20), QDate(2025, 11, 5))));
        row("the 23-hour day",
            range(DateRangeSelection::custom(QDate(2026, 3, 29), QDate(2026, 3, 29))));
        row("the 25-hour day",
            range(DateRangeSelection::custom(QDate(2025, 10, 26), QDate(2025, 10, 26))));
        // These bounds match the sessions generate places at 13:30:00 and 13:29:59, and at 9:15:00
        // and 9:14:59.
        row("edges inside days", {at(2026, 3, 25, 13, 30), at(2026, 3, 31, 9, 15)});
        row("from inside a day, open", {at(2026, 3, 30, 13, 30), std::nullopt});
        // Up to now, 2 April 15:20, this is 25 h 50 min, the longest kind of range still drawn by
        // the hour.
        row("from inside yesterday: 25 whole hours", {at(2026, 4, 1, 13, 30), std::nullopt});
        row("from inside today", {at(2026, 4, 2, 13, 30), std::nullopt});
        // The history begins in February 2025, so this range has no rows, yet it still has 31
        // bars, and their labels are compared.
        row("nothing in range", {at(2024, 1, 1), at(2024, 2, 1)});
    }
    void sameFiguresAsFromRows() {
        QFETCH(QDateTime, from);
        QFETCH(std::optional<QDateTime>, to);
        // Built on the first row that runs and kept for the others, because generating it is slow;
        // this also works when a single row is run alone. The rows only read from it.
        if (!m_history) {
            m_history = std::make_unique<TestVenue>();
            // Comes before the connection is used, since generate takes its now from this clock.
            m_history->clock.set(at(2026, 4, 2, 15, 20));
            m_history->onConnection([now = m_history->clock.now()](Connection &c) {
                generate(c, {420, now});
            });
            // This and the next two checks make sure the history really holds the awkward cases;
            // without them the comparison could pass with none of them present.
            QVERIFY(m_history->count("SELECT COUNT(*) FROM sessions WHERE station_id = 'st-gone'") >
                    0);
            QVERIFY(m_history->count("SELECT COUNT(*) FROM sessions WHERE cashier_id = 'c-gone'") >
                    0);
            QVERIFY(m_history->count(
                        "SELECT COUNT(*) FROM sessions WHERE station_id = 'st-removed'") == 0);
            // Every line knows whether and when its session closed, however it got there.
            QCOMPARE(m_history->count("SELECT COUNT(*) FROM order_items o JOIN sessions s ON "
                                      "s.id = o.session_id WHERE o.closed_at IS NOT "
                                      "(CASE WHEN s.status = 'closed' THEN s.ended_at END)"),
                     0);
            // Exactly one also shows that the insert found a session to attach to, not just that
            // the close time was filled in.
            QCOMPARE(m_history->count("SELECT COUNT(*) FROM order_items WHERE id = 'late-line' "
                                      "AND closed_at IS NOT NULL"),
                     1);
        }
        AppRepository &repo = *m_history->repo;
        const ReportSummary summed = resultOf(repo.watchReportSummary(from, to));
        // An open range gives the chart no end, so the repository's own present time is used, the
        // same moment the history was generated up to.
        const ReportSummary fromRows =
            summaryFromRows(rowsOf(repo, from, to), from, to.value_or(repo.now()));
        QCOMPARE(describe(summed), describe(fromRows));
        // Highest total first.
        for (qsizetype i = 1; i < summed.productSales.size(); ++i)
            QVERIFY(summed.productSales[i - 1].total >= summed.productSales[i].total);
    }

    // Amounts in the expected lines are in cents and their order is the one describe produces:
    // five totals, then the groups sorted as text.
    void figures_data() {
        QTest::addColumn<QList<Played>>("played");
        QTest::addColumn<QList<Sold>>("sold");
        QTest::addColumn<QList<Ordered>>("ordered");
        QTest::addColumn<QStringList>("expected");
        const auto cash = std::optional(PaymentMethod::cash);
        const auto none = std::optional<PaymentMethod>();
        // 659 s count as 10 minutes and 661 s as 11; 21 over 2 is 10.5, rounded to 11.
        QTest::newRow("10 min 59 s and 11 min 1 s average 11 min")
            << QList<Played>{{u"ps"_s, 659, 5.0, cash, {}}, {u"ps"_s, 661, 5.0, cash, {}}}
            << QList<Sold>{} << QList<Ordered>{}
            << QStringList{u"revenue 1000"_s,
                           u"sessions 2"_s,
                           u"average 11 min"_s,
                           u"orders 0"_s,
                           u"packages 0"_s,
                           u"cashier <none> 2× 1000 0"_s,
                           u"kind playstation 1000"_s,
                           u"method cash 2× 1000"_s};
        QTest::newRow("wallet counts as a method and in its kind")
            << QList<Played>{{u"xb"_s, 3600, 12.5, PaymentMethod::wallet, {}}} << QList<Sold>{}
            << QList<Ordered>{} << QStringList{u"revenue 1250"_s,   u"sessions 1"_s,
                                               u"average 60 min"_s, u"orders 0"_s,
                                               u"packages 0"_s,     u"cashier <none> 1× 1250 0"_s,
                                               u"kind xbox 1250"_s, u"method wallet 1× 1250"_s};
        // The cashier's line holds both sessions, 1000, while the methods hold only the 200 paid
        // by card.
        QTest::newRow("no method: revenue and kinds only")
            << QList<Played>{{u"xb"_s, 1800, 8.0, none, {}},
                             {u"ps"_s, 1800, 2.0, PaymentMethod::card, {}}}
            << QList<Sold>{} << QList<Ordered>{}
            << QStringList{u"revenue 1000"_s,         u"sessions 2"_s,
                           u"average 30 min"_s,       u"orders 0"_s,
                           u"packages 0"_s,           u"cashier <none> 2× 1000 0"_s,
                           u"kind playstation 200"_s, u"kind xbox 800"_s,
                           u"method card 1× 200"_s};
        // The session without a total still gives its kind a line, with 0. The lengths are 2 and 1
        // minutes, and their average of 1.5 shows as 2.
        QTest::newRow("a station no longer there counts as other; no total counts 0")
            << QList<Played>{{u"gone"_s, 120, 3.0, cash, {}}, {u"ps"_s, 60, {}, cash, {}}}
            << QList<Sold>{} << QList<Ordered>{}
            << QStringList{
                   u"revenue 300"_s,    u"sessions 2"_s,         u"average 2 min"_s,
                   u"orders 0"_s,       u"packages 0"_s,         u"cashier <none> 2× 300 0"_s,
                   u"kind other 300"_s, u"kind playstation 0"_s, u"method cash 2× 300"_s};
        // 5000 and 2000 make the 7000 of packages, none of it in the revenue of 400; c2 and the
        // sale without a cashier get lines with 0 sessions.
        QTest::newRow("a cashier with package sales only")
            << QList<Played>{{u"ps"_s, 600, 4.0, cash, u"c1"_s}}
            << QList<Sold>{{u"c2"_s, 50.0}, {std::nullopt, 20.0}} << QList<Ordered>{}
            << QStringList{u"revenue 400"_s,          u"sessions 1"_s,
                           u"average 10 min"_s,       u"orders 0"_s,
                           u"packages 7000"_s,        u"cashier <none> 0× 0 2000"_s,
                           u"cashier c1 1× 400 0"_s,  u"cashier c2 0× 0 5000"_s,
                           u"kind playstation 400"_s, u"method cash 1× 400"_s};
        // Cola is 2 × 2.50 + 3.00 = 8.00 for 3 pieces. Orders stay at 0 because the session itself
        // stores no order sum.
        QTest::newRow("one product at two prices")
            << QList<Played>{{u"ps"_s, 600, 9.0, cash, {}}} << QList<Sold>{}
            << QList<Ordered>{{u"Cola"_s, 2.5, 2}, {u"Cola"_s, 3.0, 1}, {u"Chips"_s, 1.0, 1}}
            << QStringList{u"revenue 900"_s,          u"sessions 1"_s,
                           u"average 10 min"_s,       u"orders 0"_s,
                           u"packages 0"_s,           u"cashier <none> 1× 900 0"_s,
                           u"kind playstation 900"_s, u"method cash 1× 900"_s,
                           u"product Chips 1× 100"_s, u"product Cola 3× 800"_s};
        // With no rows only the five totals remain, and no group appears with a zero.
        QTest::newRow("nothing") << QList<Played>{} << QList<Sold>{} << QList<Ordered>{}
                                 << QStringList{u"revenue 0"_s, u"sessions 0"_s, u"average 0 min"_s,
                                                u"orders 0"_s, u"packages 0"_s};
    }
    void figures() {
        QFETCH(QList<Played>, played);
        QFETCH(QList<Sold>, sold);
        QFETCH(QList<Ordered>, ordered);
        QFETCH(QStringList, expected);
        TestVenue venue;
        const QDateTime now = at(2026, 3, 10, 15);
        venue.clock.set(now);
        venue.onConnection([&](Connection &c) {
            c.execute("PRAGMA foreign_keys = OFF");  // for the station that is gone
            const QDateTime t = now.addSecs(-7200);
            sql::insertRecord(c, tables::stations,
                              Station{u"ps"_s, u"PS"_s, StationKind::playstation, 10, 0, {}, t, t});
            sql::insertRecord(c, tables::stations,
                              Station{u"xb"_s, u"XB"_s, StationKind::xbox, 10, 1, {}, t, t});
            // One counter for all three tables. It starts with the sessions, so the first is s1,
            // the id the order lines below refer to.
            int id = 0;
            for (const Played &p : played) {
                // The sessions end one, two and more minutes before 15:00, all inside today and
                // none at the same second.
                const QDateTime ended = now.addSecs(-60 * ++id);
                Session s{.id = u"s%1"_s.arg(id),
                          .stationId = p.station,
                          .startedAt = ended.addSecs(-p.lengthSeconds),
                          .endedAt = ended,
                          .hourlyRateSnapshot = 10,
                          .totalCost = p.total,
                          .status = SessionStatus::closed,
                          .paymentMethod = p.method,
                          .cashierId = p.cashier,
                          .createdAt = t,
                          .updatedAt = t};
                sql::insertRecord(c, tables::sessions, s);
            }
            for (const Ordered &o : ordered) {
                sql::insertRecord(c, tables::orderItems,
                                  OrderItem{u"o%1"_s.arg(++id), u"s1"_s, std::nullopt, o.name,
                                            o.price, o.quantity, t});
            }
            // Sold at 13:00, two hours before now, so that today's range includes them.
            for (const Sold &s : sold) {
                CampaignPurchase p{.id = u"p%1"_s.arg(++id),
                                   .cashierId = s.cashier,
                                   .nameSnapshot = u"Package"_s,
                                   .payAmount = s.pay,
                                   .paymentMethod = PaymentMethod::cash,
                                   .createdAt = t};
                sql::insertRecord(c, tables::campaignPurchases, p);
            }
            c.execute("PRAGMA foreign_keys = ON");
        });
        const auto range = DateRangeSelection::preset(u"today"_s, now);
        const ReportSummary summary = resultOf(venue.repo->watchReportSummary(*range.from(), {}));
        // The bars are left out here, as they would bury each case in labels; buckets() checks
        // them by themselves.
        QCOMPARE(describe(summary, false), expected);
    }

    // The top products as the page lists them: highest total first, equal totals by name as
    // the database orders text (byte by byte in UTF-8, so "Ｃ" before an emoji, unlike UTF-16).
    void productsHighestTotalFirst() {
        TestVenue venue;
        const QDateTime now = at(2026, 3, 10, 15);
        venue.clock.set(now);
        const QList<Ordered> ordered{{u"Tea"_s, 2.0, 1},   {u"\U0001F600 Cake"_s, 1.0, 2},
                                     {u"Water"_s, 2.5, 2}, {u"\uFF23ola"_s, 0.5, 4},
                                     {u"Cola"_s, 1.0, 1},  {u"Cola"_s, 0.5, 2},
                                     {u"Tea"_s, 0.1, 0}};
        venue.onConnection([&](Connection &c) {
            const QDateTime t = now.addSecs(-7200);
            sql::insertRecord(c, tables::stations,
                              Station{u"ps"_s, u"PS"_s, StationKind::playstation, 10, 0, {}, t, t});
            sql::insertRecord(c, tables::sessions,
                              Session{.id = u"s1"_s,
                                      .stationId = u"ps"_s,
                                      .startedAt = t,
                                      .endedAt = now.addSecs(-60),
                                      .hourlyRateSnapshot = 10,
                                      .totalCost = 20.0,
                                      .status = SessionStatus::closed,
                                      .paymentMethod = PaymentMethod::cash,
                                      .createdAt = t,
                                      .updatedAt = t});
            int id = 0;
            for (const Ordered &o : ordered) {
                sql::insertRecord(c, tables::orderItems,
                                  OrderItem{u"o%1"_s.arg(++id), u"s1"_s, std::nullopt, o.name,
                                            o.price, o.quantity, t});
            }
        });
        const auto range = DateRangeSelection::preset(u"today"_s, now);
        const ReportSummary summary = resultOf(venue.repo->watchReportSummary(*range.from(), {}));
        QStringList shown;
        for (const ReportProductSale &p : summary.productSales)
            shown.append(u"%1 %2× %3"_s.arg(p.name).arg(p.quantity).arg(cents(p.total)));
        QCOMPARE(shown, (QStringList{u"Water 2× 500"_s, u"Cola 3× 200"_s, u"Tea 1× 200"_s,
                                     u"\uFF23ola 4× 200"_s, u"\U0001F600 Cake 2× 200"_s}));
    }

    // Each row places a single session and names the one bar it must fill, along with the number
    // of bars and the labels.
    void buckets_data() {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<std::optional<QDateTime>>("to");
        QTest::addColumn<QDateTime>("ended");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("labels");  // "bucket:label" of the labelled ones
        QTest::addColumn<int>("filled");
        const QDateTime now = at(2026, 3, 10, 15);
        const auto from = [now](const char *key) {
            return *DateRangeSelection::preset(QString::fromLatin1(key), now).from();
        };
        const QString hours = u"0:0 3:3 6:6 9:9 12:12 15:15 18:18 21:21"_s;
        QTest::newRow("one custom day: by the hour")
            << at(2026, 3, 10) << std::optional(at(2026, 3, 11)) << at(2026, 3, 10, 14, 20) << 24
            << hours << 14;
        QTest::newRow("today: by the hour") << from("today") << std::optional<QDateTime>()
                                            << at(2026, 3, 10, 9, 5) << 24 << hours << 9;
        // 13:30 to 15:00 the next day is 25.5 hours, cut to 25. The session closed yesterday at
        // 23:59 falls in bar 23 of the same 24.
        QTest::newRow("25 whole hours: still by the hour")
            << at(2026, 3, 9, 13, 30) << std::optional<QDateTime>() << at(2026, 3, 9, 23, 59) << 24
            << hours << 23;
        // Half an hour more than the case above tips it into days. Midnight exactly belongs to the
        // day it begins, so the session is in bar 1.
        QTest::newRow("26 hours: by the day")
            << at(2026, 3, 9, 13) << std::optional(at(2026, 3, 10, 15)) << at(2026, 3, 10, 0, 0)
            << 2 << u"0:9 1:10"_s << 1;
        // Seven days back with today included start on 4 March, which puts 6 March in bar 2.
        QTest::newRow("7 days: every day labelled")
            << from("7d") << std::optional<QDateTime>() << at(2026, 3, 6, 23, 59) << 7
            << u"0:4 1:5 2:6 3:7 4:8 5:9 6:10"_s << 2;
        // Starts on 9 February. Bar 20 is 1 March, so the labels run on over the end of the month,
        // and today is the last bar, 29.
        QTest::newRow("30 days: every fifth day")
            << from("30d") << std::optional<QDateTime>() << at(2026, 3, 10, 0, 30) << 30
            << u"0:9 5:14 10:19 15:24 20:1 25:6"_s << 29;
        // Clock changes in Berlin: 29 March 2026 has 23 hours, 25 October 2026 has 25.
        QTest::newRow("spring clock change: the short day has its own bar")
            << at(2026, 3, 28) << std::optional(at(2026, 3, 31)) << at(2026, 3, 30, 0, 30) << 3
            << u"0:28 1:29 2:30"_s << 2;
        // The session closes 72.5 hours after the start, which blocks of 24 hours would put in a
        // fourth bar; by date it belongs to the third.
        QTest::newRow("autumn clock change: no extra bar")
            << at(2026, 10, 24) << std::optional(at(2026, 10, 27)) << at(2026, 10, 26, 23, 30) << 3
            << u"0:24 1:25 2:26"_s << 2;
        // 1 January to 10 March is 68 days, and today's started day makes 69 bars.
        QTest::newRow("more than 40 days: every tenth day")
            << at(2026, 1, 1) << std::optional<QDateTime>() << at(2026, 1, 1, 0, 0, 1) << 69
            << u"0:1 10:11 20:21 30:31 40:10 50:20 60:2"_s << 0;
    }
    void buckets() {
        QFETCH(QDateTime, from);
        QFETCH(std::optional<QDateTime>, to);
        QFETCH(QDateTime, ended);
        QFETCH(int, count);
        QFETCH(QString, labels);
        QFETCH(int, filled);
        TestVenue venue;
        venue.clock.set(at(2026, 3, 10, 15));
        // Awaited first, because the session inserted below needs the id of this station.
        const QString station = await(venue.repo->createStation(StationKind::xbox, u"X"_s, 10));
        venue.onConnection([&](Connection &c) {
            Session s{.id = u"s"_s,
                      .stationId = station,
                      .startedAt = ended.addSecs(-600),
                      .endedAt = ended,
                      .hourlyRateSnapshot = 10,
                      .totalCost = 7.5,
                      .status = SessionStatus::closed,
                      .createdAt = ended,
                      .updatedAt = ended};
            sql::insertRecord(c, tables::sessions, s);
        });
        const ReportSummary summary = resultOf(venue.repo->watchReportSummary(from, to));
        QCOMPARE(summary.buckets.size(), count);
        QStringList shown;
        for (qsizetype k = 0; k < summary.buckets.size(); ++k) {
            if (!summary.buckets[k].label.isEmpty())
                shown.append(u"%1:%2"_s.arg(k).arg(summary.buckets[k].label));
            // Looks at every bar, so an amount that is counted twice or lands beside its bar fails
            // here.
            QCOMPARE(summary.buckets[k].value, k == filled ? 7.5 : 0.0);
        }
        QCOMPARE(shown.join(u' '), labels);
    }

    void rangeQueriesReadTheirIndexes() {
        TestVenue venue;
        venue.onConnection([](Connection &c) { insertStations(c, at(2026, 1, 1)); });
        QStringList statements;
        // The reports' queries run on the slow reader, their paged sessions on the quick one.
        QMutex statementsLock;
        struct Log {
            QStringList *statements;
            QMutex *lock;
        } log{&statements, &statementsLock};
        const auto trace = [](unsigned type, void *context, void *statement, void *) {
            if (type == SQLITE_TRACE_STMT) {
                auto *log = static_cast<Log *>(context);
                const QMutexLocker locker(log->lock);
                log->statements->append(
                    QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt *>(statement))));
            }
            return 0;
        };
        for (const ReadLane lane : {ReadLane::quick, ReadLane::slow}) {
            await(venue.db->read(lane, [&](Connection &c, quint64) {
                sqlite3_trace_v2(c.database().getHandle(), SQLITE_TRACE_STMT, trace, &log);
            }));
        }
        for (const auto &to : {std::optional<QDateTime>(), std::optional(at(2026, 3, 10))}) {
            resultOf(venue.repo->watchReportSummary(at(2026, 3, 9, 13), to));
            resultOf(venue.repo->watchReportSummary(at(2026, 2, 1), to));
        }
        resultOf(venue.repo->watchClosedSessionsSince(at(2026, 2, 1), {}, 100));
        await(venue.db->read(ReadLane::slow, [&](Connection &c, quint64) {
            sqlite3_trace_v2(c.database().getHandle(), 0, nullptr, nullptr);
        }));
        QStringList plans = await(venue.db->read([&](Connection &c, quint64) {
            sqlite3_trace_v2(c.database().getHandle(), 0, nullptr, nullptr);
            QStringList lines;
            for (const QString &statement : statements) {
                SQLite::Statement explain(c.database(),
                                          "EXPLAIN QUERY PLAN " + statement.toStdString());
                while (explain.executeStep()) {
                    lines.append(QString::fromUtf8(explain.getColumn(3).getText()) + u"  ← "_s +
                                 statement);
                }
            }
            return lines;
        }));
        QVERIFY(statements.size() >= 12);
        for (const QString &line : plans) {
            if (line.startsWith(u"SCAN "_s) || line.startsWith(u"SEARCH "_s)) {
                const QString table = line.section(u' ', 1, 1);
                if (table == u"s"_s || table == u"sessions"_s)
                    QVERIFY2(line.contains(u"idx_sessions_closed_range (status=? AND ended_at>?"_s),
                             qPrintable(line));
                if (table == u"campaign_purchases"_s)
                    QVERIFY2(line.contains(u"idx_campaign_purchases_created_at (created_at>?"_s),
                             qPrintable(line));
                if (table == u"order_items"_s)
                    QVERIFY2(line.contains(u"idx_order_items_closed_at (closed_at>?"_s),
                             qPrintable(line));
            }
        }
    }

    // A page made longer must keep the rows already shown in place, which takes a fixed order
    // among sessions that closed at the same moment.
    void longerPageStartsWithTheShorter() {
        TestVenue venue;
        venue.onConnection([](Connection &c) {
            insertStations(c, at(2026, 1, 1));
            // Ten sessions closed in the same second.
            for (int i = 0; i < 10; ++i) {
                const QDateTime ended = at(2026, 3, 9, 20);
                // The ids run from s9 down to s0, against the order of insertion. Sorting by close
                // time alone would leave the order of these ten open.
                Session s{.id = u"s%1"_s.arg(9 - i),
                          .stationId = u"st-ps"_s,
                          .startedAt = ended.addSecs(-600),
                          .endedAt = ended,
                          .status = SessionStatus::closed,
                          .createdAt = ended,
                          .updatedAt = ended};
                sql::insertRecord(c, tables::sessions, s);
            }
        });
        const QList<Session> all =
            resultOf(venue.repo->watchClosedSessionsSince(at(2026, 3, 1), {}));
        const QList<Session> page =
            resultOf(venue.repo->watchClosedSessionsSince(at(2026, 3, 1), {}, 4));
        const QList<Session> longer =
            resultOf(venue.repo->watchClosedSessionsSince(at(2026, 3, 1), {}, 7));
        QCOMPARE(all.size(), 10);
        QCOMPARE(page.size(), 4);
        QCOMPARE(longer.size(), 7);
        // The full list is the reference: both pages have to be its beginning, row by row.
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(longer[i].id, all[i].id);
            if (i < 4) QCOMPARE(page[i].id, all[i].id);
        }
    }

    // Still null if the test that builds the history never ran, which reset accepts.
    void cleanupTestCase() { m_history.reset(); }

private:
    std::unique_ptr<TestVenue> m_history;
};

// No window is needed, but there must be an application object with an event loop, since the waits
// for query results depend on one.
QTEST_GUILESS_MAIN(TstReportSummary)
#include "tst_report_summary.moc"
