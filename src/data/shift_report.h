#pragma once

#include "data/money_figures.h"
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
    // Wallet money added and taken by hand (totals as stored: deductions are negative),
    // bonuses and corrections included.
    ShiftTally walletTopUps;
    ShiftTally walletDeductions;
    // Every money movement of the shift (the payments table) into or out of the drawer
    // (cash) and the terminal (card); what goes out is below zero. The figures above are
    // part of these.
    double cashTaken = 0.0;
    double expectedCash = 0.0;  // the opening float + cashTaken
    double cardTaken = 0.0;
    // The parts of them that are no sale at the counter.
    ShiftTally cashTopUps;   // wallet top-ups paid in cash
    ShiftTally cardTopUps;   // and by card
    ShiftTally cashRefunds;  // wallet money handed back in cash
    ShiftTally cardRefunds;  // and back to the card
    ShiftTally paidIn;       // cash put into the drawer: change brought in
    ShiftTally paidOut;      // cash taken out: ice bought at the shop
    // Movements rebuilt from older records that did not keep how the money came or went:
    // in neither sum.
    ShiftTally unknownMethod;
    // Booked time added to sessions and billed time corrected during the shift, each with what
    // it billed (an adjustment below zero when time was taken off).
    ShiftTally timeExtensions;
    ShiftTally timeAdjustments;
    // The two figures the owner accounts with: every payment of the shift by what it paid for
    // and how (its cash is cashTaken), and the sessions closed in it by how they were settled.
    MoneyTaken taken;
    Sales sales;
    bool operator==(const ShiftReport &) const = default;
};
