/*
 * Ties a value to the live query it currently follows and passes on that query's updates.
 */
#include "providers/live_value.h"

#include <QScopedValueRollback>

void LiveValue::follow(std::shared_ptr<LiveQueryBase> query) {
    disconnect(m_connection);
    m_query = std::move(query);
    m_connection = connect(m_query.get(), &LiveQueryBase::updated, this, &LiveValue::onUpdated);
    onUpdated();
}

void LiveValue::onUpdated() {
    const QScopedValueRollback delivering(m_delivering, true);
    // Refreshing comes first, so a statusChanged handler already reads the matching value.
    refresh();
    if (m_status.update(*m_query)) emit statusChanged();
}
