#include "ui/common/field_check.h"

#include "l10n/sentence.h"
#include "util/amount_input.h"
#include "util/formatting.h"

#include <cmath>

namespace fieldCheck {

using validation::Problem;

namespace {

bool hasDigit(const QString &text) {
    for (const QChar c : text) {
        if (c.isDigit()) return true;
    }
    return false;
}

}  // namespace

QString message(Problem problem, int maxLength, qint64 largest) {
    switch (problem) {
        case Problem::empty:
            return qtTrId("fieldRequired");
        case Problem::tooLong:
            return sentence(qtTrId("fieldTooLong"), {QString::number(maxLength)});
        case Problem::controlCharacter:
        case Problem::brokenText:
            return qtTrId("fieldBadCharacters");
        case Problem::notANumber:
            return qtTrId("fieldNotNumber");
        case Problem::negative:
        case Problem::negativeZero:
            return qtTrId("fieldNotNegative");
        case Problem::zero:
            return qtTrId("fieldAboveZero");
        case Problem::tooSmall:
            return qtTrId("fieldAtLeastOne");
        case Problem::tooLarge:
            // The amount keeps its own direction inside a right-to-left sentence.
            return sentence(qtTrId("fieldTooLarge"),
                            {largest > 0 ? QString::number(largest)
                                         : isolatedLeftToRight(money(validation::kAmountCeiling))});
    }
    return {};
}

Text name(const QString &text, int maxLength) {
    const QString trimmed = text.trimmed();
    const auto problem = validation::nameProblem(trimmed, maxLength);
    return {trimmed, problem ? message(*problem, maxLength) : QString()};
}

Text optionalText(const QString &text, int maxLength) {
    const QString trimmed = text.trimmed();
    const auto problem = validation::optionalTextProblem(trimmed, maxLength);
    return {trimmed, problem ? message(*problem, maxLength) : QString()};
}

Amount amount(const QString &text, validation::AmountRule rule, bool blankIsZero) {
    if (text.trimmed().isEmpty()) {
        if (blankIsZero) return {0.0, {}};
        return {std::nullopt, message(Problem::empty)};
    }
    // "inf" and "nan" read as numbers to Qt, but a person typed no number.
    const std::optional<double> typed = typedNumber(text);
    if (!typed || std::isnan(*typed) || !hasDigit(text)) {
        return {std::nullopt, message(Problem::notANumber)};
    }
    // Beyond what a double holds, or far beyond the ceiling: a number all the same.
    if (std::isinf(*typed)) {
        const bool belowZero = *typed < 0 && rule != validation::AmountRule::eitherSign;
        return {std::nullopt, message(belowZero ? Problem::negative : Problem::tooLarge)};
    }
    if (const auto problem = validation::amountProblem(*typed, rule)) {
        return {std::nullopt, message(*problem)};
    }
    return {*typed, {}};
}

Count count(const QString &text, qint64 largest) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return {std::nullopt, message(Problem::empty)};
    bool whole = false;
    const qlonglong value = trimmed.toLongLong(&whole);
    if (!whole) {
        // A number all the same: a fraction, or one past what 64 bits hold.
        const std::optional<double> typed = typedNumber(trimmed);
        if (!typed || std::isnan(*typed) || !hasDigit(trimmed)) {
            return {std::nullopt, message(Problem::notANumber)};
        }
        if (std::abs(*typed) > double(largest)) {
            return {std::nullopt,
                    message(*typed < 1 ? Problem::tooSmall : Problem::tooLarge, 0, largest)};
        }
        return {std::nullopt, qtTrId("fieldWholeNumber")};
    }
    if (const auto problem = validation::countProblem(value, largest)) {
        return {std::nullopt, message(*problem, 0, largest)};
    }
    return {value, {}};
}

}  // namespace fieldCheck
