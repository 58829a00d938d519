#pragma once

#include "data/records.h"
#include "domain/pricing.h"

#include <QDateTime>
#include <QString>

// How close a booked session is to its end, as the line along the hero panel shows it.
enum class LimitLevel { none, mid, high, over };

// The figures of the hero panel at one moment.
struct HeroFigures {
    Elapsed elapsed{};  // stops at the booked length
    Charge charge;
    double progress = 0.0;  // share of the booked length used, 0 to 1
    LimitLevel level = LimitLevel::none;
};

// Time on the station so far; a start stamped in the future counts as none.
Elapsed elapsedSince(const QDateTime &startedAt, const QDateTime &now);

HeroFigures heroFigures(const Session &session, double ordersTotal, const QDateTime &now);

// The checkout bar's charge: the time goes in as it is, since a booked session is billed for
// its whole length anyway.
Charge barCharge(const Session &session, double ordersTotal, const QDateTime &now);

// What an avatar shows for a name: "Table Nine" -> "TN", "moon" -> "MO", nothing -> "?".
QString initials(const QString &name);
