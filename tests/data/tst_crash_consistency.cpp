// A counter killed with SIGKILL at random moments loses nothing it confirmed and leaves
// nothing half-written. The same program is the counter: started with
// `--drive <database> <seed>` it runs a random stream of counter operations and prints one
// line per operation, "<kind> <id> <instant in epoch seconds>", once its future completed.
// Every operation runs on its own clock instant, which is how its log and ledger rows are
// found again.

#include "test_support.h"

#include "data/connection.h"
#include "data/table_ops.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include <SQLiteCpp/Statement.h>

#include <cmath>
#include <cstdio>
#include <optional>

namespace {

// Every member the driver makes brings this along; it has no ledger row.
constexpr double kOpeningBalance = 100.0;
constexpr int kStations = 4;
constexpr int kMembers = 5;
constexpr int kProducts = 4;
constexpr int kCashiers = 2;
// A driver whose parent is gone stops by itself eventually.
constexpr int kMaxOperations = 100000;
// Kills on one file before the next starts afresh, so that a long run's checks stay quick.
constexpr int kKillsPerFile = 30;

const QDateTime kFirstDay(QDate(2026, 3, 7), QTime(9, 0));

bool sameMoney(double a, double b) {
    return std::abs(a - b) < 0.005;
}

// ---------------------------------------------------------------------------------------
// The driver

struct Venue {
    QList<Station> stations;
    QList<Member> members;
    QList<Product> products;
    QList<Campaign> campaigns;
    QList<Cashier> cashiers;
    QList<Session> running;
    std::optional<Shift> openShift;
    std::optional<QDateTime> lastInstant;
};

Venue loadVenue(AppDatabase &db) {
    return await(db.run([](Connection &c) {
        Venue v;
        v.stations = sql::select(c, tables::stations, "ORDER BY rowid");
        v.members = sql::select(c, tables::members, "ORDER BY rowid");
        v.products = sql::select(c, tables::products, "ORDER BY rowid");
        v.campaigns = sql::select(c, tables::campaigns, "ORDER BY rowid");
        v.cashiers = sql::select(c, tables::cashiers, "ORDER BY rowid");
        v.running = sql::select(c, tables::sessions, "WHERE \"status\" = ? ORDER BY rowid",
                                SessionStatus::active);
        const QList<Shift> open =
            sql::select(c, tables::shifts, "WHERE \"closed_at\" IS NULL ORDER BY rowid");
        if (!open.isEmpty()) v.openShift = open.back();
        // Every operation logs, so the newest log row is the last instant used.
        auto &stmt = c.prepare("SELECT MAX(\"ts\") FROM \"activity_logs\"");
        if (stmt.executeStep() && !stmt.getColumn(0).isNull()) {
            v.lastInstant = QDateTime::fromSecsSinceEpoch(stmt.getColumn(0).getInt64());
        }
        stmt.reset();
        return v;
    }));
}

class Driver {
public:
    Driver(AppRepository &repo, FakeClock &clock, quint64 seed, Venue venue)
        : m_repo(repo), m_clock(clock), m_rng(seed), m_venue(std::move(venue)) {}

