#include "providers/models/campaigns_model.h"

#include "providers/models/role_value.h"

CampaignsModel::CampaignsModel(Live<QList<Campaign>> query, QObject *parent)
    : LiveListModel(std::move(query), parent) {
    // Shows a result the query already holds; the base constructor only connects to later updates.
    refresh();
}

QVariant CampaignsModel::rowData(const Campaign &row, int role) const {
    switch (role) {
        case IdRole:
            return roles::value(row.id);
        case NameRole:
            return roles::value(row.name);
        case PayAmountRole:
            return roles::value(row.payAmount);
        case BonusAmountRole:
            return roles::value(row.bonusAmount);
        case ValidUntilRole:
            return roles::value(row.validUntil);
        case ActiveRole:
            return roles::value(row.active);
        case CreatedAtRole:
            return roles::value(row.createdAt);
        case UpdatedAtRole:
            return roles::value(row.updatedAt);
        default:
            return {};
    }
}
