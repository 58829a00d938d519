#include "ui/common/member_picker_model.h"

#include "l10n/sentence.h"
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
    setRows(m_members ? m_members->items() : QList<Member>());
}

QVariant MemberPickerModel::rowData(const Member &member, int role) const {
    switch (role) {
        case MemberIdRole:
            return member.id;
        case NameRole:
            return member.name;
        case InitialRole:
            return initial(member.name);
        case AvatarColorRole:
            return AppTheme::avatarColor(member.id);
        case BalanceTextRole:
            return labelled(qtTrId("memberBalance"), money(member.walletBalance));
        default:
            return {};
    }
}