    // Whatever an earlier run did not get to make before it was killed.
    void furnish() {
        while (m_venue.stations.size() < kStations) {
            tick();
            const QString id = await(m_repo.createStation(
                StationKind::playstation, QStringLiteral("Station %1").arg(m_venue.stations.size()),
                money(4, 12)));
            m_venue.stations.append(Station{.id = id, .name = QString()});
            ack("station", id);
        }
        while (m_venue.members.size() < kMembers) addMember();
        while (m_venue.products.size() < kProducts) {
            tick();
            const QString name = QStringLiteral("Snack %1").arg(m_venue.products.size());
            const double price = money(1, 6);
            const QString id =
                await(m_repo.createProduct(name, price, QStringLiteral("Snacks"), std::nullopt));
            m_venue.products.append(Product{.id = id, .name = name, .price = price});
            ack("product", id);
        }
        if (m_venue.campaigns.isEmpty()) {
            tick();
            const QString id =
                await(m_repo.createCampaign(QStringLiteral("Fifty plus ten"), 50, 10));
            m_venue.campaigns.append(Campaign{.id = id,
                                              .name = QStringLiteral("Fifty plus ten"),
                                              .payAmount = 50,
                                              .bonusAmount = 10,
                                              .active = true});
            ack("package_offer", id);
        }
        while (m_venue.cashiers.size() < kCashiers) {
            tick();
            const QString name = QStringLiteral("Cashier %1").arg(m_venue.cashiers.size());
            const QString id = await(m_repo.createCashier(name, QStringLiteral("1234")));
            m_venue.cashiers.append(Cashier{.id = id, .name = name});
            ack("cashier", id);
        }
    }

    void step() {
        tick();
        const int roll = static_cast<int>(m_rng.bounded(100));
        if (roll < 20) return start();
        if (roll < 45) return order();
        if (roll < 65) return checkout();
        if (roll < 77) return adjust();
        if (roll < 87) return sellPackage();
        if (roll < 96) return shift();
        addMember();
    }

private:
    // Each operation gets an instant of its own, later than any before it.
    void tick() { m_clock.advance(20 + m_rng.bounded(600)); }

    void ack(const char *kind, const QString &id) {
        std::printf("%s %s %lld\n", kind, qPrintable(id),
                    static_cast<long long>(m_clock.now().toSecsSinceEpoch()));
        std::fflush(stdout);
    }

    double money(int from, int to) {
        return static_cast<double>(m_rng.bounded(from * 100, to * 100)) / 100.0;
    }

    template <class T>
    const T &any(const QList<T> &list) {
        return list.at(static_cast<qsizetype>(m_rng.bounded(static_cast<int>(list.size()))));
    }

    std::optional<QString> anyCashier() { return any(m_venue.cashiers).id; }

    void addMember() {
        tick();
        const QString name = QStringLiteral("Member %1").arg(m_venue.members.size());
        const QString id = await(m_repo.createMember(name, kOpeningBalance));
        m_venue.members.append(Member{.id = id, .name = name});
        ack("member", id);
    }

    void start() {
        QList<Station> free;
        for (const Station &station : m_venue.stations) {
            const bool busy =
                std::any_of(m_venue.running.begin(), m_venue.running.end(),
                            [&](const Session &s) { return s.stationId == station.id; });
            if (!busy) free.append(station);
        }
        if (free.isEmpty()) return checkout();
        const QString stationId = any(free).id;
        std::optional<QString> memberId;
        if (m_rng.bounded(2) == 0) memberId = any(m_venue.members).id;
        const bool prepaid = memberId && m_rng.bounded(4) == 0;
        const std::optional<qint64> limit = prepaid ? std::optional<qint64>(60) : std::nullopt;
        const QString id = await(
            m_repo.startSession(stationId, limit, memberId, prepaid, prepaid ? money(5, 20) : 0));
        m_venue.running.append(Session{.id = id, .stationId = stationId, .memberId = memberId});
        ack("start", id);
    }

    void order() {
        if (m_venue.running.isEmpty()) return start();
        const Session &session = any(m_venue.running);
        const Product &product = any(m_venue.products);
        await(m_repo.addOrderItem(session.id, product.name, 1 + m_rng.bounded(3), product.price,
                                  product.id));
        ack("order", session.id);
    }

    void checkout() {
        if (m_venue.running.isEmpty()) return start();
        const qsizetype index = m_rng.bounded(static_cast<int>(m_venue.running.size()));
        const Session session = m_venue.running.at(index);
        const int choice = static_cast<int>(m_rng.bounded(session.memberId ? 3 : 2));
        const PaymentMethod method = choice == 0   ? PaymentMethod::cash
                                     : choice == 1 ? PaymentMethod::card
                                                   : PaymentMethod::wallet;
        await(m_repo.checkout(session.id, method, anyCashier()));
        m_venue.running.removeAt(index);
        const char *kinds[] = {"checkout_cash", "checkout_card", "checkout_wallet"};
        ack(kinds[choice], session.id);
    }

