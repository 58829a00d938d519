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

void AvailableProductsModel::refresh() {
    setRows(m_products ? available(m_products->items()) : QList<Product>());
}

QVariant AvailableProductsModel::rowData(const Product &product, int role) const {
    switch (role) {
        case ProductIdRole:
            return product.id;
        case NameRole:
            return product.name;
        case CategoryRole:
            return product.category.value_or(QString());
        case PriceTextRole:
            return money(product.price);
        default:
            return {};
    }
}
