// A closed session's receipt, read back from what its checkout stored.

#include "data/app_repository.h"

#include "data/errors.h"
#include "data/session_bill.h"
#include "data/table_ops.h"
#include "domain/money.h"

#include <chrono>

namespace {

// Rebuilds a closed session's receipt from stored rows, writing nothing. receiptFor() loads the
// session, rejects one that is not closed or has no end, then copies the stored costs and looks up
// station, order lines, cashier and member. The end time ties the lookups together:
// cashierNameOf() dereferences it unchecked when it falls back to the shifts, and balanceAfter()
// takes it as its upper bound.
QString cashierNameOf(Connection &c, const Session &session) {
    if (session.cashierId) {
        if (const auto cashier = sql::maybeById(c, tables::cashiers, *session.cashierId)) {
            return cashier->name;
        }
    }
    // A deleted cashier leaves the session without one; the shift that was open at the
    // checkout still holds the name.
    const QList<Shift> shifts =
        sql::select(c, tables::shifts,
                    "WHERE \"opened_at\" <= ? AND (\"closed_at\" IS NULL OR \"closed_at\" >= ?) "
                    "ORDER BY \"opened_at\" DESC LIMIT 1",
                    *session.endedAt, *session.endedAt);
    // No shift covering the checkout gives an empty name, not an error.
    return shifts.isEmpty() ? QString() : shifts.front().cashierName;
}

// The member's balance right after the checkout: the newest ledger row up to that instant.
// Without one the wallet had not moved yet: the balance then is the opening balance, which
// has no row of its own, read back from the first later row, or today's balance when the
// wallet never moved at all.
std::optional<double> balanceAfter(Connection &c, const Member &member, const QDateTime &at) {
    auto &upTo = c.prepare(
        "SELECT \"balance_after\" FROM \"wallet_transactions\" WHERE \"member_id\" = ? "
        "AND \"created_at\" <= ? ORDER BY \"created_at\" DESC, rowid DESC LIMIT 1");
    sql::bindAll(upTo, member.id, at);
    if (upTo.executeStep()) return SqlValue<std::optional<double>>::read(upTo.getColumn(0));
    auto &later = c.prepare(
        "SELECT \"balance_after\", \"amount\" FROM \"wallet_transactions\" "
        "WHERE \"member_id\" = ? AND \"created_at\" > ? ORDER BY \"created_at\", rowid LIMIT 1");
    sql::bindAll(later, member.id, at);
    if (!later.executeStep()) return member.walletBalance;
    const auto after = SqlValue<std::optional<double>>::read(later.getColumn(0));
    const double amount = later.getColumn(1).getDouble();
    // A row rebuilt from history has no balance: the one before it is not known either.
    if (!after) return std::nullopt;
    return moneyDifference(*after, amount);
}

// How the prepayment of `session` came in. A wallet prepayment is the member's ledger row of
// the session's start, written in the same transaction and so at the same instant.
std::optional<PaymentMethod> prepaidFromOf(Connection &c, const Session &session) {
    if (session.prepaidAmount <= 0) return std::nullopt;
    if (session.memberId) {
        auto &stmt = c.prepare(
            "SELECT 1 FROM \"wallet_transactions\" WHERE \"member_id\" = ? AND \"kind\" = ? "
            "AND \"created_at\" = ? LIMIT 1");
        sql::bindAll(stmt, *session.memberId, WalletTxnKind::prepaid, session.startedAt);
        if (stmt.executeStep()) return PaymentMethod::wallet;
    }
    return PaymentMethod::cash;
}

}  // namespace

