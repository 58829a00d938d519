#include "ui/members/member_list.h"

#include "ui/base/app_theme.h"
#include "util/formatting.h"

#include <QColor>

QList<Member> filterMembers(const QList<Member> &members, const QString &search,
                            const QString &balanceFilter) {
    const QString needle = search.trimmed().toLower();
    const bool withBalance = balanceFilter == u"withBalance";
    const bool noBalance = balanceFilter == u"noBalance";
    QList<Member> kept;
    kept.reserve(members.size());
    for (const Member &member : members) {
        // A balance of 0 or -5 fails "withBalance" and passes "noBalance"; any other filter value
        // skips both tests.
        if (withBalance && !(member.walletBalance > 0)) continue;
        if (noBalance && member.walletBalance > 0) continue;
        // A member without a phone can match by name only.
        if (!needle.isEmpty() && !member.name.contains(needle, Qt::CaseInsensitive) &&
            !(member.phone && member.phone->contains(needle, Qt::CaseInsensitive))) {
            continue;
        }
        kept.append(member);
    }
    return kept;
}

QString memberInitial(const QString &name) {
    if (name.isEmpty()) return QStringLiteral("?");
    // A character outside the basic plane is two code units; keep it whole.
    const int length = name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1;
    return name.left(length).toUpper();
}

void MemberRowsModel::setSelectedId(const QString &id) {
    if (id == m_selectedId) return;
    // Look up the old row before the id is overwritten. Either row is -1 when its id is empty or
    // filtered out, and is then skipped.
    const int oldRow = rowOf(m_selectedId);
    m_selectedId = id;
    const int newRow = rowOf(id);
    for (const int row : {oldRow, newRow}) {
        if (row >= 0) emit dataChanged(index(row), index(row), {SelectedRole});
    }
}

void MemberRowsModel::refreshTexts() {
    // An empty list has no first or last row to name. Without a role list, dataChanged covers all
    // roles.
    if (count() > 0) emit dataChanged(index(0), index(count() - 1));
}

int MemberRowsModel::rowOf(const QString &id) const {
    if (id.isEmpty()) return -1;
    for (int i = 0; i < count(); ++i) {
        if (rows().at(i).id == id) return i;
    }
    return -1;
}

QVariant MemberRowsModel::rowData(const Member &member, int role) const {
    switch (role) {
        case MemberIdRole:
            return member.id;
        case NameRole:
            return member.name;
        case PhoneRole:
            return member.phone.value_or(QString());
        case InitialRole:
            return memberInitial(member.name);
        case AvatarColorRole:
            return AppTheme::avatarColor(member.id);
        case RegisteredRole:
            return formatDate(member.createdAt);
        case BalanceRole:
            return money(member.walletBalance);
        case SelectedRole:
            // An empty selection means nobody, even for a member whose id is empty.
            return !m_selectedId.isEmpty() && member.id == m_selectedId;
        default:
            return {};
    }
}
