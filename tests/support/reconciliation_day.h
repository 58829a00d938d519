#pragma once

#include "test_support.h"

#include "data/records.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>

// One venue-day of money movements for the reconciliation tests, as the closing note of the
// issue lists them: each figure of that day is checked to the cent by the data and the screen
// tests alike.

// What happens at the counter, in order. Stations charge 60 an hour: a minute is 1.00.
enum class MoveKind { play, package, wallet, paidIn, paidOut };

struct DayMovement {
    const char *what;  // as the closing note lists it
    MoveKind kind;
    const char *member = nullptr;
    int minutes = 0;               // play: how long (a prepaid one is booked for that long)
    double orders = 0.0;           // play: one order line of that price
    double prepaid = 0.0;          // play: paid in cash as the session started
    PaymentMethod method{};        // play: the checkout's; package: how it was paid
    double amount = 0.0;           // package: price; wallet: signed; paid in or out
    double bonus = 0.0;            // package
    std::optional<Tender> tender;  // wallet: cash, card, or none for a bonus
};

extern const DayMovement kReconciliationDay[12];

// The day run on `venue`: the three members (Ada 0.00, Ben 10.00, Cem 0.00) and the cashier
// Aylin made, her shift opened with kOpeningFloat, then every movement a minute apart, the
// shift left open.
struct ReconciliationDay {
    static constexpr double kOpeningFloat = 100.0;
    // Wallet credit given with no money: the package's bonus and Ben's.
    static constexpr double kBonuses = 15.0;

    explicit ReconciliationDay(TestVenue &venue);

    Cashier cashier;
    QString shift;
    QHash<QString, QString> members;  // by name
    QDateTime from;                   // before the first movement
    QDateTime to;                     // after the last
    double walletsBefore = 0.0;       // all balances together
    double walletsAfter = 0.0;

private:
    void run(TestVenue &venue, const DayMovement &m);
};

// Every member's balance added up.
double walletsTotal(TestVenue &venue);
