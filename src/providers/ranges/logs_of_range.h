#pragma once

#include "providers/models/activity_logs_model.h"
#include "providers/ranges/range_holder.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

// The activity-log entries of one page's range. The list is made anew whenever the range
// changes, and starts loading then; `modelChanged` tells the page to follow the new one.
class LogsOfRange : public QObject {
    Q_OBJECT
    Q_PROPERTY(ActivityLogsModel *model READ model NOTIFY modelChanged)
public:
    using Make = std::function<std::unique_ptr<ActivityLogsModel>(const DateRangeSelection &)>;

    LogsOfRange(RangeHolder &range, Make make, QObject *parent = nullptr);
    ~LogsOfRange() override;

    ActivityLogsModel *model() const { return m_model.get(); }
    const RangeHolder &range() const { return m_range; }

signals:
    void modelChanged();

private:
    void remake();

    RangeHolder &m_range;
    Make m_make;
    std::unique_ptr<ActivityLogsModel> m_model;
};
