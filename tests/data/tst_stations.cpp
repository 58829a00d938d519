#include "test_support.h"
#include "venue_rows.h"

#include "data/connection.h"
#include "data/errors.h"
#include "data/table_ops.h"

#include <QtTest>

#include <algorithm>

namespace {

// Shared because the same text is expected again in log details and in the description of a wallet
// ledger row.
const QString kStationName = QStringLiteral("PS5 #1");

// The reason an InvalidValue carried, or an empty text when the call succeeded.
template <class T>
QString refusal(QFuture<T> future) {
    // Only InvalidValue becomes a text. Any other exception passes through and fails the test, so
    // an unrelated error is not mistaken for a refusal.
    try {
        await(std::move(future));
    } catch (const InvalidValue &e) {
        return e.reason();
    }
    return {};
}

// Keeps the delivered order, because order is what the caller checks. A value that has not arrived
// and an empty list both give an empty result, so emptiness has to be tested on the live value
// itself.
QStringList names(const std::optional<QList<Station>> &stations) {
    QStringList result;
    if (stations) {
        for (const Station &s : *stations) result << s.name;
    }
    return result;
}

// Sorted because session ids are generated and their order is not known beforehand. Callers must
// sort the expected ids too, and the comparison then covers which sessions are present, not their
// sequence.
QStringList sessionIds(const std::optional<QList<Session>> &sessions) {
    QStringList result;
    if (sessions) {
        for (const Session &s : *sessions) result << s.id;
    }
    result.sort();
    return result;
}

}  // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot of the same name. A data-driven test runs once per row and builds a new venue each
// time.
class TestStations : public QObject {
    Q_OBJECT
private slots:
    void createStationStoresRowAndLogs();
    void stationNameBounds_data();
    void stationNameBounds();
    void updateStationReplacesRowAndKeepsRateSnapshots();
    void updateStationOfMissingIdStillLogs();
    void watchStationsOrdersBySortOrderThenBinaryName();
    void deleteStationRemovesItsSessionsAndOrders();
    void deleteUnknownStationLogsNothing();

    void startSession_data();
    void startSession();
    void startSessionOnRunningStationReturnsRunningId();
    void startSessionFailuresWriteNothing_data();
    void startSessionFailuresWriteNothing();
    void activeSessionForStation();
    void assignMemberKeepsStartLogAndMoney();
    void assignMemberFailures();

    void watchActiveSessionsFollowsStartAndCheckout();
    void watchSessionDeliversNothingAfterStationDeleted();
};

void TestStations::createStationStoresRowAndLogs() {
    TestVenue venue;
    const QString id =
        await(venue.repo->createStation(StationKind::billiards, QStringLiteral("Table 3"), 42.5));

    const Station expected{.id = id,
                           .name = QStringLiteral("Table 3"),
                           .kind = StationKind::billiards,
                           .hourlyRate = 42.5,
                           .sortOrder = 0,
                           .colorValue = std::nullopt,
                           .createdAt = venue.clock.now(),
                           .updatedAt = venue.clock.now()};
    QCOMPARE(rowsOf(venue, tables::stations), QList<Station>{expected});
    QCOMPARE(id.size(), 36);

    const auto logs = rowsOf(venue, tables::activityLogs);
    QCOMPARE(logs.size(), 1);
    QCOMPARE(logs[0].type, LogType::stationCreate);
    QCOMPARE(logs[0].detail, QStringLiteral("Table 3"));
    QCOMPARE(logs[0].amount, std::optional<double>());
    QCOMPARE(logs[0].ts, venue.clock.now());

    const QString second =
        await(venue.repo->createStation(StationKind::xbox, QStringLiteral("Xbox"), 20, 7));
    QCOMPARE(rowById(venue, tables::stations, second).sortOrder, 7);
}

void TestStations::stationNameBounds_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");

    QTest::newRow("empty") << QString() << QStringLiteral("Must not be empty or only white space.");
    QTest::newRow("101 characters")
        << QString(101, QLatin1Char('x'))
        << QStringLiteral("Must be at most 100 characters long, but has 101.");
    QTest::newRow("100 characters") << QString(100, QLatin1Char('x')) << QString();
    QTest::newRow("1 character") << QStringLiteral("A") << QString();
}

