#include "test_support.h"
#include "venue_rows.h"

#include "data/connection.h"
#include "data/errors.h"
#include "data/table_ops.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Inserted directly for the same reason as a cashier: the log stays free of entries the test did
// not ask for.
QString insertStation(TestVenue &venue, const QString &name) {
    const QString id = AppRepository::newId();
    const QDateTime at = venue.clock.now();
    venue.onConnection([=](Connection &c) {
        StationsCompanion row;
        row.id = id;
        row.name = name;
        row.kind = StationKind::playstation;
        row.createdAt = at;
        row.updatedAt = at;
        sql::insert(c, tables::stations, row);
    });
    return id;
}

// Lets a test choose the start time and add sessions out of order, with several on one station and
// with or without a member. Columns not set here are left to the table's defaults.
QString insertSession(TestVenue &venue, const QString &stationId, std::optional<QString> memberId,
                      const QDateTime &startedAt) {
    const QString id = AppRepository::newId();
    venue.onConnection([=](Connection &c) {
        SessionsCompanion row;
        row.id = id;
        row.stationId = stationId;
        row.memberId = memberId;
        row.startedAt = startedAt;
        row.hourlyRateSnapshot = 60.0;
        row.createdAt = startedAt;
        row.updatedAt = startedAt;
        sql::insert(c, tables::sessions, row);
    });
    return id;
}

// Keeps the order of the list, so comparing the result also checks the sorting.
QStringList namesOf(const QList<Member> &members) {
    QStringList names;
    for (const Member &member : members) names.append(member.name);
    return names;
}

QStringList idsOf(const QList<Session> &sessions) {
    QStringList ids;
    for (const Session &session : sessions) ids.append(session.id);
    return ids;
}

// Reduces ledger rows to kind and signed amount, leaving out the ids and times a test cannot write
// down beforehand.
QList<std::pair<WalletTxnKind, double>> movementsOf(const QList<WalletTransaction> &rows) {
    QList<std::pair<WalletTxnKind, double>> movements;
    for (const WalletTransaction &row : rows) movements.append({row.kind, row.amount});
    return movements;
}

}  // namespace

class TestMembers : public QObject {
    Q_OBJECT
private slots:
    void createMemberKeepsOpeningBalanceOutOfLedger_data();
    void createMemberKeepsOpeningBalanceOutOfLedger();
    void adjustWalletMovesBalanceAndWritesLedger_data();
    void adjustWalletMovesBalanceAndWritesLedger();
    void adjustWalletTopUpThenDeduct();
    void updateMemberReplacesNameAndPhone();
    void unknownMemberWritesNothing_data();
    void unknownMemberWritesNothing();
    void nameBounds_data();
    void nameBounds();
    void deleteMemberDropsLedgerKeepsSessions();
    void findMember();
    void watchMembersOrdersByNameBinary();
    void watchMemberSessionsNewestStartFirst();
    void watchMemberSessionsBringTheTimePlayed();
};

void TestMembers::createMemberKeepsOpeningBalanceOutOfLedger_data() {
    QTest::addColumn<double>("opening");
    QTest::addColumn<std::optional<QString>>("phone");
    // The value is wrapped explicitly because Qt Test requires the type of each entry to match its
    // column exactly.
    QTest::newRow("opening 120 with phone") << 120.0 << std::optional<QString>(u"0555 123"_s);
    QTest::newRow("nothing, no phone") << 0.0 << std::optional<QString>();
    // A member may start in debt; the opening balance has no lower bound at zero.
    QTest::newRow("negative opening") << -15.5 << std::optional<QString>();
}

void TestMembers::createMemberKeepsOpeningBalanceOutOfLedger() {
    QFETCH(double, opening);
    QFETCH(std::optional<QString>, phone);
    TestVenue venue;

    const QString id = await(venue.repo->createMember(u"Ayla"_s, opening, phone));

    QCOMPARE(id.size(), 36);
    const Member expected{id, u"Ayla"_s, phone, opening, venue.clock.now(), venue.clock.now()};
    QCOMPARE(memberById(venue, id), expected);
    QCOMPARE(venue.count("SELECT COUNT(*) FROM wallet_transactions"), 0);
    const QList<ActivityLog> entries = logsOf(venue);
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].type, LogType::memberCreate);
    QCOMPARE(entries[0].detail, u"Ayla"_s);
    QCOMPARE(entries[0].amount, std::optional<double>());
    QCOMPARE(entries[0].ts, venue.clock.now());
}

