#pragma once

#include "providers/models/live_list_model.h"

// Activity-log entries, newest first.
class ActivityLogsModel : public LiveListModel<ActivityLog> {
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        TsRole,
        TypeRole,
        DetailRole,
        AmountRole,
    };
    Q_ENUM(Role)

    explicit ActivityLogsModel(Live<QList<ActivityLog>> query, QObject *parent = nullptr);
    // Paged: the newest `pageSize` entries first (see LiveListModel).
    ActivityLogsModel(Pages pages, qint64 pageSize, QObject *parent = nullptr);

protected:
    QVariant rowData(const ActivityLog &row, int role) const override;
};
