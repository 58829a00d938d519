#pragma once

#include "providers/models/live_list_model.h"

// All cashiers ordered by name. The stored PIN stays in C++ (items()); the model
// only tells whether a cashier has one.
class CashiersModel : public LiveListModel<Cashier> {
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        ActiveRole,
        HasPinRole,
        IsAdminRole,
        CreatedAtRole,
        UpdatedAtRole,
    };
    Q_ENUM(Role)

    explicit CashiersModel(Live<QList<Cashier>> query, QObject *parent = nullptr);

protected:
    QVariant rowData(const Cashier &row, int role) const override;
};
