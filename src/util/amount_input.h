#pragma once

#include <QString>

#include <optional>

// Decimal amounts typed by the person at the counter, where "," reads as ".".

// The largest amount of money, either way, that the venue's books hold: far beyond any
// venue's takings, and still exact to the cent in a double (10^14 cents is below 2^53).
inline constexpr double kLargestAmount = 1e12;

// What a text says as a number: nothing when it is none at all (empty, letters); infinity
// or NaN for "inf", "nan" and numbers beyond kLargestAmount either way, which are numbers
// but no amounts.
std::optional<double> typedNumber(const QString &text);
// An amount: a finite number that is not negative.
std::optional<double> parseAmount(const QString &text);
// An amount as a field shows it: the shortest text that reads back as the same number,
// always with a decimal point (50 → "50.0", 12.5 → "12.5").
QString amountText(double amount);