    void adjust() {
        const QString memberId = any(m_venue.members).id;
        const double amount = m_rng.bounded(3) == 0 ? -money(1, 30) : money(1, 60);
        await(m_repo.adjustWallet(memberId, anyCashier(), amount));
        ack("adjust", memberId);
    }

    void sellPackage() {
        const QString memberId = any(m_venue.members).id;
        const PaymentMethod method =
            m_rng.bounded(2) == 0 ? PaymentMethod::cash : PaymentMethod::card;
        await(m_repo.purchaseCampaign(any(m_venue.campaigns), anyCashier(), memberId, method));
        ack("package", memberId);
    }

    void shift() {
        if (m_venue.openShift && m_rng.bounded(2) == 0) {
            await(m_repo.closeShift(m_venue.openShift->id));
            ack("shift_close", m_venue.openShift->id);
            m_venue.openShift.reset();
            return;
        }
        // Opening while another holds the counter closes that one in the same transaction.
        const Cashier &cashier = any(m_venue.cashiers);
        if (m_venue.openShift && m_venue.openShift->cashierId == cashier.id) return;
        const QString id = await(m_repo.openShift(cashier));
        m_venue.openShift = Shift{.id = id, .cashierId = cashier.id};
        ack("shift_open", id);
    }

    AppRepository &m_repo;
    FakeClock &m_clock;
    QRandomGenerator m_rng;
    Venue m_venue;
};

int drive(const QString &path, quint64 seed) {
    try {
        FakeClock clock;
        AppDatabase db(path);
        AppRepository repo(db, clock.clock(), QFileInfo(path).dir().filePath("backups"));
        Venue venue = loadVenue(db);
        clock.set(venue.lastInstant ? venue.lastInstant->addSecs(60) : kFirstDay);
        Driver driver(repo, clock, seed, std::move(venue));
        driver.furnish();
        for (int i = 0; i < kMaxOperations; ++i) driver.step();
        await(db.close());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "crash_driver: %s\n", e.what());
        return 1;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------
// The checks after a kill

struct Ack {
    QString kind;
    QString id;
    QDateTime at;
};

// Complete lines only: a kill may cut the last one short.
QList<Ack> parseAcks(const QByteArray &output) {
    QList<Ack> acks;
    const qsizetype end = output.lastIndexOf('\n');
    if (end < 0) return acks;
    for (const QByteArray &line : output.left(end).split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 3) continue;
        acks.append(Ack{.kind = QString::fromLatin1(parts[0]),
                        .id = QString::fromLatin1(parts[1]),
                        .at = QDateTime::fromSecsSinceEpoch(parts[2].toLongLong())});
    }
    return acks;
}

template <class... Args>
qint64 count(Connection &c, const std::string &sqlText, const Args &...args) {
    auto &stmt = c.prepare(sqlText);
    sql::bindAll(stmt, args...);
    const qint64 n = stmt.executeStep() ? stmt.getColumn(0).getInt64() : 0;
    stmt.reset();
    return n;
}

bool logged(Connection &c, LogType type, const QDateTime &at) {
    return count(c, "SELECT COUNT(*) FROM \"activity_logs\" WHERE \"type\" = ? AND \"ts\" = ?",
                 type, at) == 1;
}

std::optional<WalletTransaction> ledgerRow(Connection &c, const QString &memberId,
                                           const QDateTime &at) {
    return sql::selectMaybe(c, tables::walletTransactions,
                            "WHERE \"member_id\" = ? AND \"created_at\" = ?", memberId, at);
}

class Checker {
public:
    explicit Checker(Connection &c) : m_c(c) {}

