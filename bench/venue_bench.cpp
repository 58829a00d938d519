// The data layer on a generated venue, each figure beside its floor (the same statements on
// a bare SQLite connection, a plain file copy, …) measured in the same run:
// venue_bench --venue=<copy of a generated venue> --size=x1 [--table=results.md]
// The venue file is written to: give it a copy.

#include "bench_figures.h"
#include "venue_clock.h"

#include "data/app_database.h"
#include "data/app_repository.h"
#include "data/connection.h"
#include "data/table_ops.h"
#include "domain/pricing.h"
#include "util/formatting.h"

#include <benchmark/benchmark.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>

#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <utility>

namespace {

using SteadyClock = std::chrono::steady_clock;

// Filled by main before any benchmark runs. Venue opens venuePath on first use, so a later change
// would not reach the connections already open.
struct Options {
    QString venuePath;
    std::string size = "x1";
    std::string tablePath;
    double scale = 1.0;  // fewer samples of the slowest figures on bigger venues
};
Options options;

// Keeps fractions of a millisecond; the result is negative if b is earlier than a.
double msBetween(SteadyClock::time_point a, SteadyClock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Blocks until a repository call finished, as a caller with nothing else to do; rethrows.
template <class T>
T await(QFuture<T> future) {
    // Events posted to this thread stay queued during the wait, unlike in awaitOnUi, so their
    // handlers add nothing to a time measured around this call.
    future.waitForFinished();
    if constexpr (!std::is_void_v<T>) return future.result();
}

// Runs the user-interface thread's events until `done` holds.
template <class Done>
void spinUntil(Done done) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        // 600000 ms are the ten minutes of the message. qFatal ends the process, so a delivery
        // that got lost stops the run instead of hanging it.
        if (timer.elapsed() > 600000) qFatal("venue_bench: nothing arrived for ten minutes");
    }
}

// Waits for a repository call on the user-interface thread, its events running meanwhile.
template <class T>
T awaitOnUi(QFuture<T> future) {
    // The watcher learns of the end through events on this thread, so isFinished() turns true only
    // while spinUntil runs them.
    QFutureWatcher<T> watcher;
    watcher.setFuture(future);
    spinUntil([&] { return watcher.isFinished(); });
    if constexpr (std::is_void_v<T>) {
        // The future is already finished here, so this does not block; it throws a stored
        // exception again, as result() does in the other branch.
        future.waitForFinished();
    } else {
        return future.result();
    }
}

// Runs events until every re-run that earlier commits set off has delivered: a commit
// reaches a query as an event, the query queues its run on the read connection with one
// more, so two rounds of "queue a job, wait for it" on each thread leave nothing behind.
void settle(AppDatabase &db) {
    for (int round = 0; round < 2; ++round) awaitOnUi(db.run([](Connection &) {}));
    for (const ReadLane lane : {ReadLane::quick, ReadLane::slow}) {
        for (int round = 0; round < 2; ++round) {
            awaitOnUi(db.read(lane, [](Connection &, quint64) {}));
        }
    }
}

// Runs events for `ms` milliseconds, as time passing at the counter.
void idle(int ms) {
    // Takes at least the full time even if no event arrives; each round is limited to 1 ms so that
    // the clock is looked at often.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

// Ends the process with the query's own message if its first run failed, so callers can read
// value() straight afterwards without checking the state again.
template <class T>
void awaitFirst(const Live<T> &query) {
    spinUntil([&] { return query->state() != LiveQueryBase::State::loading; });
    if (query->state() == LiveQueryBase::State::failed) {
        qFatal("venue_bench: %s", qPrintable(query->errorMessage()));
    }
}

// The live queries of the reports page on a range: its figures, its first page of sessions
// and its shifts, as the page observes them.
struct ReportsPage {
    Live<ReportSummary> summary;
    Live<QList<Session>> sessions;
    Live<QList<Shift>> shifts;

    ReportsPage(AppRepository &repo, const QDateTime &from)
        : summary(repo.watchReportSummary(from, std::nullopt)),
          sessions(repo.watchClosedSessionsSince(from, std::nullopt, 100)),
          shifts(repo.watchShiftsSince(from, std::nullopt)) {}

    bool arrived() const {
        auto in = [](const LiveQueryBase &q) { return q.state() != LiveQueryBase::State::loading; };
        return in(*summary) && in(*sessions) && in(*shifts);
    }
};

// The reports' "all" range: every day since 1 January 2000.
QDateTime reportsAllFrom() {
    return QDateTime(QDate(2000, 1, 1), QTime(0, 0));
}

// The bare connection of the baselines: same file, same pragmas, statements prepared once.
class Floor {
public:
    explicit Floor(const QString &path) : m_db(path.toStdString(), SQLite::OPEN_READWRITE) {
        m_db.exec("PRAGMA journal_mode = WAL");
        m_db.exec("PRAGMA synchronous = FULL");
        m_db.exec("PRAGMA foreign_keys = ON");
        // The floor of a write is its commit alone: the repository's writer leaves the
        // checkpoints to a thread beside it, so the bare connection does none either.
        m_db.exec("PRAGMA wal_autocheckpoint = 0");
    }

    SQLite::Database &db() { return m_db; }

    // As SQLite does by default: the commit that finds 1,000 pages of log copies it back
    // into the file (a PASSIVE checkpoint) before it returns. Off again: none at all.
    void checkpointInCommit(bool on) {
        if (on) {
            sqlite3_wal_hook(m_db.getHandle(), &Floor::onWalCommit, this);
        } else {
            m_db.exec("PRAGMA wal_autocheckpoint = 0");
        }
    }
    // Whether a commit since the last call ran a checkpoint.
    bool takeCheckpointed() { return std::exchange(m_checkpointed, false); }

    // Returns the statement for this SQL text, prepared on first use and kept, with fresh values
    // bound. The same text gives the same statement, so a caller must finish reading one result
    // before asking for that text again: the second call rewinds it.
    template <class... Args>
    SQLite::Statement &bound(const std::string &sql, const Args &...args) {
        auto it = m_statements.find(sql);
        if (it == m_statements.end()) {
            it = m_statements.emplace(sql, std::make_unique<SQLite::Statement>(m_db, sql)).first;
        }
        SQLite::Statement &stmt = *it->second;
        // SQLite refuses new values on a statement that is still being stepped, so the reset has
        // to come before the bindings are touched.
        stmt.reset();
        stmt.clearBindings();
        sql::bindAll(stmt, args...);
        return stmt;
    }

    // Steps through every row, touching every column; returns the number of rows.
    template <class... Args>
    qint64 rows(const std::string &sql, const Args &...args) {
        SQLite::Statement &stmt = bound(sql, args...);
        qint64 count = 0;
        while (stmt.executeStep()) {
            for (int i = 0; i < stmt.getColumnCount(); ++i) touch(stmt.getColumn(i));
            ++count;
        }
        // Ends the read. A statement left in the middle of its rows would keep its snapshot open
        // and hold up checkpoints of the WAL.
        stmt.reset();
        return count;
    }

    // For statements that return no rows. It starts no transaction of its own: inside one of the
    // raw functions it joins theirs, elsewhere it would commit by itself.
    template <class... Args>
    void exec(const std::string &sql, const Args &...args) {
        SQLite::Statement &stmt = bound(sql, args...);
        stmt.exec();
        stmt.reset();
    }

    // Fetches the value and keeps the compiler from dropping the fetch, so the baseline pays for
    // reading its columns and not just for stepping. Whatever is not text goes through
    // getDouble(), where NULL reads as 0.
    static void touch(const SQLite::Column &column) {
        if (column.isText()) {
            benchmark::DoNotOptimize(column.getText());
        } else {
            benchmark::DoNotOptimize(column.getDouble());
        }
    }

private:
    static int onWalCommit(void *self, sqlite3 *db, const char *name, int pages) {
        if (pages >= 1000) {
            sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            static_cast<Floor *>(self)->m_checkpointed = true;
        }
        return SQLITE_OK;
    }

    SQLite::Database m_db;
    std::map<std::string, std::unique_ptr<SQLite::Statement>> m_statements;
    bool m_checkpointed = false;
};

// What the benchmarks share: the venue opened through the repository and bare.
struct Venue {
    // The order matters for closing: the repository works on *db, so it is declared after it and
    // destroyed before it.
    std::unique_ptr<AppDatabase> db;
    std::unique_ptr<AppRepository> repo;
    std::unique_ptr<Floor> floor;
    double firstOpenMs = 0;  // includes building the indexes the first time
    // Each side starts and closes its sessions on a station of its own, so neither finds the
    // other's session on it.
    QString repoStation;     // idle stations, one per side
    QString floorStation;
    QStringList memberIds;
    QString regularId;
    QString cashierId;
    Campaign campaign;
    Product product;
    // A copy taken when the venue is opened. The benchmarks use its id and member; its other
    // fields do not follow later writes.
    Session running;

    // Opens the venue on the first call and returns the same one afterwards. Whichever benchmark
    // calls it first therefore sets off the opening, and a call after release() would open the
    // file again.
    static Venue &get() {
        if (!instance()) instance().reset(new Venue);
        return *instance();
    }
    // Closes the venue while the application object still exists.
    static void release() { instance().reset(); }

private:
    // Held through a pointer rather than as a plain static object, so that release() can close it
    // early instead of at static destruction, after main has returned.
    static std::unique_ptr<Venue> &instance() {
        static std::unique_ptr<Venue> venue;
        return venue;
    }

    Venue() {
        // Repository and baseline both stamp their rows from this clock, so sessions started in a
        // benchmark have short but real durations.
        const SteadyClock::time_point began = SteadyClock::now();
        // The venue's clock starts at its generated "now" and runs in real time.
        Clock clock = [began] {
            const auto elapsed =
                std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - began);
            return venue::generatedNow().addMSecs(elapsed.count());
        };
        db = std::make_unique<AppDatabase>(options.venuePath);
        repo = std::make_unique<AppRepository>(*db, clock, options.venuePath + ".backups");
        const auto t0 = SteadyClock::now();
        // An empty job: it is done only when the database thread has got far enough to run work,
        // which makes it the end of the opening time.
        awaitOnUi(db->run([](Connection &) {}));
        firstOpenMs = msBetween(t0, SteadyClock::now());
        // Opened after the first job on purpose: by then the indexes are built, and the bare
        // connection prepares its statements against the finished schema.
        floor = std::make_unique<Floor>(options.venuePath);

        // Capturing `this` is fine because the constructor waits for the job to end. The picks
        // below expect the venue to have at least two stations, an active campaign, a product, a
        // cashier, the regular member and a running session.
        awaitOnUi(db->run([this](Connection &c) {
            const QList<Station> stations =
                sql::select(c, tables::stations, "ORDER BY \"sort_order\" ASC");
            // The last station in sort order goes to the repository and the one before it to the
            // baseline.
            repoStation = stations.at(stations.size() - 1).id;
            floorStation = stations.at(stations.size() - 2).id;
            for (const Member &m : sql::select(c, tables::members, "ORDER BY \"name\" LIMIT 50")) {
                memberIds.append(m.id);
            }
            regularId = sql::selectSingle(c, tables::members, "WHERE \"name\" = ?",
                                          QString::fromLatin1(venue::regularName))
                            .id;
            cashierId = sql::select(c, tables::cashiers, "ORDER BY \"name\" LIMIT 1").front().id;
            campaign = sql::select(c, tables::campaigns, "WHERE \"active\" = 1 LIMIT 1").front();
            product = sql::select(c, tables::products, "LIMIT 1").front();
            running = sql::select(c, tables::sessions, "WHERE \"status\" = ? LIMIT 1",
                                  SessionStatus::active)
                          .front();
        }));
    }
};