QFuture<Receipt> AppRepository::receiptFor(const QString &sessionId) {
    const OvertimeRule overtime = timeRules().overtime;
    return m_db.read([sessionId, overtime](Connection &c, quint64) {
        const Session session = sql::byId(c, tables::sessions, sessionId);
        if (session.status != SessionStatus::closed || !session.endedAt) {
            throw DataError(QStringLiteral("session %1 has not been checked out").arg(sessionId));
        }
        Receipt receipt;
        receipt.sessionId = session.id;
        receipt.number = session.receiptNo;
        if (const auto station = sql::maybeById(c, tables::stations, session.stationId)) {
            receipt.stationName = station->name;
            receipt.stationKind = station->kind;
        }
        receipt.startedAt = session.startedAt;
        receipt.endedAt = *session.endedAt;
        const SessionBill bill = billOf(
            _timeline(c, session),
            sql::select(c, tables::orderItems,
                        "WHERE \"session_id\" = ? ORDER BY \"created_at\", rowid", sessionId),
            *session.endedAt, overtime);
        receipt.timeLines = bill.timeLines;
        receipt.changeLines = bill.changeLines;
        receipt.overtime = bill.overtime;
        for (const TimeLine &line : bill.timeLines) {
            if (line.stationId.isEmpty() || receipt.stationNames.contains(line.stationId)) continue;
            if (const auto station = sql::maybeById(c, tables::stations, line.stationId)) {
                receipt.stationNames.insert(line.stationId, station->name);
            }
        }
        receipt.playedSeconds =
            std::chrono::duration_cast<std::chrono::seconds>(bill.played).count();
        receipt.hourlyRate = session.hourlyRateSnapshot;
        receipt.limitMinutes = session.limitMinutes;
        for (const ItemLine &line : bill.itemLines) {
            receipt.lines.append(
                ReceiptLine{.quantity = line.quantity, .name = line.name, .amount = line.amount});
        }
        // The figures the checkout stored are what was charged.
        const Charge settled =
            settledCharge(session.timeCost.value_or(0.0), session.ordersCost.value_or(0.0),
                          session.totalCost, session.prepaidAmount);
        receipt.timeCost = session.timeCost.value_or(0.0);
        receipt.ordersCost = session.ordersCost.value_or(0.0);
        receipt.prepaid = settled.paid;
        receipt.prepaidFrom = prepaidFromOf(c, session);
        receipt.total = settled.total;
        receipt.collected = settled.pending;
        receipt.paymentMethod = session.paymentMethod.value_or(PaymentMethod::cash);
        receipt.cashierName = cashierNameOf(c, session);
        if (session.memberId) {
            if (const auto member = sql::maybeById(c, tables::members, *session.memberId)) {
                receipt.memberName = member->name;
                receipt.walletBalanceAfter = balanceAfter(c, *member, *session.endedAt);
            }
        }
        return receipt;
    });
}

Live<QList<RecentCheckout>> AppRepository::watchRecentCheckouts(const QDateTime &since,
                                                                qint64 limit) {
    return watch<QList<RecentCheckout>>(
        Table::sessions | Table::stations | Table::members, [since, limit](Connection &c) {
            // The rowid breaks ties of the same second, so pages agree on the order.
            auto &stmt = c.prepare(
                "SELECT s.\"id\", s.\"ended_at\", st.\"name\", s.\"member_id\", m.\"name\", "
                "s.\"time_cost\", s.\"orders_cost\", s.\"total_cost\", s.\"prepaid_amount\", "
                "s.\"payment_method\" FROM \"sessions\" AS s "
                "LEFT JOIN \"stations\" AS st ON st.\"id\" = s.\"station_id\" "
                "LEFT JOIN \"members\" AS m ON m.\"id\" = s.\"member_id\" "
                "WHERE s.\"status\" = ? AND s.\"ended_at\" >= ? "
                "ORDER BY s.\"ended_at\" DESC, s.\"rowid\" DESC LIMIT ?");
            sql::bindAll(stmt, SessionStatus::closed, since, limit);
            QList<RecentCheckout> rows;
            while (stmt.executeStep()) {
                RecentCheckout row;
                row.id = SqlValue<QString>::read(stmt.getColumn(0));
                row.endedAt = SqlValue<QDateTime>::read(stmt.getColumn(1));
                row.stationName =
                    SqlValue<std::optional<QString>>::read(stmt.getColumn(2)).value_or(QString());
                if (!stmt.getColumn(3).isNull()) {
                    row.memberName = SqlValue<std::optional<QString>>::read(stmt.getColumn(4))
                                         .value_or(QString());
                }
                // The checkout's own figures, as its receipt reads them.
                row.total =
                    settledCharge(
                        SqlValue<std::optional<double>>::read(stmt.getColumn(5)).value_or(0.0),
                        SqlValue<std::optional<double>>::read(stmt.getColumn(6)).value_or(0.0),
                        SqlValue<std::optional<double>>::read(stmt.getColumn(7)),
                        SqlValue<double>::read(stmt.getColumn(8)))
                        .total;
                row.paymentMethod = SqlValue<std::optional<PaymentMethod>>::read(stmt.getColumn(9))
                                        .value_or(PaymentMethod::cash);
                rows.append(std::move(row));
            }
            return rows;
        });
}
