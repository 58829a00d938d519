#include "venue_checks.h"

#include "data/connection.h"
#include "data/database_problem.h"
#include "data/table_ops.h"

#include "domain/pricing.h"

#include <SQLiteCpp/Statement.h>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <tuple>

namespace {

// Amounts are doubles, so sums carry rounding noise. Half a cent separates noise from a real
// difference: 10.004 equals 10.00, 10.01 does not.
bool sameMoney(double a, double b) {
    return std::abs(a - b) < 0.005;
}

bool sameMoney(const std::optional<double> &a, const std::optional<double> &b) {
    if (!a || !b) return a.has_value() == b.has_value();
    return sameMoney(*a, *b);
}

qint64 cents(double amount) {
    return std::llround(amount * 100);
}

QString text(double amount) {
    return QString::number(amount, 'f', 2);
}

QString text(const std::optional<double> &amount) {
    return amount ? text(*amount) : QStringLiteral("none");
}

QString text(const QDateTime &at) {
    return at.toString(Qt::ISODate);
}

std::optional<QString> undash(const QString &arg) {
    if (arg.isEmpty() || arg == QLatin1String("-")) return std::nullopt;
    return arg;
}

// Binds the arguments to the placeholders in order and reads the first column of the first row, or
// 0 when there is no row.
template <class... Args>
qint64 count(Connection &c, const std::string &sqlText, const Args &...args) {
    auto &stmt = c.prepare(sqlText);
    sql::bindAll(stmt, args...);
    const qint64 n = stmt.executeStep() ? stmt.getColumn(0).getInt64() : 0;
    // The statement outlives this call, and left standing on a row it would keep its read open.
    stmt.reset();
    return n;
}

// Asks for exactly one row, so an entry logged twice at the same time fails just as a missing one
// does.
bool logged(Connection &c, LogType type, const QDateTime &at) {
    return count(c, "SELECT COUNT(*) FROM \"activity_logs\" WHERE \"type\" = ? AND \"ts\" = ?",
                 type, at) == 1;
}

// The query does not look at kind or amount; callers that need them compare them on the returned
// row.
std::optional<WalletTransaction> ledgerRow(Connection &c, const QString &memberId,
                                           const QDateTime &at) {
    return sql::selectMaybe(c, tables::walletTransactions,
                            "WHERE \"member_id\" = ? AND \"created_at\" = ?", memberId, at);
}

// ---------------------------------------------------------------------------------------
// What the operations leave, replayed from what they were given.

struct ModelLine {
    qint64 quantity = 0;
    double unitPrice = 0;
    QString origin;  // the last operation that changed it
};

struct ModelSession {
    QString stationId;
    std::optional<QString> memberId;
    QDateTime startedAt;
    double rate = 0;
    std::optional<qint64> limit;
    double prepaid = 0;
    QMap<QString, ModelLine> lines;  // by name: a product's names are unique
    bool closed = false;
    QDateTime endedAt;
    Charge charge;
    PaymentMethod method = PaymentMethod::cash;
    std::optional<QString> cashierId;
    qint64 receiptNo = 0;  // given by the checkout
    QString origin;
    QString closedBy;
};

// Money into or out of the drawer or the terminal.
struct ModelPayment {
    PaymentPurpose purpose{};
    Tender method{};
    double amount = 0;
    std::optional<QString> memberId;
    QDateTime at;
    QString origin;
};

struct ModelLedgerRow {
    QString memberId;
    WalletTxnKind kind{};
    double amount = 0;
    QDateTime at;
    QString origin;
};

struct ModelPurchase {
    std::optional<QString> memberId;
    QDateTime at;
    double credit = 0;
    QString origin;
};

struct ModelShift {
    QString cashierId;
    QDateTime openedAt;
    std::optional<QDateTime> closedAt;
    std::optional<double> counted;
    QString origin;
    QString closedBy;
};

struct ModelLog {
    LogType type{};
    QDateTime at;
    std::optional<double> amount;
    QString shiftId;     // a counted close: its amount is the count less what the file expected
    QString memberName;  // a wallet adjustment, which the ledger's backfill reads by name
    QString origin;
};

struct Named {
    QString name;
    double amount = 0;  // a station's rate, a product's price, a member's balance
    double bonus = 0;   // an offer's
    QString origin;
};

struct Model {
    QHash<QString, Named> stations;
    QHash<QString, Named> products;
    QHash<QString, Named> campaigns;
    QHash<QString, Named> cashiers;
    QHash<QString, Named> members;
    QHash<QString, ModelSession> sessions;
    QList<ModelLedgerRow> ledger;
    QList<ModelPurchase> purchases;
    QHash<QString, ModelShift> shifts;
    QList<ModelLog> logs;
    QList<ModelPayment> payments;
    qint64 receipts = 0;  // the last receipt number given
    // False for a file from before the ledger: what the backfill rebuilds leaves out what is
    // gone (the sessions of a deleted station, prepaid time), so balances need not add up.
    bool ledgerComplete = true;
};

QString describe(const Ack &op) {
    return QStringLiteral("%1 %2 %3 at %4")
        .arg(op.acknowledged ? QStringLiteral("acknowledged") : QStringLiteral("in-flight"),
             op.kind, op.id.isEmpty() ? QStringLiteral("-") : op.id, text(op.at));
}

Elapsed modelElapsed(const QDateTime &from, const QDateTime &to) {
    return std::chrono::microseconds(from.msecsTo(to) * 1000);
}

class Replay {
public:
    // Backups that a later operation restores or that are to be checked keep what the venue
    // held when they were made; copying the whole venue for every backup would be slow.
    explicit Replay(QSet<QString> keptBackups) : m_keptBackups(std::move(keptBackups)) {}

    const Model &now() const { return m_now; }
    const QStringList &problems() const { return m_problems; }
    std::optional<Model> backup(const QString &name) const {
        const auto it = m_backups.constFind(name);
        if (it == m_backups.constEnd()) return std::nullopt;
        return *it;
    }

