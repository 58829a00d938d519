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

// What a stretch of a session is: time played, billed at its rate, or paused, never billed.
enum class StretchKind { play, pause };

// Part of a session spent on one station at one rate, playing or paused. A stretch still
// running has no end: it runs up to the instant the bill is made for.
struct Stretch {
    StretchKind kind = StretchKind::play;
    QString stationId;
    double hourlyRate = 0.0;
    QDateTime from;
    std::optional<QDateTime> to;
    bool operator==(const Stretch &) const = default;
};

// A change to a session's time that is no stretch: booked minutes added to a booked session
// (an extension), or billed minutes added or taken off (an adjustment, below zero when taken
// off), each priced at the rate of its moment.
enum class ChangeKind { extension, adjustment };
struct TimeChange {
    ChangeKind kind = ChangeKind::extension;
    qint64 minutes = 0;
    double hourlyRate = 0.0;
    QDateTime at;
    QString reason;  // an adjustment's
    bool operator==(const TimeChange &) const = default;
};

// What a change bills, to the cent: an extension its booked price, an adjustment its minutes at
// its rate (below zero when taken off).
double changeAmount(const TimeChange &change);

// What a booked session pays once it runs past its booked time: the booking alone, or the
// time past it too, by the second at the rate it is played at.
enum class OvertimeRule { bookedOnly, billExtra };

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
    double prepaid = 0.0;                // taken when the session started, and with extensions
    QList<double> payments;              // taken since, towards the bill
    QList<TimeChange> changes;           // in the order they were made
    OvertimeRule overtime = OvertimeRule::bookedOnly;
    bool operator==(const BillInput &) const = default;
};

// The time of one stretch as a receipt prints it: "18:05–19:10 · Table 2 · 1h 5m × 50 = 54.17".
// A pause's line has no amount.
struct TimeLine {
    QString stationId;
    double hourlyRate = 0.0;
    QDateTime from;
    QDateTime to;      // the stretch's end, or the instant of the bill while it runs
    Elapsed played{};  // time on the station (paused, for a pause)
    Elapsed billed{};  // what the line charges for: the time played, or the booked length
    double amount = 0.0;
    StretchKind kind = StretchKind::play;
    bool operator==(const TimeLine &) const = default;
};

// An extension or an adjustment as a receipt prints it: its minutes at its rate.
struct ChangeLine {
    ChangeKind kind = ChangeKind::extension;
    qint64 minutes = 0;
    double hourlyRate = 0.0;
    QDateTime at;
    QString reason;
    double amount = 0.0;  // below zero for minutes taken off
    bool operator==(const ChangeLine &) const = default;
};

// The time a booked session ran past its booked time, billed under OvertimeRule::billExtra.
struct OvertimeLine {
    QString stationId;  // where it is played now
    double hourlyRate = 0.0;
    Elapsed over{};
    double amount = 0.0;
    bool operator==(const OvertimeLine &) const = default;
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
    QList<TimeLine> timeLines;             // one per stretch, play or pause, in their order
    QList<ItemLine> itemLines;             // one per order line, in their order
    Elapsed played{};                      // all the stretches of play together
    QList<ChangeLine> changeLines;         // one per extension and adjustment, in their order
    std::optional<OvertimeLine> overtime;  // only when billed
    Elapsed paused{};                      // all the pauses together
    bool operator==(const SessionBill &) const = default;
};

// The bill of the session `input` describes, were it closed at `at`.
//
// An open session pays each stretch of play at its rate. A booked one pays its booked length
// whatever was played: each stretch pays the part of the booking played in it, and the last
// one what is left of the booking; each extension pays its minutes at its rate, and under
// OvertimeRule::billExtra the time played past the booked time and its extensions is a line
// of its own at the rate of the last stretch of play. Adjustments add or take off their
// minutes at their rate. Pauses pay nothing. Every line is rounded to the cent; the lines add
// up to the time cost (never below nothing), and the time cost and the item lines to the
// total.
SessionBill billOf(const BillInput &input, const QDateTime &at);

// The booked minutes of the session with its extensions; none for an open session.
std::optional<qint64> bookedMinutes(const BillInput &input);

// The time played (stretches of play only) up to `at`.
Elapsed playedBy(const BillInput &input, const QDateTime &at);

// The stretch still running is a pause.
bool isPaused(const BillInput &input);

// A booked session has played all its booked time (with its extensions) by `at`.
bool timeUpAt(const BillInput &input, const QDateTime &at);

// Whether an adjustment of `minutes` leaves the billed time at `at` at or above nothing.
bool adjustmentFits(const BillInput &input, const QDateTime &at, qint64 minutes);

// The instant the booked length of play (with its extensions) runs out, seen at `at`: it moves
// on while the session is paused. None for an open session or one without any stretch.
std::optional<QDateTime> bookedEnd(const BillInput &input, const QDateTime &at);

// The same as the booking stood when the running stretch began: a pause still running is not
// counted.
std::optional<QDateTime> bookedEnd(const BillInput &input);

// A part of a closed session's total, as the station it was earned on.
struct StationShare {
    QString stationId;  // empty for a station that is gone
    double amount = 0.0;
    bool operator==(const StationShare &) const = default;
};

// What a closed session's `total` comes to on each station it was played on, in the order
// they were first played: each stretch of play its line of the bill made at `closedAt`, and
// the rest (orders, extensions, adjustments, time over) `lastStation`, where it ended. The
// shares add up to the total.
QList<StationShare> stationShares(const BillInput &input, const QDateTime &closedAt, double total,
                                  const QString &lastStation);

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
