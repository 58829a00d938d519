#pragma once

#include "providers/live_status.h"
#include "providers/models/activity_logs_model.h"
#include "providers/ranges/range_list.h"

#include "data/app_repository.h"

// The money movements of the transactions page's range that its search keeps: a paged list,
// newest first, and the count and sum of every match, however few rows the list has loaded.
// Both are made anew when the range or the search changes.
class TransactionsOfRange : public RangeList<ActivityLogsModel> {
    Q_OBJECT
    Q_PROPERTY(ActivityLogsModel *model READ model NOTIFY modelChanged)
    Q_PROPERTY(LiveStatus::Status totalsStatus READ totalsStatus NOTIFY totalsChanged)
public:
    TransactionsOfRange(RangeHolder &range, AppRepository &repository, qint64 pageSize,
                        QObject *parent = nullptr);

    const TransactionSearch &search() const { return m_search; }
    void setSearch(const TransactionSearch &search);

    // 0 and 0 while loading and after an error.
    const TransactionTotals &totals() const { return m_totals; }
    LiveStatus::Status totalsStatus() const { return m_totalsStatus.status(); }

signals:
    void totalsChanged();

protected:
    void remade(const DateRangeSelection &range) override;

private:
    void refreshTotals();

    AppRepository &m_repository;
    TransactionSearch m_search;
    Live<TransactionTotals> m_totalsQuery;
    QMetaObject::Connection m_followingTotals;
    TransactionTotals m_totals;
    LiveStatusTracker m_totalsStatus;
};
