#include "test_support.h"

#include "data/connection.h"
#include "data/schema.h"
#include "data/table_ops.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QtTest>

#include <variant>

using namespace Qt::StringLiterals;

namespace {

// Whole seconds matter here: times are stored as seconds since the epoch, so a fraction would be
// lost on the way through the file and the compared rows would differ.
const QDateTime t0(QDate(2025, 11, 2), QTime(18, 0, 0));

// A file as version 6 left it: every current table except the wallet ledger, filled by
// plain SQL.
class Version6File {
public:
    explicit Version6File(const QString &path)
        : m_db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {
        for (const char *table :
             {"stations", "members", "cashiers", "sessions", "products", "order_items",
              "activity_logs", "campaigns", "campaign_purchases", "shifts"}) {
            m_db.exec(schema::createTable(table));
        }
        // Order lines learnt their session's closing time in a later version.
        m_db.exec("ALTER TABLE order_items DROP COLUMN closed_at");
        // And shifts their drawer's count.
        for (const char *column : {"opening_float", "expected_cash", "counted_cash"}) {
            m_db.exec(std::string("ALTER TABLE shifts DROP COLUMN ") + column);
        }
        // And sessions their receipt numbers, log entries their cashiers.
        m_db.exec("ALTER TABLE sessions DROP COLUMN receipt_no");
        m_db.exec("ALTER TABLE activity_logs DROP COLUMN cashier_id");
        m_db.exec("ALTER TABLE activity_logs DROP COLUMN receipt_no");
        m_db.exec("PRAGMA user_version = 6");
    }

    // The balance is written straight into the row, with no purchase or log entry behind it. The
    // returned id links later rows to the member and is compared with the ledger's.
    QString member(const QString &name, double balance = 0.0) {
        const QString id = newId();
        exec(
            "INSERT INTO members (id, name, wallet_balance, created_at, updated_at) "
            "VALUES (?, ?, ?, ?, ?)",
            {id, name, balance, secs(t0), secs(t0)});
        return id;
    }
    QString cashier(const QString &name) {
        const QString id = newId();
        exec("INSERT INTO cashiers (id, name, created_at, updated_at) VALUES (?, ?, ?, ?)",
             {id, name, secs(t0), secs(t0)});
        return id;
    }
    QString station(const QString &name) {
        const QString id = newId();
        exec(
            "INSERT INTO stations (id, name, kind, created_at, updated_at) "
            "VALUES (?, ?, 'playstation', ?, ?)",
            {id, name, secs(t0), secs(t0)});
        return id;
    }
    // endedAt comes as seconds already wrapped by secs(), unlike startedAt, so that a null can
    // stand for a session without an end. The status is 'closed' either way, and the fixed rate of
    // 60 need not agree with the total. A null memberId makes a walk-in.
    QString session(const QString &stationId, const QVariant &memberId, const QString &payment,
                    const QVariant &total, double prepaid, const QDateTime &startedAt,
                    const QVariant &endedAt, const QVariant &cashierId = {}) {
        const QString id = newId();
        exec(
            "INSERT INTO sessions (id, station_id, member_id, started_at, ended_at, "
            "hourly_rate_snapshot, prepaid_amount, total_cost, status, payment_method, "
            "cashier_id, created_at, updated_at) "
            "VALUES (?, ?, ?, ?, ?, 60.0, ?, ?, 'closed', ?, ?, ?, ?)",
            {id, stationId, memberId, secs(startedAt), endedAt, prepaid, total, payment, cashierId,
             secs(startedAt), secs(startedAt)});
        return id;
    }
    // Stores what was paid and the bonus apart; the ledger is expected to hold their sum. No
    // campaign_id is set, so the name can only come from name_snapshot.
    void purchase(const QVariant &memberId, const QString &name, double pay, double bonus,
                  const QDateTime &at, const QVariant &cashierId = {}) {
        exec(
            "INSERT INTO campaign_purchases (id, member_id, cashier_id, name_snapshot, "
            "pay_amount, bonus_amount, payment_method, created_at) "
            "VALUES (?, ?, ?, ?, ?, ?, 'cash', ?)",
            {newId(), memberId, cashierId, name, pay, bonus, secs(at)});
    }
    // For walletAdjust entries the tests put the member's name in detail. The row has no member
    // id, so the backfill has only that text to find the member by.
    void log(const QString &type, const QString &detail, const QVariant &amount,
             const QDateTime &ts) {
        exec("INSERT INTO activity_logs (id, ts, type, detail, amount) VALUES (?, ?, ?, ?, ?)",
             {newId(), secs(ts), type, detail, amount});
    }