    void apply(const Ack &op) {
        const bool acknowledged = op.acknowledged;
        const QString origin = describe(op);
        const QStringList &a = op.args;
        const auto arg = [&a](qsizetype i) { return i < a.size() ? a[i] : QString(); };
        const auto log = [&](LogType type, std::optional<double> amount = std::nullopt) {
            m_now.logs.append(
                ModelLog{.type = type, .at = op.at, .amount = amount, .origin = origin});
        };
        Model &m = m_now;
        const QString &k = op.kind;
        if (k == "station") {
            m.stations.insert(op.id, Named{.amount = arg(0).toDouble(), .origin = origin});
            log(LogType::stationCreate);
        } else if (k == "product") {
            m.products.insert(op.id,
                              Named{.name = arg(0), .amount = arg(1).toDouble(), .origin = origin});
            log(LogType::productCreate, arg(1).toDouble());
        } else if (k == "package_offer") {
            m.campaigns.insert(
                op.id,
                Named{.amount = arg(0).toDouble(), .bonus = arg(1).toDouble(), .origin = origin});
            log(LogType::campaignCreate, arg(0).toDouble());
        } else if (k == "cashier") {
            m.cashiers.insert(op.id, Named{.origin = origin});
            // Every cashier of the stream is made with a PIN.
            log(LogType::cashierCreate);
            log(LogType::cashierPinSet);
        } else if (k == "member") {
            m.members.insert(
                op.id, Named{.name = arg(0), .amount = kStreamOpeningBalance, .origin = origin});
            log(LogType::memberCreate);
        } else if (k == "start") {
            start(op, origin);
        } else if (k == "order") {
            order(op, origin);
        } else if (k == "order_remove") {
            const auto session = m.sessions.find(op.id);
            if (session == m.sessions.end()) return;
            const auto line = session->lines.constFind(arg(0));
            if (line == session->lines.constEnd()) return;
            log(LogType::orderRemove, double(line->quantity) * line->unitPrice);
            session->lines.erase(line);
        } else if (k == "checkout") {
            checkout(op, origin, acknowledged);
        } else if (k == "settle") {
            settle(op, origin, acknowledged);
        } else if (k == "adjust") {
            const auto member = m.members.find(op.id);
            if (member == m.members.end()) return;
            const double amount = arg(1).toDouble();
            member->amount = round2(member->amount + amount);
            m.ledger.append(
                ModelLedgerRow{.memberId = op.id,
                               .kind = amount >= 0 ? WalletTxnKind::topup : WalletTxnKind::deduct,
                               .amount = amount,
                               .at = op.at,
                               .origin = origin});
            m.logs.append(ModelLog{.type = LogType::walletAdjust,
                                   .at = op.at,
                                   .amount = amount,
                                   .memberName = member->name,
                                   .origin = origin});
            if (undash(arg(2)) && amount != 0) {
                m.payments.append(ModelPayment{
                    .purpose = amount > 0 ? PaymentPurpose::topUp : PaymentPurpose::refund,
                    .method = enumFromName<Tender>(arg(2).toStdString()),
                    .amount = amount,
                    .memberId = op.id,
                    .at = op.at,
                    .origin = origin});
            }
        } else if (k == "package") {
            package(op, origin, acknowledged);
        } else if (k == "shift_open") {
            // Whoever held the counter is closed in the same transaction.
            for (auto it = m.shifts.begin(); it != m.shifts.end(); ++it) {
                if (it->closedAt) continue;
                it->closedAt = op.at;
                it->closedBy = origin;
                log(LogType::shiftClose);
            }
            m.shifts.insert(op.id,
                            ModelShift{.cashierId = arg(0), .openedAt = op.at, .origin = origin});
            log(LogType::shiftOpen);
        } else if (k == "shift_close") {
            const auto shift = m.shifts.find(op.id);
            if (shift == m.shifts.end() || shift->closedAt) return;
            shift->closedAt = op.at;
            shift->closedBy = origin;
            shift->counted =
                undash(arg(0)) ? std::optional<double>(arg(0).toDouble()) : std::nullopt;
            m.logs.append(ModelLog{.type = LogType::shiftClose,
                                   .at = op.at,
                                   .shiftId = shift->counted ? op.id : QString(),
                                   .origin = origin});
        } else if (k == "station_delete") {
            if (!m.stations.remove(op.id)) return;
            // Its sessions go with it, order lines and all.
            for (auto it = m.sessions.begin(); it != m.sessions.end();) {
                it = it->stationId == op.id ? m.sessions.erase(it) : std::next(it);
            }
            log(LogType::stationDelete);
        } else if (k == "product_delete") {
            // Order lines keep their names and prices.
            if (m.products.remove(op.id)) log(LogType::productDelete);
        } else if (k == "member_delete") {
            if (!m.members.remove(op.id)) return;
            m.ledger.removeIf([&](const ModelLedgerRow &row) { return row.memberId == op.id; });
            for (ModelSession &session : m.sessions) {
                if (session.memberId == op.id) session.memberId.reset();
            }
            for (ModelPurchase &purchase : m.purchases) {
                if (purchase.memberId == op.id) purchase.memberId.reset();
            }
            for (ModelPayment &payment : m.payments) {
                if (payment.memberId == op.id) payment.memberId.reset();
            }
            log(LogType::memberDelete);
        } else if (k == "backfill") {
            backfill(origin);
        } else if (k == "backup") {
            if (m_keptBackups.contains(op.result)) m_backups.insert(op.result, m_now);
        } else if (k == "restore") {
            const auto it = m_backups.constFind(arg(0));
            if (it == m_backups.constEnd()) {
                m_problems.append(origin + QStringLiteral(": restores a backup no operation made"));
                return;
            }
            // Receipts handed out since the backup stay given: the counter goes on from the
            // larger of the two.
            const qint64 receipts = std::max(m_now.receipts, it->receipts);
            m_now = *it;
            m_now.receipts = receipts;
            // The restored file says which backup it came from.
            log(LogType::backupRestore);
        } else if (k == "ledger_forgotten") {
            m.ledger.clear();
            m.ledgerComplete = false;
        } else if (k == "vacuum" || k == "setting") {
            // Nothing the venue holds changes.
        } else {
            m_problems.append(origin + QStringLiteral(": unknown kind"));
        }
    }

private:
    void start(const Ack &op, const QString &origin) {
        Model &m = m_now;
        const auto station = m.stations.constFind(op.args.value(0));
        if (station == m.stations.constEnd()) {
            m_problems.append(origin + QStringLiteral(": started on a station no operation made"));
            return;
        }
        ModelSession session{.stationId = station.key(),
                             .memberId = undash(op.args.value(1)),
                             .startedAt = op.at,
                             .rate = station->amount,
                             .limit = undash(op.args.value(2))
                                          ? std::optional<qint64>(op.args.value(2).toLongLong())
                                          : std::nullopt,
                             .prepaid = op.args.value(3).toDouble(),
                             .origin = origin};
        // The stream prepays from the wallet only.
        if (session.prepaid > 0 && session.memberId) {
            const auto member = m.members.find(*session.memberId);
            if (member != m.members.end()) {
                member->amount = round2(member->amount - session.prepaid);
                m.ledger.append(ModelLedgerRow{.memberId = member.key(),
                                               .kind = WalletTxnKind::prepaid,
                                               .amount = -session.prepaid,
                                               .at = op.at,
                                               .origin = origin});
            }
        }
        m.sessions.insert(op.id, session);
        m.logs.append(ModelLog{
            .type = LogType::sessionStart,
            .at = op.at,
            .amount = session.prepaid > 0 ? std::optional<double>(session.prepaid) : std::nullopt,
            .origin = origin});
    }

