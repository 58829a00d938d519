/*
 * Keeps a filtered copy of a products model, holding those marked available in their source order.
 * setProducts connects the source's change signals to refresh(), which filters the whole list
 * again and resets this model when the outcome differs. Views read from the copy, never from the
 * source.
 */
#include "ui/session/available_products_model.h"

#include "util/formatting.h"

QList<Product> AvailableProductsModel::available(const QList<Product> &products) {
    QList<Product> shown;
    for (const Product &product : products) {
        if (product.available) shown.append(product);
    }
    return shown;
}

void AvailableProductsModel::setProducts(ProductsModel *products) {
    if (products == m_products) return;
    // Without this the former source would go on triggering refresh().
    if (m_products) m_products->disconnect(this);
    m_products = products;
    if (m_products) {
        connect(m_products, &QAbstractItemModel::modelReset, this,
                &AvailableProductsModel::refresh);
        connect(m_products, &QAbstractItemModel::dataChanged, this,
                &AvailableProductsModel::refresh);
        connect(m_products, &QAbstractItemModel::rowsInserted, this,
                &AvailableProductsModel::refresh);
        connect(m_products, &QAbstractItemModel::rowsRemoved, this,
                &AvailableProductsModel::refresh);
    }
    // The signals report later changes only, so the new source is read at once; a null source
    // empties the list.
    refresh();
}

// A change to an unavailable product leaves the filtered list equal and causes no reset. If one of
// five shown products becomes unavailable, four remain and countChanged follows the reset.
void AvailableProductsModel::refresh() {
    QList<Product> next = m_products ? available(m_products->items()) : QList<Product>();
    if (next == m_items) return;
    const qsizetype before = m_items.size();
    beginResetModel();
    m_items = std::move(next);
    endResetModel();
    if (before != m_items.size()) emit countChanged();
}

int AvailableProductsModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant AvailableProductsModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Product &product = m_items.at(index.row());
    switch (role) {
        case ProductIdRole:
            return product.id;
        case NameRole:
            return product.name;
        case CategoryRole:
            // A product without a category gives an empty string, so QML still receives text.
            return product.category.value_or(QString());
        case PriceTextRole:
            return money(product.price);
        default:
            return {};
    }
}

QHash<int, QByteArray> AvailableProductsModel::roleNames() const {
    return {{ProductIdRole, "productId"},
            {NameRole, "name"},
            {CategoryRole, "category"},
            {PriceTextRole, "priceText"}};
}
