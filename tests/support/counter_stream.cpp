#include "counter_stream.h"

#include "data/connection.h"
#include "data/table_ops.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace {

// Floors for furnish(), not limits: step() goes on adding members beyond theirs.
constexpr int kStations = 4;
constexpr int kMembers = 5;
constexpr int kProducts = 4;
constexpr int kCashiers = 2;

const QDateTime kFirstDay(QDate(2026, 3, 7), QTime(9, 0));

QString orDash(const QString &text) {
    return text.isEmpty() ? QStringLiteral("-") : text;
}

QString orDash(const std::optional<QString> &text) {
    return text ? orDash(*text) : QStringLiteral("-");
}

QString amount(double value) {
    return QString::number(value, 'f', 2);
}

// How often each operation comes, out of 1000 steps: the counter's daily work most, the
// deletes, backups, restores and compaction seldom, as at a real counter.
struct Weight {
    StreamOp op;
    int weight;
};
constexpr std::array kWeights = {
    Weight{StreamOp::start, 160},
    Weight{StreamOp::order, 248},
    Weight{StreamOp::removeOrder, 40},
    Weight{StreamOp::checkout, 130},
    Weight{StreamOp::settle, 40},
    Weight{StreamOp::adjust, 100},
    Weight{StreamOp::sellPackage, 80},
    Weight{StreamOp::shift, 60},
    Weight{StreamOp::closeShiftCounted, 30},
    Weight{StreamOp::addMember, 30},
    Weight{StreamOp::deleteMember, 12},
    Weight{StreamOp::deleteStation, 10},
    Weight{StreamOp::deleteProduct, 12},
    Weight{StreamOp::vacuum, 3},
    Weight{StreamOp::backfill, 8},
    Weight{StreamOp::backup, 4},
    Weight{StreamOp::restore, 3},
    Weight{StreamOp::setting, 30},
};

// The counter's daily work alone.
constexpr std::array kDailyWeights = {
    Weight{StreamOp::start, 200},       Weight{StreamOp::order, 250},
    Weight{StreamOp::checkout, 200},    Weight{StreamOp::adjust, 120},
    Weight{StreamOp::sellPackage, 100}, Weight{StreamOp::shift, 90},
    Weight{StreamOp::addMember, 40},
};

}  // namespace

QByteArray Ack::intentLine() const {
    QStringList parts{QStringLiteral("?"), kind, orDash(id),
                      QString::number(at.toSecsSinceEpoch())};
    parts += args;
    return parts.join(u' ').toUtf8() + '\n';
}

QByteArray Ack::doneLine() const {
    return QStringList{QStringLiteral("="), orDash(id), orDash(result)}.join(u' ').toUtf8() + '\n';
}

AckLog parseAckLines(const QByteArray &output) {
    AckLog log;
    const qsizetype end = output.lastIndexOf('\n');
    if (end < 0) return log;
    const auto undash = [](const QByteArray &part) {
        return part == "-" ? QString() : QString::fromUtf8(part);
    };
    for (const QByteArray &line : output.left(end).split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() >= 4 && parts[0] == "?") {
            Ack op{.kind = QString::fromUtf8(parts[1]),
                   .id = undash(parts[2]),
                   .at = QDateTime::fromSecsSinceEpoch(parts[3].toLongLong()),
                   .acknowledged = false};
            for (qsizetype i = 4; i < parts.size(); ++i)
                op.args.append(QString::fromUtf8(parts[i]));
            log.inFlight = op;
        } else if (parts.size() == 3 && parts[0] == "=" && log.inFlight) {
            Ack op = *std::exchange(log.inFlight, std::nullopt);
            if (op.id.isEmpty()) op.id = undash(parts[1]);
            op.result = undash(parts[2]);
            op.acknowledged = true;
            log.done.append(op);
        }
    }
    return log;
}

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
        // Every operation that writes logs, so the newest log row is the last instant used.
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

