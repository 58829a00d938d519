#pragma once

#include "data/records.h"
#include "providers/models/keyed_rows_model.h"

#include <QList>

// A session's order items as its page lists them: "2 × Cola" and the line's amount.
using OrderLinesModelRows = KeyedRowsModel<OrderItem, &OrderItem::id>;

class OrderLinesModel : public OrderLinesModelRows {
    Q_OBJECT
public:
    // Starts above Qt::UserRole to stay clear of Qt's built-in roles. A new role also needs an
    // entry in roleNames() and a case in data().
    enum Role { ItemIdRole = Qt::UserRole + 1, LabelRole, AmountTextRole };
    Q_ENUM(Role)

    explicit OrderLinesModel(QObject *parent = nullptr) : OrderLinesModelRows(parent) {}

    // The same lines in the same order only redraw those whose quantity changed.
    void setItems(const QList<OrderItem> &items) { setRows(items); }
    const QList<OrderItem> &items() const { return rows(); }

    static QString label(const OrderItem &item);

protected:
    QVariant rowData(const OrderItem &item, int role) const override;
};
