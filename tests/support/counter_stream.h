#pragma once

#include "test_support.h"

#include "data/records.h"

#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A random but repeatable stream of counter operations through the repository: stations,
// products, members and cashiers made and deleted, sessions started, orders added and removed,
// checkouts by every method and of settled sessions, wallet moves, package sales, shifts opened
// and closed with and without a count, backups made and restored, compaction, the ledger's
// backfill and, where the caller gives a store, a settings save. Each operation runs on its own
// clock instant, later than any before it, which is how the rows it wrote are found again.

// Under AddressSanitizer every allocation records its whole stack, which makes a long stream
// many times slower: a sanitized build checks memory over shorter streams.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

// Every member the stream makes brings this along; it has no ledger row.
inline constexpr double kStreamOpeningBalance = 100.0;

// One operation of the stream, acknowledged or under way: its kind ("checkout", "order", …), the
// row it touched or made (empty for a row it was making when it stopped), its instant, what it was
// given (`args`, in the kind's order, "-" for none) and what its future answered (`result`: a
// checkout's total, a backup's name; empty while it has not finished). The kinds and their
// arguments:
//   station [rate] · product [name price] · package_offer [pay bonus] · cashier [] ·
//   member [name] · start [station member limit prepaid] · order [product name quantity price]
//   · order_remove [name] · checkout [method cashier] → total · settle [cashier] → 1 or 0 ·
//   adjust [cashier amount tender] · package [campaign cashier method] → credit ·
//   shift_open [cashier] · shift_close [counted] · station_delete, product_delete,
//   member_delete [] · vacuum [] · backfill [] · backup [] → file name · restore [file name] ·
//   setting [] (the value saved is its instant)
struct Ack {
    QString kind;
    QString id;
    QDateTime at;
    QStringList args;
    QString result;
    // Whether the counter heard its future complete; an operation found whole in the file
    // after it was stopped under way was not.
    bool acknowledged = true;

    // "kind id epoch args…" with "-" for an empty id, and the answer on a line of its own.
    QByteArray intentLine() const;
    QByteArray doneLine() const;
};

// Reads what a driver printed: the operations whose future completed, and the one it had
// begun when it stopped, if any. A line cut short by a kill is ignored.
struct AckLog {
    QList<Ack> done;
    std::optional<Ack> inFlight;
};
AckLog parseAckLines(const QByteArray &output);

// What a file already holds, so that a stream can carry on where an earlier one stopped.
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

Venue loadVenue(AppDatabase &db);

struct StreamOptions {
    QString path;
    QString backupsDir;
    int checkpointPages = 1000;        // the log's size that asks for a checkpoint
    std::vector<std::string> pragmas;  // run on the writing connection once it is open
    // The first instant; by default just after the last one the file holds.
    std::optional<QDateTime> start;
    // Saves a setting; the stream then makes "setting" operations.
    std::function<QFuture<void>(qint64 value)> saveSetting;
    // Sessions prepaid from the wallet, whose ledger rows the ledger's backfill cannot rebuild.
    bool prepaid = true;
};

// The operations the stream picks among, for a caller that wants one of them now.
enum class StreamOp {
    start,
    startPrepaid,  // an hour paid in full from a member's wallet
    order,
    removeOrder,
    checkout,
    settle,
    adjust,
    sellPackage,
    shift,
    closeShiftCounted,
    addMember,
    deleteMember,
    deleteStation,
    deleteProduct,
    vacuum,
    backfill,
    backup,
    restore,
    setting,
};

class CounterStream {
public:
    using Listener = std::function<void(const Ack &)>;

    // Opens the database of `options` on a repository over `clock`; `onBegin` hears of each
    // operation as it starts, `onDone` once its future completed.
    CounterStream(FakeClock &clock, quint64 seed, StreamOptions options, Listener onBegin,
                  Listener onDone);
    // Over a repository that someone else holds (a benchmark's running application), which
    // must outlive the stream: only the counter's daily work (sessions, orders, checkouts,
    // wallet moves, package sales, shifts, new members), never a restore or a delete.
    CounterStream(AppRepository &repo, FakeClock &clock, quint64 seed, Venue venue,
                  Listener onDone);
    ~CounterStream();
    CounterStream(const CounterStream &) = delete;
    CounterStream &operator=(const CounterStream &) = delete;

    // Whatever the venue lacks (stations, members, products, an offer, cashiers).
    void furnish();
    // One operation picked at random; throws what its future carried.
    void step();
    // That operation now, or the nearest one that makes sense in the venue as it is.
    void perform(StreamOp op);
    // Makes the file one from before the wallet ledger: its history without a ledger row
    // ("ledger_forgotten").
    void forgetLedger();

    // What the stream knows of the venue now.
    const Venue &venue() const { return m_venue; }

    // The synchronous mode of the writing connection, as SQLite reports it ("FULL", …).
    QString synchronousMode();
    void close();

private:
    void open();
    void tick();
    Ack begin(const char *kind, const QString &id = QString(), QStringList args = {});
    void done(Ack op, const QString &id = QString(), const QString &result = QString());
    double money(int from, int to);
    template <class T>
    const T &any(const QList<T> &list);
    QString anyCashier();
    void reload();
    void addStation();
    void addProduct();
    void addMember();
    void start(bool paidInFull = false);
    void order();
    void removeOrder();
    void checkout();
    void settle();
    void adjust();
    void sellPackage();
    void shift(bool counted);
    void deleteMember();
    void deleteStation();
    void deleteProduct();
    void vacuum();
    void backfill();
    void backup();
    void restore();
    void setting();

    FakeClock &m_clock;
    QRandomGenerator m_rng;
    StreamOptions m_options;
    Listener m_onBegin;
    Listener m_onDone;
    bool m_dailyWork = false;
    // Those the stream opened itself; m_db and m_repo point at them or at the caller's.
    std::unique_ptr<AppDatabase> m_ownDb;
    std::unique_ptr<AppRepository> m_ownRepo;
    AppDatabase *m_db = nullptr;
    AppRepository *m_repo = nullptr;
    Venue m_venue;
    QStringList m_backups;  // made by this stream, oldest first
};
