#include "test_support.h"

#include "data/connection.h"
#include "data/schema.h"
#include "data/table_ops.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

namespace {

// Local midnight of the day every case is set on; ranges are expressed in hours from it.
const QDateTime day0(QDate(2026, 3, 7), QTime(0, 0, 0));

// Hours may be negative or above 23: at(-20) lies 20 hours before the midnight of day0, and at(24)
// closes a range of one day. The qint64 keeps the product in 64 bits.
QDateTime at(int hours) {
    return day0.addSecs(qint64(hours) * 3600);
}

// Marks a missing bound in the data tables.
constexpr int none = 100000;

// A bound has to fit a plain int column in the data tables, so a missing one is a number too.
// 100000 lies far outside the hours those tables use, which run from −100 to 31.
std::optional<QDateTime> atOrNone(int hours) {
    return hours == none ? std::nullopt : std::optional<QDateTime>(at(hours));
}

void addStation(Connection &c, const QString &id) {
    sql::insertRecord(c, tables::stations,
                      Station{id, id, StationKind::xbox, 10, 0, {}, at(-48), at(-48)});
}

// A session on station "s"; with `endedHours` it is closed at that hour, otherwise running.
void addSession(Connection &c, const QString &id, std::optional<int> endedHours) {
    // Each session made here starts at hour −30 whatever its end, so a query that went by the
    // start time would deliver the wrong ids. The status stays at its default for a running
    // session and is set together with end, cost and payment for a closed one.
    Session session{.id = id,
                    .stationId = QStringLiteral("s"),
                    .startedAt = at(-30),
                    .hourlyRateSnapshot = 10,
                    .createdAt = at(-30),
                    .updatedAt = at(-30)};
    if (endedHours) {
        session.status = SessionStatus::closed;
        session.endedAt = at(*endedHours);
        session.totalCost = 10;
        session.paymentMethod = PaymentMethod::cash;
    }
    sql::insertRecord(c, tables::sessions, session);
}

void addItem(Connection &c, const QString &id, const QString &sessionId, int createdHours) {
    sql::insertRecord(c, tables::orderItems,
                      OrderItem{.id = id,
                                .sessionId = sessionId,
                                .nameSnapshot = id,
                                .unitPrice = 2,
                                .quantity = 1,
                                .createdAt = at(createdHours)});
}

void addPurchase(Connection &c, const QString &id, int createdHours) {
    sql::insertRecord(c, tables::campaignPurchases,
                      CampaignPurchase{.id = id,
                                       .nameSnapshot = id,
                                       .payAmount = 50,
                                       .bonusAmount = 5,
                                       .paymentMethod = PaymentMethod::card,
                                       .createdAt = at(createdHours)});
}

void addLog(Connection &c, const QString &id, const QDateTime &ts) {
    sql::insertRecord(c, tables::activityLogs,
                      ActivityLog{id, ts, LogType::walletAdjust, id, std::nullopt});
}

template <class T>
QStringList idsOf(const Live<QList<T>> &query) {
    QStringList ids;
    // Until the first result there is a marker id instead of an empty list. Otherwise a
    // QTRY_COMPARE against an expected empty list would pass at once, before the query had
    // delivered anything.
    if (!query->value()) return {QStringLiteral("<loading>")};
    for (const T &row : *query->value()) ids.append(row.id);
    return ids;
}

template <class T>
QStringList sortedIdsOf(const Live<QList<T>> &query) {
    QStringList ids = idsOf(query);
    ids.sort();
    return ids;
}

// Closed sessions at -20, 0, 5, 23 and 24 hours, two running; items on each.
void seedSessions(TestVenue &venue) {
    venue.onConnection([](Connection &c) {
        addStation(c, QStringLiteral("s"));
        addSession(c, QStringLiteral("before"), -20);
        addSession(c, QStringLiteral("start"), 0);
        addSession(c, QStringLiteral("midday"), 5);
        addSession(c, QStringLiteral("late"), 23);
        addSession(c, QStringLiteral("nextDay"), 24);
        addSession(c, QStringLiteral("running"), std::nullopt);
        // An end time alone does not make a session closed: only its status does.
        Session reopened = sql::byId(c, tables::sessions, QStringLiteral("midday"));
        // The copy keeps midday's end at hour 5, inside every range that takes midday, so only the
        // status can keep it out.
        reopened.id = QStringLiteral("endedButActive");
        reopened.status = SessionStatus::active;
        sql::insertRecord(c, tables::sessions, reopened);
        addItem(c, QStringLiteral("i-endedButActive"), QStringLiteral("endedButActive"), 4);
        // Ordered long before the range, counted by the session's end.
        addItem(c, QStringLiteral("i-before"), QStringLiteral("before"), -25);
        addItem(c, QStringLiteral("i-start"), QStringLiteral("start"), -10);
        addItem(c, QStringLiteral("i-midday-1"), QStringLiteral("midday"), 4);
        addItem(c, QStringLiteral("i-midday-2"), QStringLiteral("midday"), 4);
        addItem(c, QStringLiteral("i-late"), QStringLiteral("late"), 22);
        // Ordered at hour 23, but its session ends at 24, so the range from 0 to 24 has to leave
        // it out.
        addItem(c, QStringLiteral("i-nextDay"), QStringLiteral("nextDay"), 23);
        // Ordered inside every range, but its session is still running.
        addItem(c, QStringLiteral("i-running"), QStringLiteral("running"), 3);
    });
}

}  // namespace

