#include "data/validation.h"

#include <QLocale>

#include <cmath>

namespace validation {

namespace {

// Breaks a line or ends a text for some reader: the C0 and C1 controls (NUL, tab, line feed,
// …) and the Unicode line and paragraph separators.
bool isControl(QChar c) {
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

// Something a person sees: not white space, and not an invisible mark such as a zero-width
// space or a direction mark (those may stand inside a name, but not make one up).
bool isVisible(QChar c) {
    return !c.isSpace() && c.category() != QChar::Other_Format;
}

std::optional<Problem> textProblem(const QString &text, int maxLength) {
    if (!text.isValidUtf16()) return Problem::brokenText;
    for (const QChar c : text) {
        if (isControl(c)) return Problem::controlCharacter;
    }
    if (text.size() > maxLength) return Problem::tooLong;
    return std::nullopt;
}

QString number(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

[[noreturn]] void refuse(const char *column, Problem problem, const QString &reason) {
    throw ValidationError(QString::fromLatin1(column), problem, reason);
}

[[noreturn]] void refuseText(const char *column, Problem problem, const QString &text,
                             int maxLength) {
    switch (problem) {
        case Problem::empty:
            refuse(column, problem, QStringLiteral("Must not be empty or only white space."));
        case Problem::tooLong:
            refuse(column, problem,
                   QStringLiteral("Must be at most %1 characters long, but has %2.")
                       .arg(maxLength)
                       .arg(text.size()));
        case Problem::brokenText:
            refuse(column, problem,
                   QStringLiteral("Must be valid text, but contains a lone surrogate."));
        default:
            break;
    }
    qsizetype at = 0;
    while (at < text.size() && !isControl(text.at(at))) ++at;
    const ushort code = at < text.size() ? text.at(at).unicode() : 0;
    refuse(column, Problem::controlCharacter,
           QStringLiteral("Must not contain control characters, but has U+%1 at %2.")
               .arg(QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0')))
               .arg(at));
}

}  // namespace

std::optional<Problem> nameProblem(const QString &name, int maxLength) {
    const QString trimmed = name.trimmed();
    if (const auto problem = textProblem(trimmed, maxLength)) return problem;
    for (const QChar c : trimmed) {
        if (isVisible(c)) return std::nullopt;
    }
    return Problem::empty;
}

std::optional<Problem> optionalTextProblem(const QString &text, int maxLength) {
    return textProblem(text.trimmed(), maxLength);
}

std::optional<Problem> amountProblem(double amount, AmountRule rule) {
    if (!std::isfinite(amount)) return Problem::notANumber;
    if (std::abs(amount) > kAmountCeiling) return Problem::tooLarge;
    if (amount == 0 && std::signbit(amount)) return Problem::negativeZero;
    if (rule != AmountRule::eitherSign && amount < 0) return Problem::negative;
    if (rule == AmountRule::positive && !(amount > 0)) return Problem::zero;
    return std::nullopt;
}

std::optional<Problem> countProblem(qint64 count, qint64 largest) {
    if (count < 1) return Problem::tooSmall;
    if (count > largest) return Problem::tooLarge;
    return std::nullopt;
}

QString checkedName(const char *column, const QString &name, int maxLength) {
    const QString trimmed = name.trimmed();
    if (const auto problem = nameProblem(trimmed, maxLength))
        refuseText(column, *problem, trimmed, maxLength);
    return trimmed;
}

std::optional<QString> checkedOptionalText(const char *column, const std::optional<QString> &text,
                                           int maxLength) {
    if (!text) return std::nullopt;
    const QString trimmed = text->trimmed();
    if (const auto problem = optionalTextProblem(trimmed, maxLength))
        refuseText(column, *problem, trimmed, maxLength);
    if (trimmed.isEmpty()) return std::nullopt;
    return trimmed;
}

double checkedAmount(const char *column, double amount, AmountRule rule) {
    const auto problem = amountProblem(amount, rule);
    if (!problem) return amount;
    switch (*problem) {
        case Problem::notANumber:
            refuse(column, *problem,
                   std::isnan(amount) ? QStringLiteral("Must be an amount, but was NaN.")
                                      : QStringLiteral("Must be an amount, but was infinite."));
        case Problem::tooLarge:
            refuse(
                column, *problem,
                QStringLiteral("Must be at most %1%2, but was %3.")
                    .arg(QString::number(kAmountCeiling, 'f', 2),
                         rule == AmountRule::eitherSign ? QStringLiteral(" either way") : QString(),
                         number(amount)));
        case Problem::negativeZero:
            refuse(column, *problem, QStringLiteral("Must not be negative zero."));
        case Problem::negative:
            refuse(column, *problem,
                   QStringLiteral("Must not be negative, but was %1.")
                       .arg(amount == 0 ? QStringLiteral("-0") : number(amount)));
        default:
            refuse(column, *problem, QStringLiteral("Must be more than 0, but was 0."));
    }
}

qint64 checkedCount(const char *column, qint64 count, qint64 largest) {
    const auto problem = countProblem(count, largest);
    if (!problem) return count;
    refuse(column, *problem,
           *problem == Problem::tooSmall
               ? QStringLiteral("Must be at least 1, but was %1.").arg(count)
               : QStringLiteral("Must be at most %1, but was %2.").arg(largest).arg(count));
}

}  // namespace validation
