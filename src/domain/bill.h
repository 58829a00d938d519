#pragma once

#include "domain/money.h"
#include "domain/pricing.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The bill of a session, made from what the session is made of by Pricing's rules. Every
// screen, the checkout and the receipt ask here; each maps its own records to these inputs.

// Time on the clock from `from` to `to`; none when `to` comes first (a start stamped after now
// by a clock set back counts as no time yet).
Elapsed elapsedBetween(const QDateTime &from, const QDateTime &to);

// What a stretch of a session is. Every stretch is play for now; the kind is kept per stretch
// so that other kinds can join without a new shape of input.
enum class StretchKind { play };

// Part of a session spent on one station at one rate. A stretch still running has no end: it
// runs up to the instant the bill is made for.
struct Stretch {
    StretchKind kind = StretchKind::play;
    QString stationId;
    double hourlyRate = 0.0;
    QDateTime from;
    std::optional<QDateTime> to;
    bool operator==(const Stretch &) const = default;
};

// One order line of the session.
struct OrderedItem {
    QString name;
    qint64 quantity = 0;
    double unitPrice = 0.0;
    bool operator==(const OrderedItem &) const = default;
};

struct BillInput {
    QList<Stretch> stretches;            // in the order they were played
    std::optional<qint64> limitMinutes;  // the booked length of play; none for an open session
    QList<OrderedItem> orders;           // in the order they were added
    double prepaid = 0.0;                // taken when the session started
    QList<double> payments;              // taken since, towards the bill
    bool operator==(const BillInput &) const = default;
};

// The time of one stretch as a receipt prints it.
struct TimeLine {
    QString stationId;
    double hourlyRate = 0.0;
    QDateTime from;
    QDateTime to;      // the stretch's end, or the instant of the bill while it runs
    Elapsed played{};  // time on the station
    Elapsed billed{};  // what the line charges for: the time played, or the booked length
    double amount = 0.0;
    bool operator==(const TimeLine &) const = default;
};

// One order line as a receipt prints it.
struct ItemLine {
    QString name;
    qint64 quantity = 0;
    double unitPrice = 0.0;
    double amount = 0.0;  // quantity × unit price, to the cent
    bool operator==(const ItemLine &) const = default;
};

struct SessionBill {
    Charge charge;
    QList<TimeLine> timeLines;  // one per stretch of play
    QList<ItemLine> itemLines;  // one per order line, in their order
    Elapsed played{};           // all the stretches of play together
    bool operator==(const SessionBill &) const = default;
};

// The bill of the session `input` describes, were it closed at `at`.
//
// An open session pays each stretch's time at its rate. A booked one pays its booked length
// whatever was played: each stretch pays the part of the booking played in it, and the last
// one what is left of the booking. The time lines add up to the time cost, and the time cost
// and the item lines to the total.
SessionBill billOf(const BillInput &input, const QDateTime &at);

// The instant the booked length of play runs out; none for an open session or one without any
// stretch.
std::optional<QDateTime> bookedEnd(const BillInput &input);

// The price of booking `limitMinutes` at `hourlyRate`, as the bill will charge it.
double bookedPrice(qint64 limitMinutes, double hourlyRate);

// What the order lines come to, as a bill's orders cost.
double ordersCost(const QList<OrderedItem> &orders);

// The amount of one order line, as a bill's item line.
double itemAmount(qint64 quantity, double unitPrice);

// The charge a checkout froze into a session, read back from the stored figures: the stored
// total when there is one (rows from before totals were stored have none).
Charge settledCharge(double timeCost, double ordersCost, std::optional<double> total,
                     double prepaid);

// What the checkout of a bill of `total` collected when `prepaid` had been taken at the start.
double collectedAtCheckout(double total, double prepaid);

// Several sessions' charges added figure by figure, each sum rounded once.
Charge sumCharges(const QList<Charge> &charges);
