#pragma once

#include "data/app_repository.h"

#include <QHash>
#include <QObject>

#include <optional>

// Station id -> its active session, rebuilt from the active sessions on each result. Empty
// before the first result and while the query has failed.
class ActiveSessionByStation : public QObject {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY changed)
public:
    explicit ActiveSessionByStation(Live<QList<Session>> activeSessions, QObject *parent = nullptr);

    // Should two active sessions share a station, the later one in the list wins.
    static QHash<QString, Session> byStation(const QList<Session> &sessions);

    const QHash<QString, Session> &map() const { return m_map; }
    std::optional<Session> find(const QString &stationId) const;
    int count() const { return int(m_map.size()); }

    Q_INVOKABLE bool contains(const QString &stationId) const { return m_map.contains(stationId); }
    // The id of the station's active session, or "" when the station is idle.
    Q_INVOKABLE QString sessionIdFor(const QString &stationId) const;

signals:
    void changed();

private:
    void refresh();

    Live<QList<Session>> m_query;
    QHash<QString, Session> m_map;
};