    void order(const Ack &op, const QString &origin) {
        const auto session = m_now.sessions.find(op.id);
        if (session == m_now.sessions.end()) {
            m_problems.append(origin + QStringLiteral(": ordered for a session no operation made"));
            return;
        }
        const QString name = op.args.value(1);
        const qint64 quantity = op.args.value(2).toLongLong();
        const double price = op.args.value(3).toDouble();
        ModelLine &line = session->lines[name];
        // A line keeps the price it was first ordered at.
        if (line.quantity == 0) line.unitPrice = price;
        line.quantity += quantity;
        line.origin = origin;
        m_now.logs.append(ModelLog{.type = LogType::orderAdd,
                                   .at = op.at,
                                   .amount = double(quantity) * price,
                                   .origin = origin});
    }

    Charge billOf(const ModelSession &session, const QDateTime &at) const {
        QList<OrderLine> lines;
        for (const ModelLine &line : session.lines) {
            lines.append(OrderLine{.quantity = line.quantity, .unitPrice = line.unitPrice});
        }
        return Pricing::charge(modelElapsed(session.startedAt, at), session.limit, session.rate,
                               Pricing::ordersTotal(lines), session.prepaid);
    }

    void close(ModelSession &session, const Charge &charge, PaymentMethod method, const Ack &op,
               const QString &origin) {
        Model &m = m_now;
        if (method == PaymentMethod::wallet && session.memberId && charge.pending > 0) {
            const auto member = m.members.find(*session.memberId);
            if (member != m.members.end()) {
                member->amount = round2(member->amount - charge.pending);
                m.ledger.append(ModelLedgerRow{.memberId = member.key(),
                                               .kind = WalletTxnKind::sessionCharge,
                                               .amount = -charge.pending,
                                               .at = op.at,
                                               .origin = origin});
            }
        }
        session.closed = true;
        session.endedAt = op.at;
        session.charge = charge;
        session.method = method;
        session.receiptNo = ++m.receipts;
        if (method != PaymentMethod::wallet && charge.pending > 0) {
            m.payments.append(
                ModelPayment{.purpose = PaymentPurpose::checkout,
                             .method = method == PaymentMethod::cash ? Tender::cash : Tender::card,
                             .amount = charge.pending,
                             .memberId = session.memberId,
                             .at = op.at,
                             .origin = origin});
        }
        session.cashierId = undash(op.args.value(op.kind == "checkout" ? 1 : 0));
        session.closedBy = origin;
        m.logs.append(ModelLog{.type = LogType::sessionCheckout,
                               .at = op.at,
                               .amount = charge.total,
                               .origin = origin});
    }

    void checkout(const Ack &op, const QString &origin, bool acknowledged) {
        const auto session = m_now.sessions.find(op.id);
        if (session == m_now.sessions.end() || session->closed) {
            m_problems.append(origin + QStringLiteral(": checks out no running session"));
            return;
        }
        const Charge charge = billOf(*session, op.at);
        if (acknowledged && !sameMoney(op.result.toDouble(), charge.total)) {
            m_problems.append(origin + QStringLiteral(": the counter was told a total of %1, its "
                                                      "acknowledged time and orders come to %2")
                                           .arg(op.result, text(charge.total)));
        }
        close(*session, charge, enumFromName<PaymentMethod>(op.args.value(0).toStdString()), op,
              origin);
    }

    void settle(const Ack &op, const QString &origin, bool acknowledged) {
        const auto session = m_now.sessions.find(op.id);
        const bool running = session != m_now.sessions.end() && !session->closed;
        const Charge charge = running ? billOf(*session, op.at) : Charge{};
        const bool settles = running && !(charge.pending > 0);
        if (acknowledged && (op.result == QLatin1String("1")) != settles) {
            m_problems.append(origin + QStringLiteral(": the counter was told %1, the session %2")
                                           .arg(op.result == QLatin1String("1")
                                                    ? QStringLiteral("it closed")
                                                    : QStringLiteral("it stays open"),
                                                settles ? QStringLiteral("owes nothing")
                                                        : QStringLiteral("still owes")));
        }
        if (settles) close(*session, charge, PaymentMethod::cash, op, origin);
    }

    void package(const Ack &op, const QString &origin, bool acknowledged) {
        Model &m = m_now;
        const auto member = m.members.find(op.id);
        const auto campaign = m.campaigns.constFind(op.args.value(0));
        if (member == m.members.end() || campaign == m.campaigns.constEnd()) return;
        const double credit = round2(campaign->amount + campaign->bonus);
        if (acknowledged && !sameMoney(op.result.toDouble(), credit)) {
            m_problems.append(origin + QStringLiteral(": the counter was told a credit of %1, "
                                                      "the offer gives %2")
                                           .arg(op.result, text(credit)));
        }
        member->amount = round2(member->amount + credit);
        m.ledger.append(ModelLedgerRow{.memberId = op.id,
                                       .kind = WalletTxnKind::campaign,
                                       .amount = credit,
                                       .at = op.at,
                                       .origin = origin});
        m.purchases.append(
            ModelPurchase{.memberId = op.id, .at = op.at, .credit = credit, .origin = origin});
        const auto method = enumFromName<PaymentMethod>(op.args.value(2).toStdString());
        if (method != PaymentMethod::wallet && campaign->amount > 0) {
            m.payments.append(
                ModelPayment{.purpose = PaymentPurpose::package,
                             .method = method == PaymentMethod::cash ? Tender::cash : Tender::card,
                             .amount = campaign->amount,
                             .memberId = op.id,
                             .at = op.at,
                             .origin = origin});
        }
        m.logs.append(ModelLog{.type = LogType::campaignPurchase,
                               .at = op.at,
                               .amount = campaign->amount,
                               .origin = origin});
    }

