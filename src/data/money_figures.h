#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class Connection;

// The two figures of a venue's money, kept apart because each counts what the other does not:
// - money taken: cash and card received (the payments table), signed, so a wallet refund
//   handed back and cash paid out are below zero; money from a wallet is none;
// - sales: the play time and orders of the sessions closed, by how each was settled, the
//   prepayment by its own method and the rest by the checkout's.

// An amount split by the drawer or terminal it reached.
struct MoneyByMethod {
    qint64 count = 0;
    double cash = 0.0;
    double card = 0.0;
    // Rows rebuilt from records of an older release that did not keep how the money came.
    double unknown = 0.0;
    double total = 0.0;
    bool operator==(const MoneyByMethod &) const = default;
};

struct MoneyTaken {
    MoneyByMethod playAndOrders;  // checkouts and prepayments
    MoneyByMethod topUps;         // wallet top-ups paid
    MoneyByMethod refunds;        // wallet money handed back (below zero)
    MoneyByMethod packages;       // packages paid in cash or by card
    MoneyByMethod paidIn;         // cash put into the drawer
    MoneyByMethod paidOut;        // cash taken out of it (below zero)
    MoneyByMethod all;
    bool operator==(const MoneyTaken &) const = default;
};

struct Sales {
    qint64 sessions = 0;
    double cash = 0.0;
    double card = 0.0;
    double wallet = 0.0;
    // A checkout or prepayment of an older release whose method was not kept.
    double unknown = 0.0;
    double total = 0.0;
    // The sessions each method settled a part of: a prepaid session counts under both of its
    // methods when they differ.
    qint64 cashCount = 0;
    qint64 cardCount = 0;
    qint64 walletCount = 0;
    qint64 unknownCount = 0;
    bool operator==(const Sales &) const = default;
};

// What one cashier took and sold.
struct CashierMoney {
    std::optional<QString> cashierId;
    MoneyByMethod taken;
    bool operator==(const CashierMoney &) const = default;
};

// The instants a figure counts: from `from` on (or since the beginning), before `to` (or up to
// it, `toIncluded`), or without end.
struct MoneyWindow {
    std::optional<QDateTime> from;
    std::optional<QDateTime> to;
    bool toIncluded = false;
};

// The payments made in the window.
MoneyTaken moneyTakenIn(Connection &c, const MoneyWindow &window);
// The payments of the shift `shiftId`, each of which belongs to the shift open when it was made.
MoneyTaken moneyTakenOfShift(Connection &c, const QString &shiftId);
// The sessions closed in the window. A session's sale is its prepayment and what its checkout
// collected: its bill, or the prepayment when that was more (the rest is kept, not given back).
Sales salesIn(Connection &c, const MoneyWindow &window);
// The payments of the window by cashier, largest money taken first.
QList<CashierMoney> moneyTakenByCashier(Connection &c, const MoneyWindow &window);