    QStringList run(const QList<Ack> &acks) {
        integrity();
        for (const Ack &ack : acks) acknowledged(ack);
        sessionsWhole();
        ledgerWhole();
        balances();
        return m_problems;
    }

private:
    void fail(const QString &problem) { m_problems.append(problem); }

    void integrity() {
        SQLite::Statement check(m_c.database(), "PRAGMA integrity_check");
        QStringList result;
        while (check.executeStep())
            result.append(QString::fromStdString(check.getColumn(0).getString()));
        if (result != QStringList{QStringLiteral("ok")}) {
            fail(QStringLiteral("integrity_check: ") + result.join(QStringLiteral("; ")));
        }
        SQLite::Statement keys(m_c.database(), "PRAGMA foreign_key_check");
        if (keys.executeStep()) fail(QStringLiteral("foreign_key_check finds dangling rows"));
    }

    void acknowledged(const Ack &ack) {
        const auto missing = [&](const QString &what) {
            fail(QStringLiteral("acknowledged %1 %2 at %3: %4")
                     .arg(ack.kind, ack.id, ack.at.toString(Qt::ISODate), what));
        };
        if (ack.kind == "station") {
            if (!sql::maybeById(m_c, tables::stations, ack.id)) missing("no station row");
        } else if (ack.kind == "member") {
            if (!sql::maybeById(m_c, tables::members, ack.id)) missing("no member row");
        } else if (ack.kind == "product") {
            if (!sql::maybeById(m_c, tables::products, ack.id)) missing("no product row");
        } else if (ack.kind == "package_offer") {
            if (!sql::maybeById(m_c, tables::campaigns, ack.id)) missing("no campaign row");
        } else if (ack.kind == "cashier") {
            if (!sql::maybeById(m_c, tables::cashiers, ack.id)) missing("no cashier row");
        } else if (ack.kind == "start") {
            const auto session = sql::maybeById(m_c, tables::sessions, ack.id);
            if (!session || session->startedAt != ack.at) return missing("no session started then");
            if (!logged(m_c, LogType::sessionStart, ack.at)) missing("no log row");
            // The driver prepays from the wallet only.
            if (session->memberId && session->prepaidAmount > 0) {
                const auto row = ledgerRow(m_c, *session->memberId, ack.at);
                if (!row || row->kind != WalletTxnKind::prepaid ||
                    !sameMoney(row->amount, -session->prepaidAmount)) {
                    missing("no ledger row for the prepaid time");
                }
            }
        } else if (ack.kind == "order") {
            if (count(m_c, "SELECT COUNT(*) FROM \"order_items\" WHERE \"session_id\" = ?",
                      ack.id) == 0) {
                missing("no order line");
            }
            if (!logged(m_c, LogType::orderAdd, ack.at)) missing("no log row");
        } else if (ack.kind.startsWith(QLatin1String("checkout_"))) {
            checkedOut(ack, missing);
        } else if (ack.kind == "adjust") {
            const auto row = ledgerRow(m_c, ack.id, ack.at);
            if (!row || (row->kind != WalletTxnKind::topup && row->kind != WalletTxnKind::deduct)) {
                missing("no ledger row");
            }
            if (!logged(m_c, LogType::walletAdjust, ack.at)) missing("no log row");
        } else if (ack.kind == "package") {
            if (count(m_c,
                      "SELECT COUNT(*) FROM \"campaign_purchases\" WHERE \"member_id\" = ? AND "
                      "\"created_at\" = ?",
                      ack.id, ack.at) != 1) {
                missing("no purchase row");
            }
            const auto row = ledgerRow(m_c, ack.id, ack.at);
            if (!row || row->kind != WalletTxnKind::campaign) missing("no ledger row");
            if (!logged(m_c, LogType::campaignPurchase, ack.at)) missing("no log row");
        } else if (ack.kind == "shift_open") {
            const auto shift = sql::maybeById(m_c, tables::shifts, ack.id);
            if (!shift || shift->openedAt != ack.at) missing("no shift opened then");
            if (!logged(m_c, LogType::shiftOpen, ack.at)) missing("no log row");
        } else if (ack.kind == "shift_close") {
            const auto shift = sql::maybeById(m_c, tables::shifts, ack.id);
            if (!shift || shift->closedAt != ack.at) missing("shift not closed then");
            if (!logged(m_c, LogType::shiftClose, ack.at)) missing("no log row");
        } else {
            missing("unknown kind");
        }
    }