    // Rebuilds an empty ledger from what else the file holds, as the application does for a
    // file older than the ledger.
    void backfill(const QString &origin) {
        Model &m = m_now;
        if (!m.ledger.isEmpty() || m.members.isEmpty()) return;
        QHash<QString, QString> memberByName;
        for (auto it = m.members.cbegin(); it != m.members.cend(); ++it) {
            memberByName.insert(it->name, it.key());
        }
        for (const ModelPurchase &purchase : m.purchases) {
            if (!purchase.memberId) continue;
            m.ledger.append(ModelLedgerRow{.memberId = *purchase.memberId,
                                           .kind = WalletTxnKind::campaign,
                                           .amount = purchase.credit,
                                           .at = purchase.at,
                                           .origin = origin});
        }
        for (const ModelSession &session : m.sessions) {
            if (!session.closed || session.method != PaymentMethod::wallet || !session.memberId)
                continue;
            const double sum = session.charge.total - session.prepaid;
            if (!(sum > 0)) continue;
            m.ledger.append(ModelLedgerRow{.memberId = *session.memberId,
                                           .kind = WalletTxnKind::sessionCharge,
                                           .amount = round2(-sum),
                                           .at = session.endedAt,
                                           .origin = origin});
        }
        for (const ModelLog &entry : m.logs) {
            if (entry.type != LogType::walletAdjust || !entry.amount) continue;
            const auto member = memberByName.constFind(entry.memberName);
            if (member == memberByName.constEnd()) continue;
            m.ledger.append(ModelLedgerRow{
                .memberId = *member,
                .kind = *entry.amount >= 0 ? WalletTxnKind::topup : WalletTxnKind::deduct,
                .amount = *entry.amount,
                .at = entry.at,
                .origin = origin});
            // Whether money moved is not known, unless its payment says so.
            const bool paid = std::any_of(
                m.payments.cbegin(), m.payments.cend(), [&](const ModelPayment &payment) {
                    return payment.memberId == *member && payment.at == entry.at &&
                           (payment.purpose == PaymentPurpose::topUp ||
                            payment.purpose == PaymentPurpose::refund);
                });
            if (*entry.amount != 0 && !paid) {
                m.payments.append(ModelPayment{
                    .purpose = *entry.amount > 0 ? PaymentPurpose::topUp : PaymentPurpose::refund,
                    .method = Tender::unknown,
                    .amount = *entry.amount,
                    .memberId = *member,
                    .at = entry.at,
                    .origin = origin});
            }
        }
    }

    QSet<QString> m_keptBackups;
    Model m_now;
    QHash<QString, Model> m_backups;
    QStringList m_problems;
};

// ---------------------------------------------------------------------------------------
// The file against what the operations leave.

class Comparison {
public:
    Comparison(Connection &c, const Model &m) : m_c(c), m_m(m) {}

    QStringList run() {
        rows(tables::stations, m_m.stations, "station", [&](const Station &row, const Named &want) {
            if (!sameMoney(row.hourlyRate, want.amount)) {
                fail(QStringLiteral("station %1 costs %2 an hour, it was made at %3")
                         .arg(row.id, text(row.hourlyRate), text(want.amount)));
            }
        });
        rows(tables::products, m_m.products, "product", [&](const Product &row, const Named &want) {
            if (row.name != want.name || !sameMoney(row.price, want.amount)) {
                fail(QStringLiteral("product %1 is %2 at %3, it was made %4 at %5")
                         .arg(row.id, row.name, text(row.price), want.name, text(want.amount)));
            }
        });
        rows(tables::campaigns, m_m.campaigns, "campaign", [](const Campaign &, const Named &) {});
        rows(tables::cashiers, m_m.cashiers, "cashier", [](const Cashier &, const Named &) {});
        rows(tables::members, m_m.members, "member", [&](const Member &row, const Named &want) {
            if (!sameMoney(row.walletBalance, want.amount)) {
                fail(QStringLiteral("%1 holds %2, the acknowledged operations leave %3")
                         .arg(row.name, text(row.walletBalance), text(want.amount)));
            }
        });
        sessions();
        orderLines();
        ledger();
        purchases();
        shifts();
        logs();
        receipts();
        payments();
        return m_problems;
    }

private:
    void fail(const QString &problem) { m_problems.append(problem); }

    template <class Def, class Check>
    void rows(const Def &table, const QHash<QString, Named> &want, const char *what,
              const Check &check) {
        QSet<QString> seen;
        for (const auto &row : sql::select(m_c, table, "")) {
            seen.insert(row.id);
            const auto it = want.constFind(row.id);
            if (it == want.constEnd()) {
                fail(QStringLiteral("a %1 row no operation accounts for: %2")
                         .arg(QLatin1String(what), row.id));
                continue;
            }
            check(row, *it);
        }
        for (auto it = want.cbegin(); it != want.cend(); ++it) {
            if (!seen.contains(it.key())) {
                fail(QStringLiteral("%1: no %2 row").arg(it->origin, QLatin1String(what)));
            }
        }
    }

