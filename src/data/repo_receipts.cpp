// A closed session's receipt, read back from what its checkout stored.

#include "data/app_repository.h"

#include "data/errors.h"
#include "data/session_bill.h"
#include "data/table_ops.h"
#include "domain/money.h"

#include <chrono>

namespace {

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

}  // namespace

QFuture<Receipt> AppRepository::receiptFor(const QString &sessionId) {
    return m_db.read([sessionId](Connection &c, quint64) {
        const Session session = sql::byId(c, tables::sessions, sessionId);
        if (session.status != SessionStatus::closed || !session.endedAt) {
            throw DataError(QStringLiteral("session %1 has not been checked out").arg(sessionId));
        }
        Receipt receipt;
        receipt.sessionId = session.id;
        if (const auto station = sql::maybeById(c, tables::stations, session.stationId)) {
            receipt.stationName = station->name;
            receipt.stationKind = station->kind;
        }
        receipt.startedAt = session.startedAt;
        receipt.endedAt = *session.endedAt;
        const SessionBill bill = billOf(
            session,
            sql::select(c, tables::orderItems,
                        "WHERE \"session_id\" = ? ORDER BY \"created_at\", rowid", sessionId),
            *session.endedAt);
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