CounterStream::CounterStream(FakeClock &clock, quint64 seed, StreamOptions options,
                             Listener onBegin, Listener onDone)
    : m_clock(clock),
      m_rng(seed),
      m_options(std::move(options)),
      m_onBegin(std::move(onBegin)),
      m_onDone(std::move(onDone)) {
    open();
    m_venue = loadVenue(*m_db);
    if (m_options.start) {
        m_clock.set(*m_options.start);
    } else {
        m_clock.set(m_venue.lastInstant ? m_venue.lastInstant->addSecs(60) : kFirstDay);
    }
}

CounterStream::CounterStream(AppRepository &repo, FakeClock &clock, quint64 seed, Venue venue,
                             Listener onDone)
    : m_clock(clock),
      m_rng(seed),
      m_onBegin([](const Ack &) {}),
      m_onDone(std::move(onDone)),
      m_dailyWork(true),
      m_db(&repo.database()),
      m_repo(&repo),
      m_venue(std::move(venue)) {
    m_clock.set(m_venue.lastInstant ? m_venue.lastInstant->addSecs(60) : kFirstDay);
}

CounterStream::~CounterStream() {
    try {
        close();
    } catch (...) {
        // Closing after a power cut fails; the connections are gone all the same.
    }
}

void CounterStream::open() {
    m_ownDb = std::make_unique<AppDatabase>(m_options.path);
    m_ownDb->setCheckpointPages(m_options.checkpointPages);
    m_ownRepo = std::make_unique<AppRepository>(*m_ownDb, m_clock.clock(), m_options.backupsDir);
    m_db = m_ownDb.get();
    m_repo = m_ownRepo.get();
    await(m_db->run([pragmas = m_options.pragmas](Connection &c) {
        for (const std::string &pragma : pragmas) c.execute(pragma);
    }));
}

void CounterStream::close() {
    if (!m_ownDb) return;
    QFuture<void> closing = m_ownDb->close();
    const auto release = [this] {
        m_repo = nullptr;
        m_db = nullptr;
        m_ownRepo.reset();
        m_ownDb.reset();
    };
    try {
        closing.waitForFinished();
    } catch (...) {
        release();
        throw;
    }
    release();
}

QString CounterStream::synchronousMode() {
    const int mode = await(m_db->run(
        [](Connection &c) { return c.database().execAndGet("PRAGMA synchronous").getInt(); }));
    static const QStringList names{QStringLiteral("OFF"), QStringLiteral("NORMAL"),
                                   QStringLiteral("FULL"), QStringLiteral("EXTRA")};
    return mode >= 0 && mode < names.size() ? names[mode] : QString::number(mode);
}

// Each operation gets an instant of its own, later than any before it.
void CounterStream::tick() {
    // At least 20 and at most 619, so the clock never stands still between operations.
    m_clock.advance(20 + m_rng.bounded(600));
}

Ack CounterStream::begin(const char *kind, const QString &id, QStringList args) {
    tick();
    Ack op{.kind = QString::fromLatin1(kind),
           .id = id,
           .at = m_clock.now(),
           .args = std::move(args),
           .acknowledged = false};
    m_onBegin(op);
    return op;
}

