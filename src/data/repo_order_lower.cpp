// Taking one item back off an order line.

#include "data/app_repository.h"
#include "data/errors.h"
#include "data/table_ops.h"

QFuture<void> AppRepository::lowerOrderItem(const QString &id) {
    return m_db.transaction([=, this](Connection &c) {
        const auto line = sql::maybeById(c, tables::orderItems, id);
        if (!line) return;
        // A closed session's bill is final: its receipt and figures were taken from these lines.
        const Session session = sql::byId(c, tables::sessions, line->sessionId);
        if (session.status != SessionStatus::active) {
            throw DataError(QStringLiteral("session %1 is closed: its order lines stay as billed")
                                .arg(line->sessionId));
        }
        if (line->quantity > 1) {
            OrderItemsCompanion row;
            row.quantity = line->quantity - 1;
            sql::updateById(c, tables::orderItems, id, row);
        } else {
            sql::deleteById(c, tables::orderItems, id);
        }
        // Written as the other order entries: what went, where, and its amount.
        _log(c, LogType::orderRemove, _orderDetail(c, line->sessionId, 1, line->nameSnapshot),
             line->unitPrice);
    });
}
