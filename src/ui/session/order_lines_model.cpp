#include "ui/session/order_lines_model.h"

#include "data/session_bill.h"
#include "util/formatting.h"

void OrderLinesModel::setItems(const QList<OrderItem> &items) {
    if (items == m_items) return;
    beginResetModel();
    m_items = items;
    endResetModel();
}

QString OrderLinesModel::label(const OrderItem &item) {
    return QString::number(item.quantity) + QStringLiteral(" × ") + item.nameSnapshot;
}

int OrderLinesModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant OrderLinesModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const OrderItem &item = m_items.at(index.row());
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

QHash<int, QByteArray> OrderLinesModel::roleNames() const {
    return {{ItemIdRole, "itemId"}, {LabelRole, "label"}, {AmountTextRole, "amountText"}};
}