void TestStations::stationNameBounds() {
    QFETCH(QString, name);
    QFETCH(QString, reason);

    TestVenue venue;
    const QString seat =
        await(venue.repo->createStation(StationKind::other, QStringLiteral("Seat"), 10));
    const Station stored = rowById(venue, tables::stations, seat);

    QCOMPARE(refusal(venue.repo->createStation(StationKind::other, name, 10)), reason);
    QCOMPARE(refusal(venue.repo->updateStation(copyWith(stored, &Station::name, name))), reason);

    if (reason.isEmpty()) {
        QCOMPARE(rowsOf(venue, tables::stations).size(), 2);
        QCOMPARE(rowById(venue, tables::stations, seat).name, name);
        QCOMPARE(rowsOf(venue, tables::activityLogs).size(), 3);
    } else {
        // Refused before reaching the database: nothing stored, nothing logged.
        QCOMPARE(rowsOf(venue, tables::stations), QList<Station>{stored});
        QCOMPARE(rowsOf(venue, tables::activityLogs).size(), 1);
    }
}

void TestStations::updateStationReplacesRowAndKeepsRateSnapshots() {
    TestVenue venue;
    const QString id = await(venue.repo->createStation(StationKind::playstation, kStationName, 30));
    const Station original = rowById(venue, tables::stations, id);
    const QString sessionId =
        await(venue.repo->startSession(id, std::nullopt, std::nullopt, false, 0));

    venue.clock.advance(600);
    Station edited = original;
    edited.name = QStringLiteral("PS5 Pro");
    edited.kind = StationKind::xbox;
    edited.hourlyRate = 45;
    await(venue.repo->updateStation(edited));

    QCOMPARE(rowById(venue, tables::stations, id),
             copyWith(edited, &Station::updatedAt, venue.clock.now()));
    QCOMPARE(rowById(venue, tables::stations, id).createdAt, original.createdAt);
    // A running session keeps the rate it started with.
    QCOMPARE(rowById(venue, tables::sessions, sessionId).hourlyRateSnapshot, 30.0);

    const auto logs = rowsOf(venue, tables::activityLogs);
    QCOMPARE(logs.size(), 3);
    QCOMPARE(logs.last().type, LogType::stationUpdate);
    QCOMPARE(logs.last().detail, QStringLiteral("PS5 Pro"));
    QCOMPARE(logs.last().amount, std::optional<double>());
}

// An update of an id that is not stored neither throws nor inserts a row, yet it still adds a log
// entry. Deleting an unknown station differs: it logs nothing.
void TestStations::updateStationOfMissingIdStillLogs() {
    TestVenue venue;
    const Station ghost{.id = AppRepository::newId(),
                        .name = QStringLiteral("Ghost"),
                        .kind = StationKind::other,
                        .hourlyRate = 5,
                        .sortOrder = 0,
                        .colorValue = std::nullopt,
                        .createdAt = venue.clock.now(),
                        .updatedAt = venue.clock.now()};
    await(venue.repo->updateStation(ghost));

    QVERIFY(rowsOf(venue, tables::stations).isEmpty());
    const auto logs = rowsOf(venue, tables::activityLogs);
    QCOMPARE(logs.size(), 1);
    QCOMPARE(logs[0].type, LogType::stationUpdate);
    QCOMPARE(logs[0].detail, QStringLiteral("Ghost"));
}

void TestStations::watchStationsOrdersBySortOrderThenBinaryName() {
    TestVenue venue;
    const auto live = venue.repo->watchStations();
    // The first result arrives asynchronously, so the outer optional must be filled before the
    // list inside it is read.
    QTRY_VERIFY(live->value().has_value());
    QVERIFY(live->value()->isEmpty());

    // The creation order differs from the expected order on purpose. Sorting by name first would
    // put "A last" at the front, and ignoring case would put "a" before "B". With sort orders 0,
    // 0, 1 and 2 the result is B, a, Z, A last.
    await(venue.repo->createStation(StationKind::other, QStringLiteral("A last"), 10, 2));
    await(venue.repo->createStation(StationKind::other, QStringLiteral("a"), 10));
    await(venue.repo->createStation(StationKind::other, QStringLiteral("Z"), 10, 1));
    await(venue.repo->createStation(StationKind::other, QStringLiteral("B"), 10));
    // Upper-case sorts before lower-case, and sort order outranks the name.
    QTRY_COMPARE(names(live->value()),
                 QStringList({QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("Z"),
                              QStringLiteral("A last")}));

    // The same live object must pick up a later insert. C shares sort order 0 with B and a, and
    // its code lies between theirs, so it lands second.
    await(venue.repo->createStation(StationKind::other, QStringLiteral("C"), 10));
    QTRY_COMPARE(names(live->value()),
                 QStringList({QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("a"),
                              QStringLiteral("Z"), QStringLiteral("A last")}));
}

