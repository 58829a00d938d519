#include "ui/session/order_lines_model.h"

#include "data/session_bill.h"
#include "util/formatting.h"

QString OrderLinesModel::label(const OrderItem &item) {
    return QString::number(item.quantity) + QStringLiteral(" × ") + item.nameSnapshot;
}

QVariant OrderLinesModel::rowData(const OrderItem &item, int role) const {
    switch (role) {
        case ItemIdRole:
            return item.id;
        case LabelRole:
            return label(item);
        case AmountTextRole:
            return money(itemAmountOf(item));
        default:
            return {};
    }
}