void TestMembers::adjustWalletMovesBalanceAndWritesLedger_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("amount");
    QTest::addColumn<bool>("withCashier");
    QTest::addColumn<double>("balance");
    QTest::addColumn<WalletTxnKind>("kind");

    QTest::newRow("+50 on 10") << 10.0 << 50.0 << true << 60.0 << WalletTxnKind::topup;
    // The wallet may go below zero: 60 - 80 gives -20 and the deduction is not refused.
    QTest::newRow("-80 on 60") << 60.0 << -80.0 << false << -20.0 << WalletTxnKind::deduct;
    // Only a negative amount is a deduction. Zero counts as a top-up and still writes its ledger
    // row.
    QTest::newRow("zero is a top-up") << 10.0 << 0.0 << true << 10.0 << WalletTxnKind::topup;
    QTest::newRow("balance rounded to cents") << 0.1 << 0.2 << false << 0.3 << WalletTxnKind::topup;
    // The balance is rounded but the ledger amount is not: 10 + 0.333 is stored as 10.33, while
    // the row keeps 0.333. Adding up ledger amounts can thus differ slightly from the balance.
    QTest::newRow("amount kept unrounded")
        << 10.0 << 0.333 << false << 10.33 << WalletTxnKind::topup;
    QTest::newRow("deduct below zero") << 0.0 << -12.5 << true << -12.5 << WalletTxnKind::deduct;
}

void TestMembers::adjustWalletMovesBalanceAndWritesLedger() {
    QFETCH(double, start);
    QFETCH(double, amount);
    QFETCH(bool, withCashier);
    QFETCH(double, balance);
    QFETCH(WalletTxnKind, kind);
    TestVenue venue;
    const QString memberId = await(venue.repo->createMember(u"Deniz"_s, start));
    const std::optional<QString> cashierId =
        withCashier ? std::optional<QString>(insertCashier(venue, u"Eda"_s)) : std::nullopt;
    const QDateTime created = venue.clock.now();
    venue.clock.advance(90);
    const QDateTime adjusted = venue.clock.now();

    await(venue.repo->adjustWallet(memberId, cashierId, amount));

    const Member member = memberById(venue, memberId);
    QCOMPARE(member.walletBalance, balance);
    QCOMPARE(member.updatedAt, adjusted);
    QCOMPARE(member.createdAt, created);

    const QList<WalletTransaction> rows = ledgerOf(venue, memberId);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].kind, kind);
    QCOMPARE(rows[0].amount, amount);
    QCOMPARE(rows[0].balanceAfter, std::optional<double>(balance));
    QCOMPARE(rows[0].cashierId, cashierId);
    QCOMPARE(rows[0].description, QString());
    QCOMPARE(rows[0].createdAt, adjusted);

    const QList<ActivityLog> entries = logsOf(venue);
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[1].type, LogType::walletAdjust);
    QCOMPARE(entries[1].detail, u"Deniz"_s);
    QCOMPARE(entries[1].amount, std::optional<double>(amount));
}

