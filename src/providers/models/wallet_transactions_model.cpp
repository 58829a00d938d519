#include "providers/models/wallet_transactions_model.h"

#include "providers/models/role_value.h"

WalletTransactionsModel::WalletTransactionsModel(Live<QList<WalletTransaction>> query,
                                                 QObject *parent)
    : LiveListModel(std::move(query), parent) {
    // By now the base is fully built and virtual calls reach this class's roleData, which they
    // would not do from inside the base constructor.
    refresh();
}

WalletTransactionsModel::WalletTransactionsModel(Pages pages, qint64 pageSize, QObject *parent)
    : LiveListModel(std::move(pages), pageSize, parent) {
    refresh();
}

QVariant WalletTransactionsModel::rowData(const WalletTransaction &row, int role) const {
    switch (role) {
        case IdRole:
            return roles::value(row.id);
        case MemberIdRole:
            return roles::value(row.memberId);
        case KindRole:
            return roles::value(row.kind);
        case AmountRole:
            return roles::value(row.amount);
        case BalanceAfterRole:
            return roles::value(row.balanceAfter);
        case DescriptionRole:
            return roles::value(row.description);
        case CashierIdRole:
            return roles::value(row.cashierId);
        case CreatedAtRole:
            return roles::value(row.createdAt);
        default:
            return {};
    }
}
