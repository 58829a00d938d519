#include "providers/models/order_items_model.h"

#include "providers/models/role_value.h"

OrderItemsModel::OrderItemsModel(Live<QList<OrderItem>> query, QObject *parent)
    : LiveListModel(std::move(query), parent) {
    // Needs the query the base has just stored, so it can't run any earlier.
    refresh();
}

QVariant OrderItemsModel::rowData(const OrderItem &row, int role) const {
    switch (role) {
        case IdRole:
            return roles::value(row.id);
        case SessionIdRole:
            return roles::value(row.sessionId);
        case ProductIdRole:
            return roles::value(row.productId);
        case NameSnapshotRole:
            return roles::value(row.nameSnapshot);
        case UnitPriceRole:
            return roles::value(row.unitPrice);
        case QuantityRole:
            return roles::value(row.quantity);
        case CreatedAtRole:
            return roles::value(row.createdAt);
        default:
            return {};
    }
}
