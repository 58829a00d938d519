/*
 * Keeps a hash of members by id in step with a live query, rebuilding it whole on every update so
 * that lookups need no search through the list.
 */
#include "providers/derived/members_by_id.h"

MembersById::MembersById(Live<QList<Member>> members, QObject *parent)
    : QObject(parent), m_query(std::move(members)) {
    connect(m_query.get(), &LiveQueryBase::updated, this, &MembersById::refresh);
    refresh();
}

QHash<QString, Member> MembersById::byId(const QList<Member> &members) {
    QHash<QString, Member> map;
    // insert replaces an existing entry, so the last member with a given id would win.
    for (const Member &member : members) map.insert(member.id, member);
    return map;
}

std::optional<Member> MembersById::find(const QString &id) const {
    const auto it = m_map.constFind(id);
    if (it == m_map.cend()) return std::nullopt;
    return *it;
}

QString MembersById::nameOf(const QString &id) const {
    const auto it = m_map.constFind(id);
    return it == m_map.cend() ? QString() : it->name;
}

// Leaving the ready state empties the map: with three members loaded, a failure takes count to 0
// and emits changed once.
void MembersById::refresh() {
    const bool ready = m_query->state() == LiveQueryBase::State::ready && m_query->value();
    QHash<QString, Member> latest = ready ? byId(*m_query->value()) : QHash<QString, Member>();
    if (latest == m_map) return;
    m_map = std::move(latest);
    emit changed();
}