    void sessions() {
        QSet<QString> seen;
        for (const Session &row : sql::select(m_c, tables::sessions, "")) {
            seen.insert(row.id);
            const auto it = m_m.sessions.constFind(row.id);
            if (it == m_m.sessions.constEnd()) {
                fail(QStringLiteral("a session no operation started: %1 at %2")
                         .arg(row.id, text(row.startedAt)));
                continue;
            }
            const ModelSession &want = *it;
            if (row.startedAt != want.startedAt || row.stationId != want.stationId ||
                !sameMoney(row.hourlyRateSnapshot, want.rate) || row.limitMinutes != want.limit ||
                !sameMoney(row.prepaidAmount, want.prepaid) || row.memberId != want.memberId) {
                fail(QStringLiteral("%1: the session row is not the one started (at %2, station "
                                    "%3, rate %4, limit %5, prepaid %6, member %7)")
                         .arg(want.origin, text(row.startedAt), row.stationId,
                              text(row.hourlyRateSnapshot),
                              row.limitMinutes ? QString::number(*row.limitMinutes)
                                               : QStringLiteral("none"),
                              text(row.prepaidAmount),
                              row.memberId.value_or(QStringLiteral("none"))));
            }
            const bool closed = row.status == SessionStatus::closed;
            if (closed != want.closed) {
                fail(want.closed ? want.closedBy + QStringLiteral(": the session is still running")
                                 : QStringLiteral("session %1 was closed at %2 by no operation")
                                       .arg(row.id, text(row.endedAt.value_or(QDateTime()))));
                continue;
            }
            if (!closed) {
                if (row.receiptNo) {
                    fail(QStringLiteral("session %1 runs with receipt number %2")
                             .arg(row.id)
                             .arg(*row.receiptNo));
                }
                continue;
            }
            // Every checkout takes the next number: none skipped, none given twice.
            if (row.receiptNo != std::optional<qint64>(want.receiptNo)) {
                fail(want.closedBy + QStringLiteral(": receipt number %1, the checkouts before it "
                                                    "leave %2")
                                         .arg(row.receiptNo ? QString::number(*row.receiptNo)
                                                            : QStringLiteral("none"))
                                         .arg(want.receiptNo));
            }
            if (row.endedAt != want.endedAt || !row.paymentMethod ||
                *row.paymentMethod != want.method || row.cashierId != want.cashierId) {
                fail(want.closedBy + QStringLiteral(": session not closed then by that method "
                                                    "and cashier"));
            }
            if (!sameMoney(row.totalCost, want.charge.total) ||
                !sameMoney(row.timeCost, want.charge.timeCost) ||
                !sameMoney(row.ordersCost, want.charge.ordersCost)) {
                fail(want.closedBy +
                     QStringLiteral(": total %1 (time %2, orders %3) stored, the acknowledged "
                                    "time and orders come to %4 (time %5, orders %6)")
                         .arg(text(row.totalCost), text(row.timeCost), text(row.ordersCost),
                              text(want.charge.total), text(want.charge.timeCost),
                              text(want.charge.ordersCost)));
            }
        }
        for (auto it = m_m.sessions.cbegin(); it != m_m.sessions.cend(); ++it) {
            if (!seen.contains(it.key()))
                fail(it->origin + QStringLiteral(": no session started then"));
        }
    }

    void orderLines() {
        QHash<QString, QMap<QString, OrderItem>> found;
        for (const OrderItem &row : sql::select(m_c, tables::orderItems, "")) {
            QMap<QString, OrderItem> &lines = found[row.sessionId];
            if (lines.contains(row.nameSnapshot)) {
                fail(QStringLiteral("session %1 has two lines of %2")
                         .arg(row.sessionId, row.nameSnapshot));
            }
            lines.insert(row.nameSnapshot, row);
        }
        for (auto session = found.cbegin(); session != found.cend(); ++session) {
            const auto want = m_m.sessions.constFind(session.key());
            if (want == m_m.sessions.constEnd()) {
                fail(QStringLiteral("order lines of a session no operation started: %1")
                         .arg(session.key()));
                continue;
            }
            for (const OrderItem &row : *session) {
                const auto line = want->lines.constFind(row.nameSnapshot);
                if (line == want->lines.constEnd()) {
                    fail(QStringLiteral("session %1 has a line of %3 × %2 that no acknowledged "
                                        "order leaves")
                             .arg(session.key(), row.nameSnapshot)
                             .arg(row.quantity));
                } else if (row.quantity != line->quantity ||
                           !sameMoney(row.unitPrice, line->unitPrice)) {
                    fail(QStringLiteral("%1: the line holds %2 × %3 at %4, the acknowledged orders "
                                        "come to %5 at %6")
                             .arg(line->origin)
                             .arg(row.quantity)
                             .arg(row.nameSnapshot, text(row.unitPrice))
                             .arg(line->quantity)
                             .arg(text(line->unitPrice)));
                }
            }
        }
        for (auto session = m_m.sessions.cbegin(); session != m_m.sessions.cend(); ++session) {
            const QMap<QString, OrderItem> lines = found.value(session.key());
            for (auto line = session->lines.cbegin(); line != session->lines.cend(); ++line) {
                if (!lines.contains(line.key())) {
                    fail(QStringLiteral("%1: no order line of %2 (%3 ordered)")
                             .arg(line->origin, line.key())
                             .arg(line->quantity));
                }
            }
        }
    }

    void ledger() {
        using Key = std::tuple<QString, int, qint64, qint64>;
        const auto key = [](const QString &member, WalletTxnKind kind, double amount,
                            const QDateTime &at) {
            return Key{member, int(kind), cents(amount), at.toSecsSinceEpoch()};
        };
        QMap<Key, QList<const ModelLedgerRow *>> want;
        for (const ModelLedgerRow &row : m_m.ledger) {
            want[key(row.memberId, row.kind, row.amount, row.at)].append(&row);
        }
        for (const WalletTransaction &row : sql::select(m_c, tables::walletTransactions, "")) {
            auto it = want.find(key(row.memberId, row.kind, row.amount, row.createdAt));
            if (it == want.end() || it->isEmpty()) {
                fail(QStringLiteral("a ledger row no operation accounts for: %1 %2 %3 at %4")
                         .arg(row.memberId, enumNameString(row.kind), text(row.amount),
                              text(row.createdAt)));
                continue;
            }
            it->removeFirst();
        }
        for (const QList<const ModelLedgerRow *> &rows : want) {
            for (const ModelLedgerRow *row : rows) {
                const QString what = row->kind == WalletTxnKind::prepaid
                                         ? QStringLiteral("no ledger row for the prepaid time")
                                     : row->kind == WalletTxnKind::sessionCharge
                                         ? QStringLiteral("no ledger row for the wallet's part")
                                         : QStringLiteral("no ledger row");
                fail(row->origin + QStringLiteral(": ") + what);
            }
        }
    }