// Builds a closed and a running session on the station to be deleted and another session on a
// second station, each with an order line. Only the second station's rows may survive.
void TestStations::deleteStationRemovesItsSessionsAndOrders() {
    TestVenue venue;
    const QString member = insertMember(venue, QStringLiteral("Ada"), 100);
    const QString doomed =
        await(venue.repo->createStation(StationKind::playstation, kStationName, 30));
    const QString kept =
        await(venue.repo->createStation(StationKind::xbox, QStringLiteral("Xbox"), 20));

    // The prepayment of 10 is taken from the member's wallet. It produces the one wallet
    // transaction that must still exist after the deletion.
    const QString closed = await(venue.repo->startSession(doomed, 60, member, true, 10));
    insertOrderLine(venue, closed, 2, 3.5);
    venue.clock.advance(3600);
    // The first session has to be closed before the next start, because starting on a busy station
    // returns the running session instead of creating one.
    await(venue.repo->checkout(closed, PaymentMethod::cash, std::nullopt));
    const QString running = await(venue.repo->startSession(doomed, std::nullopt, member, false, 0));
    insertOrderLine(venue, running, 1, 4);
    const QString other =
        await(venue.repo->startSession(kept, std::nullopt, std::nullopt, false, 0));
    insertOrderLine(venue, other, 1, 2);
    // Counted after all the setup, so the later comparison shows that the deletion adds exactly
    // one entry and removes none of the older ones.
    const qint64 logsBefore = venue.count("SELECT COUNT(*) FROM activity_logs");

    // A running session does not block the deletion. It is removed together with the closed one.
    await(venue.repo->deleteStation(doomed));

    QCOMPARE(venue.count("SELECT COUNT(*) FROM stations"), 1);
    QCOMPARE(venue.count("SELECT COUNT(*) FROM sessions"), 1);
    // Reading front() relies on the count check above: a failed QCOMPARE leaves the test function,
    // so this is not reached with an empty list.
    QCOMPARE(rowsOf(venue, tables::sessions).front().id, other);
    const auto items = rowsOf(venue, tables::orderItems);
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.front().sessionId, other);
    // History outside the station's own rows stays.
    QCOMPARE(venue.count("SELECT COUNT(*) FROM wallet_transactions"), 1);
    const auto logs = rowsOf(venue, tables::activityLogs);
    QCOMPARE(logs.size(), logsBefore + 1);
    QCOMPARE(logs.last().type, LogType::stationDelete);
    // The call receives only an id, so the name in the log has to come from the row that is being
    // removed.
    QCOMPARE(logs.last().detail, kStationName);
}

void TestStations::deleteUnknownStationLogsNothing() {
    TestVenue venue;
    await(venue.repo->createStation(StationKind::other, kStationName, 30));
    // An unknown id is accepted quietly: the call completes without throwing and changes nothing.
    await(venue.repo->deleteStation(AppRepository::newId()));
    QCOMPARE(venue.count("SELECT COUNT(*) FROM stations"), 1);
    // Filtering by type leaves out the entry made by createStation. The type column stores the
    // enumerator's name as text.
    QCOMPARE(venue.count("SELECT COUNT(*) FROM activity_logs WHERE type = 'stationDelete'"), 0);
}

// Each row starts with a member who has 10 in the wallet, so a balanceAfter of 10 means the wallet
// was not touched. A ledger row is expected only when a member, the wallet flag and an amount
// above zero come together.
void TestStations::startSession_data() {
    QTest::addColumn<bool>("withMember");
    QTest::addColumn<QVariant>("limit");  // null: open-ended
    QTest::addColumn<bool>("fromWallet");
    QTest::addColumn<double>("prepaid");
    QTest::addColumn<double>("balanceAfter");
    QTest::addColumn<bool>("ledgered");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QVariant>("logAmount");  // null: no amount

    // The log detail is the station name alone for a walk-in, with a dash and the member's name
    // added when there is one.
    const QString withAda = kStationName + QStringLiteral(" \u2014 Ada");
    QTest::newRow("open, walk-in, pay later")
        << false << QVariant() << false << 0.0 << 10.0 << false << kStationName << QVariant();
    QTest::newRow("booked, member, pay later")
        << true << QVariant(60) << false << 0.0 << 10.0 << false << withAda << QVariant();
    // The wallet is charged even when it does not cover the amount: 10 minus 30 leaves -20, and
    // the start is not refused.
    QTest::newRow("wallet prepayment may go negative")
        << true << QVariant(60) << true << 30.0 << -20.0 << true << withAda << QVariant(30.0);
    QTest::newRow("cash prepayment for a member")
        << true << QVariant(60) << false << 25.0 << 10.0 << false << withAda << QVariant(25.0);
    // With no member there is no wallet to charge, so no ledger row is written. The prepaid amount
    // is still stored on the session and logged.
    QTest::newRow("wallet prepayment without member")
        << false << QVariant(60) << true << 25.0 << 10.0 << false << kStationName << QVariant(25.0);
    // A zero prepayment writes no ledger row despite the wallet flag, and the log amount is absent
    // rather than 0.
    QTest::newRow("wallet chosen, nothing prepaid")
        << true << QVariant() << true << 0.0 << 10.0 << false << withAda << QVariant();
    // The amount must reach both the session and the log as 12.345, with nothing cut to two
    // decimals.
    QTest::newRow("prepaid kept unrounded") << false << QVariant(90) << false << 12.345 << 10.0
                                            << false << kStationName << QVariant(12.345);
}

