#include "providers/models/cashiers_model.h"

#include "providers/models/role_value.h"

CashiersModel::CashiersModel(Live<QList<Cashier>> query, QObject *parent)
    : LiveListModel(std::move(query), parent) {
    // Runs once the base holds the query, which refresh() reads.
    refresh();
}

QVariant CashiersModel::rowData(const Cashier &row, int role) const {
    switch (role) {
        case IdRole:
            return roles::value(row.id);
        case NameRole:
            return roles::value(row.name);
        case ActiveRole:
            return roles::value(row.active);
        case HasPinRole:
            return row.pin.has_value();
        case IsAdminRole:
            return roles::value(row.isAdmin);
        case CreatedAtRole:
            return roles::value(row.createdAt);
        case UpdatedAtRole:
            return roles::value(row.updatedAt);
        default:
            return {};
    }
}