    void purchases() {
        QMap<std::pair<QString, qint64>, QList<const ModelPurchase *>> want;
        for (const ModelPurchase &row : m_m.purchases) {
            want[{row.memberId.value_or(QString()), row.at.toSecsSinceEpoch()}].append(&row);
        }
        for (const CampaignPurchase &row : sql::select(m_c, tables::campaignPurchases, "")) {
            auto it =
                want.find({row.memberId.value_or(QString()), row.createdAt.toSecsSinceEpoch()});
            if (it == want.end() || it->isEmpty()) {
                fail(QStringLiteral("a package sale no operation accounts for: at %1")
                         .arg(text(row.createdAt)));
                continue;
            }
            if (!sameMoney(row.payAmount + row.bonusAmount, it->first()->credit)) {
                fail(it->first()->origin + QStringLiteral(": the sale is not of the offer sold"));
            }
            it->removeFirst();
        }
        for (const QList<const ModelPurchase *> &rows : want) {
            for (const ModelPurchase *row : rows)
                fail(row->origin + QStringLiteral(": no purchase row"));
        }
    }

    void shifts() {
        QSet<QString> seen;
        for (const Shift &row : sql::select(m_c, tables::shifts, "")) {
            seen.insert(row.id);
            const auto it = m_m.shifts.constFind(row.id);
            if (it == m_m.shifts.constEnd()) {
                fail(QStringLiteral("a shift no operation opened: %1 at %2")
                         .arg(row.id, text(row.openedAt)));
                continue;
            }
            if (row.openedAt != it->openedAt || row.cashierId != it->cashierId) {
                fail(it->origin + QStringLiteral(": no shift opened then"));
            }
            if (row.closedAt != it->closedAt) {
                fail((it->closedBy.isEmpty() ? QStringLiteral("shift ") + row.id : it->closedBy) +
                     QStringLiteral(": shift not closed then"));
            }
            if (!sameMoney(row.countedCash, it->counted) ||
                row.expectedCash.has_value() != it->counted.has_value()) {
                fail(it->closedBy +
                     QStringLiteral(": %1 counted and %2 expected stored, the count "
                                    "was %3")
                         .arg(text(row.countedCash), text(row.expectedCash), text(it->counted)));
            }
        }
        for (auto it = m_m.shifts.cbegin(); it != m_m.shifts.cend(); ++it) {
            if (!seen.contains(it.key()))
                fail(it->origin + QStringLiteral(": no shift opened then"));
        }
    }

    void logs() {
        QHash<QString, Shift> shifts;
        for (const Shift &row : sql::select(m_c, tables::shifts, "")) shifts.insert(row.id, row);
        QMap<std::pair<int, qint64>, QList<const ModelLog *>> want;
        for (const ModelLog &row : m_m.logs) {
            want[{int(row.type), row.at.toSecsSinceEpoch()}].append(&row);
        }
        for (const ActivityLog &row : sql::select(m_c, tables::activityLogs, "")) {
            auto it = want.find({int(row.type), row.ts.toSecsSinceEpoch()});
            if (it == want.end() || it->isEmpty()) {
                fail(QStringLiteral("a %1 log row at %2 that no operation made")
                         .arg(enumNameString(row.type), text(row.ts)));
                continue;
            }
            // Of several rows of one type and instant (shifts closed together), the one with
            // this amount.
            qsizetype match = 0;
            for (qsizetype i = 0; i < it->size(); ++i) {
                if (sameMoney(row.amount, amountOf(*it->at(i), shifts))) match = i;
            }
            const ModelLog &logRow = *it->at(match);
            if (!sameMoney(row.amount, amountOf(logRow, shifts))) {
                fail(logRow.origin + QStringLiteral(": its %1 log row says %2, the operation's "
                                                    "amount was %3")
                                         .arg(enumNameString(row.type), text(row.amount),
                                              text(amountOf(logRow, shifts))));
            }
            it->removeAt(match);
        }
        for (const QList<const ModelLog *> &rows : want) {
            for (const ModelLog *row : rows) {
                fail(row->origin +
                     (row->type == LogType::sessionCheckout
                          ? QStringLiteral(": no log row with its total")
                          : QStringLiteral(": no %1 log row").arg(enumNameString(row->type))));
            }
        }
    }

    void receipts() {
        const qint64 counter = count(
            m_c, "SELECT IFNULL(MAX(\"value\"), 0) FROM \"counters\" WHERE \"id\" = 'receipt'");
        if (counter != m_m.receipts) {
            fail(QStringLiteral("the receipt counter stands at %1, the checkouts done leave %2")
                     .arg(counter)
                     .arg(m_m.receipts));
        }
    }

    void payments() {
        using Key = std::tuple<qint64, int, int, qint64>;
        const auto key = [](const QDateTime &at, PaymentPurpose purpose, Tender method,
                            double amount) {
            return Key{at.toSecsSinceEpoch(), int(purpose), int(method), cents(amount)};
        };
        QMap<Key, QList<const ModelPayment *>> want;
        for (const ModelPayment &row : m_m.payments)
            want[key(row.at, row.purpose, row.method, row.amount)].append(&row);
        for (const Payment &row : sql::select(m_c, tables::payments, "")) {
            auto it = want.find(key(row.ts, row.purpose, row.method, row.amount));
            if (it == want.end() || it->isEmpty()) {
                fail(QStringLiteral("a %1 payment of %2 by %3 at %4 that no operation made")
                         .arg(enumNameString(row.purpose), text(row.amount),
                              enumNameString(row.method), text(row.ts)));
                continue;
            }
            it->removeFirst();
        }
        for (const QList<const ModelPayment *> &rows : want) {
            for (const ModelPayment *row : rows) {
                fail(row->origin + QStringLiteral(": no %1 payment of %2 by %3")
                                       .arg(enumNameString(row->purpose), text(row->amount),
                                            enumNameString(row->method)));
            }
        }
    }