void TestStations::startSession() {
    QFETCH(bool, withMember);
    QFETCH(QVariant, limit);
    QFETCH(bool, fromWallet);
    QFETCH(double, prepaid);
    QFETCH(double, balanceAfter);
    QFETCH(bool, ledgered);
    QFETCH(QString, detail);
    QFETCH(QVariant, logAmount);

    TestVenue venue;
    const QString ada = insertMember(venue, QStringLiteral("Ada"), 10);
    const QDateTime memberCreated = venue.clock.now();
    const QString station =
        await(venue.repo->createStation(StationKind::playstation, kStationName, 30));
    venue.clock.advance(90);
    const QDateTime start = venue.clock.now();

    const std::optional<qint64> limitMinutes =
        limit.isNull() ? std::nullopt : std::optional<qint64>(limit.toLongLong());
    const std::optional<QString> memberId = withMember ? std::optional(ada) : std::nullopt;
    const QString id =
        await(venue.repo->startSession(station, limitMinutes, memberId, fromWallet, prepaid));

    const Session expected{.id = id,
                           .stationId = station,
                           .memberId = memberId,
                           .startedAt = start,
                           .endedAt = std::nullopt,
                           .hourlyRateSnapshot = 30,
                           .limitMinutes = limitMinutes,
                           .prepaidAmount = prepaid,
                           .timeCost = std::nullopt,
                           .ordersCost = std::nullopt,
                           .totalCost = std::nullopt,
                           .status = SessionStatus::active,
                           .paymentMethod = std::nullopt,
                           .cashierId = std::nullopt,
                           .createdAt = start,
                           .updatedAt = start};
    QCOMPARE(rowsOf(venue, tables::sessions), QList<Session>{expected});

    const Member member = rowById(venue, tables::members, ada);
    QCOMPARE(member.walletBalance, balanceAfter);
    QCOMPARE(member.updatedAt, ledgered ? start : memberCreated);

    const auto ledger = rowsOf(venue, tables::walletTransactions);
    QCOMPARE(ledger.size(), ledgered ? 1 : 0);
    if (ledgered) {
        const WalletTransaction &row = ledger.front();
        QCOMPARE(row.memberId, ada);
        QCOMPARE(row.kind, WalletTxnKind::prepaid);
        QCOMPARE(row.amount, -prepaid);
        QCOMPARE(row.balanceAfter, std::optional<double>(balanceAfter));
        QCOMPARE(row.description, kStationName);
        QCOMPARE(row.cashierId, std::optional<QString>());
        QCOMPARE(row.createdAt, start);
    }

    const auto logs = rowsOf(venue, tables::activityLogs);
    QCOMPARE(logs.size(), 2);
    QCOMPARE(logs.last().type, LogType::sessionStart);
    QCOMPARE(logs.last().detail, detail);
    QCOMPARE(logs.last().ts, start);
    const std::optional<double> amount =
        logAmount.isNull() ? std::nullopt : std::optional<double>(logAmount.toDouble());
    QCOMPARE(logs.last().amount, amount);
}

