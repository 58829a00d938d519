/*
 * Declares a flat list model that holds its own list of order items; setItems() is the way in, and
 * views read it through the roles.
 */
#pragma once

#include "data/records.h"

#include <QAbstractListModel>
#include <QList>

// A session's order items as its page lists them: "2 × Cola" and the line's amount.
class OrderLinesModel : public QAbstractListModel {
    Q_OBJECT
public:
    // Starts above Qt::UserRole to stay clear of Qt's built-in roles. A new role also needs an
    // entry in roleNames() and a case in data().
    enum Role { ItemIdRole = Qt::UserRole + 1, LabelRole, AmountTextRole };
    Q_ENUM(Role)

    explicit OrderLinesModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}

    void setItems(const QList<OrderItem> &items);
    const QList<OrderItem> &items() const { return m_items; }

    static QString label(const OrderItem &item);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<OrderItem> m_items;
};