    // The variant holds a 64-bit integer, which exec() binds as a number. Public because tests
    // wrap a session's end with it themselves.
    static QVariant secs(const QDateTime &t) { return QVariant(t.toSecsSinceEpoch()); }

private:
    static QString newId() { return AppRepository::newId(); }

    // Binds the values in order to the question marks of the text, choosing the SQL type by the
    // type held in each variant. A null is tested first, so an absent total or member becomes NULL
    // and not an empty text.
    void exec(const char *sqlText, const QVariantList &values) {
        SQLite::Statement stmt(m_db, sqlText);
        // SQLite numbers parameters from 1.
        int index = 1;
        for (const QVariant &value : values) {
            if (value.isNull()) {
                stmt.bind(index);
            } else if (value.typeId() == QMetaType::Double) {
                stmt.bind(index, value.toDouble());
            } else if (value.typeId() == QMetaType::LongLong) {
                // The cast picks one bind overload: where int64_t is long, a plain long long would
                // match several of them equally well.
                stmt.bind(index, static_cast<int64_t>(value.toLongLong()));
            } else {
                // The text is copied while binding, so the temporary string may be gone by the
                // time the statement runs. Any type not named above also ends up here as text.
                stmt.bind(index, value.toString().toStdString());
            }
            ++index;
        }
        stmt.exec();
    }

    SQLite::Database m_db;
};

// The application opening the file, as at one start.
struct Start {
    explicit Start(const QString &path)
        : db(std::make_unique<AppDatabase>(path)), repo(std::make_unique<AppRepository>(*db)) {}

    // Nothing is deleted from the ledger in these tests, so rowids rise with each insert and this
    // order is the order of writing, which rebuildsHistoryOnce relies on.
    QList<WalletTransaction> ledger() {
        return await(db->run([](Connection &c) {
            return sql::select(c, tables::walletTransactions, "ORDER BY rowid");
        }));
    }
    qint64 count(const std::string &sqlText) {
        return await(db->run([sqlText](Connection &c) -> qint64 {
            return c.database().execAndGet(sqlText).getInt64();
        }));
    }

    // Declared before repo, which is built on *db: members are destroyed in reverse order, so the
    // repository goes first.
    std::unique_ptr<AppDatabase> db;
    std::unique_ptr<AppRepository> repo;
};

// Ids are made afresh and can't be predicted, so the id is taken from the row under test and that
// field always matches. Everything else is compared, including the fifth field, which must be
// empty.
WalletTransaction expectedRow(const WalletTransaction &actual, const QString &memberId,
                              WalletTxnKind kind, double amount, const QString &description,
                              std::optional<QString> cashierId, const QDateTime &createdAt) {
    return WalletTransaction{actual.id,    memberId,    kind,      amount,
                             std::nullopt, description, cashierId, createdAt};
}

}  // namespace

class TestWalletBackfill : public QObject {
    Q_OBJECT
private slots:
    void rebuildsHistoryOnce();
    // Qt Test runs a slot ending in _data first and then calls the slot of the same name once for
    // each row it added.
    void sessionCharges_data();
    void sessionCharges();
    void walletAdjustEntries_data();
    void walletAdjustEntries();
    void noMembersWritesNothing();
};

