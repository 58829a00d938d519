/*
 * Checks how the repository picks money movements out of the activity log, by time range, search
 * text and type, and how it totals them. Seed helpers write log rows with known ids straight into
 * the table, so expected results can be given as lists of ids and sums. The same filter goes
 * through the watched list, the watched totals and the one-time query, which must agree. A larger
 * data set checks that limits apply to matching entries, and a last test that totals follow new
 * entries.
 */
#include "test_support.h"

#include "data/connection.h"
#include "data/table_ops.h"

#include <QtTest>

namespace {

// Local midnight, the base that the seeded times are counted from.
const QDateTime day0(QDate(2026, 3, 7), QTime(0, 0, 0));

// Widened to 64 bits before multiplying, so the product is not computed in int. For example, at(2)
// is 7200 seconds after day0.
QDateTime at(int hours) {
    return day0.addSecs(qint64(hours) * 3600);
}

// The caller picks the id so that tests can name the rows they expect. An empty amount is stored
// as absent, not as 0.
void addLog(Connection &c, const QString &id, int hours, LogType type, const QString &detail,
            std::optional<double> amount) {
    sql::insertRecord(c, tables::activityLogs, ActivityLog{id, at(hours), type, detail, amount});
}

// Money movements of every kind among entries of other kinds, one an hour.
void seed(TestVenue &venue) {
    // Six of the eight entries are transactions: checkouts, wallet adjustments and a campaign
    // purchase. Their amounts come to 20 + 10 - 12.5 + 50 + 15 = 82.5. Each has its own hour, so
    // newest-first order has no ties.
    venue.onConnection([](Connection &c) {
        addLog(c, u"c1"_qs, 1, LogType::sessionCheckout, u"Xbox 1 · cash"_qs, 20.0);
        addLog(c, u"w1"_qs, 2, LogType::walletAdjust, u"Ada"_qs, 10.0);
        addLog(c, u"w2"_qs, 3, LogType::walletAdjust, u"Bo"_qs, -12.5);
        addLog(c, u"p1"_qs, 4, LogType::campaignPurchase, u"Gold → Ada"_qs, 50.0);
        addLog(c, u"s1"_qs, 5, LogType::sessionStart, u"Xbox 1"_qs, std::nullopt);
        addLog(c, u"m1"_qs, 6, LogType::memberUpdate, u"Ada"_qs, std::nullopt);
        addLog(c, u"c2"_qs, 7, LogType::sessionCheckout, u"СТОЛ 3 · card"_qs, 15.0);
        // A checkout without an amount still counts as a transaction but adds nothing to the sum.
        // Its comma and quotes also test the search with punctuation.
        addLog(c, u"c3"_qs, 8, LogType::sessionCheckout, u"Table, \"VIP\""_qs, std::nullopt);
    });
}

QStringList idsOf(const QList<ActivityLog> &rows) {
    QStringList ids;
    for (const ActivityLog &row : rows) ids.append(row.id);
    return ids;
}

// Many entries of other kinds, with a wallet adjustment of 1.25 after every 40th of them.
constexpr int kBusyEntries = 1300;
// Integer division drops the incomplete last group: 1300 / 40 gives 32, and the final 20 entries
// have no adjustment after them.
constexpr int kBusyAdjustments = kBusyEntries / 40;

void seedBusyDay(TestVenue &venue) {
    // One transaction covers all 1332 inserts, so they are stored together or not at all.
    await(venue.db->transaction([](Connection &c) {
        for (int i = 0; i < kBusyEntries; ++i) {
            const QDateTime ts = at(0).addSecs(i * 30);
            sql::insertRecord(
                c, tables::activityLogs,
                ActivityLog{u"o"_qs + QString::number(i), ts, LogType::orderAdd, u"Cola"_qs, 2.0});
            // True for i = 39, 79 and so on up to 1279. The adjustment is one second later than
            // its neighbour, so it falls before the next entry, which comes 30 seconds on.
            if (i % 40 == 39) {
                sql::insertRecord(c, tables::activityLogs,
                                  ActivityLog{u"w"_qs + QString::number(i), ts.addSecs(1),
                                              LogType::walletAdjust, u"Ada"_qs, 1.25});
            }
        }
    }));
}

}  // namespace

class TestTransactions : public QObject {
    Q_OBJECT
private slots:
    void searchAndRange_data();
    void searchAndRange();
    void busyDayListsAndTotalsEveryTransaction();
    void totalsFollowNewTransactions();
};

