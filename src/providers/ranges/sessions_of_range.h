#pragma once

#include "providers/models/sessions_model.h"
#include "providers/ranges/range_list.h"

#include "data/app_repository.h"

// The closed sessions of one page's range, newest end first, `pageSize` at a time; a range
// without a start counts from reportingEpoch().
class SessionsOfRange : public RangeList<SessionsModel> {
    Q_OBJECT
    Q_PROPERTY(SessionsModel *model READ model NOTIFY modelChanged)
public:
    SessionsOfRange(RangeHolder &range, AppRepository &repository, qint64 pageSize,
                    QObject *parent = nullptr);
};
