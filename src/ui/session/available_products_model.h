/*
 * Declares a list model that filters another model into a copy of its own, with rows and count
 * taken from that copy.
 */
#pragma once

#include "providers/models/products_model.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QList>
#include <QPointer>

// The products that can be ordered now (available ones, in the menu's order), as the
// add-order sheet lists them.
class AvailableProductsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProductsModel *products READ products WRITE setProducts REQUIRED)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { ProductIdRole = Qt::UserRole + 1, NameRole, CategoryRole, PriceTextRole };
    Q_ENUM(Role)

    explicit AvailableProductsModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}

    // Needs no model instance, so the filter can be used on a plain list.
    static QList<Product> available(const QList<Product> &products);

    ProductsModel *products() const { return m_products; }
    void setProducts(ProductsModel *products);
    const QList<Product> &items() const { return m_items; }
    int count() const { return int(m_items.size()); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    // Emitted when the number of rows differs; a reset that swaps one product for another goes
    // without it.
    void countChanged();

private:
    void refresh();

    // Not owned. The pointer turns null when the source is destroyed.
    QPointer<ProductsModel> m_products;
    // Replaced as a whole by refresh(), inside a model reset.
    QList<Product> m_items;
};
