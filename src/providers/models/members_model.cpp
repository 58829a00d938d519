#include "providers/models/members_model.h"

#include "providers/models/role_value.h"

MembersModel::MembersModel(Live<QList<Member>> query, QObject *parent)
    : LiveListModel(std::move(query), parent) {
    // Fills the rows at once if another user of the query has already loaded it.
    refresh();
}

QVariant MembersModel::rowData(const Member &row, int role) const {
    switch (role) {
        case IdRole:
            return roles::value(row.id);
        case NameRole:
            return roles::value(row.name);
        case PhoneRole:
            return roles::value(row.phone);
        case WalletBalanceRole:
            return roles::value(row.walletBalance);
        case CreatedAtRole:
            return roles::value(row.createdAt);
        case UpdatedAtRole:
            return roles::value(row.updatedAt);
        default:
            return {};
    }
}