// Follows one entry of each kind through the first backfill, then opens the file again to see that
// a second backfill changes nothing.
void TestWalletBackfill::rebuildsHistoryOnce() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"parlorbox.sqlite"_s);
    QString member;
    QString cashier;
    const QDateTime ended = t0.addSecs(2 * 3600);
    const QDateTime bought = t0.addDays(1);
    const QDateTime adjusted = t0.addDays(2);
    {
        Version6File old(path);
        // The rows expected below add up to 1200 - 80 + 25 = 1145, not 1345, so a balance
        // recomputed from the ledger would be caught by the check further down.
        member = old.member(u"Ayla"_s, 1345.0);
        cashier = old.cashier(u"Eda"_s);
        const QString station = old.station(u"PS5 #1"_s);
        // Inserted as adjustment, session, purchase, and dated as session, purchase, adjustment.
        // The expected order is neither of these, so it shows that the ledger is written source by
        // source.
        old.log(u"walletAdjust"_s, u"Ayla"_s, 25.0, adjusted);
        // Of the total of 130, 50 was prepaid, so the charge is 80 and the ledger gets -80, dated
        // at the session's end.
        old.session(station, member, u"wallet"_s, 130.0, 50.0, t0, Version6File::secs(ended),
                    cashier);
        // The wallet gains 1000 + 200 = 1200, so the row holds pay and bonus together.
        old.purchase(member, u"Gold"_s, 1000.0, 200.0, bought, cashier);
    }

    QList<WalletTransaction> firstRun;
    {
        Start start(path);
        QCOMPARE(start.count("PRAGMA user_version"), schema::version);
        // The upgrade creates the ledger but does not fill it; that is left to the call below.
        QCOMPARE(start.ledger().size(), 0);
        await(start.repo->backfillWalletLedgerIfEmpty());

        firstRun = start.ledger();
        QCOMPARE(firstRun.size(), 3);
        // Campaign purchases first, then wallet-paid sessions, then manual adjustments.
        QCOMPARE(firstRun[0], expectedRow(firstRun[0], member, WalletTxnKind::campaign, 1200.0,
                                          u"Gold"_s, cashier, bought));
        QCOMPARE(firstRun[1], expectedRow(firstRun[1], member, WalletTxnKind::sessionCharge, -80.0,
                                          u"PS5 #1"_s, cashier, ended));
        QCOMPARE(firstRun[2], expectedRow(firstRun[2], member, WalletTxnKind::topup, 25.0,
                                          QString(), std::nullopt, adjusted));
        // expectedRow copies the id, so the comparisons above say nothing about it and its form is
        // checked here.
        for (const WalletTransaction &row : firstRun) QCOMPARE(row.id.size(), 36);
        QVERIFY(firstRun[0].id != firstRun[1].id && firstRun[1].id != firstRun[2].id);
        // Neither the balance nor the activity log is touched.
        QCOMPARE(start.count("SELECT COUNT(*) FROM activity_logs"), 1);
        QCOMPARE(await(start.repo->findMember(member))->walletBalance, 1345.0);
    }

    // The next start finds the ledger filled and leaves it alone.
    Start again(path);
    await(again.repo->backfillWalletLedgerIfEmpty());
    // The ids are part of this comparison, so clearing the ledger and writing the same history
    // again would fail too.
    QCOMPARE(again.ledger(), firstRun);
}

