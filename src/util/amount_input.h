#pragma once

#include <QString>

#include <optional>

// Decimal amounts typed by the person at the counter, where "," reads as ".".

// What a text says as a number: nothing when it is none at all (empty, letters); infinity
// or NaN for "inf", "nan" and numbers too large for a double, which are numbers but no
// amounts.
std::optional<double> typedNumber(const QString &text);
// An amount: a finite number that is not negative.
std::optional<double> parseAmount(const QString &text);
// An amount as a field shows it: the shortest text that reads back as the same number,
// always with a decimal point (50 → "50.0", 12.5 → "12.5").
QString amountText(double amount);
