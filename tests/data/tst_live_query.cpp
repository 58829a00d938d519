#include "test_support.h"

#include "data/connection.h"
#include "data/errors.h"
#include "data/table_ops.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

const QDateTime t0(QDate(2026, 3, 7), QTime(12, 0, 0));

void addStation(Connection &c, const QString &id) {
    sql::insertRecord(c, tables::stations, Station{id, id, StationKind::xbox, 10, 0, {}, t0, t0});
}

void addProduct(Connection &c, const QString &id) {
    sql::insertRecord(c, tables::products,
                      Product{.id = id, .name = id, .createdAt = t0, .updatedAt = t0});
}

std::shared_ptr<LiveQuery<QList<Station>>> stationsQuery(AppDatabase &db) {
    return std::make_shared<LiveQuery<QList<Station>>>(db, Table::stations, [](Connection &c) {
        return sql::select(c, tables::stations, "ORDER BY \"name\"");
    });
}

qsizetype rowsOf(const LiveQuery<QList<Station>> &query) {
    return query.value() ? query.value()->size() : -1;
}

}  // namespace

class TestLiveQuery : public QObject {
    Q_OBJECT
private slots:
    void deliversFirstResultAndAfterCommits();
    void ignoresWritesToOtherTables();
    void burstOfCommitsRunsOnce();
    void rolledBackWritesDoNotRerun();
    void deliversReadErrors();
    void failedOperationLeavesNoLogOrLedgerRow();
    void twoEntriesOfOneOperationShareTheirSecond();
};

void TestLiveQuery::deliversFirstResultAndAfterCommits() {
    TestVenue venue;
    auto query = stationsQuery(*venue.db);
    QSignalSpy updates(query.get(), &LiveQueryBase::updated);
    QTRY_COMPARE(rowsOf(*query), 0);
    QCOMPARE(query->state(), LiveQueryBase::State::ready);

    await(venue.db->transaction([](Connection &c) { addStation(c, "a"); }));
    QTRY_COMPARE(rowsOf(*query), 1);
    await(venue.db->run([](Connection &c) { addStation(c, "b"); }));  // autocommit
    QTRY_COMPARE(rowsOf(*query), 2);
    QCOMPARE(updates.count(), 3);
}

void TestLiveQuery::ignoresWritesToOtherTables() {
    TestVenue venue;
    auto query = stationsQuery(*venue.db);
    QSignalSpy updates(query.get(), &LiveQueryBase::updated);
    QTRY_COMPARE(updates.count(), 1);

    await(venue.db->transaction([](Connection &c) { addProduct(c, "tea"); }));
    // A write to stations afterwards works as a barrier: its result is the next delivery.
    await(venue.db->transaction([](Connection &c) { addStation(c, "a"); }));
    QTRY_COMPARE(rowsOf(*query), 1);
    QCOMPARE(updates.count(), 2);
}

void TestLiveQuery::burstOfCommitsRunsOnce() {
    TestVenue venue;
    auto query = stationsQuery(*venue.db);
    QSignalSpy updates(query.get(), &LiveQueryBase::updated);
    QList<QFuture<void>> writes;
    for (int i = 0; i < 50; ++i) {
        writes.append(venue.db->transaction([i](Connection &c) {
            addStation(c, QStringLiteral("s%1").arg(i, 2, 10, QChar('0')));
        }));
    }
    QTRY_COMPARE(rowsOf(*query), 50);
    QTest::qWait(50);              // room for any extra delivery that should not come
    QCOMPARE(updates.count(), 2);  // the first result and one for the whole burst
}

void TestLiveQuery::rolledBackWritesDoNotRerun() {
    TestVenue venue;
    auto query = stationsQuery(*venue.db);
    QSignalSpy updates(query.get(), &LiveQueryBase::updated);
    QTRY_COMPARE(updates.count(), 1);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, await(venue.db->transaction([](Connection &c) {
                                 addStation(c, "a");
                                 throw std::runtime_error("changed my mind");
                             })));
    await(venue.db->transaction([](Connection &c) { addProduct(c, "tea"); }));
    QTest::qWait(50);
    QCOMPARE(updates.count(), 1);
    QCOMPARE(venue.count("SELECT COUNT(*) FROM stations"), 0);
}

void TestLiveQuery::deliversReadErrors() {
    TestVenue venue;
    auto query = stationsQuery(*venue.db);
    QTRY_COMPARE(query->state(), LiveQueryBase::State::ready);
    await(venue.db->run([](Connection &c) {
        c.execute(
            "INSERT INTO stations (id, name, kind, created_at, updated_at) "
            "VALUES ('s', 'Arcade', 'arcade', 0, 0)");
    }));
    QTRY_COMPARE(query->state(), LiveQueryBase::State::failed);
    QVERIFY(query->errorMessage().contains(QStringLiteral("arcade")));
    QVERIFY_THROWS_EXCEPTION(UnknownEnumName, std::rethrow_exception(query->error()));

    // Mending the row brings the query back.
    await(venue.db->run(
        [](Connection &c) { c.execute("UPDATE stations SET kind = 'other' WHERE id = 's'"); }));
    QTRY_COMPARE(query->state(), LiveQueryBase::State::ready);
    QCOMPARE(rowsOf(*query), 1);
}

void TestLiveQuery::failedOperationLeavesNoLogOrLedgerRow() {
    TestVenue venue;
    AppRepository &repo = *venue.repo;
    await(venue.db->run([&](Connection &c) {
        sql::insertRecord(c, tables::members, Member{"m", "Ada", {}, 10, t0, t0});
    }));
    QVERIFY_THROWS_EXCEPTION(RowNotFound, await(venue.db->transaction([&](Connection &c) {
                                 repo._recordWalletTxn(c, WalletTxnKind::topup, "m", 5, 15);
                                 repo._log(c, LogType::walletAdjust, "Ada", 5.0);
                                 sql::byId(c, tables::sessions,
                                           QStringLiteral("missing"));  // must exist
                             })));
    QCOMPARE(venue.count("SELECT COUNT(*) FROM activity_logs"), 0);
    QCOMPARE(venue.count("SELECT COUNT(*) FROM wallet_transactions"), 0);
}

void TestLiveQuery::twoEntriesOfOneOperationShareTheirSecond() {
    TestVenue venue;
    AppRepository &repo = *venue.repo;
    venue.clock.set(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3, 250)));
    await(venue.db->transaction([&](Connection &c) {
        repo._log(c, LogType::shiftClose, "A");
        repo._log(c, LogType::shiftOpen, "B");
    }));
    const auto logs = await(venue.db->run(
        [](Connection &c) { return sql::select(c, tables::activityLogs, "ORDER BY rowid"); }));
    QCOMPARE(logs.size(), 2);
    QCOMPARE(logs[0].ts, logs[1].ts);
    QCOMPARE(logs[0].ts, QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3)));
    QVERIFY(logs[0].id != logs[1].id);
    QCOMPARE(logs[0].id.size(), 36);
    QCOMPARE(QUuid::fromString(logs[0].id).version(), QUuid::Random);
}

QTEST_GUILESS_MAIN(TestLiveQuery)
#include "tst_live_query.moc"
