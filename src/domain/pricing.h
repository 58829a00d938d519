#pragma once

#include <QList>

#include <chrono>
#include <optional>

// Money is a double in the venue's one currency; round2 rounds it to cents, half away
// from zero: round2(2.345) == 2.35, round2(-0.005) == -0.01.
double round2(double amount);

// Elapsed play time, with microsecond resolution.
using Elapsed = std::chrono::microseconds;

// The bill of a session at one moment.
struct Charge {
    double ordersCost = 0.0;
    double paid = 0.0;
    double pending = 0.0;
    double timeCost = 0.0;
    double total = 0.0;
    bool operator==(const Charge &) const = default;
};

// One order line as far as pricing is concerned.
struct OrderLine {
    qint64 quantity = 0;
    double unitPrice = 0.0;
};

namespace Pricing {

// Price of the elapsed time, billed by the whole second.
double timeCost(Elapsed elapsed, double hourlyRate);

// A booked session costs its whole booked length; an open one its elapsed time.
double sessionTimeCost(Elapsed elapsed, std::optional<qint64> limitMinutes, double hourlyRate);

double ordersTotal(const QList<OrderLine> &lines);

Charge charge(Elapsed elapsed, std::optional<qint64> limitMinutes, double hourlyRate,
              double ordersCost, double prepaid);

// What a checkout collects of `total` when `prepaid` was paid at the start: the rest, never
// less than nothing.
double pending(double total, double prepaid);

}  // namespace Pricing
