#pragma once

#include "data/records.h"
#include "domain/bill.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// How close a booked session is to its end, as the line along the hero panel shows it.
enum class LimitLevel { none, mid, high, over };

// The figures of the hero panel at one moment.
struct HeroFigures {
    Elapsed elapsed{};  // stops at the booked length
    Charge charge;
    double progress = 0.0;  // share of the booked length used, 0 to 1
    LimitLevel level = LimitLevel::none;
};

// The figures of `bill`, for a session booked for `bookedMinutes` (with its extensions).
HeroFigures heroFigures(const SessionBill &bill, std::optional<qint64> bookedMinutes);
HeroFigures heroFigures(const Session &session, const QList<OrderItem> &orders,
                        const QDateTime &now);

// The checkout bar's charge: the session's bill were it closed now.
Charge barCharge(const Session &session, const QList<OrderItem> &orders, const QDateTime &now);

// What an avatar shows for a name: "Table Nine" -> "TN", "moon" -> "MO", nothing -> "?".
QString initials(const QString &name);
