#pragma once

#include "providers/models/keyed_rows_model.h"
#include "providers/models/products_model.h"

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QPointer>

// The products that can be ordered now (available ones, in the menu's order), as the
// add-order sheet lists them.
using AvailableProductsModelRows = KeyedRowsModel<Product, &Product::id>;

class AvailableProductsModel : public AvailableProductsModelRows {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProductsModel *products READ products WRITE setProducts REQUIRED)
public:
    enum Role { ProductIdRole = Qt::UserRole + 1, NameRole, CategoryRole, PriceTextRole };
    Q_ENUM(Role)

    explicit AvailableProductsModel(QObject *parent = nullptr)
        : AvailableProductsModelRows(parent) {}

    // Needs no model instance, so the filter can be used on a plain list.
    static QList<Product> available(const QList<Product> &products);

    ProductsModel *products() const { return m_products; }
    void setProducts(ProductsModel *products);
    const QList<Product> &items() const { return rows(); }

protected:
    QVariant rowData(const Product &product, int role) const override;

private:
    void refresh();

    QPointer<ProductsModel> m_products;
};
