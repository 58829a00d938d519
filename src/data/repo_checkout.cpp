// Pricing a session from its stored row and closing it with that bill.

#include "data/app_repository.h"

#include "data/errors.h"
#include "data/table_ops.h"

namespace {

Elapsed elapsedBetween(const QDateTime &from, const QDateTime &to) {
    return std::chrono::microseconds(from.msecsTo(to) * 1000);
}

}  // namespace

double AppRepository::_ordersCost(Connection &c, const QString &sessionId) {
    QList<OrderLine> lines;
    for (const OrderItem &item :
         sql::select(c, tables::orderItems, "WHERE \"session_id\" = ?", sessionId)) {
        lines.append(OrderLine{.quantity = item.quantity, .unitPrice = item.unitPrice});
    }
    return Pricing::ordersTotal(lines);
}

Charge AppRepository::_chargeAt(Connection &c, const Session &session, const QDateTime &at) {
    return Pricing::charge(elapsedBetween(session.startedAt, at), session.limitMinutes,
                           session.hourlyRateSnapshot, _ordersCost(c, session.id),
                           session.prepaidAmount);
}

void AppRepository::_closeSession(Connection &c, const Session &session, const Charge &charge,
                                  PaymentMethod method, const std::optional<QString> &cashierId,
                                  const QDateTime &at) const {
    const auto station = sql::maybeById(c, tables::stations, session.stationId);

    if (method == PaymentMethod::wallet && session.memberId && charge.pending > 0) {
        const Member member = sql::byId(c, tables::members, *session.memberId);
        // Not checked against the balance: the checkout sheet warns before it goes negative.
        const double newBalance = round2(member.walletBalance - charge.pending);
        Member charged = copyWith(member, &Member::walletBalance, newBalance);
        charged.updatedAt = at;
        sql::replace(c, tables::members, charged);
        _recordWalletTxn(c, WalletTxnKind::sessionCharge, member.id, -charge.pending, newBalance,
                         cashierId, station ? station->name : QString());
    }

    Session closed = session;
    closed.status = SessionStatus::closed;
    closed.endedAt = at;
    closed.timeCost = charge.timeCost;
    closed.ordersCost = charge.ordersCost;
    closed.totalCost = charge.total;
    closed.paymentMethod = method;
    closed.cashierId = cashierId;
    closed.updatedAt = at;
    sql::replace(c, tables::sessions, closed);

    const QString detail = (station ? station->name : QStringLiteral("?")) +
                           QStringLiteral(" \u00B7 ") + enumNameString(method);
    _log(c, LogType::sessionCheckout, detail, charge.total);
}

QFuture<Charge> AppRepository::chargeFor(const QString &sessionId) {
    // Status and end time are ignored on purpose: this is what a checkout now would apply.
    return m_db.run([=, this](Connection &c) {
        const Session session = sql::byId(c, tables::sessions, sessionId);
        return _chargeAt(c, session, now());
    });
}

QFuture<Charge> AppRepository::checkout(const QString &sessionId, PaymentMethod method,
                                        std::optional<QString> cashierId) {
    return m_db.transaction([=, this](Connection &c) {
        const Session session = sql::byId(c, tables::sessions, sessionId);
        // The counter and the session-end monitor may both close a session in the same
        // moment; the second must not charge the bill (or the wallet) again.
        if (session.status == SessionStatus::closed) {
            throw DataError(QStringLiteral("session %1 is already checked out").arg(sessionId));
        }
        const QDateTime at = now();
        const Charge charge = _chargeAt(c, session, at);
        _closeSession(c, session, charge, method, cashierId, at);
        return charge;
    });
}

QFuture<bool> AppRepository::checkoutIfSettled(const QString &sessionId,
                                               std::optional<QString> cashierId) {
    return m_db.transaction([=, this](Connection &c) {
        const Session session = sql::byId(c, tables::sessions, sessionId);
        // Closed at the counter meanwhile: not an error for a caller that only tidies up.
        if (session.status != SessionStatus::active) return false;
        const QDateTime at = now();
        const Charge charge = _chargeAt(c, session, at);
        if (charge.pending > 0) return false;
        _closeSession(c, session, charge, PaymentMethod::cash, cashierId, at);
        return true;
    });
}

Live<double> AppRepository::watchRevenueSince(const QDateTime &since) {
    return watch<double>(Table::sessions, [since](Connection &c) {
        auto &stmt = c.prepare(
            "SELECT SUM(\"total_cost\") FROM \"sessions\" WHERE \"status\" = ? AND "
            "\"ended_at\" >= ?");
        sql::bindAll(stmt, SessionStatus::closed, SqlValue<QDateTime>::encode(since));
        double sum = 0.0;
        // SUM over no rows, or over nulls only, is NULL: no revenue.
        if (stmt.executeStep() && !stmt.getColumn(0).isNull()) sum = stmt.getColumn(0).getDouble();
        stmt.reset();  // ends the read, so later checkpoints and vacuums are not blocked
        return round2(sum);
    });
}