std::string columns(const auto &table) {
    return sql::columnList(table);
}

// The floor's copy of each write: the statements the repository runs, in one transaction.
namespace raw {

// Takes the repository's clock, so rows written by the baseline carry times that fit the venue and
// not the real date.
qint64 now() {
    return SqlValue<QDateTime>::encode(Venue::get().repo->now());
}

// Opens no transaction: it relies on the caller's, so that the log row and the change it describes
// are committed together.
void log(Floor &f, LogType type, const QString &detail, std::optional<double> amount) {
    f.exec(
        "INSERT INTO \"activity_logs\" (\"id\", \"ts\", \"type\", \"detail\", \"amount\") "
        "VALUES (?, ?, ?, ?, ?)",
        AppRepository::newId(), now(), type, detail, amount);
}

// Reads the member, writes the new balance and the ledger row; returns the member's name.
QString moveWallet(Floor &f, const QString &memberId, double amount, WalletTxnKind kind,
                   std::optional<QString> cashierId, const QString &description) {
    // The amount is signed: a top-up is positive, a prepayment or charge negative. No lower bound
    // applies here, so 12.5 with a prepayment of 30 becomes -17.5. The function runs inside the
    // caller's transaction, and the member must exist because the result of the step is not
    // tested.
    SQLite::Statement &member = f.bound(
        "SELECT " + columns(tables::members) + " FROM \"members\" WHERE \"id\" = ?", memberId);
    member.executeStep();
    // The numbers 1 to 4 follow the column order of tables::members: name, phone, balance,
    // creation time. A changed order there has to be followed here.
    const QString name = QString::fromUtf8(member.getColumn(1).getText());
    const std::optional<QString> phone =
        member.getColumn(2).isNull()
            ? std::nullopt
            : std::optional<QString>(QString::fromUtf8(member.getColumn(2).getText()));
    const double balance = round2(member.getColumn(3).getDouble() + amount);
    const qint64 createdAt = member.getColumn(4).getInt64();
    // Everything needed has been copied out above; after the reset the column values are gone, and
    // the row is no longer being read when the update runs.
    member.reset();
    f.exec(
        "UPDATE \"members\" SET \"name\" = ?, \"phone\" = ?, \"wallet_balance\" = ?, "
        "\"created_at\" = ?, \"updated_at\" = ? WHERE \"id\" = ?",
        name, phone, balance, createdAt, now(), memberId);
    // The ledger row stores the movement and the balance it led to, both taken from the values
    // just written to the member.
    f.exec("INSERT INTO \"wallet_transactions\" (" + columns(tables::walletTransactions) +
               ") VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
           AppRepository::newId(), memberId, kind, amount, balance, description, cashierId, now());
    return name;
}

QString startSession(Floor &f, const QString &stationId, qint64 limit, const QString &memberId,
                     double prepaid) {
    // IMMEDIATE takes the write lock at once. A transaction that started by reading could find
    // another writer in its way when it comes to its first write. If an exception leaves the
    // function before commit(), the destructor rolls everything back.
    SQLite::Transaction transaction(f.db(), SQLite::TransactionBehavior::IMMEDIATE);
    // The rows are read and dropped: the baseline pays for the lookup of a session already active
    // on the station but does not act on it.
    f.rows("SELECT " + columns(tables::sessions) +
               " FROM \"sessions\" WHERE \"station_id\" = ? AND \"status\" = ? LIMIT 1",
           stationId, SessionStatus::active);
    SQLite::Statement &station = f.bound(
        "SELECT " + columns(tables::stations) + " FROM \"stations\" WHERE \"id\" = ?", stationId);
    station.executeStep();
    const QString stationName = QString::fromUtf8(station.getColumn(1).getText());
    // The rate is copied into the session below, so a later price change of the station does not
    // alter a session already running.
    const double rate = station.getColumn(3).getDouble();
    station.reset();
    // Negative because the prepayment leaves the wallet. The cashier stays empty and the station's
    // name becomes the description of the ledger row.
    moveWallet(f, memberId, -prepaid, WalletTxnKind::prepaid, std::nullopt, stationName);
    const QString id = AppRepository::newId();
    // Columns not named here, the status among them, receive what the table declares as their
    // default.
    f.exec(
        "INSERT INTO \"sessions\" (\"id\", \"station_id\", \"member_id\", \"started_at\", "
        "\"hourly_rate_snapshot\", \"limit_minutes\", \"prepaid_amount\", \"created_at\", "
        "\"updated_at\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        id, stationId, memberId, now(), rate, limit, prepaid, now(), now());
    // The second read of the member in this transaction. It reuses the prepared statement of
    // moveWallet, which has been reset by then.
    SQLite::Statement &member = f.bound(
        "SELECT " + columns(tables::members) + " FROM \"members\" WHERE \"id\" = ?", memberId);
    member.executeStep();
    const QString detail =
        stationName + QStringLiteral(" \u2014 ") + QString::fromUtf8(member.getColumn(1).getText());
    member.reset();
    log(f, LogType::sessionStart, detail, prepaid);
    transaction.commit();
    return id;
}

void addOrderItem(Floor &f, const QString &sessionId, const Product &product) {
    SQLite::Transaction transaction(f.db(), SQLite::TransactionBehavior::IMMEDIATE);
    // Reads through the session's earlier orders and drops them, so this step grows with the
    // number of items already on the session.
    f.rows("SELECT " + columns(tables::orderItems) +
               " FROM \"order_items\" WHERE \"session_id\" = ? "
               "ORDER BY \"created_at\" ASC, rowid ASC",
           sessionId);
    // Name and price are copied from the product, so the order keeps them if the product changes
    // later. The session row stays as it is; its orders are summed at checkout.
    f.exec("INSERT INTO \"order_items\" (" + columns(tables::orderItems) +
               ") VALUES (?, ?, ?, ?, ?, ?, ?)",
           AppRepository::newId(), sessionId, product.id, product.name, product.price, qint64(1),
           now());
    log(f, LogType::orderAdd, QStringLiteral("1\u00d7 ") + product.name, product.price);
    transaction.commit();
}

// Reads the session and its orders, works out the charge with the same Pricing code the
// application uses, takes what is still open from the wallet and closes the session, all in one
// transaction.
void checkoutByWallet(Floor &f, const QString &sessionId, const QString &cashierId) {
    SQLite::Transaction transaction(f.db(), SQLite::TransactionBehavior::IMMEDIATE);
    SQLite::Statement &session = f.bound(
        "SELECT " + columns(tables::sessions) + " FROM \"sessions\" WHERE \"id\" = ?", sessionId);
    session.executeStep();
    // Copied into a record so that the statement can be reset before the queries below run; the
    // fields are needed again for the final update.
    const Session s = sql::readRecord(tables::sessions, session);
    session.reset();
    QList<OrderLine> lines;
    SQLite::Statement &items = f.bound(
        "SELECT " + columns(tables::orderItems) + " FROM \"order_items\" WHERE \"session_id\" = ?",
        sessionId);
    while (items.executeStep()) {
        // OrderLine takes the quantity first and the unit price second, while the table has the
        // price in column 4 and the quantity in column 5.
        lines.append(OrderLine{items.getColumn(5).getInt64(), items.getColumn(4).getDouble()});
    }
    items.reset();
    // Read once, so that the charged duration, the end of the session and its update time all
    // refer to the same moment.
    const QDateTime at = Venue::get().repo->now();
    const Charge charge =
        Pricing::charge(std::chrono::milliseconds(s.startedAt.msecsTo(at)), s.limitMinutes,
                        s.hourlyRateSnapshot, Pricing::ordersTotal(lines), s.prepaidAmount);
    SQLite::Statement &station = f.bound(
        "SELECT " + columns(tables::stations) + " FROM \"stations\" WHERE \"id\" = ?", s.stationId);
    station.executeStep();
    const QString stationName = QString::fromUtf8(station.getColumn(1).getText());
    station.reset();
    // With nothing pending the wallet is left alone and no ledger row is written. Otherwise the
    // session must have a member, since memberId is dereferenced unchecked; the sessions closed
    // here are started with one.
    if (charge.pending > 0) {
        moveWallet(f, *s.memberId, -charge.pending, WalletTxnKind::sessionCharge, cashierId,
                   stationName);
    }
    // Writes the whole row back, unchanged fields included. The values have to stay in the order
    // of the placeholders, with the id last for the WHERE clause.
    f.exec(
        "UPDATE \"sessions\" SET \"station_id\" = ?, \"member_id\" = ?, "
        "\"started_at\" = ?, \"ended_at\" = ?, \"hourly_rate_snapshot\" = ?, "
        "\"limit_minutes\" = ?, \"prepaid_amount\" = ?, \"time_cost\" = ?, "
        "\"orders_cost\" = ?, \"total_cost\" = ?, \"status\" = ?, \"payment_method\" = ?, "
        "\"cashier_id\" = ?, \"created_at\" = ?, \"updated_at\" = ? WHERE \"id\" = ?",
        s.stationId, s.memberId, s.startedAt, SqlValue<QDateTime>::encode(at), s.hourlyRateSnapshot,
        s.limitMinutes, s.prepaidAmount, charge.timeCost, charge.ordersCost, charge.total,
        SessionStatus::closed, PaymentMethod::wallet, cashierId, s.createdAt,
        SqlValue<QDateTime>::encode(at), s.id);
    log(f, LogType::sessionCheckout, stationName + QStringLiteral(" \u00b7 wallet"), charge.total);
    transaction.commit();
}

// The same amount goes to the wallet and to the log. The member's name comes back from moveWallet,
// which spares a second read.
void adjustWallet(Floor &f, const QString &memberId, const QString &cashierId, double amount) {
    SQLite::Transaction transaction(f.db(), SQLite::TransactionBehavior::IMMEDIATE);
    const QString name =
        moveWallet(f, memberId, amount, WalletTxnKind::topup, cashierId, QString());
    log(f, LogType::walletAdjust, name, amount);
    transaction.commit();
}

void purchaseCampaign(Floor &f, const Campaign &campaign, const QString &cashierId,
                      const QString &memberId) {
    SQLite::Transaction transaction(f.db(), SQLite::TransactionBehavior::IMMEDIATE);
    // The wallet is credited with payment and bonus together, while the log below records the
    // payment alone: paying 100 for a bonus of 20 credits 120 and logs 100.
    const double credit = round2(campaign.payAmount + campaign.bonusAmount);
    const QString name =
        moveWallet(f, memberId, credit, WalletTxnKind::campaign, cashierId, campaign.name);
    f.exec("INSERT INTO \"campaign_purchases\" (" + columns(tables::campaignPurchases) +
               ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
           AppRepository::newId(), campaign.id, memberId, cashierId, campaign.name,
           campaign.payAmount, campaign.bonusAmount, PaymentMethod::cash, now());
    log(f, LogType::campaignPurchase, name + QStringLiteral(" \u2014 ") + campaign.name,
        campaign.payAmount);
    transaction.commit();
}

}  // namespace raw

// Divides the sample count by the scale but does not go below `least`: 3 samples at scale 2 become
// 1, and at scale 4 the 0.75 is cut to 0 and raised to the least. Scales under 1 count as 1, so
// they do not add samples.
int scaled(int samples, int least) {
    return std::max(least, int(samples / std::max(1.0, options.scale)));
}

// Adds one line to the table of figures. A figure without a baseline passes an empty name and 0,
// one without a limit an empty target and true.
void recordRatio(const std::string &group, const std::string &name, const std::string &statistic,
                 double ms, const std::string &baselineName, double baselineMs,
                 const std::string &target, bool met, std::size_t samples) {
    recordFigure(
        Figure{group, name, statistic, ms, baselineName, baselineMs, target, met, samples});
}

void setCounters(benchmark::State &state, double ms, double baselineMs) {
    state.counters["ms"] = ms;
    state.counters["base_ms"] = baselineMs;
    // A baseline of 0 gives the ratio 0 rather than a division by zero.
    state.counters["ratio"] = baselineMs > 0 ? ms / baselineMs : 0;
}

const std::array<const char *, 5> kWriteNames{"startSession (wallet prepayment)", "addOrderItem",
                                              "checkout (wallet)", "adjustWallet",
                                              "purchaseCampaign"};

// One visit on the bare connection, each write's time added to its kind's samples (in the
// order of kWriteNames), and to `checkpointed` or `plain` by whether its commit checkpointed.
void floorVisit(Venue &v, const QString &member, std::array<Samples, 5> &out,
                Samples *checkpointed = nullptr, Samples *plain = nullptr) {
    Floor &f = *v.floor;
    int kind = 0;
    auto t = SteadyClock::now();
    auto lap = [&] {
        const auto u = SteadyClock::now();
        out[kind].add(u - t);
        const bool ran = f.takeCheckpointed();
        if (Samples *commits = ran ? checkpointed : plain) commits->add(u - t);
        ++kind;
        t = u;
    };
    const QString id = raw::startSession(f, v.floorStation, 60, member, 30.0);
    lap();
    raw::addOrderItem(f, id, v.product);
    lap();
    raw::checkoutByWallet(f, id, v.cashierId);
    lap();
    raw::adjustWallet(f, member, v.cashierId, 10.0);
    lap();
    raw::purchaseCampaign(f, v.campaign, v.cashierId, member);
    lap();
}

// Writes: one visit (start with a wallet prepayment, an order, a wallet checkout), a wallet
// adjustment and a package sale, alternating between the repository and the floor.
void BM_Writes(benchmark::State &state) {
    Venue &v = Venue::get();
    const int visits = 150;
    enum { start, order, checkout, adjust, purchase, kinds };
    std::array<Samples, kinds> repo;
    std::array<Samples, kinds> floor;
    for (auto _ : state) {
        for (int i = 0; i < visits; ++i) {
            const QString &member = v.memberIds.at(i % v.memberIds.size());
            auto repoVisit = [&] {
                auto t = SteadyClock::now();
                const QString id =
                    await(v.repo->startSession(v.repoStation, 60, member, true, 30.0));
                auto u = SteadyClock::now();
                repo[start].add(u - t);
                await(v.repo->addOrderItem(id, v.product.name, 1, v.product.price, v.product.id));
                t = SteadyClock::now();
                repo[order].add(t - u);
                await(v.repo->checkout(id, PaymentMethod::wallet, v.cashierId));
                u = SteadyClock::now();
                repo[checkout].add(u - t);
                await(v.repo->adjustWallet(member, v.cashierId, 10.0));
                t = SteadyClock::now();
                repo[adjust].add(t - u);
                await(
                    v.repo->purchaseCampaign(v.campaign, v.cashierId, member, PaymentMethod::cash));
                repo[purchase].add(SteadyClock::now() - t);
            };
            auto floorVisit = [&] { ::floorVisit(v, member, floor); };
            // Alternating which side goes first spreads the machine's drift over both.
            if (i % 2 == 0) {
                repoVisit();
                floorVisit();
            } else {
                floorVisit();
                repoVisit();
            }
        }
    }
    const auto &names = kWriteNames;
    const std::string floorName = "same statements, bare SQLite, no checkpoint in the commit";
    for (int k = 0; k < kinds; ++k) {
        const double ratio = repo[k].median() / floor[k].median();
        recordRatio("Write", names[k], "median", repo[k].median(), floorName, floor[k].median(),
                    "≤ 1.3× baseline", ratio <= 1.3, repo[k].size());
        recordRatio("Write", names[k], "p99", repo[k].p99(), floorName, floor[k].p99(),
                    "p99 ≤ 10 ms", repo[k].p99() <= 10.0, repo[k].size());
        state.counters[std::string(names[k]).substr(0, 12) + "_ratio"] = ratio;
    }
    setCounters(state, repo[checkout].median(), floor[checkout].median());
}

// Where a write's p99 came from: the bare connection's writes, in turn with SQLite's default
// checkpoint in the commit that finds 1,000 pages of log and with none, and the commits that
// ran one beside those that did not.
void BM_CheckpointInCommit(benchmark::State &state) {
    Venue &v = Venue::get();
    const int visits = 150;
    std::array<Samples, 5> inCommit;
    std::array<Samples, 5> none;
    Samples checkpointed, plain;
    for (auto _ : state) {
        for (int i = 0; i < 2 * visits; ++i) {
            const QString &member = v.memberIds.at(i % v.memberIds.size());
            const bool on = i % 2 == 0;
            v.floor->checkpointInCommit(on);
            if (on) {
                floorVisit(v, member, inCommit, &checkpointed, &plain);
            } else {
                floorVisit(v, member, none);
            }
        }
        v.floor->checkpointInCommit(false);
    }
    for (std::size_t k = 0; k < kWriteNames.size(); ++k) {
        recordRatio("Checkpoint", std::string(kWriteNames[k]) + ", checkpoint in the commit", "p99",
                    inCommit[k].p99(), "the same, no checkpoint in the commit (p99)", none[k].p99(),
                    "", true, inCommit[k].size());
    }
    recordRatio("Checkpoint", "commits that ran a checkpoint (bare SQLite)", "median",
                checkpointed.median(), "commits that did not (median)", plain.median(), "", true,
                checkpointed.size());
    setCounters(state, checkpointed.median(), plain.median());
}

// Live delivery: with the stations page's queries observed, the time from a commit to the
// new result on this thread.
void BM_LiveDelivery(benchmark::State &state) {
    Venue &v = Venue::get();
    const QDateTime today = venue::startOfToday();
    const auto stations = v.repo->watchStations();
    const auto active = v.repo->watchActiveSessions();
    const auto items = v.repo->watchOrderItems(v.running.id);
    const auto revenue = v.repo->watchRevenueSince(today);
    // The floor of a delivery: the same hand-offs between threads with nothing to read, over
    // a table none of the page's queries reads.
    const auto empty =
        std::make_shared<LiveQuery<int>>(*v.db, Table::cashiers, [](Connection &) { return 0; });
    awaitFirst(stations);
    awaitFirst(active);
    awaitFirst(items);
    awaitFirst(revenue);
    awaitFirst(empty);

    // The commit's moment, taken on the database thread as it announces the commit.
    std::atomic<qint64> committedAt{0};
    const auto connection = QObject::connect(
        v.db.get(), &AppDatabase::committed, v.db.get(),
        [&committedAt](Tables, quint64) {
            committedAt = SteadyClock::now().time_since_epoch().count();
        },
        Qt::DirectConnection);

    const int samples = 200;
    // With the reports open, only the writer and the quick reader are let settle between two
    // samples: the report's re-runs go on on the slow reader meanwhile, as at the counter.
    bool reportsOpen = false;
    auto measure = [&](LiveQueryBase &query, const std::function<QFuture<void>()> &write,
                       Samples &out) {
        if (reportsOpen) {
            for (int round = 0; round < 2; ++round) awaitOnUi(v.db->run([](Connection &) {}));
            for (int round = 0; round < 2; ++round) {
                awaitOnUi(v.db->read(ReadLane::quick, [](Connection &, quint64) {}));
            }
        } else {
            settle(*v.db);
        }
        SteadyClock::time_point deliveredAt{};
        bool delivered = false;
        const auto c = QObject::connect(&query, &LiveQueryBase::updated, [&] {
            deliveredAt = SteadyClock::now();
            delivered = true;
        });
        QFuture<void> done = write();
        spinUntil([&] { return delivered && done.isFinished(); });
        QObject::disconnect(c);
        const SteadyClock::time_point commit{SteadyClock::duration(committedAt.load())};
        out.add(deliveredAt - commit);
    };
    auto floorOf = [&](const std::function<void()> &read) {
        Samples s;
        for (int i = 0; i < samples; ++i) {
            const auto t = SteadyClock::now();
            read();
            s.add(SteadyClock::now() - t);
        }
        return s;
    };

    Floor &f = *v.floor;
    const Station station = stations->value()->front();
    const std::optional<QString> member = v.running.memberId;
    struct Pass {
        Samples stations, active, items, revenue, empty;
    };
    // One sample of each query in turn, so that the machine's drift spreads over all of them.
    auto pass = [&](Pass &out) {
        for (int i = 0; i < samples; ++i) {
            measure(
                *stations, [&] { return v.repo->updateStation(station); }, out.stations);
            measure(
                *active, [&] { return v.repo->assignMember(v.running.id, member); }, out.active);
            measure(
                *items,
                [&] { return v.repo->addOrderItem(v.running.id, QStringLiteral("Water"), 1, 1.0); },
                out.items);
            measure(
                *revenue, [&] { return v.repo->assignMember(v.running.id, member); }, out.revenue);
            measure(
                *empty,
                [&] { return v.repo->updateCashier(v.cashierId, QStringLiteral("Bench cashier")); },
                out.empty);
        }
    };
    Pass quiet, reports;
    for (auto _ : state) {
        pass(quiet);
        // The same with the reports page open on "all": every write above but the cashier's
        // re-runs its figures over the whole history, on the other reader.
        {
            const ReportsPage page(*v.repo, reportsAllFrom());
            spinUntil([&] { return page.arrived(); });
            reportsOpen = true;
            pass(reports);
            reportsOpen = false;
        }
        settle(*v.db);
    }
    QObject::disconnect(connection);

    const Samples bStations = floorOf([&] {
        f.rows(sql::selectFrom(tables::stations) + " ORDER BY \"sort_order\" ASC, \"name\" ASC");
    });
    const Samples bActive = floorOf([&] {
        f.rows(sql::selectFrom(tables::sessions) + " WHERE \"status\" = ?", SessionStatus::active);
    });
    const Samples bItems = floorOf([&] {
        f.rows(sql::selectFrom(tables::orderItems) +
                   " WHERE \"session_id\" = ? ORDER BY \"created_at\" ASC",
               v.running.id);
    });
    const Samples bRevenue = floorOf([&] {
        f.rows(
            "SELECT SUM(\"total_cost\") FROM \"sessions\" WHERE \"status\" = ? AND "
            "\"ended_at\" >= ?",
            SessionStatus::closed, SqlValue<QDateTime>::encode(today));
    });
    const std::string base = "the query on bare SQLite";
    for (const auto &[suffix, p] :
         {std::pair{"", &quiet}, std::pair{", reports \"all\" observed", &reports}}) {
        for (const auto &[name, s, b] :
             {std::tuple{"watchStations", &p->stations, &bStations},
              std::tuple{"watchActiveSessions", &p->active, &bActive},
              std::tuple{"watchOrderItems(session)", &p->items, &bItems},
              std::tuple{"watchRevenueSince(today)", &p->revenue, &bRevenue}}) {
            const std::string figure = std::string(name) + suffix;
            recordRatio("Live delivery", figure, "p99", s->p99(), base, b->p99(), "p99 ≤ 5 ms",
                        s->p99() <= 5.0, s->size());
            recordRatio("Live delivery", figure, "median", s->median(), base, b->median(), "", true,
                        s->size());
        }
        for (const auto &[statistic, ms] :
             {std::pair{"p99", p->empty.p99()}, std::pair{"median", p->empty.median()}}) {
            recordRatio(
                "Live delivery",
                std::string("an empty query (the hand-offs between threads alone)") + suffix,
                statistic, ms, "", 0, "", true, p->empty.size());
        }
    }
    setCounters(state, quiet.active.p99(), bActive.p99());
}

// Range reads: the first delivery of freshly created live queries, as a page opening shows.
struct RangeRead {
    std::string name;
    // The returned function shares ownership of the queries through its captures: they live as
    // long as it does and end with it.
    std::function<std::function<bool()>()> open;  // creates the queries; returns "all arrived"
    std::function<void()> floor;
    // Applies to the median; the p99 of a range read is reported without a limit.
    double targetMs;
    int samples;
};

// Anything other than loading counts, a failed run included, so a wait built on this ends in
// either case. awaitFirst is the variant that stops the process on a failure.
template <class T>
bool arrived(const Live<T> &q) {
    return q->state() != LiveQueryBase::State::loading;
}

void BM_RangeReads(benchmark::State &state) {
    Venue &v = Venue::get();
    Floor &f = *v.floor;
    const QDateTime today = venue::startOfToday();
    std::vector<RangeRead> reads;
    // `from` is captured by value because both functions run long after this call has returned.
    // The venue and the bare connection outlive the list and are captured by reference.
    auto reportRange = [&](const std::string &name, const QDateTime &from, double target,
                           int samples) {
        reads.push_back(RangeRead{
            "reports " + name + " (sessions + items + purchases)",
            [&v, from] {
                auto s = v.repo->watchClosedSessionsSince(from, std::nullopt);
                auto i = v.repo->watchOrderItemsSince(from, std::nullopt);
                auto p = v.repo->watchCampaignPurchasesSince(from, std::nullopt);
                return std::function<bool()>(
                    [s, i, p] { return arrived(s) && arrived(i) && arrived(p); });
            },
            [&f, from] {
                const qint64 at = SqlValue<QDateTime>::encode(from);
                f.rows(sql::selectFrom(tables::sessions) +
                           " WHERE \"status\" = ? AND \"ended_at\" >= ? ORDER BY \"ended_at\" DESC",
                       SessionStatus::closed, at);
                // An order item does not carry the end of its session, so the range is applied
                // through the join.
                f.rows("SELECT " + sql::columnList(tables::orderItems, "o") +
                           " FROM \"order_items\" AS o JOIN \"sessions\" AS s ON s.\"id\" = "
                           "o.\"session_id\" WHERE s.\"status\" = ? AND s.\"ended_at\" >= ?",
                       SessionStatus::closed, at);
                f.rows(sql::selectFrom(tables::campaignPurchases) +
                           " WHERE \"created_at\" >= ? ORDER BY \"created_at\" DESC",
                       at);
            },
            target, samples});
    };
    reportRange("today", today, 5, 60);
    // Today counts as one of the days: six days before the start of today makes seven, and 29 days
    // before it makes thirty. A day is taken as 86,400 seconds.
    reportRange("7 days", today.addSecs(-6 * 86400), 5, 40);
    reportRange("30 days", today.addSecs(-29 * 86400), 20, 30);

    // Without a start the condition is left out altogether instead of being bound to a very early
    // date. Both forms stop at the newest 1000 rows.
    auto logs = [&](const std::string &name, std::optional<QDateTime> from) {
        reads.push_back(
            RangeRead{"watchLogs " + name,
                      [&v, from] {
                          auto q = v.repo->watchLogs(from, std::nullopt);
                          return std::function<bool()>([q] { return arrived(q); });
                      },
                      [&f, from] {
                          if (from) {
                              f.rows(sql::selectFrom(tables::activityLogs) +
                                         " WHERE \"ts\" >= ? ORDER BY \"ts\" DESC LIMIT 1000",
                                     SqlValue<QDateTime>::encode(*from));
                          } else {
                              f.rows(sql::selectFrom(tables::activityLogs) +
                                     " ORDER BY \"ts\" DESC LIMIT 1000");
                          }
                      },
                      5, 60});
    };
    logs("today", today);
    logs("all (1000 newest)", std::nullopt);

    // The regular guest is chosen because a long history is the demanding case for a query by
    // member.
    reads.push_back(RangeRead{"watchMemberSessions (regular guest)",
                              [&v] {
                                  auto q = v.repo->watchMemberSessions(v.regularId);
                                  return std::function<bool()>([q] { return arrived(q); });
                              },
                              [&f, &v] {
                                  f.rows(
                                      sql::selectFrom(tables::sessions) +
                                          " WHERE \"member_id\" = ? ORDER BY \"started_at\" DESC",
                                      v.regularId);
                              },
                              5, 40});
    reads.push_back(RangeRead{"watchWalletTransactions (regular guest)",
                              [&v] {
                                  auto q = v.repo->watchWalletTransactions(v.regularId);
                                  return std::function<bool()>([q] { return arrived(q); });
                              },
                              [&f, &v] {
                                  f.rows(
                                      sql::selectFrom(tables::walletTransactions) +
                                          " WHERE \"member_id\" = ? ORDER BY \"created_at\" DESC",
                                      v.regularId);
                              },
                              5, 40});

    for (auto _ : state) {
        for (const RangeRead &read : reads) {
            Samples repo, floor;
            for (int i = 0; i < read.samples; ++i) {
                auto t = SteadyClock::now();
                {
                    // The inner block limits the life of the queries: they are released before the
                    // baseline runs, and each sample has to create them anew. The sample is taken
                    // before the block closes, so releasing them is not part of it.
                    const std::function<bool()> done = read.open();
                    spinUntil(done);
                    repo.add(SteadyClock::now() - t);
                }
                t = SteadyClock::now();
                // Runs the bare queries one after the other on this thread, so a report's baseline
                // is the sum of its three.
                read.floor();
                floor.add(SteadyClock::now() - t);
            }
            char target[32];
            // The ≤ sign takes three bytes in UTF-8; with limits such as 5 or 20 the text stays
            // well below the 32 bytes, and snprintf would cut a longer one.
            std::snprintf(target, sizeof target, "median ≤ %g ms", read.targetMs);
            recordRatio("Range read", read.name, "median", repo.median(),
                        "the queries on bare SQLite", floor.median(), target,
                        repo.median() <= read.targetMs, repo.size());
            recordRatio("Range read", read.name, "p99", repo.p99(), "the queries on bare SQLite",
                        floor.p99(), "", true, repo.size());
        }
    }
}

// Reports: the page's first figures for a range as the database sums them, a checkout reaching
// the open 30-day report, and the first page of a busy day's transactions.
void BM_Reports(benchmark::State &state) {
    Venue &v = Venue::get();
    Floor &f = *v.floor;
    const QDateTime today = venue::startOfToday();
    // The floor of a summary: counting the range's rows through the same indexes.
    auto countRange = [&f](const QDateTime &from) {
        const qint64 at = SqlValue<QDateTime>::encode(from);
        f.rows("SELECT COUNT(*) FROM \"sessions\" WHERE \"status\" = ? AND \"ended_at\" >= ?",
               SessionStatus::closed, at);
        f.rows("SELECT COUNT(*) FROM \"campaign_purchases\" WHERE \"created_at\" >= ?", at);
    };
    struct Range {
        const char *name;
        QDateTime from;
        double targetMs;
    };
    const Range ranges[] = {{"today", today, 5},
                            {"7 days", today.addSecs(-6 * 86400), 10},
                            {"30 days", today.addSecs(-29 * 86400), 20}};
    for (auto _ : state) {
        for (const Range &range : ranges) {
            Samples repo, floor;
            for (int i = 0; i < 40; ++i) {
                auto t = SteadyClock::now();
                {
                    const auto q = v.repo->watchReportSummary(range.from, std::nullopt);
                    awaitFirst(q);
                    repo.add(SteadyClock::now() - t);
                }
                t = SteadyClock::now();
                countRange(range.from);
                floor.add(SteadyClock::now() - t);
            }
            char target[32];
            std::snprintf(target, sizeof target, "median ≤ %g ms", range.targetMs);
            recordRatio("Reports", std::string("first figures ") + range.name, "median",
                        repo.median(), "COUNT of the range, bare SQLite", floor.median(), target,
                        repo.median() <= range.targetMs, repo.size());
            recordRatio("Reports", std::string("first figures ") + range.name, "p99", repo.p99(),
                        "COUNT of the range, bare SQLite", floor.p99(), "", true, repo.size());
        }

        // A checkout reflected in the open 30-day report: from its commit (taken on the
        // database thread) to the new figures on this thread.
        {
            const QDateTime from = ranges[2].from;
            const auto summary = v.repo->watchReportSummary(from, std::nullopt);
            awaitFirst(summary);
            Samples seen, floor, statements, rest;
            for (int i = 0; i < 60; ++i) {
                const QString &member = v.memberIds.at(i % v.memberIds.size());
                const QString id =
                    awaitOnUi(v.repo->startSession(v.repoStation, 60, member, true, 30.0));
                settle(*v.db);
                const qint64 before = summary->value()->sessionCount;
                auto committed = std::make_shared<std::atomic<SteadyClock::rep>>(0);
                auto done = v.repo->checkout(id, PaymentMethod::wallet, v.cashierId)
                                .then([committed](const Charge &) {
                                    committed->store(SteadyClock::now().time_since_epoch().count());
                                });
                spinUntil([&] { return summary->value()->sessionCount > before; });
                const auto shown = SteadyClock::now();
                done.waitForFinished();
                const auto took =
                    shown - SteadyClock::time_point(SteadyClock::duration(committed->load()));
                seen.add(took);
                statements.add(summary->lastRunTime());
                rest.add(took - summary->lastRunTime());
                const auto t = SteadyClock::now();
                countRange(from);
                floor.add(SteadyClock::now() - t);
            }
            recordRatio("Reports", "checkout → open 30-day figures", "p99", seen.p99(),
                        "COUNT of the range, bare SQLite (p99)", floor.p99(), "p99 ≤ 20 ms",
                        seen.p99() <= 20.0, seen.size());
            recordRatio("Reports", "checkout → open 30-day figures", "median", seen.median(),
                        "COUNT of the range, bare SQLite", floor.median(), "", true, seen.size());
            // Where it goes: the summary's statements on the reader, and the rest (the
            // commit's news reaching the query, the run's queueing, the result's way back).
            for (const auto &[name, s] :
                 {std::pair{"of which the summary's statements", &statements},
                  std::pair{"of which hand-offs and queueing", &rest}}) {
                recordRatio("Reports", std::string("checkout → open 30-day figures, ") + name,
                            "median", s->median(), "", 0, "", true, s->size());
                recordRatio("Reports", std::string("checkout → open 30-day figures, ") + name,
                            "p99", s->p99(), "", 0, "", true, s->size());
            }
        }

        // The transactions page on a busy day: its first page of money movements.
        {
            Samples repo, floor;
            for (int i = 0; i < 40; ++i) {
                auto t = SteadyClock::now();
                {
                    const auto q = v.repo->watchTransactions(today, std::nullopt, 200);
                    awaitFirst(q);
                    repo.add(SteadyClock::now() - t);
                }
                t = SteadyClock::now();
                f.rows(sql::selectFrom(tables::activityLogs) +
                           " WHERE \"type\" IN (?, ?, ?) AND \"ts\" >= ?"
                           " ORDER BY \"ts\" DESC, \"rowid\" DESC LIMIT 200",
                       LogType::sessionCheckout, LogType::walletAdjust, LogType::campaignPurchase,
                       SqlValue<QDateTime>::encode(today));
                floor.add(SteadyClock::now() - t);
            }
            recordRatio("Reports", "transactions of today (first 200)", "median", repo.median(),
                        "the query on bare SQLite", floor.median(), "median ≤ 10 ms",
                        repo.median() <= 10.0, repo.size());
            recordRatio("Reports", "transactions of today (first 200)", "p99", repo.p99(),
                        "the query on bare SQLite", floor.p99(), "", true, repo.size());
        }
    }
}

// Floor tick: every running card's charge and the KPI strip, as the page redraws each second.
void BM_FloorTick(benchmark::State &state) {
    Venue &v = Venue::get();
    const auto stations = v.repo->watchStations();
    const auto active = v.repo->watchActiveSessions();
    const auto revenue = v.repo->watchRevenueSince(venue::startOfToday());
    awaitFirst(stations);
    awaitFirst(active);
    awaitFirst(revenue);
    // Runs parallel to the list of active sessions: entry k holds the orders of session k. The
    // measured loop runs no events, so neither list can change while the two are walked together.
    std::vector<Live<QList<OrderItem>>> items;
    for (const Session &s : *active->value()) {
        items.push_back(v.repo->watchOrderItems(s.id));
        awaitFirst(items.back());
    }

    Samples ticks;
    for (auto _ : state) {
        for (int i = 0; i < 2000; ++i) {
            const auto t = SteadyClock::now();
            // One reading of the clock for the whole tick, so all cards and the totals refer to
            // the same instant.
            const QDateTime now = v.repo->now();
            double paid = 0, pending = 0, total = 0;
            QStringList texts;
            const QList<Session> &sessions = *active->value();
            for (qsizetype k = 0; k < sessions.size(); ++k) {
                const Session &s = sessions[k];
                QList<OrderLine> lines;
                for (const OrderItem &item : *items[std::size_t(k)]->value()) {
                    lines.append(OrderLine{item.quantity, item.unitPrice});
                }
                // Elapsed counts in microseconds: 1,500 ms become 1,500,000.
                const Elapsed elapsed(s.startedAt.msecsTo(now) * 1000);
                const Charge c = Pricing::charge(elapsed, s.limitMinutes, s.hourlyRateSnapshot,
                                                 Pricing::ordersTotal(lines), s.prepaidAmount);
                texts << formatDuration(clampToLimit(elapsed, s.limitMinutes)) << money(c.total);
                paid += round2(s.prepaidAmount);
                // What exceeds the prepayment, and never less than zero: a total of 42.5 with 30
                // prepaid leaves 12.5 pending, a total of 20 leaves nothing. Each card is rounded
                // before it is added, so the strip agrees with the rounded amounts.
                pending += round2(std::max(0.0, c.total - s.prepaidAmount));
                total += c.total;
            }
            const qsizetype stationCount = stations->value()->size();
            // A percentage rounded to a whole number: 12 sessions on 30 stations give 40. Without
            // stations it is 0, which avoids dividing by zero.
            const qint64 occupancy =
                stationCount ? qRound(double(sessions.size()) / double(stationCount) * 100) : 0;
            texts << QString::number(occupancy) << money(*revenue->value()) << money(round2(paid))
                  << money(round2(pending)) << money(round2(total));
            // Nothing reads the texts, so without this the compiler would be free to drop part of
            // the work being timed.
            benchmark::DoNotOptimize(texts);
            ticks.add(SteadyClock::now() - t);
        }
    }
    const double budget = 1000.0;  // one tick a second
    recordRatio("Floor tick", "30 cards + KPI strip", "median", ticks.median(),
                "the 1 s between ticks", budget, "≤ 0.5 ms", ticks.median() <= 0.5, ticks.size());
    recordRatio("Floor tick", "30 cards + KPI strip", "p99", ticks.p99(), "the 1 s between ticks",
                budget, "≤ 0.5 ms", ticks.p99() <= 0.5, ticks.size());
    setCounters(state, ticks.median(), budget);
}

// Open: a new connection opening (and checking the version of) the file, then the first
// results of the stations page. Several connections to one WAL file are fine.
// The stations page's first results after opening the file, the way the application starts.
QList<double> timedOpens(int count) {
    const QDateTime today = venue::startOfToday();
    QList<double> times;
    for (int i = 0; i < count; ++i) {
        const auto t = SteadyClock::now();
        AppDatabase db(options.venuePath);
        AppRepository r(db, [] { return venue::generatedNow(); });
        const auto stations = r.watchStations();
        const auto active = r.watchActiveSessions();
        const auto revenue = r.watchRevenueSince(today);
        awaitFirst(active);
        std::vector<Live<QList<OrderItem>>> items;
        for (const Session &s : *active->value()) items.push_back(r.watchOrderItems(s.id));
        awaitFirst(stations);
        awaitFirst(revenue);
        for (const auto &q : items) awaitFirst(q);
        times.append(msBetween(t, SteadyClock::now()));
    }
    return times;
}

void BM_Open(benchmark::State &state) {
    // The first open (with the index build) happens here; then the venue is closed, as the
    // application closes it, so that the opens below start from a file without a log beside
    // it, as a start after a clean exit does.
    const double firstOpenMs = Venue::get().firstOpenMs;
    Venue::release();
    // After a crash a log is left beside the file, and the opening checks the whole file
    // before it trusts it. A connection that keeps a commit in its log stands for it.
    double afterCrashMs = 0;
    {
        sqlite3 *held = nullptr;
        sqlite3_open(options.venuePath.toUtf8().constData(), &held);
        sqlite3_db_config(held, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_exec(
            held,
            "PRAGMA wal_autocheckpoint = 0; UPDATE stations SET updated_at = updated_at + 1 "
            "WHERE rowid = (SELECT min(rowid) FROM stations)",
            nullptr, nullptr, nullptr);
        // One open: closing, it copies the log back, and the next would find none.
        afterCrashMs = timedOpens(1).front();
        sqlite3_exec(held, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        sqlite3_close(held);
    }
    const QDateTime today = venue::startOfToday();
    Samples repo, floor;
    for (auto _ : state) {
        for (int i = 0; i < 15; ++i) {
            repo.add(timedOpens(1).front());
            auto t = SteadyClock::now();
            {
                SQLite::Database db(options.venuePath.toStdString(), SQLite::OPEN_READWRITE);
                db.exec("PRAGMA journal_mode = WAL");
                db.exec("PRAGMA synchronous = FULL");
                benchmark::DoNotOptimize(db.execAndGet("PRAGMA user_version").getInt());
                db.exec("PRAGMA foreign_keys = ON");
                auto all = [&db](const std::string &sql, auto... args) {
                    SQLite::Statement stmt(db, sql);
                    sql::bindAll(stmt, args...);
                    std::vector<std::string> ids;
                    while (stmt.executeStep()) {
                        for (int c = 0; c < stmt.getColumnCount(); ++c) {
                            Floor::touch(stmt.getColumn(c));
                        }
                        ids.emplace_back(stmt.getColumn(0).getText());
                    }
                    return ids;
                };
                all(sql::selectFrom(tables::stations) +
                    " ORDER BY \"sort_order\" ASC, \"name\" ASC");
                const auto running =
                    all(sql::selectFrom(tables::sessions) + " WHERE \"status\" = ?",
                        SessionStatus::active);
                all("SELECT SUM(\"total_cost\") FROM \"sessions\" WHERE \"status\" = ? AND "
                    "\"ended_at\" >= ?",
                    SessionStatus::closed, SqlValue<QDateTime>::encode(today));
                for (const std::string &id : running) {
                    all(sql::selectFrom(tables::orderItems) +
                            " WHERE \"session_id\" = ? ORDER BY \"created_at\" ASC",
                        QString::fromStdString(id));
                }
            }
            floor.add(SteadyClock::now() - t);
        }
    }
    recordRatio("Open", "open + version check + stations page's first results", "median",
                repo.median(), "bare open + the same queries", floor.median(), "≤ 150 ms",
                repo.median() <= 150, repo.size());
    recordRatio("Open", "open + version check + stations page's first results", "p99", repo.p99(),
                "bare open + the same queries", floor.p99(), "", true, repo.size());
    recordRatio("Open", "first open of a generated file (builds the indexes once)", "once",
                firstOpenMs, "", 0, "", true, 1);
    recordRatio("Open", "open after a crash (a log beside the file: the whole file checked)",
                "once", afterCrashMs, "", 0, "", true, 1);
    setCounters(state, repo.median(), floor.median());
    Venue::get();  // open again for the benchmarks after this one
}

// Interference: checkout times with nothing observed, then with the reports' "all" range
// observed, each checkout right after the start of its session.
void BM_Interference(benchmark::State &state) {
    Venue &v = Venue::get();
    // The re-runs of the whole history go to the read connection, so an observed checkout
    // costs about what a quiet one does and every size gets the same number of samples:
    // enough for the p99 to be more than the single slowest one.
    const int samples = 100;
    auto checkouts = [&](Samples &out) {
        for (int i = 0; i < samples; ++i) {
            const QString &member = v.memberIds.at(i % v.memberIds.size());
            const QString id =
                awaitOnUi(v.repo->startSession(v.repoStation, 60, member, true, 30.0));
            // The next tap comes a moment later, when re-runs set off by the start are under way.
            idle(5);
            const auto t = SteadyClock::now();
            awaitOnUi(v.repo->checkout(id, PaymentMethod::wallet, v.cashierId));
            out.add(SteadyClock::now() - t);
        }
    };
    Samples quiet, observed, page;
    double allFirstMs = 0;
    double pageFirstMs = 0;
    for (auto _ : state) {
        checkouts(quiet);
        {
            // The reports page as it is: its figures, first sessions and shifts over "all".
            const auto t = SteadyClock::now();
            const ReportsPage open(*v.repo, reportsAllFrom());
            spinUntil([&] { return open.arrived(); });
            pageFirstMs = msBetween(t, SteadyClock::now());
            checkouts(page);
        }
        settle(*v.db);
        {
            const QDateTime from = reportsAllFrom();
            const auto t = SteadyClock::now();
            const auto s = v.repo->watchClosedSessionsSince(from, std::nullopt);
            const auto i = v.repo->watchOrderItemsSince(from, std::nullopt);
            const auto p = v.repo->watchCampaignPurchasesSince(from, std::nullopt);
            spinUntil([&] { return arrived(s) && arrived(i) && arrived(p); });
            allFirstMs = msBetween(t, SteadyClock::now());
            checkouts(observed);
        }
        // The queries are gone; let the re-run still under way end before the next figure.
        settle(*v.db);
    }
    recordRatio("Interference", "checkout with the reports page on \"all\"", "p99", page.p99(),
                "checkout with nothing observed (p99)", quiet.p99(), "≤ 2× baseline",
                page.p99() <= 2 * quiet.p99(), page.size());
    recordRatio("Interference", "checkout with the reports page on \"all\"", "median",
                page.median(), "checkout with nothing observed (median)", quiet.median(), "", true,
                page.size());
    recordRatio("Interference", "reports page \"all\" first figures, sessions and shifts", "once",
                pageFirstMs, "", 0, "", true, 1);
    recordRatio("Interference", "checkout with reports \"all\" observed", "p99", observed.p99(),
                "checkout with nothing observed (p99)", quiet.p99(), "≤ 2× baseline",
                observed.p99() <= 2 * quiet.p99(), observed.size());
    recordRatio("Interference", "checkout with reports \"all\" observed", "median",
                observed.median(), "checkout with nothing observed (median)", quiet.median(), "",
                true, observed.size());
    recordRatio("Interference", "reports \"all\" first delivery (3 queries)", "once", allFirstMs,
                "", 0, "", true, 1);
    setCounters(state, observed.p99(), quiet.p99());
}

// Backup beside the counter: checkouts while backupNow copies the venue, against checkouts
// with nothing else under way.
void BM_BackupInterference(benchmark::State &state) {
    Venue &v = Venue::get();
    const int samples = 100;
    int i = 0;
    auto checkout = [&](Samples &out) {
        const QString &member = v.memberIds.at(i++ % v.memberIds.size());
        const QString id = awaitOnUi(v.repo->startSession(v.repoStation, 60, member, true, 30.0));
        idle(5);
        const auto t = SteadyClock::now();
        awaitOnUi(v.repo->checkout(id, PaymentMethod::wallet, v.cashierId));
        out.add(SteadyClock::now() - t);
    };
    Samples quiet, during, backups;
    for (auto _ : state) {
        awaitOnUi(v.repo->walCheckpoint());
        while (quiet.size() < samples) checkout(quiet);
        // A small venue is copied in well under the time of 100 checkouts: as many copies
        // one after the other as it takes.
        for (int b = 0; b < 50 && during.size() < samples; ++b) {
            const auto t = SteadyClock::now();
            const QFuture<QString> backup = v.repo->backupNow();
            while (!backup.isFinished() && during.size() < samples) checkout(during);
            const QString path = awaitOnUi(backup);
            backups.add(SteadyClock::now() - t);
            awaitOnUi(v.repo->deleteBackup(QFileInfo(path).fileName()));
        }
    }
    recordRatio("Backup", "checkout while backupNow runs", "p99", during.p99(),
                "checkout with nothing else under way (p99)", quiet.p99(), "≤ 2× baseline",
                during.p99() <= 2 * quiet.p99(), during.size());
    recordRatio("Backup", "checkout while backupNow runs", "median", during.median(),
                "checkout with nothing else under way (median)", quiet.median(), "", true,
                during.size());
    recordRatio("Backup", "backupNow while checkouts go on", "median", backups.median(), "", 0, "",
                true, backups.size());
    setCounters(state, during.p99(), quiet.p99());
}

// Backup: backupNow of the whole file against a plain copy of the same file.
void BM_Backup(benchmark::State &state) {
    Venue &v = Venue::get();
    // Three copies at scale 1, a single one from scale 2 on, since the time of both copies grows
    // with the file.
    const int samples = scaled(3, 1);
    const QString copyPath = options.venuePath + ".copy";
    Samples backups, copies;
    for (auto _ : state) {
        for (int i = 0; i < samples; ++i) {
            // A plain copy takes the main file alone and would miss pages still waiting in the
            // WAL. Moving them over first lets both sides copy the same content.
            awaitOnUi(v.repo->walCheckpoint());
            auto t = SteadyClock::now();
            const QString name = awaitOnUi(v.repo->backupNow());  // the path of the copy
            backups.add(SteadyClock::now() - t);
            // backupNow returns a path while deleteBackup takes a file name. Deleting each backup
            // at once keeps them from piling up on the disk during the run.
            awaitOnUi(v.repo->deleteBackup(QFileInfo(name).fileName()));
            // QFile::copy does not overwrite, so a copy left behind by an interrupted run would
            // make it fail.
            QFile::remove(copyPath);
            t = SteadyClock::now();
            if (!QFile::copy(options.venuePath, copyPath)) qFatal("venue_bench: copy failed");
            copies.add(SteadyClock::now() - t);
            QFile::remove(copyPath);
        }
    }
    recordRatio("Backup", "backupNow", "median", backups.median(), "plain copy of the file",
                copies.median(), "reported as a ratio", true, backups.size());
    setCounters(state, backups.median(), copies.median());
}

}  // namespace

BENCHMARK(BM_Open)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Writes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckpointInCommit)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveDelivery)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RangeReads)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reports)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorTick)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Interference)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Backup)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackupInterference)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    // Needed for events, timers and deliveries between threads; without a window the core
    // application is enough.
    QCoreApplication app(argc, argv);
    // Takes its own flags out of argv, so what remains is either one of the options below or an
    // error.
    benchmark::Initialize(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Returns what follows the prefix, or nothing if the argument starts differently. An
        // option with no text after the equals sign still counts as given, with an empty value.
        auto value = [&](const char *prefix) -> std::optional<std::string> {
            if (arg.rfind(prefix, 0) == 0) return arg.substr(std::strlen(prefix));
            return std::nullopt;
        };
        if (auto p = value("--venue=")) {
            options.venuePath = QString::fromStdString(*p);
        } else if (auto s = value("--size=")) {
            options.size = *s;
        } else if (auto t = value("--table=")) {
            options.tablePath = *t;
        } else if (auto k = value("--scale=")) {
            // Text that is not a number reads as 0 and is raised to 0.1, which scaled() treats
            // like 1.
            options.scale = std::max(0.1, std::atof(k->c_str()));
        } else {
            std::fprintf(stderr, "venue_bench: unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    // Checked before anything is opened, so a mistyped path ends with the usage text and exit code
    // 2 rather than with benchmarks on a file that is not there.
    if (options.venuePath.isEmpty() || !QFile::exists(options.venuePath)) {
        std::fprintf(stderr,
                     "usage: venue_bench --venue=<copy of a generated venue> "
                     "[--size=x1] [--scale=1] [--table=out.md]\n");
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Done before the tables are written and while `app` is alive; left to static destruction, the
    // database would close after the application object is gone.
    Venue::release();

    // The benchmarks only collect figures; the table is written once here and a second time to the
    // file if one was named.
    writeTable(stdout, options.size);
    if (!options.tablePath.empty()) {
        if (std::FILE *out = std::fopen(options.tablePath.c_str(), "w")) {
            writeTable(out, options.size);
            std::fclose(out);
        }
    }
    return 0;
}
