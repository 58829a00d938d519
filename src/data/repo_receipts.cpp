// A closed session's receipt, read back from what its checkout stored.

#include "data/app_repository.h"

#include "data/errors.h"
#include "data/session_bill.h"
#include "data/table_ops.h"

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
std::optional<double> balanceAfter(Connection &c, const QString &memberId, const QDateTime &at) {
    auto &stmt = c.prepare(
        "SELECT \"balance_after\" FROM \"wallet_transactions\" WHERE \"member_id\" = ? "
        "AND \"created_at\" <= ? ORDER BY \"created_at\" DESC, rowid DESC LIMIT 1");
    sql::bindAll(stmt, memberId, at);
    if (!stmt.executeStep()) return std::nullopt;
    return SqlValue<std::optional<double>>::read(stmt.getColumn(0));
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
        receipt.number = session.receiptNo;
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
                receipt.walletBalanceAfter = balanceAfter(c, member->id, *session.endedAt);
            }
        }
        return receipt;
    });
}