// The labelTypes column holds types to be matched by type, whatever their detail says. An entry
// qualifies if its type is listed or its detail contains the text, but only when it is a
// transaction at all.
void TestTransactions::searchAndRange_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<LogType>>("labelTypes");
    QTest::addColumn<int>("fromHour");  // -1: no start
    QTest::addColumn<int>("toHour");    // -1: no end
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<double>("sum");

    const QList<LogType> none;
    QTest::newRow("no search: the three types only, newest first")
        << QString() << none << -1 << -1 << QStringList{"c3", "c2", "p1", "w2", "w1", "c1"} << 82.5;
    QTest::newRow("blank search is no search")
        << u"   "_qs << none << -1 << -1 << QStringList{"c3", "c2", "p1", "w2", "w1", "c1"} << 82.5;
    // The entry at hour 2 is in and the one at hour 7 is out, leaving 10 - 12.5 + 50 = 47.5.
    QTest::newRow("range: start included, end excluded")
        << QString() << none << 2 << 7 << QStringList{"p1", "w2", "w1"} << 47.5;
    // The member update m1 also has "Ada" as its detail, but it is no transaction and must not
    // appear.
    QTest::newRow("detail, other types left out even when they match")
        << u"ada"_qs << none << -1 << -1 << QStringList{"p1", "w1"} << 60.0;
    QTest::newRow("detail, trimmed and in any case")
        << u"  XBOX "_qs << none << -1 << -1 << QStringList{"c1"} << 20.0;
    // Case folding has to reach beyond ASCII, which SQLite's built-in LIKE does not do by default.
    QTest::newRow("detail, non-ASCII letters folded")
        << u"стол"_qs << none << -1 << -1 << QStringList{"c2"} << 15.0;
    // No detail contains "wallet", so both hits come from the type list alone: 10 - 12.5 = -2.5.
    QTest::newRow("label: every wallet adjustment")
        << u"wallet"_qs << QList<LogType>{LogType::walletAdjust} << -1 << -1
        << QStringList{"w2", "w1"} << -2.5;
    QTest::newRow("label of a type that is no transaction")
        << u"session"_qs << QList<LogType>{LogType::sessionStart} << -1 << -1 << QStringList{}
        << 0.0;
    // The two conditions add up: three checkouts by type plus p1 and w1 by detail, for 20 + 15 +
    // 50 + 10 = 95.
    QTest::newRow("label or detail") << u"ada"_qs << QList<LogType>{LogType::sessionCheckout} << -1
                                     << -1 << QStringList{"c3", "c2", "p1", "w1", "c1"} << 95.0;
    QTest::newRow("quote in the search is a plain character")
        << u"\"vip\""_qs << none << -1 << -1 << QStringList{"c3"} << 0.0;
    QTest::newRow("nothing matches") << u"zzz"_qs << none << -1 << -1 << QStringList{} << 0.0;
}

void TestTransactions::searchAndRange() {
    QFETCH(QString, text);
    QFETCH(QList<LogType>, labelTypes);
    QFETCH(int, fromHour);
    QFETCH(int, toHour);
    QFETCH(QStringList, ids);
    QFETCH(double, sum);
    TestVenue venue;
    seed(venue);
    const std::optional<QDateTime> from =
        fromHour < 0 ? std::nullopt : std::optional<QDateTime>(at(fromHour));
    const std::optional<QDateTime> to =
        toHour < 0 ? std::nullopt : std::optional<QDateTime>(at(toHour));
    const TransactionSearch search{text, labelTypes};

    // The empty third argument means no limit, so the list can be compared with the totals entry
    // by entry.
    const auto list = venue.repo->watchTransactions(from, to, std::nullopt, search);
    const auto totals = venue.repo->watchTransactionTotals(from, to, search);
    QTRY_VERIFY(list->value().has_value() && totals->value().has_value());
    QCOMPARE(idsOf(*list->value()), ids);
    // The count includes entries without an amount, and the sum must be 0 rather than absent when
    // there is nothing to add.
    QCOMPARE(totals->value()->count, qint64(ids.size()));
    QCOMPARE(totals->value()->sum, sum);
    QCOMPARE(idsOf(await(venue.repo->findTransactions(from, to, search))), ids);
}

void TestTransactions::busyDayListsAndTotalsEveryTransaction() {
    TestVenue venue;
    seedBusyDay(venue);
    const std::optional<QDateTime> from = at(0);

    // A page of ten: the newest ten adjustments, not the ten newest entries' adjustments.
    const auto page = venue.repo->watchTransactions(from, std::nullopt, 10);
    const auto totals = venue.repo->watchTransactionTotals(from, std::nullopt);
    QTRY_VERIFY(page->value().has_value() && totals->value().has_value());
    QCOMPARE(page->value()->size(), 10);
    // The highest index below 1300 that ends a group of 40 is 1279, so its adjustment is the
    // newest.
    QCOMPARE(page->value()->front().id, u"w1279"_qs);
    // Totals ignore the page size and cover all 32 adjustments, worth 32 * 1.25 = 40.
    QCOMPARE(totals->value()->count, qint64(kBusyAdjustments));
    QCOMPARE(totals->value()->sum, kBusyAdjustments * 1.25);

    const QList<ActivityLog> all = await(venue.repo->findTransactions(from, std::nullopt));
    QCOMPARE(all.size(), kBusyAdjustments);
    // Newest first puts the adjustment after the first 40 entries at the very end.
    QCOMPARE(all.back().id, u"w39"_qs);
    const auto searched = venue.repo->watchTransactionTotals(from, std::nullopt, {u"ADA"_qs, {}});
    QTRY_VERIFY(searched->value().has_value());
    QCOMPARE(searched->value()->count, qint64(kBusyAdjustments));
}

void TestTransactions::totalsFollowNewTransactions() {
    TestVenue venue;
    // Places the coming adjustment at hour 9, after the seeded entries and inside the watched
    // range, which starts at hour 0.
    venue.clock.set(at(9));
    seed(venue);
    const auto totals = venue.repo->watchTransactionTotals(at(0), std::nullopt);
    QTRY_VERIFY(totals->value().has_value());
    QCOMPARE(totals->value()->count, qint64(6));

    // Creating a member is not a transaction, so only the adjustment that follows may raise the
    // count from 6 to 7.
    const QString member = await(venue.repo->createMember(u"Cy"_qs, 0.0));
    await(venue.repo->adjustWallet(member, std::nullopt, -7.5));
    QTRY_COMPARE(totals->value()->count, qint64(7));
    // The total drops from 82.5 to 75. It can be read without polling because count and sum belong
    // to the same delivered value.
    QCOMPARE(totals->value()->sum, 75.0);
}

QTEST_GUILESS_MAIN(TestTransactions)
#include "tst_transactions.moc"