void TestMembers::adjustWalletTopUpThenDeduct() {
    TestVenue venue;
    const QString memberId = await(venue.repo->createMember(u"Mert"_s, 10.0));
    const QString otherId = await(venue.repo->createMember(u"Other"_s, 0.0));
    const auto ledger = venue.repo->watchWalletTransactions(memberId);
    // The query delivers its first result through the event loop, so its value may be read only
    // once the state is ready.
    QTRY_COMPARE(ledger->state(), LiveQueryBase::State::ready);
    QCOMPARE(ledger->value()->size(), 0);

    // The clock moves before every adjustment, so each ledger row has its own time and newest
    // first is unambiguous.
    venue.clock.advance(60);
    await(venue.repo->adjustWallet(memberId, std::nullopt, 50.0));
    QCOMPARE(memberById(venue, memberId).walletBalance, 60.0);
    using Movements = QList<std::pair<WalletTxnKind, double>>;
    // The live value can lag behind the finished write, hence the retrying macro. The extra
    // parentheses keep the preprocessor from splitting the braces at their commas.
    QTRY_COMPARE(movementsOf(*ledger->value()), (Movements{{WalletTxnKind::topup, 50.0}}));

    venue.clock.advance(60);
    // Changes the same table for another member; the row must not turn up in the watched list.
    await(venue.repo->adjustWallet(otherId, std::nullopt, 5.0));
    venue.clock.advance(60);
    await(venue.repo->adjustWallet(memberId, std::nullopt, -80.0));
    QCOMPARE(memberById(venue, memberId).walletBalance, -20.0);

    // Newest first, and only this member's rows.
    QTRY_COMPARE(movementsOf(*ledger->value()),
                 (Movements{{WalletTxnKind::deduct, -80.0}, {WalletTxnKind::topup, 50.0}}));
    // Each row records the balance right after its own movement: 10 + 50 = 60, then 60 - 80 = -20.
    QCOMPARE(ledger->value()->at(0).balanceAfter, std::optional<double>(-20.0));
    QCOMPARE(ledger->value()->at(1).balanceAfter, std::optional<double>(60.0));

    // The second argument limits the list, and it is the newest row that stays.
    const auto newest = venue.repo->watchWalletTransactions(memberId, 1);
    QTRY_COMPARE(newest->state(), LiveQueryBase::State::ready);
    QCOMPARE(movementsOf(*newest->value()), (Movements{{WalletTxnKind::deduct, -80.0}}));
}

void TestMembers::updateMemberReplacesNameAndPhone() {
    TestVenue venue;
    const QString id =
        await(venue.repo->createMember(u"Selin"_s, 42.5, std::optional<QString>(u"123"_s)));
    const QDateTime created = venue.clock.now();
    venue.clock.advance(300);

    await(venue.repo->updateMember(id, u"Selin K."_s, std::optional<QString>(u"456"_s)));
    Member expected{id, u"Selin K."_s, u"456"_s, 42.5, created, venue.clock.now()};
    QCOMPARE(memberById(venue, id), expected);

    venue.clock.advance(300);
    await(venue.repo->updateMember(id, u"Selin K."_s, std::nullopt));
    expected.phone = std::nullopt;
    expected.updatedAt = venue.clock.now();
    QCOMPARE(memberById(venue, id), expected);

    const QList<ActivityLog> entries = logsOf(venue);
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries[1].type, LogType::memberUpdate);
    QCOMPARE(entries[1].detail, u"Selin K."_s);
    QCOMPARE(entries[1].amount, std::optional<double>());
    QCOMPARE(venue.count("SELECT COUNT(*) FROM wallet_transactions"), 0);
}

// Updating or adjusting an unknown member is an error, while deleting one quietly succeeds.
void TestMembers::unknownMemberWritesNothing_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("fails");
    QTest::newRow("updateMember") << u"update"_s << true;
    QTest::newRow("adjustWallet") << u"adjust"_s << true;
    QTest::newRow("deleteMember") << u"delete"_s << false;
}

void TestMembers::unknownMemberWritesNothing() {
    QFETCH(QString, operation);
    QFETCH(bool, fails);
    TestVenue venue;
    const QString id = await(venue.repo->createMember(u"Known"_s, 10.0));
    const Member before = memberById(venue, id);
    const QString unknown = AppRepository::newId();

    QFuture<void> future;
    if (operation == u"update"_s) {
        future = venue.repo->updateMember(unknown, u"Ghost"_s, std::nullopt);
    } else if (operation == u"adjust"_s) {
        future = venue.repo->adjustWallet(unknown, std::nullopt, 25.0);
    } else {
        future = venue.repo->deleteMember(unknown);
    }
    if (fails) {
        QVERIFY_THROWS_EXCEPTION(RowNotFound, future.waitForFinished());
    } else {
        future.waitForFinished();
    }

    QCOMPARE(logsOf(venue).size(), 1);  // only the creation of "Known"
    QCOMPARE(venue.count("SELECT COUNT(*) FROM wallet_transactions"), 0);
    QCOMPARE(venue.count("SELECT COUNT(*) FROM members"), 1);
    QCOMPARE(memberById(venue, id), before);
}

