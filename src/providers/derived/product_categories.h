#pragma once

#include "data/app_repository.h"

#include <QObject>
#include <QStringList>

// The distinct product categories for the menu page and the product form. Empty before the
// first result and while the query has failed.
class ProductCategories : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList value READ value NOTIFY valueChanged)
public:
    explicit ProductCategories(Live<QList<Product>> products, QObject *parent = nullptr);

    // Trimmed, blanks skipped, distinct by exact (case-sensitive) text, sorted by code
    // point, so "Drinks" and "drinks" stay two categories and upper case sorts first.
    static QStringList categoriesOf(const QList<Product> &products);

    const QStringList &value() const { return m_value; }

signals:
    void valueChanged();

private:
    void refresh();

    Live<QList<Product>> m_query;
    QStringList m_value;
};
