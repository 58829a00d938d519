#pragma once

#include "data/enums.h"

#include <QDateTime>
#include <QString>

#include <optional>

class Connection;

// Money into or out of the drawer or the card terminal, as an operation moved it.
struct PaymentMove {
    PaymentPurpose purpose{};
    Tender method{};
    double amount = 0.0;  // in above zero, out below
    QDateTime at;
    std::optional<QString> sessionId;
    std::optional<QString> memberId;
    std::optional<QString> campaignId;
    std::optional<QString> cashierId;
    std::optional<QString> shiftId;
    std::optional<QString> reason;
};

// The drawer or the terminal a payment method reaches; none for the wallet, whose money came
// in when it was topped up or bought.
std::optional<Tender> tenderOf(PaymentMethod method);

// The shift open now (the newest, should data written by other means hold several).
std::optional<QString> openShiftId(Connection &c);
// The shift that was open at `at`: the newest opened at or before it, if not closed before.
std::optional<QString> shiftAt(Connection &c, const QDateTime &at);

// Writes the payments row of `move` inside the caller's transaction.
void recordPayment(Connection &c, const PaymentMove &move);

// The next receipt number of the venue, drawn inside the caller's transaction: a checkout
// that rolls back gives its number back, one that commits keeps it for good.
qint64 drawReceiptNumber(Connection &c);

// Makes a receipt number given twice fail the checkout that gives it (a unique index).
void guardReceiptNumbers(Connection &c);

// --- the upgrade of a file from before the payments table

// Numbers the closed sessions in the order they closed, from 1, sets the counter after the
// last and guards the numbers; a checkout entry of the activity log gets its session's number
// where its instant names one session and one entry.
void numberEarlierReceipts(Connection &c);

// Builds the payments of what older releases kept:
// - a closed session paid by cash or card: a checkout of what it collected (its total less
//   its prepayment), none when that is nothing, of unknown method when no method was stored;
//   a wallet checkout moved no drawer money;
// - a prepayment: none when the wallet paid it (its ledger row shows it: same member, same
//   instant, the amount negated); when the file has no ledger (`ledgerKept` false) one of a
//   member's session is of unknown method; any other was taken in cash, as the new-session
//   dialog then offered;
// - a ledger top-up (above nothing): a top-up of unknown method, since a bonus was recorded
//   the same way; a deduction: a refund of unknown method, since a correction was too;
// - a package sold for cash or card: a package sale of its price; one paid from the wallet
//   moved no money.
// Each row belongs to the shift open at its instant (the newest opened at or before it, if
// still open then), and to the session, member, package and cashier of what it rebuilds.
void rebuildPayments(Connection &c, bool ledgerKept);
