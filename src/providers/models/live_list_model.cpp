/*
 * Holds the parts of the list models that don't depend on the row type: following a query, status
 * and paging notifications, and role names.
 */
#include "providers/models/live_list_model.h"

#include <QMetaEnum>
#include <QScopedValueRollback>

// refresh() is still pure virtual at this point, so only the connection is made and subclass
// constructors call it themselves.
LiveListModelBase::LiveListModelBase(const LiveQueryBase &query, QObject *parent)
    : QAbstractListModel(parent) {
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

QHash<int, QByteArray> LiveListModelBase::roleNames() const {
    QHash<int, QByteArray> names;
    const QMetaObject *meta = metaObject();
    // metaObject() is virtual, so this finds the subclass's enum.
    const int enumIndex = meta->indexOfEnumerator("Role");
    if (enumIndex < 0) return names;
    const QMetaEnum roles = meta->enumerator(enumIndex);
    for (int i = 0; i < roles.keyCount(); ++i) {
        QByteArray name(roles.key(i));
        // HasPinRole is cut to HasPin and then becomes hasPin; the ending isn't checked, so each
        // key must end in "Role".
        name.chop(int(qstrlen("Role")));
        names.insert(roles.value(i), name.left(1).toLower() + name.mid(1));
    }
    return names;
}
