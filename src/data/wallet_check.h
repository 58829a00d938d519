#pragma once

#include <QList>
#include <QString>

class Connection;

// A member whose stored balance is not their opening balance plus their wallet ledger.
struct BalanceMismatch {
    QString memberId;
    QString name;
    double balance = 0.0;  // as stored with the member
    double ledger = 0.0;   // the opening balance plus every movement since
    bool operator==(const BalanceMismatch &) const = default;
};

struct WalletCheck {
    // False for a file older than the wallet ledger: there is nothing to compare with.
    bool hasLedger = true;
    int members = 0;
    // By name.
    QList<BalanceMismatch> mismatches;
    bool operator==(const WalletCheck &) const = default;
};

// Compares every member's stored balance with their opening balance plus their ledger.
//
// The opening balance is kept nowhere of its own: a member is created with it and no ledger
// row. Every movement since writes one row with its amount and the balance after it, so the
// first such row gives the opening balance (with any history rebuilt from older records,
// whose rows carry no balance after them): it is that balance after, less the amounts up to
// it. From there each later amount is added and rounded to cents as the movement itself
// rounded it, in the order written, and the result must be the stored balance. A member
// with no recorded movement holds only the opening balance, which nothing else shows: there
// is nothing to compare it with, and it counts as agreeing.
//
// Reads the members and the ledger in plain SQL, so that a file of any version can be
// checked before it is upgraded.
WalletCheck checkWalletBalances(Connection &c);
