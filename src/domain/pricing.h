#pragma once

#include "domain/money.h"

#include <QList>

#include <chrono>
#include <optional>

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

// The same once the time is priced: the total, and what is left of it after `prepaid`.
Charge charge(double timeCost, double ordersCost, double prepaid);

// What a checkout collects of `total` when `prepaid` was paid at the start: the rest, never
// less than nothing.
double pending(double total, double prepaid);

}  // namespace Pricing
