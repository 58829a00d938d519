#pragma once

#include "data/enums.h"
#include "data/records.h"

#include <QDateTime>
#include <QString>

#include <optional>

class Connection;

// Money into or out of a member's wallet: a checkout or a prepayment paid from it, a package
// bought, a top-up or a deduction at the counter.
struct WalletMove {
    QString memberId;
    WalletTxnKind kind{};
    double amount = 0.0;  // what goes in; negative for what comes out
    std::optional<QString> cashierId;
    QString description;  // the ledger row's: the station, the package
    QDateTime at;         // when: the member's change and the ledger row both carry it
};

// Writes the member's new balance and the ledger row that explains it, inside the caller's
// transaction. Not checked against the balance: the screens warn before it goes negative.
// Returns the member as written.
Member moveWallet(Connection &c, const WalletMove &move);
