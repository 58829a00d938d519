#pragma once

#include "providers/models/live_list_model.h"

// All campaigns, in the order of watchCampaigns.
class CampaignsModel : public LiveListModel<Campaign> {
    Q_OBJECT
public:
    // The QML names are derived from these keys: PayAmountRole becomes payAmount, so renaming a
    // key breaks the bindings that use it.
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        PayAmountRole,
        BonusAmountRole,
        ValidUntilRole,
        ActiveRole,
        CreatedAtRole,
        UpdatedAtRole,
    };
    Q_ENUM(Role)

    explicit CampaignsModel(Live<QList<Campaign>> query, QObject *parent = nullptr);

protected:
    QVariant rowData(const Campaign &row, int role) const override;
};