void TestStations::startSessionOnRunningStationReturnsRunningId() {
    TestVenue venue;
    const QString ada = insertMember(venue, QStringLiteral("Ada"), 10);
    const QString station =
        await(venue.repo->createStation(StationKind::playstation, kStationName, 30));
    const QString first =
        await(venue.repo->startSession(station, std::nullopt, std::nullopt, false, 0));

    venue.clock.advance(60);
    const QString second = await(venue.repo->startSession(station, 60, ada, true, 30));

    QCOMPARE(second, first);
    QCOMPARE(venue.count("SELECT COUNT(*) FROM sessions"), 1);
    QCOMPARE(rowById(venue, tables::sessions, first).memberId, std::optional<QString>());
    QCOMPARE(rowById(venue, tables::members, ada).walletBalance, 10.0);
    QCOMPARE(venue.count("SELECT COUNT(*) FROM wallet_transactions"), 0);
    QCOMPARE(venue.count("SELECT COUNT(*) FROM activity_logs WHERE type = 'sessionStart'"), 1);
}

// Each row has exactly one unknown id, so the cause of the failure is clear. The first row pairs a
// known member with a wallet prepayment, so a charge that outlived the failure would show in the
// balance.
void TestStations::startSessionFailuresWriteNothing_data() {
    QTest::addColumn<bool>("knownStation");
    QTest::addColumn<bool>("knownMember");
    QTest::addColumn<bool>("fromWallet");
    QTest::addColumn<double>("prepaid");

    QTest::newRow("unknown station") << false << true << true << 20.0;
    QTest::newRow("wallet prepayment for unknown member") << true << false << true << 20.0;
    // The member must exist even when no wallet is involved, because the session row itself refers
    // to it.
    QTest::newRow("unknown member, pay later") << true << false << false << 0.0;
    QTest::newRow("unknown member, cash prepayment") << true << false << false << 15.0;
}

void TestStations::startSessionFailuresWriteNothing() {
    QFETCH(bool, knownStation);
    QFETCH(bool, knownMember);
    QFETCH(bool, fromWallet);
    QFETCH(double, prepaid);

    TestVenue venue;
    const QString ada = insertMember(venue, QStringLiteral("Ada"), 50);
    const QString station =
        await(venue.repo->createStation(StationKind::playstation, kStationName, 30));

    QVERIFY_THROWS_EXCEPTION(std::exception,
                             await(venue.repo->startSession(
                                 knownStation ? station : AppRepository::newId(), 60,
                                 knownMember ? ada : AppRepository::newId(), fromWallet, prepaid)));

    QCOMPARE(venue.count("SELECT COUNT(*) FROM sessions"), 0);
    QCOMPARE(venue.count("SELECT COUNT(*) FROM wallet_transactions"), 0);
    QCOMPARE(venue.count("SELECT COUNT(*) FROM activity_logs"), 1);
    QCOMPARE(rowById(venue, tables::members, ada).walletBalance, 50.0);
}

void TestStations::activeSessionForStation() {
    TestVenue venue;
    const QString station =
        await(venue.repo->createStation(StationKind::playstation, kStationName, 30));
    const QString other =
        await(venue.repo->createStation(StationKind::xbox, QStringLiteral("Xbox"), 20));
    QCOMPARE(await(venue.repo->activeSessionForStation(station)), std::optional<Session>());

    const QString id =
        await(venue.repo->startSession(station, std::nullopt, std::nullopt, false, 0));
    QCOMPARE(await(venue.repo->activeSessionForStation(station)),
             maybeRowById(venue, tables::sessions, id));
    QCOMPARE(await(venue.repo->activeSessionForStation(other)), std::optional<Session>());

    venue.clock.advance(60);
    await(venue.repo->checkout(id, PaymentMethod::cash, std::nullopt));
    QCOMPARE(await(venue.repo->activeSessionForStation(station)), std::optional<Session>());

    // The station is free again at once.
    const QString next =
        await(venue.repo->startSession(station, std::nullopt, std::nullopt, false, 0));
    QVERIFY(next != id);
    QCOMPARE(await(venue.repo->activeSessionForStation(station))->id, next);
}