void CounterStream::done(Ack op, const QString &id, const QString &result) {
    if (!id.isEmpty()) op.id = id;
    op.result = result;
    op.acknowledged = true;
    m_onDone(op);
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

QString CounterStream::anyCashier() {
    return any(m_venue.cashiers).id;
}

// After a delete or a restore the file says best what is left.
void CounterStream::reload() {
    m_venue = loadVenue(*m_db);
}

void CounterStream::addStation() {
    const double rate = money(4, 12);
    const Ack op = begin("station", QString(), {amount(rate)});
    const QString name = QStringLiteral("Station-%1").arg(op.at.toSecsSinceEpoch());
    const QString id = await(m_repo->createStation(StationKind::playstation, name, rate));
    m_venue.stations.append(Station{.id = id, .name = name, .hourlyRate = rate});
    done(op, id);
}

void CounterStream::addProduct() {
    const double price = money(1, 6);
    // Names are unique (each operation has an instant of its own), so an order line is found
    // by its name once its product is gone.
    const QString name = QStringLiteral("Snack-%1").arg(m_clock.now().toSecsSinceEpoch());
    const Ack op = begin("product", QString(), {name, amount(price)});
    const QString id =
        await(m_repo->createProduct(name, price, QStringLiteral("Snacks"), std::nullopt));
    m_venue.products.append(Product{.id = id, .name = name, .price = price});
    done(op, id);
}

void CounterStream::addMember() {
    const QString name = QStringLiteral("Member-%1").arg(m_clock.now().toSecsSinceEpoch());
    const Ack op = begin("member", QString(), {name});
    const QString id = await(m_repo->createMember(name, kStreamOpeningBalance));
    m_venue.members.append(Member{.id = id, .name = name});
    done(op, id);
}

void CounterStream::furnish() {
    while (m_venue.stations.size() < kStations) addStation();
    while (m_venue.members.size() < kMembers) addMember();
    while (m_venue.products.size() < kProducts) addProduct();
    if (m_venue.campaigns.isEmpty()) {
        const Ack op = begin("package_offer", QString(), {amount(50), amount(10)});
        const QString id = await(m_repo->createCampaign(QStringLiteral("Fifty plus ten"), 50, 10));
        m_venue.campaigns.append(Campaign{.id = id,
                                          .name = QStringLiteral("Fifty plus ten"),
                                          .payAmount = 50,
                                          .bonusAmount = 10,
                                          .active = true});
        done(op, id);
    }
    while (m_venue.cashiers.size() < kCashiers) {
        const Ack op = begin("cashier");
        const QString name = QStringLiteral("Cashier %1").arg(op.at.toSecsSinceEpoch());
        const QString id = await(m_repo->createCashier(name, QStringLiteral("1234")));
        m_venue.cashiers.append(Cashier{.id = id, .name = name});
        done(op, id);
    }
}

void CounterStream::step() {
    // What a delete took away comes back first, so the venue never runs dry.
    if (m_venue.stations.size() < kStations) return addStation();
    if (m_venue.members.size() < kMembers) return addMember();
    if (m_venue.products.size() < kProducts) return addProduct();
    int roll = static_cast<int>(m_rng.bounded(1000));
    const std::span<const Weight> weights =
        m_dailyWork ? std::span<const Weight>(kDailyWeights) : std::span<const Weight>(kWeights);
    for (const Weight &w : weights) {
        if (roll < w.weight) return perform(w.op);
        roll -= w.weight;
    }
    perform(StreamOp::order);
}

void CounterStream::perform(StreamOp op) {
    switch (op) {
        case StreamOp::start:
            return start();
        case StreamOp::startPrepaid:
            return start(true);
        case StreamOp::order:
            return order();
        case StreamOp::removeOrder:
            return removeOrder();
        case StreamOp::checkout:
            return checkout();
        case StreamOp::settle:
            return settle();
        case StreamOp::adjust:
            return adjust();
        case StreamOp::sellPackage:
            return sellPackage();
        case StreamOp::shift:
            return shift(false);
        case StreamOp::closeShiftCounted:
            return shift(true);
        case StreamOp::addMember:
            return addMember();
        case StreamOp::deleteMember:
            return deleteMember();
        case StreamOp::deleteStation:
            return deleteStation();
        case StreamOp::deleteProduct:
            return deleteProduct();
        case StreamOp::vacuum:
            return vacuum();
        case StreamOp::backfill:
            return backfill();
        case StreamOp::backup:
            return backup();
        case StreamOp::restore:
            return restore();
        case StreamOp::setting:
            return setting();
    }
}

void CounterStream::start(bool paidInFull) {
    QList<Station> free;
    for (const Station &station : m_venue.stations) {
        const bool busy = std::any_of(m_venue.running.begin(), m_venue.running.end(),
                                      [&](const Session &s) { return s.stationId == station.id; });
        if (!busy) free.append(station);
    }
    if (free.isEmpty()) {
        checkout();
        // A booking asked for gets the station freed for it.
        if (paidInFull) start(true);
        return;
    }
    const Station &station = any(free);
    const QString stationId = station.id;
    std::optional<QString> memberId;
    if (paidInFull || m_rng.bounded(2) == 0) memberId = any(m_venue.members).id;
    // A prepaid session is booked for an hour and paid from the member's wallet.
    const bool prepaid = paidInFull || (memberId && m_rng.bounded(4) == 0 && m_options.prepaid);
    const std::optional<qint64> limit = prepaid ? std::optional<qint64>(60) : std::nullopt;
    const double prepaidAmount = paidInFull ? station.hourlyRate + money(1, 5)
                                 : prepaid  ? money(5, 20)
                                            : 0;
    const Ack op =
        begin("start", QString(),
              {stationId, orDash(memberId), limit ? QStringLiteral("60") : QStringLiteral("-"),
               amount(prepaidAmount)});
    const QString id =
        await(m_repo->startSession(stationId, limit, memberId, prepaid, prepaidAmount));
    m_venue.running.append(Session{
        .id = id, .stationId = stationId, .memberId = memberId, .prepaidAmount = prepaidAmount});
    done(op, id);
}

void CounterStream::order() {
    if (m_venue.running.isEmpty()) return start();
    const Session &session = any(m_venue.running);
    const Product &product = any(m_venue.products);
    const qint64 quantity = 1 + m_rng.bounded(3);
    const Ack op =
        begin("order", session.id,
              {product.id, product.name, QString::number(quantity), amount(product.price)});
    await(m_repo->addOrderItem(session.id, product.name, quantity, product.price, product.id));
    done(op);
}

void CounterStream::removeOrder() {
    const QList<OrderItem> lines = await(m_db->run([](Connection &c) {
        return sql::select(c, tables::orderItems,
                           "WHERE \"session_id\" IN (SELECT \"id\" FROM \"sessions\" WHERE "
                           "\"status\" = ?) ORDER BY rowid",
                           SessionStatus::active);
    }));
    if (lines.isEmpty()) return order();
    const OrderItem &line = any(lines);
    const Ack op = begin("order_remove", line.sessionId, {line.nameSnapshot});
    await(m_repo->removeOrderItem(line.id));
    done(op);
}

void CounterStream::checkout() {
    if (m_venue.running.isEmpty()) return start();
    const qsizetype index = m_rng.bounded(static_cast<int>(m_venue.running.size()));
    const Session session = m_venue.running.at(index);
    const int choice = static_cast<int>(m_rng.bounded(session.memberId ? 3 : 2));
    const PaymentMethod method = choice == 0   ? PaymentMethod::cash
                                 : choice == 1 ? PaymentMethod::card
                                               : PaymentMethod::wallet;
    const QString cashier = anyCashier();
    const Ack op = begin("checkout", session.id, {enumNameString(method), cashier});
    const Charge charge = await(m_repo->checkout(session.id, method, cashier));
    m_venue.running.removeAt(index);
    done(op, QString(), amount(charge.total));
}

// The session-end monitor's close: of a session that owes nothing when there is one, as the
// monitor finds them, and otherwise of one that still owes, which must stay open.
void CounterStream::settle() {
    if (m_venue.running.isEmpty()) return start();
    QList<qsizetype> settled;
    for (qsizetype i = 0; i < m_venue.running.size(); ++i) {
        if (!(m_venue.running[i].prepaidAmount > 0)) continue;
        if (!(await(m_repo->chargeFor(m_venue.running[i].id)).pending > 0)) settled.append(i);
    }
    const qsizetype index =
        settled.isEmpty() ? m_rng.bounded(int(m_venue.running.size())) : any(settled);
    const Session session = m_venue.running.at(index);
    const QString cashier = anyCashier();
    const Ack op = begin("settle", session.id, {cashier});
    const bool closed = await(m_repo->checkoutIfSettled(session.id, cashier));
    if (closed) m_venue.running.removeAt(index);
    done(op, QString(), closed ? QStringLiteral("1") : QStringLiteral("0"));
}

void CounterStream::adjust() {
    const QString memberId = any(m_venue.members).id;
    const double value = m_rng.bounded(3) == 0 ? -money(1, 30) : money(1, 60);
    const QString cashier = anyCashier();
    // Paid or handed back in cash or by card, or a bonus or a correction that moves no money.
    const int way = int(m_rng.bounded(3));
    const std::optional<Tender> tender = way == 0   ? std::optional(Tender::cash)
                                         : way == 1 ? std::optional(Tender::card)
                                                    : std::nullopt;
    const Ack op =
        begin("adjust", memberId,
              {cashier, amount(value), tender ? enumNameString(*tender) : QStringLiteral("-")});
    await(m_repo->adjustWallet(memberId, cashier, value, tender));
    done(op);
}

void CounterStream::sellPackage() {
    const QString memberId = any(m_venue.members).id;
    const PaymentMethod method = m_rng.bounded(2) == 0 ? PaymentMethod::cash : PaymentMethod::card;
    const Campaign &campaign = any(m_venue.campaigns);
    const QString cashier = anyCashier();
    const Ack op = begin("package", memberId, {campaign.id, cashier, enumNameString(method)});
    const double credit = await(m_repo->purchaseCampaign(campaign, cashier, memberId, method));
    done(op, QString(), amount(credit));
}

void CounterStream::shift(bool counted) {
    if (m_venue.openShift && (counted || m_rng.bounded(2) == 0)) {
        std::optional<double> count;
        if (counted) count = money(0, 400);
        const Ack op = begin("shift_close", m_venue.openShift->id,
                             {count ? amount(*count) : QStringLiteral("-")});
        await(m_repo->closeShift(m_venue.openShift->id, count));
        m_venue.openShift.reset();
        return done(op);
    }
    // Opening while another holds the counter closes that one in the same transaction.
    const Cashier &cashier = any(m_venue.cashiers);
    if (m_venue.openShift && m_venue.openShift->cashierId == cashier.id) return;
    const Ack op = begin("shift_open", QString(), {cashier.id});
    const QString id = await(m_repo->openShift(cashier));
    m_venue.openShift = Shift{.id = id, .cashierId = cashier.id};
    done(op, id);
}

void CounterStream::deleteMember() {
    const QString id = any(m_venue.members).id;
    const Ack op = begin("member_delete", id);
    await(m_repo->deleteMember(id));
    reload();
    done(op);
}

void CounterStream::deleteStation() {
    const QString id = any(m_venue.stations).id;
    const Ack op = begin("station_delete", id);
    await(m_repo->deleteStation(id));
    reload();
    done(op);
}

void CounterStream::deleteProduct() {
    const QString id = any(m_venue.products).id;
    const Ack op = begin("product_delete", id);
    await(m_repo->deleteProduct(id));
    reload();
    done(op);
}

void CounterStream::vacuum() {
    const Ack op = begin("vacuum");
    await(m_repo->vacuum());
    done(op);
}

void CounterStream::backfill() {
    const Ack op = begin("backfill");
    await(m_repo->backfillWalletLedgerIfEmpty());
    done(op);
}

void CounterStream::backup() {
    const Ack op = begin("backup");
    const QString name = QFileInfo(await(m_repo->backupNow())).fileName();
    m_backups.append(name);
    done(op, QString(), name);
}

void CounterStream::restore() {
    if (m_backups.isEmpty()) return backup();
    const QString name = any(m_backups);
    const Ack op = begin("restore", QString(), {name});
    await(m_repo->restoreBackup(name));
    // The old connection is closed for good: the application starts again on the file.
    m_ownRepo.reset();
    m_ownDb.reset();
    open();
    reload();
    done(op);
}

void CounterStream::forgetLedger() {
    const Ack op = begin("ledger_forgotten");
    await(
        m_db->transaction([](Connection &c) { c.execute("DELETE FROM \"wallet_transactions\""); }));
    done(op);
}

void CounterStream::setting() {
    if (!m_options.saveSetting) return order();
    // The value saved is the operation's instant, so that the check knows it from the line.
    const Ack op = begin("setting");
    await(m_options.saveSetting(op.at.toSecsSinceEpoch()));
    done(op);
}
