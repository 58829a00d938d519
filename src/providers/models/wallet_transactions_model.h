#pragma once

#include "providers/models/live_list_model.h"

// One member's wallet ledger, newest first.
class WalletTransactionsModel : public LiveListModel<WalletTransaction> {
    Q_OBJECT
public:
    enum Role {
        // A new role needs its own case in roleData, or it reads as an invalid QVariant.
        IdRole = Qt::UserRole + 1,
        MemberIdRole,
        KindRole,
        AmountRole,
        BalanceAfterRole,
        DescriptionRole,
        CashierIdRole,
        CreatedAtRole,
    };
    Q_ENUM(Role)

    explicit WalletTransactionsModel(Live<QList<WalletTransaction>> query,
                                     QObject *parent = nullptr);
    // Paged: the newest `pageSize` rows first (see LiveListModel).
    WalletTransactionsModel(Pages pages, qint64 pageSize, QObject *parent = nullptr);

protected:
    QVariant rowData(const WalletTransaction &row, int role) const override;
};