    template <class Missing>
    void checkedOut(const Ack &ack, const Missing &missing) {
        const auto session = sql::maybeById(m_c, tables::sessions, ack.id);
        if (!session || session->status != SessionStatus::closed || session->endedAt != ack.at ||
            !session->totalCost || !session->paymentMethod) {
            return missing("session not closed then with a total and a method");
        }
        const QString method = ack.kind.mid(qsizetype(9));
        if (enumNameString(*session->paymentMethod) != method) {
            missing("paid by another method");
        }
        if (count(m_c,
                  "SELECT COUNT(*) FROM \"activity_logs\" WHERE \"type\" = ? AND \"ts\" = ? AND "
                  "\"amount\" = ?",
                  LogType::sessionCheckout, ack.at, *session->totalCost) != 1) {
            missing("no log row with its total");
        }
        const double owed = *session->totalCost - session->prepaidAmount;
        if (*session->paymentMethod == PaymentMethod::wallet && session->memberId && owed > 0.004) {
            const auto row = ledgerRow(m_c, *session->memberId, ack.at);
            if (!row || row->kind != WalletTxnKind::sessionCharge ||
                !sameMoney(row->amount, -owed)) {
                missing("no ledger row for the wallet's part");
            }
        }
    }

    // Whatever was committed, acknowledged or not, is whole.
    void sessionsWhole() {
        for (const Session &s : sql::select(m_c, tables::sessions, "")) {
            const bool closed = s.status == SessionStatus::closed;
            if (closed !=
                (s.endedAt && s.totalCost && s.timeCost && s.ordersCost && s.paymentMethod)) {
                fail(QStringLiteral("session %1 is half closed").arg(s.id));
            } else if (closed && !logged(m_c, LogType::sessionCheckout, *s.endedAt)) {
                fail(QStringLiteral("session %1 closed without its log row").arg(s.id));
            } else if (closed && *s.paymentMethod == PaymentMethod::wallet && s.memberId &&
                       *s.totalCost - s.prepaidAmount > 0.004 &&
                       !ledgerRow(m_c, *s.memberId, *s.endedAt)) {
                fail(QStringLiteral("session %1 paid from the wallet without its ledger row")
                         .arg(s.id));
            }
        }
        if (count(m_c,
                  "SELECT COUNT(*) FROM (SELECT 1 FROM \"sessions\" WHERE \"status\" = ? GROUP BY "
                  "\"station_id\" HAVING COUNT(*) > 1)",
                  SessionStatus::active) != 0) {
            fail(QStringLiteral("a station runs two sessions"));
        }
        if (count(m_c, "SELECT COUNT(*) FROM \"shifts\" WHERE \"closed_at\" IS NULL") > 1) {
            fail(QStringLiteral("two shifts are open"));
        }
    }

    void ledgerWhole() {
        if (count(m_c,
                  "SELECT COUNT(*) FROM \"wallet_transactions\" w WHERE NOT EXISTS (SELECT 1 FROM "
                  "\"members\" m WHERE m.\"id\" = w.\"member_id\")") != 0) {
            fail(QStringLiteral("ledger rows of a member that does not exist"));
        }
        if (count(m_c,
                  "SELECT COUNT(*) FROM \"campaign_purchases\" p WHERE NOT EXISTS (SELECT 1 FROM "
                  "\"wallet_transactions\" w WHERE w.\"member_id\" = p.\"member_id\" AND "
                  "w.\"created_at\" = p.\"created_at\" AND w.\"kind\" = ?)",
                  WalletTxnKind::campaign) != 0) {
            fail(QStringLiteral("package sales without their ledger row"));
        }
    }

