#pragma once

#include "data/records.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QList>
#include <QString>

// Which members the list shows: those whose name or phone contains the search text (case and
// outer spaces ignored) and whose balance passes `balanceFilter` ("all", "withBalance": above
// 0, "noBalance": 0 or below). The order stays.
QList<Member> filterMembers(const QList<Member> &members, const QString &search,
                            const QString &balanceFilter);

// The letter on a member's avatar: the name's first character in upper case, "?" for none.
QString memberInitial(const QString &name);

// The rows of the member list, one per member, as the list shows them.
class MemberRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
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

    using QAbstractListModel::QAbstractListModel;

    // Shows `members`; the same members in the same order only refresh their rows.
    void setMembers(QList<Member> members);
    void setSelectedId(const QString &id);
    // Refreshes every row's texts (the currency or the language changed).
    void refreshTexts();

    const QList<Member> &members() const { return m_members; }
    int count() const { return int(m_members.size()); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    int rowOf(const QString &id) const;

    QList<Member> m_members;
    QString m_selectedId;
};
