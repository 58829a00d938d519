#pragma once

#include "providers/models/live_list_model.h"

// One session's order items, oldest first.
class OrderItemsModel : public LiveListModel<OrderItem> {
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        SessionIdRole,
        ProductIdRole,
        NameSnapshotRole,
        UnitPriceRole,
        QuantityRole,
        CreatedAtRole,
    };
    // Registers the enum under the name Role, by which roleNames() looks it up; without it the
    // model would have no role names.
    Q_ENUM(Role)

    explicit OrderItemsModel(Live<QList<OrderItem>> query, QObject *parent = nullptr);

protected:
    QVariant rowData(const OrderItem &row, int role) const override;
};
