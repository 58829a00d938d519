#pragma once

#include "providers/models/keyed_rows_model.h"
#include "providers/models/members_model.h"

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QPointer>

// The members as the member picker lists them, in the members' own order: a round avatar
// with the name's first letter, the name and the wallet balance.
using MemberPickerModelRows = KeyedRowsModel<Member, &Member::id>;

class MemberPickerModel : public MemberPickerModelRows {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MembersModel *members READ members WRITE setMembers REQUIRED)
public:
    enum Role {
        MemberIdRole = Qt::UserRole + 1,
        NameRole,
        InitialRole,
        AvatarColorRole,
        BalanceTextRole
    };
    Q_ENUM(Role)

    explicit MemberPickerModel(QObject *parent = nullptr) : MemberPickerModelRows(parent) {}

    // The name's first character in upper case, "?" for an empty name.
    static QString initial(const QString &name);

    MembersModel *members() const { return m_members; }
    void setMembers(MembersModel *members);

protected:
    QVariant rowData(const Member &member, int role) const override;

private:
    void refresh();

    QPointer<MembersModel> m_members;
};