    void balances() {
        for (const Member &member : sql::select(m_c, tables::members, "")) {
            const QList<WalletTransaction> rows = sql::select(
                m_c, tables::walletTransactions,
                "WHERE \"member_id\" = ? ORDER BY \"created_at\" ASC, rowid ASC", member.id);
            double sum = kOpeningBalance;
            for (const WalletTransaction &row : rows) sum += row.amount;
            if (!sameMoney(member.walletBalance, sum)) {
                fail(QStringLiteral("%1 holds %2, the ledger adds up to %3")
                         .arg(member.name)
                         .arg(member.walletBalance)
                         .arg(sum));
            }
            if (!rows.isEmpty() && rows.back().balanceAfter &&
                !sameMoney(member.walletBalance, *rows.back().balanceAfter)) {
                fail(QStringLiteral("%1 holds %2, the newest ledger row says %3")
                         .arg(member.name)
                         .arg(member.walletBalance)
                         .arg(*rows.back().balanceAfter));
            }
        }
    }

    Connection &m_c;
    QStringList m_problems;
};

// Reopens the file the way the application does and checks it.
QStringList checkFile(const QString &path, const QList<Ack> &acks) {
    AppDatabase db(path);
    QStringList problems;
    try {
        problems = await(db.run([&acks](Connection &c) { return Checker(c).run(acks); }));
    } catch (const std::exception &e) {
        problems.append(QStringLiteral("reopening and reading: ") + QString::fromUtf8(e.what()));
    }
    await(db.close());
    return problems;
}

struct Kill {
    QList<Ack> acks;
    QString driverError;  // set when the driver ended before the kill
};

// Runs the driver on `path` and kills it after `delayMs`, or once it has confirmed
// `atLeast` operations.
Kill runAndKill(const QString &path, quint64 seed, int delayMs, int atLeast = 0) {
    QProcess driver;
    driver.setProcessChannelMode(QProcess::SeparateChannels);
    driver.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--drive"), path, QString::number(seed)});
    QByteArray output;
    if (driver.waitForStarted()) {
        QElapsedTimer waited;
        waited.start();
        while (driver.state() == QProcess::Running &&
               (waited.elapsed() < delayMs || output.count('\n') < atLeast)) {
            driver.waitForReadyRead(10);
            output += driver.readAllStandardOutput();
        }
    }
    const bool endedByItself = driver.state() != QProcess::Running;
    driver.kill();
    driver.waitForFinished();
    output += driver.readAllStandardOutput();
    Kill kill{.acks = parseAcks(output)};
    if (endedByItself) {
        kill.driverError = QStringLiteral("driver ended by itself (%1): %2")
                               .arg(driver.exitCode())
                               .arg(QString::fromLocal8Bit(driver.readAllStandardError()));
    }
    return kill;
}

int killsWanted() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("PARLORBOX_CRASH_KILLS", &ok);
    return ok && n > 0 ? n : 30;
}

quint64 seedWanted() {
    bool ok = false;
    const quint64 seed = qEnvironmentVariable("PARLORBOX_CRASH_SEED").toULongLong(&ok);
    return ok ? seed : QRandomGenerator::global()->generate64();
}

}  // namespace

class TestCrashConsistency : public QObject {
    Q_OBJECT

private slots:
    void confirmedWorkSurvivesKills();
    void checksSeeDamage_data();
    void checksSeeDamage();
};

