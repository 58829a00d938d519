#pragma once

#include "providers/models/live_list_model.h"

// All members, in the order of watchMembers.
class MembersModel : public LiveListModel<Member> {
    Q_OBJECT
public:
    // Values run on from Qt::UserRole (256): IdRole is 257 and UpdatedAtRole 262.
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        PhoneRole,
        WalletBalanceRole,
        CreatedAtRole,
        UpdatedAtRole,
    };
    Q_ENUM(Role)

    explicit MembersModel(Live<QList<Member>> query, QObject *parent = nullptr);

protected:
    QVariant rowData(const Member &row, int role) const override;
};
