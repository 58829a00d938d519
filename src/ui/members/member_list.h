#pragma once

#include "data/records.h"
#include "providers/models/keyed_rows_model.h"

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QString>

// Which members the list shows: those whose name or phone contains the search text (case and
// outer spaces ignored) and whose balance passes `balanceFilter` ("all", "withBalance": above
// 0, "noBalance": 0 or below). The order stays.
QList<Member> filterMembers(const QList<Member> &members, const QString &search,
                            const QString &balanceFilter);

// The letter on a member's avatar: the name's first character in upper case, "?" for none.
QString memberInitial(const QString &name);

using MemberRows = KeyedRowsModel<Member, &Member::id>;

// The rows of the member list, one per member, as the list shows them.
class MemberRowsModel : public MemberRows {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role {
        MemberIdRole = Qt::UserRole + 1,
        NameRole,
        PhoneRole,
        InitialRole,
        AvatarColorRole,
        RegisteredRole,
        BalanceRole,
        SelectedRole,
    };
    Q_ENUM(Role)

    explicit MemberRowsModel(QObject *parent = nullptr) : MemberRows(parent) {}

    // Shows `members`; the same members in the same order only refresh their rows.
    void setMembers(QList<Member> members) { setRows(std::move(members)); }
    void setSelectedId(const QString &id);
    // Refreshes every row's texts (the currency or the language changed).
    void refreshTexts();

    const QList<Member> &members() const { return rows(); }

protected:
    QVariant rowData(const Member &member, int role) const override;

private:
    int rowOf(const QString &id) const;

    QString m_selectedId;
};