void TestCrashConsistency::confirmedWorkSurvivesKills() {
    const int kills = killsWanted();
    const quint64 seed = seedWanted();
    qInfo("crash: seed %llu (PARLORBOX_CRASH_SEED repeats it)",
          static_cast<unsigned long long>(seed));
    QRandomGenerator rng(seed);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path;
    QList<Ack> acks;
    int failures = 0;
    qint64 acknowledged = 0;
    for (int i = 0; i < kills; ++i) {
        if (i % kKillsPerFile == 0) {
            path = dir.filePath(QStringLiteral("venue-%1.sqlite").arg(i));
            acks.clear();
        }
        const int delayMs = 50 + static_cast<int>(rng.bounded(351));
        const Kill kill = runAndKill(path, rng.generate64(), delayMs);
        acks += kill.acks;
        acknowledged += kill.acks.size();
        QStringList problems = checkFile(path, acks);
        if (!kill.driverError.isEmpty()) problems.prepend(kill.driverError);
        if (!problems.isEmpty()) {
            ++failures;
            qWarning("crash: kill %d after %d ms on %s:\n  %s", i + 1, delayMs, qPrintable(path),
                     qPrintable(problems.mid(0, 20).join(QStringLiteral("\n  "))));
            // The damage stays in that file; carry on with a fresh one.
            path = dir.filePath(QStringLiteral("venue-%1-after-failure.sqlite").arg(i));
            acks.clear();
        }
    }
    // A damaged file is worth reading.
    if (failures > 0) dir.setAutoRemove(false);
    qInfo("crash: %d kills, %d failures, %lld operations acknowledged", kills, failures,
          static_cast<long long>(acknowledged));
    QVERIFY(acknowledged > 0);
    QCOMPARE(failures, 0);
}

// The checks above would pass on anything were they blind; each kind of damage they are
// meant to see is made by hand here on a file the driver wrote.
void TestCrashConsistency::checksSeeDamage_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("expected");
    QTest::newRow("lost checkout log row")
        << "DELETE FROM activity_logs WHERE type = 'sessionCheckout'"
        << "no log row with its total";
    QTest::newRow("half-closed session")
        << "UPDATE sessions SET total_cost = NULL WHERE status = 'closed'"
        << "half closed";
    QTest::newRow("balance off the ledger")
        << "UPDATE members SET wallet_balance = wallet_balance + 1"
        << "the ledger adds up to";
    QTest::newRow("lost ledger row") << "DELETE FROM wallet_transactions WHERE kind = 'campaign'"
                                     << "without their ledger row";
    QTest::newRow("lost wallet charge")
        << "DELETE FROM wallet_transactions WHERE kind = 'sessionCharge'"
        << "paid from the wallet without its ledger row";
    QTest::newRow("lost prepaid time") << "DELETE FROM wallet_transactions WHERE kind = 'prepaid'"
                                       << "no ledger row for the prepaid time";
    QTest::newRow("lost package sale") << "DELETE FROM campaign_purchases"
                                       << "no purchase row";
    QTest::newRow("reopened shift") << "UPDATE shifts SET closed_at = NULL"
                                    << "two shifts are open";
}

void TestCrashConsistency::checksSeeDamage() {
    QFETCH(QString, damage);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("venue.sqlite"));
    // Long enough for every kind of operation to have happened a few times.
    const Kill kill = runAndKill(path, 7, 0, 400);
    QVERIFY2(kill.driverError.isEmpty(), qPrintable(kill.driverError));
    const QStringList before = checkFile(path, kill.acks);
    QVERIFY2(before.isEmpty(), qPrintable(before.join('\n')));
    {
        AppDatabase db(path);
        await(db.run([&](Connection &c) {
            c.execute("PRAGMA foreign_keys = OFF");
            c.execute(damage.toStdString());
        }));
        await(db.close());
    }
    const QStringList problems = checkFile(path, kill.acks);
    QVERIFY2(problems.join('\n').contains(expected), qPrintable(problems.join('\n')));
}

int main(int argc, char **argv) {
    if (argc == 4 && qstrcmp(argv[1], "--drive") == 0) {
        QCoreApplication app(argc, argv);
        return drive(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toULongLong());
    }
    QCoreApplication app(argc, argv);
    TestCrashConsistency test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crash_consistency.moc"
