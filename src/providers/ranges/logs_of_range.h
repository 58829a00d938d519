#pragma once

#include "providers/models/activity_logs_model.h"
#include "providers/ranges/range_list.h"

#include "data/app_repository.h"

// The activity-log entries of one page's range, newest first, all of them.
class LogsOfRange : public RangeList<ActivityLogsModel> {
    Q_OBJECT
    Q_PROPERTY(ActivityLogsModel *model READ model NOTIFY modelChanged)
public:
    LogsOfRange(RangeHolder &range, AppRepository &repository, QObject *parent = nullptr);
};
