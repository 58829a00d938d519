#include "providers/models/live_list_model.h"

#include <QScopedValueRollback>

LiveListModelBase::LiveListModelBase(const LiveQueryBase &query, QObject *parent)
    : KeyedRowsModelBase(parent) {
    follow(query);
}

void LiveListModelBase::follow(const LiveQueryBase &query) {
    // Otherwise a paged model would keep refreshing on updates of the shorter page's query too.
    disconnect(m_following);
    m_following = connect(&query, &LiveQueryBase::updated, this, [this] {
        const QScopedValueRollback delivering(m_delivering, true);
        refresh();
    });
}

void LiveListModelBase::updateHasMore() {
    const bool more = canFetchMore(QModelIndex());
    if (more == m_hasMore) return;
    m_hasMore = more;
    emit hasMoreChanged();
}

void LiveListModelBase::updateStatus(const LiveQueryBase &query) {
    if (m_status.update(query)) emit statusChanged();
}
