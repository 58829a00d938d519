#include "util/amount_input.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <limits>

std::optional<double> typedNumber(const QString &text) {
    QString normalized = text.trimmed();
    normalized.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = normalized.toDouble(&ok);
    // Adding zero reads "-0" as zero: the database refuses a negative zero.
    if (ok) return std::abs(value) > kLargestAmount ? std::copysign(HUGE_VAL, value) : value + 0.0;
    // Qt refuses a number beyond a double's range; it is still a number, just no amount.
    const QByteArray latin = normalized.toLatin1();
    double parsed = 0.0;
    const auto [end, error] = std::from_chars(latin.cbegin(), latin.cend(), parsed);
    if (!latin.isEmpty() && end == latin.cend() && error == std::errc::result_out_of_range)
        return std::numeric_limits<double>::infinity();
    return std::nullopt;
}

std::optional<double> parseAmount(const QString &text) {
    const std::optional<double> value = typedNumber(text);
    if (!value || !std::isfinite(*value) || *value < 0) return std::nullopt;
    return value;
}

QString amountText(double amount) {
    QString text = QString::number(amount, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.'))) text += QStringLiteral(".0");
    return text;
}
