#pragma once

#include "test_support.h"

#include "data/records.h"

#include <QDateTime>
#include <QList>
#include <QRandomGenerator>
#include <QString>

#include <functional>
#include <optional>

// A random but repeatable stream of counter operations through the repository: sessions
// started, orders, checkouts by every method, wallet moves, package sales, shifts opened and
// closed. Each operation runs on its own clock instant, later than any before it, which is
// how its log and ledger rows are found again.

// Every member the stream makes brings this along; it has no ledger row.
inline constexpr double kStreamOpeningBalance = 100.0;

// One operation whose future completed: its kind ("checkout_wallet", "order", …), the id it
// made or touched, and its instant.
struct Ack {
    QString kind;
    QString id;
    QDateTime at;
};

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

class CounterStream {
public:
    using OnAck = std::function<void(const Ack &)>;

    // Sets `clock` just after the last instant `venue` used; `onAck` hears of each operation
    // once its future completed.
    CounterStream(AppRepository &repo, FakeClock &clock, quint64 seed, Venue venue, OnAck onAck);

    // Whatever an earlier run did not get to make before it stopped.
    void furnish();
    // One operation; throws what its future carried.
    void step();

private:
    void tick();
    void ack(const char *kind, const QString &id);
    double money(int from, int to);
    template <class T>
    const T &any(const QList<T> &list);
    std::optional<QString> anyCashier();
    void addMember();
    void start();
    void order();
    void checkout();
    void adjust();
    void sellPackage();
    void shift();

    AppRepository &m_repo;
    FakeClock &m_clock;
    QRandomGenerator m_rng;
    Venue m_venue;
    OnAck m_onAck;
};
