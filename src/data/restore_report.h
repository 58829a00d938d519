#pragma once

#include "data/wallet_check.h"

#include <QString>

#include <optional>

// What a restore did, for the message that follows it.
struct RestoreReport {
    QString backup;  // the backup's file name
    // Where the file the backup replaced now is ("parlorbox.sqlite.before-restore-<time>", or
    // ".damaged-<time>" for one that did not open); empty when there was none.
    QString keptAs;
    // False for a backup without a checksum (an older release made it): only its integrity
    // check stood for it.
    bool checksumVerified = false;
    // The restored file's wallet balances against their ledger; none when they could not be
    // read.
    std::optional<WalletCheck> wallets;
    bool operator==(const RestoreReport &) const = default;
};