class TestReports : public QObject {
    Q_OBJECT
private slots:
    void closedSessionsOfRange_data();
    void closedSessionsOfRange();
    void orderItemsOfRange_data();
    void orderItemsOfRange();
    void purchasesOfRange_data();
    void purchasesOfRange();
    void logsOfRange_data();
    void logsOfRange();
    void logsDeliverOnlyTheNewestThousand();
    void checkoutRedeliversSessionsAndItems();
    void orderItemWritesRedeliverItems();
    void purchaseRedeliversPurchasesAndLogs();
    void writesToOtherTablesDoNotRerun();
    void rangeReadsUseIndexes_data();
    void rangeReadsUseIndexes();
};

void TestReports::closedSessionsOfRange_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");  // none: no upper bound
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("open-ended, newest first")
        << 0 << none << QStringList{"nextDay", "late", "midday", "start"};
    QTest::newRow("one day: start included, end excluded")
        << 0 << 24 << QStringList{"late", "midday", "start"};
    QTest::newRow("from just after a session") << 1 << 24 << QStringList{"late", "midday"};
    QTest::newRow("everything") << -100 << none
                                << QStringList{"nextDay", "late", "midday", "start", "before"};
    // midday ended at 5, before this range, and late at 23, exactly on its excluded end.
    QTest::newRow("empty range") << 6 << 23 << QStringList{};
}

void TestReports::closedSessionsOfRange() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, expected);
    TestVenue venue;
    seedSessions(venue);

    const auto query = venue.repo->watchClosedSessionsSince(at(from), atOrNone(to));
    // Compared in order, newest end first, and retried until the first result is in. The state is
    // checked only after that.
    QTRY_COMPARE(idsOf(query), expected);
    QCOMPARE(query->state(), LiveQueryBase::State::ready);
}

void TestReports::orderItemsOfRange_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("expected");

    // Expected ids stand in alphabetical order, as sortedIdsOf returns them. i-start was ordered
    // at −10 and still counts, because its session ended at 0.
    QTest::newRow("open-ended") << 0 << none
                                << QStringList{"i-late", "i-midday-1", "i-midday-2", "i-nextDay",
                                               "i-start"};
    QTest::newRow("one day") << 0 << 24
                             << QStringList{"i-late", "i-midday-1", "i-midday-2", "i-start"};
    // The session ended at −20, between −22 and −19, while its item was ordered at −25, before the
    // range: the session's end decides.
    QTest::newRow("session ended before, item ordered inside")
        << -22 << -19 << QStringList{"i-before"};
    QTest::newRow("empty range") << 6 << 23 << QStringList{};
}