    // A counted close logs the count less what the drawer should hold, which the close
    // computed from the file's own figures.
    static std::optional<double> amountOf(const ModelLog &row,
                                          const QHash<QString, Shift> &shifts) {
        if (row.shiftId.isEmpty()) return row.amount;
        const auto shift = shifts.constFind(row.shiftId);
        if (shift == shifts.constEnd() || !shift->countedCash || !shift->expectedCash) {
            return std::nullopt;
        }
        return round2(*shift->countedCash - *shift->expectedCash);
    }

    Connection &m_c;
    const Model &m_m;
    QStringList m_problems;
};

// ---------------------------------------------------------------------------------------
// Whatever was committed, acknowledged or not, is whole.

QStringList integrity(Connection &c) {
    QStringList problems;
    SQLite::Statement check(c.database(), "PRAGMA integrity_check");
    QStringList result;
    while (check.executeStep())
        result.append(QString::fromStdString(check.getColumn(0).getString()));
    if (result != QStringList{QStringLiteral("ok")}) {
        problems.append(QStringLiteral("integrity_check: ") + result.join(QStringLiteral("; ")));
    }
    SQLite::Statement keys(c.database(), "PRAGMA foreign_key_check");
    if (keys.executeStep())
        problems.append(QStringLiteral("foreign_key_check finds dangling rows"));
    return problems;
}

QStringList whole(Connection &c, bool ledgerComplete) {
    QStringList problems;
    for (const Session &s : sql::select(c, tables::sessions, "")) {
        const bool closed = s.status == SessionStatus::closed;
        if (closed != (s.endedAt && s.totalCost && s.timeCost && s.ordersCost && s.paymentMethod)) {
            problems.append(QStringLiteral("session %1 is half closed").arg(s.id));
        } else if (closed && !logged(c, LogType::sessionCheckout, *s.endedAt)) {
            problems.append(QStringLiteral("session %1 closed without its log row").arg(s.id));
        } else if (closed && ledgerComplete && *s.paymentMethod == PaymentMethod::wallet &&
                   s.memberId && *s.totalCost - s.prepaidAmount > 0.004 &&
                   !ledgerRow(c, *s.memberId, *s.endedAt)) {
            problems.append(
                QStringLiteral("session %1 paid from the wallet without its ledger row").arg(s.id));
        }
    }
    if (count(c,
              "SELECT COUNT(*) FROM (SELECT 1 FROM \"sessions\" WHERE \"status\" = ? GROUP BY "
              "\"station_id\" HAVING COUNT(*) > 1)",
              SessionStatus::active) != 0) {
        problems.append(QStringLiteral("a station runs two sessions"));
    }
    if (count(c, "SELECT COUNT(*) FROM \"shifts\" WHERE \"closed_at\" IS NULL") > 1) {
        problems.append(QStringLiteral("two shifts are open"));
    }
    // Receipt numbers: each closed session has one, none twice, none past the counter.
    if (count(c,
              "SELECT COUNT(*) FROM \"sessions\" WHERE (\"status\" = ?) <> (\"receipt_no\" IS "
              "NOT NULL)",
              SessionStatus::closed) != 0) {
        problems.append(
            QStringLiteral("a closed session without a receipt number, or a running "
                           "one with"));
    }
    if (count(c,
              "SELECT COUNT(*) FROM (SELECT 1 FROM \"sessions\" WHERE \"receipt_no\" IS NOT NULL "
              "GROUP BY \"receipt_no\" HAVING COUNT(*) > 1)") != 0) {
        problems.append(QStringLiteral("a receipt number given twice"));
    }
    if (count(c,
              "SELECT COUNT(*) FROM \"sessions\" WHERE \"receipt_no\" > (SELECT IFNULL(MAX("
              "\"value\"), 0) FROM \"counters\" WHERE \"id\" = 'receipt')") != 0) {
        problems.append(QStringLiteral("a receipt number past the counter"));
    }
    // The money a checkout or a sale took has its payment.
    if (count(
            c,
            "SELECT COUNT(*) FROM \"sessions\" s WHERE s.\"status\" = ? AND "
            "s.\"payment_method\" IN (?, ?) AND s.\"total_cost\" - s.\"prepaid_amount\" > "
            "0.004 AND NOT EXISTS (SELECT 1 FROM \"payments\" p WHERE p.\"session_id\" = s.\"id\" "
            "AND p.\"purpose\" = ?)",
            SessionStatus::closed, PaymentMethod::cash, PaymentMethod::card,
            PaymentPurpose::checkout) != 0) {
        problems.append(QStringLiteral("a checkout by cash or card without its payment"));
    }
    if (count(c,
              "SELECT COUNT(*) FROM \"campaign_purchases\" p WHERE p.\"payment_method\" IN (?, ?) "
              "AND p.\"pay_amount\" > 0 AND NOT EXISTS (SELECT 1 FROM \"payments\" y WHERE "
              "y.\"purpose\" = ? AND y.\"ts\" = p.\"created_at\" AND y.\"member_id\" IS "
              "p.\"member_id\")",
              PaymentMethod::cash, PaymentMethod::card, PaymentPurpose::package) != 0) {
        problems.append(QStringLiteral("package sales without their payment"));
    }
    if (count(c,
              "SELECT COUNT(*) FROM \"wallet_transactions\" w WHERE NOT EXISTS (SELECT 1 FROM "
              "\"members\" m WHERE m.\"id\" = w.\"member_id\")") != 0) {
        problems.append(QStringLiteral("ledger rows of a member that does not exist"));
    }
    // A sale to a member deleted since has lost its ledger row with the member.
    if (ledgerComplete &&
        count(c,
              "SELECT COUNT(*) FROM \"campaign_purchases\" p WHERE p.\"member_id\" IS NOT NULL AND "
              "NOT EXISTS (SELECT 1 FROM \"wallet_transactions\" w WHERE w.\"member_id\" = "
              "p.\"member_id\" AND w.\"created_at\" = p.\"created_at\" AND w.\"kind\" = ?)",
              WalletTxnKind::campaign) != 0) {
        problems.append(QStringLiteral("package sales without their ledger row"));
    }
    for (const Member &member : sql::select(c, tables::members, "")) {
        if (!ledgerComplete) break;
        const QList<WalletTransaction> rows = sql::select(
            c, tables::walletTransactions,
            "WHERE \"member_id\" = ? ORDER BY \"created_at\" ASC, rowid ASC", member.id);
        double sum = kStreamOpeningBalance;
        for (const WalletTransaction &row : rows) sum += row.amount;
        if (!sameMoney(member.walletBalance, sum)) {
            problems.append(QStringLiteral("%1 holds %2, the ledger adds up to %3")
                                .arg(member.name)
                                .arg(member.walletBalance)
                                .arg(sum));
        }
        // Rows the backfill rebuilt carry no balance.
        if (!rows.isEmpty() && rows.back().balanceAfter &&
            !sameMoney(member.walletBalance, *rows.back().balanceAfter)) {
            problems.append(QStringLiteral("%1 holds %2, the newest ledger row says %3")
                                .arg(member.name)
                                .arg(member.walletBalance)
                                .arg(*rows.back().balanceAfter));
        }
    }
    return problems;
}

// The row an unfinished operation was making, found by its instant.
std::optional<QString> madeAt(Connection &c, const Ack &op) {
    const auto idOf = [&](const char *table, const char *column) -> std::optional<QString> {
        auto &stmt = c.prepare(std::string("SELECT \"id\" FROM \"") + table + "\" WHERE \"" +
                               column + "\" = ?");
        sql::bindAll(stmt, op.at);
        std::optional<QString> id;
        if (stmt.executeStep()) id = QString::fromStdString(stmt.getColumn(0).getString());
        stmt.reset();
        return id;
    };
    if (op.kind == "station") return idOf("stations", "created_at");
    if (op.kind == "product") return idOf("products", "created_at");
    if (op.kind == "package_offer") return idOf("campaigns", "created_at");
    if (op.kind == "cashier") return idOf("cashiers", "created_at");
    if (op.kind == "member") return idOf("members", "created_at");
    if (op.kind == "start") return idOf("sessions", "started_at");
    if (op.kind == "shift_open") return idOf("shifts", "opened_at");
    return std::nullopt;
}

bool makesRow(const Ack &op) {
    static const QStringList kinds{"station", "product", "package_offer", "cashier",
                                   "member",  "start",   "shift_open"};
    return kinds.contains(op.kind);
}

QSet<QString> backupsToKeep(const Expectations &expected) {
    QSet<QString> kept;
    const auto note = [&](const Ack &op, qsizetype index) {
        if (op.kind == "restore") kept.insert(op.args.value(0));
        if (op.kind == "backup" && index >= expected.backupsFrom) kept.insert(op.result);
    };
    for (qsizetype i = 0; i < expected.done.size(); ++i) note(expected.done[i], i);
    if (expected.inFlight) note(*expected.inFlight, expected.done.size());
    return kept;
}

// Each backup made since the last check holds what the venue held when it was made.
QStringList checkBackups(const Expectations &expected, const Replay &replay) {
    QStringList problems;
    if (expected.backupsDir.isEmpty()) return problems;
    for (qsizetype i = expected.backupsFrom; i < expected.done.size(); ++i) {
        const Ack &op = expected.done[i];
        if (op.kind != "backup") continue;
        const QString path = QDir(expected.backupsDir).filePath(op.result);
        const QString origin = describe(op);
        if (!QFileInfo::exists(path)) {
            problems.append(origin + QStringLiteral(": no backup file ") + op.result);
            continue;
        }
        const std::optional<Model> held = replay.backup(op.result);
        try {
            Connection backup(path, Connection::Access::readOnly);
            QStringList found = integrity(backup);
            if (found.isEmpty() && held) found = Comparison(backup, *held).run();
            for (const QString &problem : found) {
                problems.append(origin + QStringLiteral(": in the backup: ") + problem);
            }
        } catch (const std::exception &e) {
            problems.append(origin + QStringLiteral(": the backup does not open: ") + e.what());
        }
    }
    return problems;
}

}  // namespace