void TestMembers::nameBounds_data() {
    QTest::addColumn<bool>("update");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("reason");
    for (const bool update : {false, true}) {
        const char *op = update ? "update" : "create";
        QTest::addRow("%s 120", op) << update << 120 << QString();
        QTest::addRow("%s 121", op)
            << update << 121 << u"Must be at most 120 characters long, but has 121."_s;
        QTest::addRow("%s empty", op) << update << 0 << u"Must not be empty or only white space."_s;
    }
}

void TestMembers::nameBounds() {
    QFETCH(bool, update);
    QFETCH(int, length);
    QFETCH(QString, reason);
    TestVenue venue;
    const QString existing = await(venue.repo->createMember(u"Existing"_s, 0.0));
    const auto logsBefore = logsOf(venue).size();
    const QString name(length, QChar(u'x'));

    QString refusedWith;
    try {
        if (update) {
            await(venue.repo->updateMember(existing, name, std::nullopt));
        } else {
            await(venue.repo->createMember(name, 0.0));
        }
    } catch (const InvalidValue &error) {
        refusedWith = error.reason();
    }

    QCOMPARE(refusedWith, reason);
    const bool accepted = reason.isEmpty();
    QCOMPARE(logsOf(venue).size(), logsBefore + (accepted ? 1 : 0));
    QCOMPARE(venue.count("SELECT COUNT(*) FROM members"), (accepted && !update) ? 2 : 1);
    QCOMPARE(memberById(venue, existing).name, (accepted && update) ? name : u"Existing"_s);
}

void TestMembers::deleteMemberDropsLedgerKeepsSessions() {
    TestVenue venue;
    const QString id = await(venue.repo->createMember(u"Leaving"_s, 25.0));
    const QString stayingId = await(venue.repo->createMember(u"Staying"_s, 0.0));
    await(venue.repo->adjustWallet(id, std::nullopt, 50.0));
    await(venue.repo->adjustWallet(stayingId, std::nullopt, 5.0));
    QCOMPARE(memberById(venue, id).walletBalance, 75.0);
    const QString stationId = insertStation(venue, u"PS5 #1"_s);
    const QString sessionId = insertSession(venue, stationId, id, venue.clock.now());

    await(venue.repo->deleteMember(id));

    QCOMPARE(await(venue.repo->findMember(id)), std::optional<Member>());
    QCOMPARE(ledgerOf(venue, id).size(), 0);
    QCOMPARE(ledgerOf(venue, stayingId).size(), 1);
    const Session session = venue.onConnection(
        [sessionId](Connection &c) { return sql::byId(c, tables::sessions, sessionId); });
    QCOMPARE(session.memberId, std::optional<QString>());
    QCOMPARE(session.stationId, stationId);

    const QList<ActivityLog> entries = logsOf(venue);
    QCOMPARE(entries.last().type, LogType::memberDelete);
    QCOMPARE(entries.last().detail, u"Leaving"_s);
    QCOMPARE(entries.last().amount, std::optional<double>());

    // Deleting it again finds nothing and leaves no trace.
    await(venue.repo->deleteMember(id));
    QCOMPARE(logsOf(venue).size(), entries.size());
}

void TestMembers::findMember() {
    TestVenue venue;
    const QString id = await(venue.repo->createMember(u"Kaan"_s, 7.25));
    QCOMPARE(await(venue.repo->findMember(id)), std::optional<Member>(memberById(venue, id)));
    // An unknown id gives an empty optional, not the RowNotFound that updating one raises.
    QCOMPARE(await(venue.repo->findMember(AppRepository::newId())), std::optional<Member>());
}

void TestMembers::watchMembersOrdersByNameBinary() {
    TestVenue venue;
    // Created in an order that matches neither the binary nor an alphabetical sorting, so the list
    // cannot be right by chance.
    for (const QString &name : {u"bob"_s, u"Émile"_s, u"alice"_s, u"Alice"_s}) {
        await(venue.repo->createMember(name, 0.0));
    }
    const auto members = venue.repo->watchMembers();
    // Binary order: upper case before lower case, non-ASCII last.
    QTRY_COMPARE(members->state(), LiveQueryBase::State::ready);
    QCOMPARE(namesOf(*members->value()),
             (QStringList{u"Alice"_s, u"alice"_s, u"bob"_s, u"Émile"_s}));

    const QString zed = await(venue.repo->createMember(u"Zed"_s, 0.0));
    // "Zed" lands before "alice" because every ASCII capital sorts ahead of the small letters;
    // "Émile" stays last because its first byte in UTF-8 lies above ASCII.
    QTRY_COMPARE(namesOf(*members->value()),
                 (QStringList{u"Alice"_s, u"Zed"_s, u"alice"_s, u"bob"_s, u"Émile"_s}));

    // Changing only the case has to move the member from second place to fourth, so the live list
    // must sort again after an update.
    await(venue.repo->updateMember(zed, u"zed"_s, std::nullopt));
    QTRY_COMPARE(namesOf(*members->value()),
                 (QStringList{u"Alice"_s, u"alice"_s, u"bob"_s, u"zed"_s, u"Émile"_s}));
}

