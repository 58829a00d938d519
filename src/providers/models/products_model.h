#pragma once

#include "providers/models/live_list_model.h"

// All products, in the order of watchProducts.
class ProductsModel : public LiveListModel<Product> {
    Q_OBJECT
public:
    // A new key also needs a case in roleData(); without one its role name exists but its value is
    // undefined in QML.
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        PriceRole,
        CategoryRole,
        SortOrderRole,
        EmojiRole,
        ColorValueRole,
        AvailableRole,
        CreatedAtRole,
        UpdatedAtRole,
    };
    Q_ENUM(Role)

    explicit ProductsModel(Live<QList<Product>> query, QObject *parent = nullptr);

protected:
    QVariant rowData(const Product &row, int role) const override;
};