void TestReports::orderItemsOfRange() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, expected);
    TestVenue venue;
    seedSessions(venue);

    // No order is defined, so the ids are compared as a set.
    const auto query = venue.repo->watchOrderItemsSince(at(from), atOrNone(to));
    QTRY_VERIFY(query->value().has_value());
    QCOMPARE(sortedIdsOf(query), expected);
}

void TestReports::purchasesOfRange_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("open-ended, newest first")
        << 0 << none << QStringList{"p30", "p23", "p10", "p0"};
    QTest::newRow("one day") << 0 << 24 << QStringList{"p23", "p10", "p0"};
    QTest::newRow("end excluded") << 0 << 23 << QStringList{"p10", "p0"};
    QTest::newRow("nothing in range") << 31 << none << QStringList{};
}

void TestReports::purchasesOfRange() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, expected);
    TestVenue venue;
    venue.onConnection([](Connection &c) {
        // The rows go in out of time order, so a query that lost its sorting would show. p-1 lies
        // before every range tested and must not turn up.
        addPurchase(c, QStringLiteral("p10"), 10);
        addPurchase(c, QStringLiteral("p-1"), -1);
        addPurchase(c, QStringLiteral("p30"), 30);
        addPurchase(c, QStringLiteral("p0"), 0);
        addPurchase(c, QStringLiteral("p23"), 23);
    });

    const auto query = venue.repo->watchCampaignPurchasesSince(at(from), atOrNone(to));
    QTRY_COMPARE(idsOf(query), expected);
}

void TestReports::logsOfRange_data() {
    QTest::addColumn<int>("from");  // none: no lower bound
    QTest::addColumn<int>("to");    // none: no upper bound
    QTest::addColumn<QStringList>("expected");

    // With no bounds even the entry from 1990 is delivered, so a missing start must not turn into
    // some default number of days.
    QTest::newRow("no bounds, old entries included")
        << none << none << QStringList{"l30", "l12", "l0", "l1990"};
    QTest::newRow("from only") << 0 << none << QStringList{"l30", "l12", "l0"};
    QTest::newRow("to only, end excluded") << none << 12 << QStringList{"l0", "l1990"};
    QTest::newRow("both") << 0 << 30 << QStringList{"l12", "l0"};
    // l0 lies before the start at 1, and l12 exactly on the excluded end.
    QTest::newRow("empty") << 1 << 12 << QStringList{};
}

void TestReports::logsOfRange() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, expected);
    TestVenue venue;
    venue.onConnection([](Connection &c) {
        addLog(c, QStringLiteral("l12"), at(12));
        addLog(c, QStringLiteral("l1990"), QDateTime(QDate(1990, 5, 1), QTime(9, 0)));
        addLog(c, QStringLiteral("l30"), at(30));
        addLog(c, QStringLiteral("l0"), at(0));
    });

    const auto query = venue.repo->watchLogs(atOrNone(from), atOrNone(to));
    QTRY_COMPARE(idsOf(query), expected);
}

void TestReports::logsDeliverOnlyTheNewestThousand() {
    TestVenue venue;
    // One entry a second with its number as the id, so ids and times run together. A single
    // transaction saves a commit for each of the 1205 inserts.
    await(venue.db->transaction([](Connection &c) {
        for (int i = 0; i < 1205; ++i) addLog(c, QString::number(i), at(0).addSecs(i));
    }));

    const auto all = venue.repo->watchLogs(std::nullopt, std::nullopt);
    QTRY_VERIFY(all->value().has_value());
    // The entries run from 0 to 1204, so the newest thousand are 1204 down to 205.
    QCOMPARE(all->value()->size(), 1000);
    QCOMPARE(all->value()->first().id, QStringLiteral("1204"));
    QCOMPARE(all->value()->last().id, QStringLiteral("205"));

    // The limit applies after the range: the newest thousand before the end.
    const auto bounded = venue.repo->watchLogs(at(0).addSecs(100), at(0).addSecs(1150));
    QTRY_VERIFY(bounded->value().has_value());
    // The range holds 1050 entries, 100 to 1149, and the oldest 50 are cut. Taking the newest
    // thousand first and the range second would leave only 205 to 1149, which is 945.
    QCOMPARE(bounded->value()->size(), 1000);
    QCOMPARE(bounded->value()->first().id, QStringLiteral("1149"));
    QCOMPARE(bounded->value()->last().id, QStringLiteral("150"));

    const auto small = venue.repo->watchLogs(at(0).addSecs(1200), std::nullopt);
    QTRY_COMPARE(idsOf(small), (QStringList{"1204", "1203", "1202", "1201", "1200"}));
}

