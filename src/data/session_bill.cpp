#include "data/session_bill.h"

namespace {

QList<OrderedItem> orderedItemsOf(const QList<OrderItem> &items) {
    QList<OrderedItem> ordered;
    ordered.reserve(items.size());
    for (const OrderItem &item : items) {
        ordered.append(OrderedItem{
            .name = item.nameSnapshot, .quantity = item.quantity, .unitPrice = item.unitPrice});
    }
    return ordered;
}

}  // namespace

BillInput billInputOf(const Session &session, const QList<OrderItem> &items) {
    return BillInput{.stretches = {Stretch{.kind = StretchKind::play,
                                           .stationId = session.stationId,
                                           .hourlyRate = session.hourlyRateSnapshot,
                                           .from = session.startedAt,
                                           .to = std::nullopt}},
                     .limitMinutes = session.limitMinutes,
                     .orders = orderedItemsOf(items),
                     .prepaid = session.prepaidAmount,
                     .payments = {}};
}

SessionBill billOf(const Session &session, const QList<OrderItem> &items, const QDateTime &at) {
    return billOf(billInputOf(session, items), at);
}

double ordersCostOf(const QList<OrderItem> &items) {
    return ordersCost(orderedItemsOf(items));
}

double itemAmountOf(const OrderItem &item) {
    return itemAmount(item.quantity, item.unitPrice);
}