// The expected amount is the prepaid part minus the total, rounded to cents. Cases with a null
// amount expect no row: nothing left to pay, no total, another payment method or no member.
void TestWalletBackfill::sessionCharges_data() {
    QTest::addColumn<QString>("payment");
    QTest::addColumn<bool>("withMember");
    QTest::addColumn<QVariant>("total");
    QTest::addColumn<double>("prepaid");
    QTest::addColumn<bool>("ended");
    QTest::addColumn<bool>("stationKnown");
    QTest::addColumn<QVariant>("amount");  // null: no row
    QTest::addColumn<QString>("description");

    // Serves both as a missing total and, in the amount column, as the sign that no row is
    // expected.
    const QVariant none;
    QTest::newRow("total 130, prepaid 50") << u"wallet"_s << true << QVariant(130.0) << 50.0 << true
                                           << true << QVariant(-80.0) << u"PS5 #1"_s;
    QTest::newRow("not ended: dated at its start")
        << u"wallet"_s << true << QVariant(130.0) << 50.0 << false << true << QVariant(-80.0)
        << u"PS5 #1"_s;
    QTest::newRow("station gone: empty description")
        << u"wallet"_s << true << QVariant(40.0) << 0.0 << true << false << QVariant(-40.0)
        << QString();
    // 33.337 becomes 33.34 before it is stored. Manual adjustments differ: they keep their amount
    // as it is.
    QTest::newRow("rounded to cents") << u"wallet"_s << true << QVariant(33.337) << 0.0 << true
                                      << true << QVariant(-33.34) << u"PS5 #1"_s;
    // 50 - 50 leaves nothing to charge, and a row of zero is not written.
    QTest::newRow("fully prepaid")
        << u"wallet"_s << true << QVariant(50.0) << 50.0 << true << true << none << QString();
    QTest::newRow("no total") << u"wallet"_s << true << none << 0.0 << true << true << none
                              << QString();
    // A missing total must not be taken as zero, which would turn the 20 prepaid into a credit.
    QTest::newRow("no total, prepaid")
        << u"wallet"_s << true << none << 20.0 << true << true << none << QString();
    QTest::newRow("paid in cash") << u"cash"_s << true << QVariant(130.0) << 50.0 << true << true
                                  << none << QString();
    QTest::newRow("paid by card") << u"card"_s << true << QVariant(130.0) << 0.0 << true << true
                                  << none << QString();
    QTest::newRow("walk-in") << u"wallet"_s << false << QVariant(130.0) << 50.0 << true << true
                             << none << QString();
}

void TestWalletBackfill::sessionCharges() {
    QFETCH(QString, payment);
    QFETCH(bool, withMember);
    QFETCH(QVariant, total);
    QFETCH(double, prepaid);
    QFETCH(bool, ended);
    QFETCH(bool, stationKnown);
    QFETCH(QVariant, amount);
    QFETCH(QString, description);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"parlorbox.sqlite"_s);
    // An hour and a half after the start, so the row's date tells which of the two times was used.
    const QDateTime endedAt = t0.addSecs(5400);
    QString member;
    {
        Version6File old(path);
        member = old.member(u"Ayla"_s);
        const QString known = old.station(u"PS5 #1"_s);
        // Foreign keys are off while the old file is written, as an older version could
        // have left a session whose station row is missing.
        const QString station = stationKnown ? known : AppRepository::newId();
        old.session(station, withMember ? QVariant(member) : QVariant(), payment, total, prepaid,
                    t0, ended ? Version6File::secs(endedAt) : QVariant());
    }

    Start start(path);
    await(start.repo->backfillWalletLedgerIfEmpty());

    const QList<WalletTransaction> rows = start.ledger();
    // Returns before rows[0], which does not exist in an empty list. In the other cases the size
    // check below ends the test on failure and guards the same access.
    if (amount.isNull()) {
        QCOMPARE(rows.size(), 0);
        return;
    }
    QCOMPARE(rows.size(), 1);
    // The session was written without a cashier, so the row must have none either.
    QCOMPARE(rows[0], expectedRow(rows[0], member, WalletTxnKind::sessionCharge, amount.toDouble(),
                                  description, std::nullopt, ended ? endedAt : t0));
}

