// Pricing a session from its stored row and closing it with that bill.

#include "data/app_repository.h"

#include "data/errors.h"
#include "data/payments.h"
#include "data/session_bill.h"
#include "data/table_ops.h"
#include "data/wallet_moves.h"

#include "domain/money.h"

#include <algorithm>

SessionBill AppRepository::_billAt(Connection &c, const Session &session,
                                   const QDateTime &at) const {
    const QList<OrderItem> items =
        sql::select(c, tables::orderItems, "WHERE \"session_id\" = ?", session.id);
    return billOf(_timeline(c, session), items, at, timeRules().overtime);
}

Charge AppRepository::_chargeAt(Connection &c, const Session &session, const QDateTime &at) const {
    return _billAt(c, session, at).charge;
}

void AppRepository::_closeSession(Connection &c, const Session &session, const Charge &charge,
                                  PaymentMethod method, const std::optional<QString> &cashierId,
                                  const QDateTime &at) const {
    const auto station = sql::maybeById(c, tables::stations, session.stationId);

    if (method == PaymentMethod::wallet && session.memberId && charge.pending > 0) {
        moveWallet(c, WalletMove{.memberId = *session.memberId,
                                 .kind = WalletTxnKind::sessionCharge,
                                 .amount = -charge.pending,
                                 .cashierId = cashierId,
                                 .description = station ? station->name : QString(),
                                 .at = at});
    }
    // What is collected now; the prepaid part was recorded when it was taken.
    if (const std::optional<Tender> tender = tenderOf(method); tender && charge.pending > 0) {
        recordPayment(c, PaymentMove{.purpose = PaymentPurpose::checkout,
                                     .method = *tender,
                                     .amount = charge.pending,
                                     .at = at,
                                     .sessionId = session.id,
                                     .memberId = session.memberId,
                                     .cashierId = cashierId,
                                     .shiftId = openShiftId(c)});
    }

    // The running stretch ends with the session (never before it began).
    auto &end = c.prepare(
        "UPDATE \"session_segments\" SET \"ended_at\" = MAX(\"started_at\", ?) "
        "WHERE \"session_id\" = ? AND \"ended_at\" IS NULL");
    sql::bindAll(end, SqlValue<QDateTime>::encode(at), session.id);
    end.exec();
    end.reset();

    Session closed = session;
    closed.status = SessionStatus::closed;
    closed.endedAt = at;
    closed.timeCost = charge.timeCost;
    closed.ordersCost = charge.ordersCost;
    closed.totalCost = charge.total;
    closed.paymentMethod = method;
    closed.cashierId = cashierId;
    closed.updatedAt = at;
    closed.receiptNo = drawReceiptNumber(c);
    sql::replace(c, tables::sessions, closed);

    const QString detail = (station ? station->name : QStringLiteral("?")) +
                           QStringLiteral(" \u00B7 ") + enumNameString(method);
    _log(c, LogType::sessionCheckout, detail, charge.total, closed.receiptNo);
}

QFuture<SessionBill> AppRepository::billFor(const QString &sessionId) {
    return m_db.run([=, this](Connection &c) {
        const Session session = sql::byId(c, tables::sessions, sessionId);
        return _billAt(c, session, now());
    });
}

QFuture<Charge> AppRepository::chargeFor(const QString &sessionId) {
    // Status and end time are ignored on purpose: this is what a checkout now would apply.
    return m_db.run([=, this](Connection &c) {
        const Session session = sql::byId(c, tables::sessions, sessionId);
        if (session.status != SessionStatus::closed) return _chargeAt(c, session, now());
        // A closed session priced as if its last stretch ran on to now.
        const QList<OrderItem> items =
            sql::select(c, tables::orderItems, "WHERE \"session_id\" = ?", session.id);
        SessionTimeline timeline = _timeline(c, session);
        if (!timeline.segments.isEmpty()) timeline.segments.back().endedAt.reset();
        return billOf(timeline, items, now(), timeRules().overtime).charge;
    });
}

QFuture<Charge> AppRepository::checkout(const QString &sessionId, PaymentMethod method,
                                        std::optional<QString> cashierId,
                                        std::optional<QDateTime> at) {
    return m_db.transaction([=, this](Connection &c) {
        const Session session = sql::byId(c, tables::sessions, sessionId);
        // The counter and the session-end monitor may both close a session in the same
        // moment; the second must not charge the bill (or the wallet) again.
        if (session.status == SessionStatus::closed) {
            throw DataError(QStringLiteral("session %1 is already checked out").arg(sessionId));
        }
        // What the counter confirmed is what is taken, even when this runs a moment later; a
        // moment still to come is no confirmation.
        const QDateTime closedAt = at ? std::min(*at, now()) : now();
        const Charge charge = _chargeAt(c, session, closedAt);
        _closeSession(c, session, charge, method, cashierId, closedAt);
        return charge;
    });
}

QFuture<bool> AppRepository::checkoutIfSettled(const QString &sessionId,
                                               std::optional<QString> cashierId) {
    return m_db.transaction([=, this](Connection &c) {
        const Session session = sql::byId(c, tables::sessions, sessionId);
        // Closed at the counter meanwhile: not an error for a caller that only tidies up.
        if (session.status != SessionStatus::active) return false;
        // A paused session is waiting for its players: never ended by itself.
        if (_timeline(c, session).paused()) return false;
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
            "SELECT \"total_cost\" FROM \"sessions\" WHERE \"status\" = ? AND "
            "\"ended_at\" >= ? AND \"total_cost\" IS NOT NULL");
        sql::bindAll(stmt, SessionStatus::closed, SqlValue<QDateTime>::encode(since));
        QList<double> totals;
        while (stmt.executeStep()) totals.append(stmt.getColumn(0).getDouble());
        stmt.reset();  // ends the read, so later checkpoints and vacuums are not blocked
        return sumMoney(totals);
    });
}