CheckResult checkVenue(Connection &c, const Expectations &expected) {
    CheckResult result;
    result.problems = integrity(c);
    Replay replay(backupsToKeep(expected));
    for (const Ack &op : expected.done) replay.apply(op);
    QStringList without = replay.problems();
    if (expected.historyKnown) without += Comparison(c, replay.now()).run();
    bool ledgerComplete = replay.now().ledgerComplete;

    if (expected.inFlight) {
        // The operation under way left nothing, or all of it.
        Ack op = *expected.inFlight;
        if (op.id.isEmpty() && makesRow(op)) op.id = madeAt(c, op).value_or(QString());
        QStringList with;
        if (!op.id.isEmpty() || !makesRow(op)) {
            Replay extended = replay;
            extended.apply(op);
            with = extended.problems() + Comparison(c, extended.now()).run();
            if (with.isEmpty()) ledgerComplete = extended.now().ledgerComplete;
        } else {
            with.append(describe(op) + QStringLiteral(": made no row"));
        }
        if (with.isEmpty()) {
            result.resolved = op;
        } else if (!without.isEmpty()) {
            result.problems.append(describe(op) +
                                   QStringLiteral(" left neither nothing nor all of itself; "
                                                  "without it:"));
            result.problems += without.mid(0, 10);
            result.problems.append(QStringLiteral("with it:"));
            result.problems += with.mid(0, 10);
        }
    } else {
        result.problems += without;
    }
    result.problems += whole(c, ledgerComplete);
    result.problems += checkBackups(expected, replay);
    return result;
}

CheckResult checkAgainst(const QString &path, const Expectations &expected) {
    AppDatabase db(path);
    CheckResult result;
    try {
        result = await(db.run([&expected](Connection &c) { return checkVenue(c, expected); }));
    } catch (const DatabaseProblem &problem) {
        // Stopped before the first commit reached the disk: the file was made but holds
        // nothing yet. The application names it and offers to start afresh; nothing
        // confirmed was in it.
        if (!(expected.done.isEmpty() && problem.kind() == DatabaseProblem::Kind::empty))
            result.problems.append(QStringLiteral("reopening and reading: ") + problem.what());
    } catch (const std::exception &e) {
        result.problems.append(QStringLiteral("reopening and reading: ") +
                               QString::fromUtf8(e.what()));
    }
    await(db.close());
    return result;
}

QStringList checkFile(const QString &path, const QList<Ack> &done) {
    return checkAgainst(path, Expectations{.done = done, .historyKnown = !done.isEmpty()}).problems;
}