void TestMembers::watchMemberSessionsNewestStartFirst() {
    TestVenue venue;
    const QString memberId = await(venue.repo->createMember(u"Player"_s, 0.0));
    const QString otherId = await(venue.repo->createMember(u"Someone"_s, 0.0));
    const QString stationId = insertStation(venue, u"Pool"_s);
    const QDateTime t0 = venue.clock.now();
    const QString first = insertSession(venue, stationId, memberId, t0);
    // Inserted before the second session although it starts later, so sorting by insertion would
    // give a different result.
    const QString third = insertSession(venue, stationId, memberId, t0.addSecs(7200));
    const QString second = insertSession(venue, stationId, memberId, t0.addSecs(3600));
    // This session and the next start between the member's own ones. If the filter let them
    // through, they would appear in the middle of the list.
    insertSession(venue, stationId, otherId, t0.addSecs(5000));
    insertSession(venue, stationId, std::nullopt, t0.addSecs(6000));

    const auto sessions = venue.repo->watchMemberSessions(memberId);
    QTRY_COMPARE(sessions->state(), LiveQueryBase::State::ready);
    QCOMPARE(idsOf(*sessions->value()), (QStringList{third, second, first}));

    // A page holds the newest ones; a new session pushes the oldest of the page out.
    const auto page = venue.repo->watchMemberSessions(memberId, 2);
    QTRY_COMPARE(page->state(), LiveQueryBase::State::ready);
    QCOMPARE(idsOf(*page->value()), (QStringList{third, second}));

    // Written without the repository's own methods, yet both live queries have to pick it up. The
    // full list grows to four, while the page of two drops the session that started at 3600
    // seconds.
    const QString latest = insertSession(venue, stationId, memberId, t0.addSecs(9000));
    QTRY_COMPARE(idsOf(*sessions->value()), (QStringList{latest, third, second, first}));
    QTRY_COMPARE(idsOf(*page->value()), (QStringList{latest, third}));
}

// A member's sessions come with the time played: a pause is none, and the running stretch
// counts up to the read.
void TestMembers::watchMemberSessionsBringTheTimePlayed() {
    TestVenue venue;
    const QString memberId = await(venue.repo->createMember(u"Player"_s, 0.0));
    const QString stationId = insertStation(venue, u"Pool"_s);
    const QString id = await(venue.repo->startSession(stationId, std::nullopt, memberId, false, 0));
    const auto sessions = venue.repo->watchMemberSessions(memberId);
    const auto played = [&]() -> std::optional<qint64> {
        const auto rows = sessions->value();
        if (!rows || rows->size() != 1) return std::nullopt;
        return rows->first().playedSeconds;
    };
    QTRY_COMPARE(played(), std::optional<qint64>(0));
    venue.clock.advance(600);
    await(venue.repo->pauseSession(id));
    QTRY_COMPARE(played(), std::optional<qint64>(600));
    venue.clock.advance(1200);
    await(venue.repo->resumeSession(id));
    venue.clock.advance(300);
    await(venue.repo->assignMember(id, memberId));  // a write that reads the list again
    QTRY_COMPARE(played(), std::optional<qint64>(900));
    venue.clock.advance(60);
    await(venue.repo->checkout(id, PaymentMethod::cash, std::nullopt));
    QTRY_COMPARE(played(), std::optional<qint64>(960));
}

// Runs without a display; the application object it creates provides the event loop that live
// queries need.
QTEST_GUILESS_MAIN(TestMembers)
#include "tst_members.moc"
