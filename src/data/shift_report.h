#pragma once

#include "data/records.h"

#include <QDateTime>

// What the counter took during one shift, counted by how the money actually came in.

struct ShiftTally {
    qint64 count = 0;
    double total = 0.0;
    bool operator==(const ShiftTally &) const = default;
};

struct ShiftReport {
    Shift shift;
    QDateTime until;  // the closing instant, or now() while the shift is open
    // Sessions closed in the shift, by checkout method: the part each checkout collected
    // (its pending amount), never the part prepaid at the start.
    ShiftTally cashCheckouts;
    ShiftTally cardCheckouts;
    ShiftTally walletCheckouts;
    // Prepayments taken when sessions started in the shift: from the wallet or in cash.
    ShiftTally cashPrepayments;
    ShiftTally walletPrepayments;
    // Package sales by how they were paid.
    ShiftTally cashPackages;
    ShiftTally cardPackages;
    // Wallet money added and taken by hand (totals as stored: deductions are negative).
    ShiftTally walletTopUps;
    ShiftTally walletDeductions;
    double cashTaken = 0.0;     // cash checkouts + cash prepayments + cash packages
    double expectedCash = 0.0;  // the opening float + cashTaken
    bool operator==(const ShiftReport &) const = default;
};
