#pragma once

#include "data/app_repository.h"

#include <QHash>
#include <QObject>

#include <optional>

// Member id -> member, rebuilt from the member list on each result. Empty before the first
// result and while the query has failed.
class MembersById : public QObject {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY changed)
public:
    explicit MembersById(Live<QList<Member>> members, QObject *parent = nullptr);

    static QHash<QString, Member> byId(const QList<Member> &members);

    const QHash<QString, Member> &map() const { return m_map; }
    std::optional<Member> find(const QString &id) const;
    int count() const { return int(m_map.size()); }

    Q_INVOKABLE bool contains(const QString &id) const { return m_map.contains(id); }
    // The member's name, or "" for an unknown id (the screen shows "Walk-in").
    Q_INVOKABLE QString nameOf(const QString &id) const;

signals:
    void changed();

private:
    void refresh();

    Live<QList<Member>> m_query;
    QHash<QString, Member> m_map;
};
