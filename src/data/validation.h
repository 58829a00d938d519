#pragma once

#include "data/errors.h"

#include <QString>

#include <optional>

// What the venue's records take from the people at the counter. Every repository write that
// is given a name, a count or an amount passes it through these checks first, inside its
// transaction and before its first write, so a refused value leaves the file as it was. The
// forms apply the same rules to what is typed and say under the field what is wrong.

namespace validation {

// The longest names, in UTF-16 units as a text field counts them. They are the lengths the
// file has always held (a station's name up to 100, every other name up to 120), so no name
// an older release stored is refused when its row is edited; and they are far beyond any real
// name, which keeps every card, receipt line and list row cheap to lay out.
inline constexpr int kStationNameLength = 100;
inline constexpr int kNameLength = 120;
// A phone number with its spaces, dashes, country code and an extension.
inline constexpr int kPhoneLength = 40;
// A product's icon: one emoji, which may join several code points.
inline constexpr int kEmojiLength = 16;
// The most of one item on one order line.
inline constexpr qint64 kLargestQuantity = 999;
// The longest booked session: a whole day.
inline constexpr qint64 kLongestBooking = 24 * 60;
// The largest price, rate or amount one operation takes, either way for a signed one. Above
// any real price or top-up even in dong or rupiah (2,000,000 ₫ is about 80 US dollars), and
// the largest quantity of it (about 10^10) stays far below the books' limit of 10^12.
inline constexpr double kAmountCeiling = 10'000'000.0;

enum class Problem {
    empty,             // nothing but white space and invisible marks
    tooLong,           // more characters than the field holds
    controlCharacter,  // a NUL, a tab, a line break or another control character
    brokenText,        // half a surrogate pair, which UTF-8 cannot hold
    notANumber,        // NaN or infinite
    negative,          // below zero where only zero and up make sense
    negativeZero,      // -0, which SQLite would give back as 0
    zero,              // zero (or less) where only more than nothing makes sense
    tooSmall,          // a count below 1
    tooLarge,          // above the ceiling (either way for a signed amount)
};

enum class AmountRule {
    notNegative,  // prices, rates, a prepayment, a bonus, cash counted
    positive,     // what a package costs
    eitherSign,   // a wallet adjustment, an opening balance brought along
};

// A value refused by these checks: which column it was meant for and what is wrong with it.
class ValidationError : public InvalidValue {
public:
    ValidationError(QString column, Problem problem, QString reason)
        : InvalidValue(std::move(column), std::move(reason)), m_problem(problem) {}
    Problem problem() const { return m_problem; }

private:
    Problem m_problem;
};

// What is wrong with a name, judged trimmed, or nothing when it may be stored.
std::optional<Problem> nameProblem(const QString &name, int maxLength);
// The same for an optional text (a phone, a category, an icon): a blank one is none.
std::optional<Problem> optionalTextProblem(const QString &text, int maxLength);
std::optional<Problem> amountProblem(double amount, AmountRule rule);
// A count from 1 to `largest`.
std::optional<Problem> countProblem(qint64 count, qint64 largest);

// What the repository stores, or a ValidationError naming `column` ("stations.name").
QString checkedName(const char *column, const QString &name, int maxLength);
// Trimmed; none when blank.
std::optional<QString> checkedOptionalText(const char *column, const std::optional<QString> &text,
                                           int maxLength);
double checkedAmount(const char *column, double amount, AmountRule rule);
qint64 checkedCount(const char *column, qint64 count, qint64 largest);

}  // namespace validation
