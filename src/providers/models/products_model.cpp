#include "providers/models/products_model.h"

#include "providers/models/role_value.h"

ProductsModel::ProductsModel(Live<QList<Product>> query, QObject *parent)
    : LiveListModel(std::move(query), parent) {
    // Shows products that are already loaded without waiting for the next update.
    refresh();
}

QVariant ProductsModel::rowData(const Product &row, int role) const {
    switch (role) {
        case IdRole:
            return roles::value(row.id);
        case NameRole:
            return roles::value(row.name);
        case PriceRole:
            return roles::value(row.price);
        case CategoryRole:
            return roles::value(row.category);
        case SortOrderRole:
            return roles::value(row.sortOrder);
        case EmojiRole:
            return roles::value(row.emoji);
        case ColorValueRole:
            return roles::value(row.colorValue);
        case AvailableRole:
            return roles::value(row.available);
        case CreatedAtRole:
            return roles::value(row.createdAt);
        case UpdatedAtRole:
            return roles::value(row.updatedAt);
        default:
            return {};
    }
}
