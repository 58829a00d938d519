/*
 * Drives the repository with randomly drawn counter operations, waits for each, and mirrors the
 * outcome in a Venue so that later draws pick rows that exist. loadVenue() fills that mirror from
 * the database, the constructor places the clock after it, furnish() tops up the basic rows, and
 * step() then runs one operation by weight. furnish() has to come before step(), because the draws
 * need lists that are not empty. The random choices all come from m_rng, and completed operations
 * are reported through ack().
 */
#include "counter_stream.h"

#include "data/connection.h"
#include "data/table_ops.h"

#include <algorithm>

namespace {

// Floors for furnish(), not limits: step() goes on adding members beyond theirs.
constexpr int kStations = 4;
constexpr int kMembers = 5;
constexpr int kProducts = 4;
constexpr int kCashiers = 2;

const QDateTime kFirstDay(QDate(2026, 3, 7), QTime(9, 0));

}  // namespace

Venue loadVenue(AppDatabase &db) {
    return await(db.run([](Connection &c) {
        Venue v;
        // Rowid order gives each list a fixed order, so an index drawn later picks the same entry
        // whenever the same file is loaded.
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
        // MAX over an empty table still yields one row, holding NULL, so the null check is what
        // detects a log without entries.
        if (stmt.executeStep() && !stmt.getColumn(0).isNull()) {
            v.lastInstant = QDateTime::fromSecsSinceEpoch(stmt.getColumn(0).getInt64());
        }
        // The statement belongs to the connection and outlives this call; left unreset after its
        // row, it would keep its read open.
        stmt.reset();
        return v;
    }));
}

CounterStream::CounterStream(AppRepository &repo, FakeClock &clock, quint64 seed, Venue venue,
                             OnAck onAck)
    : m_repo(repo),
      m_clock(clock),
      m_rng(seed),
      m_venue(std::move(venue)),
      m_onAck(std::move(onAck)) {
    // Reads m_venue because `venue` has been moved from by now.
    m_clock.set(m_venue.lastInstant ? m_venue.lastInstant->addSecs(60) : kFirstDay);
}

