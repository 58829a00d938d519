/*
 * Mirrors the members model into a list of its own and serves it to the picker by role. Resets,
 * data changes, insertions and removals in the source all lead to refresh, which copies the items
 * and compares them with the last copy. Views therefore read from the copy, which changes only
 * between the begin and end of a reset.
 */
#include "ui/common/member_picker_model.h"

#include "ui/base/app_theme.h"
#include "util/formatting.h"

QString MemberPickerModel::initial(const QString &name) {
    return name.isEmpty() ? QStringLiteral("?") : name.left(1).toUpper();
}

void MemberPickerModel::setMembers(MembersModel *members) {
    if (members == m_members) return;
    // The old source must stop calling refresh before the new one is connected.
    if (m_members) m_members->disconnect(this);
    m_members = members;
    if (m_members) {
        connect(m_members, &QAbstractItemModel::modelReset, this, &MemberPickerModel::refresh);
        connect(m_members, &QAbstractItemModel::dataChanged, this, &MemberPickerModel::refresh);
        connect(m_members, &QAbstractItemModel::rowsInserted, this, &MemberPickerModel::refresh);
        connect(m_members, &QAbstractItemModel::rowsRemoved, this, &MemberPickerModel::refresh);
    }
    refresh();
}

void MemberPickerModel::refresh() {
    QList<Member> next = m_members ? m_members->items() : QList<Member>();
    // A source signal that leaves the items equal causes no reset, so views keep their delegates
    // and scroll position.
    if (next == m_items) return;
    // Taken before the move replaces the list, so that countChanged is emitted only when the
    // number really differs.
    const qsizetype before = m_items.size();
    beginResetModel();
    m_items = std::move(next);
    endResetModel();
    if (before != m_items.size()) emit countChanged();
}

int MemberPickerModel::rowCount(const QModelIndex &parent) const {
    // A flat list: rows have no children, so a valid parent reports none.
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant MemberPickerModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Member &member = m_items.at(index.row());
    switch (role) {
        case MemberIdRole:
            return member.id;
        case NameRole:
            return member.name;
        case InitialRole:
            return initial(member.name);
        case AvatarColorRole:
            // Keyed by the id and not the name, so renaming a member does not change the colour.
            return AppTheme::avatarColor(member.id);
        case BalanceTextRole:
            return qtTrId("memberBalance") + QStringLiteral(": ") + money(member.walletBalance);
        default:
            return {};
    }
}

QHash<int, QByteArray> MemberPickerModel::roleNames() const {
    return {{MemberIdRole, "memberId"},
            {NameRole, "name"},
            {InitialRole, "initial"},
            {AvatarColorRole, "avatarColor"},
            {BalanceTextRole, "balanceText"}};
}
