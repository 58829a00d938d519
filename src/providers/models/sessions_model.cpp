#include "providers/models/sessions_model.h"

#include "providers/models/role_value.h"

SessionsModel::SessionsModel(Live<QList<Session>> query, QObject *parent)
    : LiveListModel(std::move(query), parent) {
    refresh();
}

// The base calls `pages` once for the first page and keeps it for longer ones: with a page size of
// 20, loadMore() asks for the newest 40 rows, not for rows 21 to 40.
SessionsModel::SessionsModel(Pages pages, qint64 pageSize, QObject *parent)
    : LiveListModel(std::move(pages), pageSize, parent) {
    refresh();
}

QVariant SessionsModel::rowData(const Session &row, int role) const {
    switch (role) {
        case IdRole:
            return roles::value(row.id);
        case StationIdRole:
            return roles::value(row.stationId);
        case MemberIdRole:
            return roles::value(row.memberId);
        case StartedAtRole:
            return roles::value(row.startedAt);
        case EndedAtRole:
            return roles::value(row.endedAt);
        case HourlyRateSnapshotRole:
            return roles::value(row.hourlyRateSnapshot);
        case LimitMinutesRole:
            return roles::value(row.limitMinutes);
        case PrepaidAmountRole:
            return roles::value(row.prepaidAmount);
        case TimeCostRole:
            return roles::value(row.timeCost);
        case OrdersCostRole:
            return roles::value(row.ordersCost);
        case TotalCostRole:
            return roles::value(row.totalCost);
        case StatusRole:
            return roles::value(row.status);
        case PaymentMethodRole:
            return roles::value(row.paymentMethod);
        case CashierIdRole:
            return roles::value(row.cashierId);
        case CreatedAtRole:
            return roles::value(row.createdAt);
        case UpdatedAtRole:
            return roles::value(row.updatedAt);
        default:
            return {};
    }
}