void TestStations::assignMemberKeepsStartLogAndMoney() {
    TestVenue venue;
    const QString ada = insertMember(venue, QStringLiteral("Ada"), 50);
    const QString bob = insertMember(venue, QStringLiteral("Bob"), 5);
    const QString station =
        await(venue.repo->createStation(StationKind::playstation, kStationName, 30));
    const QString id = await(venue.repo->startSession(station, 60, ada, true, 20));
    const Session started = rowById(venue, tables::sessions, id);

    venue.clock.advance(120);
    await(venue.repo->assignMember(id, std::nullopt));

    Session expected = copyWith(started, &Session::memberId, std::nullopt);
    expected.updatedAt = venue.clock.now();
    QCOMPARE(rowById(venue, tables::sessions, id), expected);
    // The prepayment stays taken and the start entry still names the member.
    QCOMPARE(rowById(venue, tables::members, ada).walletBalance, 30.0);
    QCOMPARE(venue.count("SELECT COUNT(*) FROM wallet_transactions"), 1);
    const auto logs = rowsOf(venue, tables::activityLogs);
    QCOMPARE(logs.size(), 2);
    QCOMPARE(logs.last().detail, kStationName + QStringLiteral(" \u2014 Ada"));

    await(venue.repo->assignMember(id, bob));
    QCOMPARE(rowById(venue, tables::sessions, id).memberId, std::optional<QString>(bob));
    QCOMPARE(rowById(venue, tables::members, bob).walletBalance, 5.0);
    QCOMPARE(venue.count("SELECT COUNT(*) FROM activity_logs"), 2);

    // The status is not checked: a closed session can still change hands.
    await(venue.repo->checkout(id, PaymentMethod::cash, std::nullopt));
    await(venue.repo->assignMember(id, ada));
    QCOMPARE(rowById(venue, tables::sessions, id).memberId, std::optional<QString>(ada));
}

void TestStations::assignMemberFailures() {
    TestVenue venue;
    const QString ada = insertMember(venue, QStringLiteral("Ada"), 0);
    const QString station =
        await(venue.repo->createStation(StationKind::playstation, kStationName, 30));
    const QString id = await(venue.repo->startSession(station, std::nullopt, ada, false, 0));
    const Session before = rowById(venue, tables::sessions, id);
    venue.clock.advance(60);

    QVERIFY_THROWS_EXCEPTION(std::exception,
                             await(venue.repo->assignMember(AppRepository::newId(), ada)));
    QVERIFY_THROWS_EXCEPTION(std::exception,
                             await(venue.repo->assignMember(id, AppRepository::newId())));
    QCOMPARE(rowById(venue, tables::sessions, id), before);
}

void TestStations::watchActiveSessionsFollowsStartAndCheckout() {
    TestVenue venue;
    const QString a = await(venue.repo->createStation(StationKind::playstation, kStationName, 30));
    const QString b =
        await(venue.repo->createStation(StationKind::xbox, QStringLiteral("Xbox"), 20));
    // The watch begins while no session exists, so the first value must be an empty list and later
    // ones must come from changes in the data.
    const auto live = venue.repo->watchActiveSessions();
    QTRY_VERIFY(live->value().has_value());
    QVERIFY(live->value()->isEmpty());

    const QString first = await(venue.repo->startSession(a, std::nullopt, std::nullopt, false, 0));
    const QString second = await(venue.repo->startSession(b, 30, std::nullopt, false, 0));
    QStringList both{first, second};
    both.sort();
    // Polls because the live value follows the two starts asynchronously and may briefly show only
    // the first session.
    QTRY_COMPARE(sessionIds(live->value()), both);

    venue.clock.advance(60);
    // Closing a session takes it out of the active list while the other one stays, without a new
    // watch being opened.
    await(venue.repo->checkout(first, PaymentMethod::card, std::nullopt));
    QTRY_COMPARE(sessionIds(live->value()), QStringList{second});
}

void TestStations::watchSessionDeliversNothingAfterStationDeleted() {
    TestVenue venue;
    const auto unknown = venue.repo->watchSession(AppRepository::newId());
    QTRY_VERIFY(unknown->value().has_value());
    QVERIFY(!unknown->value()->has_value());

    const QString station =
        await(venue.repo->createStation(StationKind::playstation, kStationName, 30));
    const QString id =
        await(venue.repo->startSession(station, std::nullopt, std::nullopt, false, 0));
    const auto live = venue.repo->watchSession(id);
    QTRY_VERIFY(live->value().has_value() && live->value()->has_value());
    QCOMPARE(**live->value(), rowById(venue, tables::sessions, id));

    venue.clock.advance(60);
    await(venue.repo->checkout(id, PaymentMethod::cash, std::nullopt));
    QTRY_COMPARE((*live->value())->status, SessionStatus::closed);

    await(venue.repo->deleteStation(station));
    QTRY_VERIFY(live->value().has_value() && !live->value()->has_value());
}

// Supplies main() with a core application only, so no display is needed while the event loop still
// serves the polling checks. The moc include after it is required because the Q_OBJECT class is
// defined in a source file.
QTEST_GUILESS_MAIN(TestStations)
#include "tst_stations.moc"
