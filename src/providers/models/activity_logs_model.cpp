#include "providers/models/activity_logs_model.h"

#include "providers/models/role_value.h"

ActivityLogsModel::ActivityLogsModel(Live<QList<ActivityLog>> query, QObject *parent)
    : LiveListModel(std::move(query), parent) {
    refresh();
}

ActivityLogsModel::ActivityLogsModel(Pages pages, qint64 pageSize, QObject *parent)
    : LiveListModel(std::move(pages), pageSize, parent) {
    // The base has set the page limit by now, so hasMore comes out right: with a page size of 50,
    // 50 loaded rows give true and 49 give false.
    refresh();
}

QVariant ActivityLogsModel::rowData(const ActivityLog &row, int role) const {
    switch (role) {
        case IdRole:
            return roles::value(row.id);
        case TsRole:
            return roles::value(row.ts);
        case TypeRole:
            return roles::value(row.type);
        case DetailRole:
            return roles::value(row.detail);
        case AmountRole:
            return roles::value(row.amount);
        default:
            return {};
    }
}