void CounterStream::furnish() {
    // The loops go by what the mirror holds, so a resumed run makes only what is lacking: with one
    // station loaded it adds "Station 1" to "Station 3".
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
        const QString id = await(m_repo.createCampaign(QStringLiteral("Fifty plus ten"), 50, 10));
        // sellPackage() hands the whole record to the repository, so the mirror carries the same
        // amounts as the created row.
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

void CounterStream::step() {
    tick();
    const int roll = static_cast<int>(m_rng.bounded(100));
    // The bounds are cumulative: out of 100 rolls, 20 start, 25 order, 20 check out, 12 adjust, 10
    // sell a package, 9 concern shifts and 4 add a member. A roll of 46 is a checkout.
    if (roll < 20) return start();
    if (roll < 45) return order();
    if (roll < 65) return checkout();
    if (roll < 77) return adjust();
    if (roll < 87) return sellPackage();
    if (roll < 96) return shift();
    addMember();
}

// Each operation gets an instant of its own, later than any before it.
void CounterStream::tick() {
    // At least 20 and at most 619, so the clock never stands still between operations.
    m_clock.advance(20 + m_rng.bounded(600));
}

void CounterStream::ack(const char *kind, const QString &id) {
    // Nothing moves the clock between an operation and its ack, so now() is still the instant the
    // operation ran at.
    m_onAck(Ack{.kind = QString::fromLatin1(kind), .id = id, .at = m_clock.now()});
}

double CounterStream::money(int from, int to) {
    // Draws whole cents with the upper bound left out: money(4, 12) gives 4.00 to 11.99.
    return static_cast<double>(m_rng.bounded(from * 100, to * 100)) / 100.0;
}

template <class T>
const T &CounterStream::any(const QList<T> &list) {
    // The list must not be empty, and the reference lasts only until the list changes.
    return list.at(static_cast<qsizetype>(m_rng.bounded(static_cast<int>(list.size()))));
}

std::optional<QString> CounterStream::anyCashier() {
    return any(m_venue.cashiers).id;
}

void CounterStream::addMember() {
    // furnish() calls this without a tick of its own; coming from step(), the clock simply moves
    // twice.
    tick();
    const QString name = QStringLiteral("Member %1").arg(m_venue.members.size());
    const QString id = await(m_repo.createMember(name, kStreamOpeningBalance));
    m_venue.members.append(Member{.id = id, .name = name});
    ack("member", id);
}

void CounterStream::start() {
    QList<Station> free;
    for (const Station &station : m_venue.stations) {
        const bool busy = std::any_of(m_venue.running.begin(), m_venue.running.end(),
                                      [&](const Session &s) { return s.stationId == station.id; });
        if (!busy) free.append(station);
    }
    // start() and checkout() fall back on each other but cannot loop: no free station means a
    // session is running, and no running session means every station is free, as long as there is
    // a station.
    if (free.isEmpty()) return checkout();
    const QString stationId = any(free).id;
    std::optional<QString> memberId;
    if (m_rng.bounded(2) == 0) memberId = any(m_venue.members).id;
    // Only a member can prepay, so about one session in eight is prepaid: half have a member, and
    // a quarter of those prepay.
    const bool prepaid = memberId && m_rng.bounded(4) == 0;
    const std::optional<qint64> limit = prepaid ? std::optional<qint64>(60) : std::nullopt;
    const QString id =
        await(m_repo.startSession(stationId, limit, memberId, prepaid, prepaid ? money(5, 20) : 0));
    m_venue.running.append(Session{.id = id, .stationId = stationId, .memberId = memberId});
    ack("start", id);
}

void CounterStream::order() {
    if (m_venue.running.isEmpty()) return start();
    const Session &session = any(m_venue.running);
    const Product &product = any(m_venue.products);
    await(m_repo.addOrderItem(session.id, product.name, 1 + m_rng.bounded(3), product.price,
                              product.id));
    ack("order", session.id);
}

void CounterStream::checkout() {
    if (m_venue.running.isEmpty()) return start();
    const qsizetype index = m_rng.bounded(static_cast<int>(m_venue.running.size()));
    // A copy, since removeAt() below ends the list entry while its id is still needed for the ack.
    const Session session = m_venue.running.at(index);
    // A session without a member draws only 0 or 1 and so never pays by wallet. The same number
    // indexes `kinds` below, whose order must match the methods.
    const int choice = static_cast<int>(m_rng.bounded(session.memberId ? 3 : 2));
    const PaymentMethod method = choice == 0   ? PaymentMethod::cash
                                 : choice == 1 ? PaymentMethod::card
                                               : PaymentMethod::wallet;
    await(m_repo.checkout(session.id, method, anyCashier()));
    m_venue.running.removeAt(index);
    const char *kinds[] = {"checkout_cash", "checkout_card", "checkout_wallet"};
    ack(kinds[choice], session.id);
}

void CounterStream::adjust() {
    const QString memberId = any(m_venue.members).id;
    // One move in three takes out 1.00 to 29.99; the others put in 1.00 to 59.99.
    const double amount = m_rng.bounded(3) == 0 ? -money(1, 30) : money(1, 60);
    await(m_repo.adjustWallet(memberId, anyCashier(), amount));
    ack("adjust", memberId);
}

void CounterStream::sellPackage() {
    const QString memberId = any(m_venue.members).id;
    const PaymentMethod method = m_rng.bounded(2) == 0 ? PaymentMethod::cash : PaymentMethod::card;
    await(m_repo.purchaseCampaign(any(m_venue.campaigns), anyCashier(), memberId, method));
    ack("package", memberId);
}

void CounterStream::shift() {
    if (m_venue.openShift && m_rng.bounded(2) == 0) {
        await(m_repo.closeShift(m_venue.openShift->id));
        ack("shift_close", m_venue.openShift->id);
        // Cleared only after the ack, which still reads the id from it.
        m_venue.openShift.reset();
        return;
    }
    // Opening while another holds the counter closes that one in the same transaction.
    const Cashier &cashier = any(m_venue.cashiers);
    // The drawn cashier already has the counter, so this step does nothing and sends no ack.
    if (m_venue.openShift && m_venue.openShift->cashierId == cashier.id) return;
    const QString id = await(m_repo.openShift(cashier));
    // Overwrites a shift that opening this one closed; that closing gets no ack of its own.
    m_venue.openShift = Shift{.id = id, .cashierId = cashier.id};
    ack("shift_open", id);
}