void TestReports::checkoutRedeliversSessionsAndItems() {
    TestVenue venue;
    seedSessions(venue);
    // Both watches are opened before the checkout and held for the whole test. The later compares
    // read the same objects, so new content can only come from a redelivery.
    const auto sessions = venue.repo->watchClosedSessionsSince(at(0), at(24));
    const auto items = venue.repo->watchOrderItemsSince(at(0), at(24));
    QTRY_COMPARE(idsOf(sessions), (QStringList{"late", "midday", "start"}));
    QTRY_VERIFY(items->value().has_value());
    QVERIFY(!sortedIdsOf(items).contains(QStringLiteral("i-running")));

    // Closing the running session inside the range brings it and its item in.
    venue.clock.set(at(23).addSecs(1800));
    // The session's end comes from the venue's clock. 23:30 falls inside the range and after late
    // at 23:00, which puts running at the head of the list.
    await(venue.repo->checkout(QStringLiteral("running"), PaymentMethod::cash, std::nullopt));
    QTRY_COMPARE(idsOf(sessions), (QStringList{"running", "late", "midday", "start"}));
    // The item itself was seeded earlier and what changed is its session, so the items query has
    // to rerun on session writes as well as on item writes.
    QTRY_COMPARE(sortedIdsOf(items),
                 (QStringList{"i-late", "i-midday-1", "i-midday-2", "i-running", "i-start"}));
}

void TestReports::orderItemWritesRedeliverItems() {
    TestVenue venue;
    seedSessions(venue);
    const auto items = venue.repo->watchOrderItemsSince(at(0), std::nullopt);
    QTRY_VERIFY(items->value().has_value());
    QCOMPARE(items->value()->size(), 5);

    // The repository no longer changes a closed session's orders; a file of an older release
    // may still hold such changes, and the report reads them like any other write.
    await(venue.db->transaction([](Connection &c) {
        sql::deleteById(c, tables::orderItems, QStringLiteral("i-midday-1"));
    }));
    QTRY_COMPARE(sortedIdsOf(items), (QStringList{"i-late", "i-midday-2", "i-nextDay", "i-start"}));

    // A line added to a closed session of the range shows up in its report.
    await(venue.db->transaction(
        [](Connection &c) { addItem(c, QStringLiteral("Tea"), QStringLiteral("late"), 22); }));
    QTRY_COMPARE(items->value()->size(), 5);
    const auto added = std::find_if(items->value()->cbegin(), items->value()->cend(),
                                    [](const OrderItem &i) { return i.nameSnapshot == "Tea"; });
    QVERIFY(added != items->value()->cend());
    QCOMPARE(added->sessionId, QStringLiteral("late"));
}

void TestReports::purchaseRedeliversPurchasesAndLogs() {
    TestVenue venue;
    venue.clock.set(at(9));
    const QString member = await(venue.repo->createMember(QStringLiteral("Ada"), 0));
    const QString campaignId = await(venue.repo->createCampaign(QStringLiteral("Gold"), 100, 20));
    const Campaign campaign = venue.onConnection(
        [&](Connection &c) { return sql::byId(c, tables::campaigns, campaignId); });
    const auto purchases = venue.repo->watchCampaignPurchasesSince(at(0), std::nullopt);
    const auto logs = venue.repo->watchLogs(at(0), std::nullopt);
    QTRY_COMPARE(idsOf(purchases), QStringList{});
    QTRY_VERIFY(logs->value().has_value());
    // The two entries come from creating the member and the campaign at hour 9.
    QCOMPARE(logs->value()->size(), 2);

    // Moving on an hour sets the purchase and its log entry apart from what was written at 9, and
    // puts the entry first in the newest-first log.
    venue.clock.set(at(10));
    await(venue.repo->purchaseCampaign(campaign, std::nullopt, member, PaymentMethod::cash));
    QTRY_COMPARE(purchases->value()->size(), 1);
    QCOMPARE(purchases->value()->first().nameSnapshot, QStringLiteral("Gold"));
    QCOMPARE(purchases->value()->first().createdAt, at(10));
    QTRY_COMPARE(logs->value()->size(), 3);
    QCOMPARE(logs->value()->first().type, LogType::campaignPurchase);
    QCOMPARE(logs->value()->first().ts, at(10));
}

