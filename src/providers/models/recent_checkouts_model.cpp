#include "providers/models/recent_checkouts_model.h"

#include "providers/models/role_value.h"

RecentCheckoutsModel::RecentCheckoutsModel(Pages pages, qint64 pageSize, QObject *parent)
    : LiveListModel(std::move(pages), pageSize, parent) {
    refresh();
}

QVariant RecentCheckoutsModel::rowData(const RecentCheckout &row, int role) const {
    switch (role) {
        case IdRole:
            return roles::value(row.id);
        case EndedAtRole:
            return roles::value(row.endedAt);
        case StationNameRole:
            return roles::value(row.stationName);
        case MemberNameRole:
            return roles::value(row.memberName);
        case TotalRole:
            return roles::value(row.total);
        case PaymentMethodRole:
            return roles::value(row.paymentMethod);
        default:
            return {};
    }
}
