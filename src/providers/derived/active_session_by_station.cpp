/*
 * Keeps a hash of active sessions by station in step with a live query: every update rebuilds the
 * whole hash, and the lookups read only that hash, never the query.
 */
#include "providers/derived/active_session_by_station.h"

ActiveSessionByStation::ActiveSessionByStation(Live<QList<Session>> activeSessions, QObject *parent)
    : QObject(parent), m_query(std::move(activeSessions)) {
    connect(m_query.get(), &LiveQueryBase::updated, this, &ActiveSessionByStation::refresh);
    // The query may already hold a result that was signalled before the connection, so the map is
    // filled once by hand.
    refresh();
}

QHash<QString, Session> ActiveSessionByStation::byStation(const QList<Session> &sessions) {
    QHash<QString, Session> map;
    for (const Session &session : sessions) map.insert(session.stationId, session);
    return map;
}

std::optional<Session> ActiveSessionByStation::find(const QString &stationId) const {
    const auto it = m_map.constFind(stationId);
    if (it == m_map.cend()) return std::nullopt;
    return *it;
}

QString ActiveSessionByStation::sessionIdFor(const QString &stationId) const {
    const auto it = m_map.constFind(stationId);
    return it == m_map.cend() ? QString() : it->id;
}

void ActiveSessionByStation::refresh() {
    const bool ready = m_query->state() == LiveQueryBase::State::ready && m_query->value();
    QHash<QString, Session> latest =
        ready ? byStation(*m_query->value()) : QHash<QString, Session>();
    // An equal result ends here, so observers of changed are not woken for nothing.
    if (latest == m_map) return;
    m_map = std::move(latest);
    emit changed();
}