void TestReports::writesToOtherTablesDoNotRerun() {
    TestVenue venue;
    seedSessions(venue);
    const auto purchases = venue.repo->watchCampaignPurchasesSince(at(0), std::nullopt);
    const auto sessions = venue.repo->watchClosedSessionsSince(at(0), std::nullopt);
    QTRY_VERIFY(purchases->value().has_value() && sessions->value().has_value());
    // The spies start after the first results are in, so those deliveries are not counted.
    QSignalSpy purchaseUpdates(purchases.get(), &LiveQueryBase::updated);
    QSignalSpy sessionUpdates(sessions.get(), &LiveQueryBase::updated);

    // A member and a log entry only; then a session write serves as the barrier.
    await(venue.repo->createMember(QStringLiteral("Ada"), 0));
    // This session is still running and so not in the watched list, yet the query updates: it
    // follows writes to the table, not changes in its result. A count of one also means that
    // createMember did not rerun it. Without waiting for this update, the zero for purchases might
    // only mean that the check came too soon.
    await(venue.repo->assignMember(QStringLiteral("running"), std::nullopt));
    QTRY_COMPARE(sessionUpdates.count(), 1);
    QCOMPARE(purchaseUpdates.count(), 0);
}

void TestReports::rangeReadsUseIndexes_data() {
    // The statements are written out here and not taken from the repo, so a change to a query's
    // filter or order there has to be copied into its row.
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("index");

    QTest::newRow("closed sessions")
        << "SELECT * FROM sessions WHERE status = 'closed' AND ended_at >= 0 "
           "ORDER BY ended_at DESC"
        << "idx_sessions_closed_range";
    QTest::newRow("items of a session") << "SELECT * FROM order_items WHERE session_id = 'x'"
                                        << "idx_order_items_session_id";
    QTest::newRow("purchases") << "SELECT * FROM campaign_purchases WHERE created_at >= 0 "
                                  "ORDER BY created_at DESC"
                               << "idx_campaign_purchases_created_at";
    QTest::newRow("newest logs") << "SELECT * FROM activity_logs ORDER BY ts DESC LIMIT 1000"
                                 << "idx_activity_logs_ts";
    QTest::newRow("member's sessions")
        << "SELECT * FROM sessions WHERE member_id = 'm' ORDER BY started_at DESC"
        << "idx_sessions_member_id";
    QTest::newRow("member's ledger")
        << "SELECT * FROM wallet_transactions WHERE member_id = 'm' ORDER BY created_at DESC"
        << "idx_wallet_transactions_member_id";
}

void TestReports::rangeReadsUseIndexes() {
    QFETCH(QString, query);
    QFETCH(QString, index);
    TestVenue venue;
    const QString plan = venue.onConnection([query](Connection &c) {
        // EXPLAIN QUERY PLAN describes how SQLite would run the statement without running it.
        // Column 3 of each row is the readable detail, where index names appear.
        SQLite::Statement stmt(c.database(), "EXPLAIN QUERY PLAN " + query.toStdString());
        QString text;
        while (stmt.executeStep()) text += QString::fromUtf8(stmt.getColumn(3).getText()) + '\n';
        return text;
    });
    QVERIFY2(plan.contains(index), qPrintable(plan));
    // TEMP B-TREE in a plan means that SQLite sorts or groups in a separate step. Naming the index
    // is therefore not enough: it must also deliver the rows in the order asked for.
    QVERIFY2(!plan.contains(QStringLiteral("TEMP B-TREE")), qPrintable(plan));
}

// This main supplies a QCoreApplication, whose events the QTRY macros process while they wait. The
// .moc include below is needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestReports)
#include "tst_reports.moc"
