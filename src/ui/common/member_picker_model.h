#pragma once

#include "providers/models/members_model.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QList>
#include <QPointer>

// The members as the member picker lists them, in the members' own order: a round avatar
// with the name's first letter, the name and the wallet balance.
class MemberPickerModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MembersModel *members READ members WRITE setMembers REQUIRED)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        MemberIdRole = Qt::UserRole + 1,
        NameRole,
        InitialRole,
        AvatarColorRole,
        BalanceTextRole
    };
    Q_ENUM(Role)

    explicit MemberPickerModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}

    // The name's first character in upper case, "?" for an empty name.
    static QString initial(const QString &name);

    MembersModel *members() const { return m_members; }
    void setMembers(MembersModel *members);
    int count() const { return int(m_items.size()); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    void refresh();

    QPointer<MembersModel> m_members;
    QList<Member> m_items;
};