// The detail is compared with the members' names as they stand when the backfill runs, and
// exactly, including case. Where owner is empty the test returns early, so the kind given there is
// not looked at.
void TestWalletBackfill::walletAdjustEntries_data() {
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QVariant>("amount");
    QTest::addColumn<QString>("change");  // what happens to member "Baran" before the backfill
    QTest::addColumn<QString>("owner");   // member who gets the row; empty: no row
    QTest::addColumn<WalletTxnKind>("kind");

    const auto topup = WalletTxnKind::topup;
    const auto deduct = WalletTxnKind::deduct;
    QTest::newRow("top-up") << u"Ayla"_s << QVariant(25.0) << QString() << u"Ayla"_s << topup;
    QTest::newRow("deduct") << u"Ayla"_s << QVariant(-10.5) << QString() << u"Ayla"_s << deduct;
    QTest::newRow("zero is a top-up")
        << u"Ayla"_s << QVariant(0.0) << QString() << u"Ayla"_s << topup;
    // 3.333 stays 3.333, although a session charge would be rounded.
    QTest::newRow("amount unrounded")
        << u"Baran"_s << QVariant(3.333) << QString() << u"Baran"_s << topup;
    QTest::newRow("null amount") << u"Ayla"_s << QVariant() << QString() << QString() << topup;
    // The log still says "Baran" but no member has that name any more, so the entry finds no
    // owner.
    QTest::newRow("member renamed")
        << u"Baran"_s << QVariant(30.0) << u"rename"_s << QString() << topup;
    QTest::newRow("member deleted")
        << u"Baran"_s << QVariant(30.0) << u"delete"_s << QString() << topup;
    QTest::newRow("name differs in case")
        << u"ayla"_s << QVariant(5.0) << QString() << QString() << topup;
    // Two members are called "Sam", and the one inserted second gets the row.
    QTest::newRow("shared name: last read wins")
        << u"Sam"_s << QVariant(15.0) << QString() << u"Sam (second)"_s << topup;
}

void TestWalletBackfill::walletAdjustEntries() {
    QFETCH(QString, detail);
    QFETCH(QVariant, amount);
    QFETCH(QString, change);
    QFETCH(QString, owner);
    QFETCH(WalletTxnKind, kind);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"parlorbox.sqlite"_s);
    const QDateTime ts = t0.addSecs(777);
    // Keyed by a label and not by the name, since the two members called "Sam" would overwrite
    // each other.
    QHash<QString, QString> ids;
    {
        Version6File old(path);
        ids.insert(u"Ayla"_s, old.member(u"Ayla"_s));
        ids.insert(u"Baran"_s, old.member(u"Baran"_s));
        ids.insert(u"Sam (first)"_s, old.member(u"Sam"_s));
        ids.insert(u"Sam (second)"_s, old.member(u"Sam"_s));
        // Same detail and amount as the entry below, so if it were taken as well, the size check
        // would find two rows.
        old.log(u"memberCreate"_s, detail, amount, t0);  // other entry types are ignored
        old.log(u"walletAdjust"_s, detail, amount, ts);
    }

    Start start(path);
    // The change is made through the repository after opening and before the backfill, so the log
    // entry is older than the member's new state.
    if (change == u"rename"_s) {
        await(start.repo->updateMember(ids[u"Baran"_s], u"Baran K."_s, std::nullopt));
    } else if (change == u"delete"_s) {
        await(start.repo->deleteMember(ids[u"Baran"_s]));
    }
    await(start.repo->backfillWalletLedgerIfEmpty());

    const QList<WalletTransaction> rows = start.ledger();
    if (owner.isEmpty()) {
        QCOMPARE(rows.size(), 0);
        return;
    }
    QCOMPARE(rows.size(), 1);
    // owner has to be one of the labels inserted above: operator[] on this QHash would add an
    // empty id for an unknown one.
    QCOMPARE(rows[0], expectedRow(rows[0], ids[owner], kind, amount.toDouble(), QString(),
                                  std::nullopt, ts));
}

// Covers a file with history but an empty members table, where each of the three sources has an
// entry and still no row may be written.
void TestWalletBackfill::noMembersWritesNothing() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"parlorbox.sqlite"_s);
    {
        Version6File old(path);
        const QString station = old.station(u"Pool"_s);
        // Rows that would be rebuilt if anyone were a member; the one pointing at a missing
        // member would even fail the insert.
        const QString gone = AppRepository::newId();
        old.purchase(gone, u"Gold"_s, 100.0, 20.0, t0);
        old.session(station, gone, u"wallet"_s, 90.0, 0.0, t0, Version6File::secs(t0));
        old.log(u"walletAdjust"_s, u"Gone"_s, 10.0, t0);
    }

    Start start(path);
    await(start.repo->backfillWalletLedgerIfEmpty());
    QCOMPARE(start.ledger().size(), 0);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestWalletBackfill)
#include "tst_wallet_backfill.moc"
