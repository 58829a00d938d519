#pragma once

#include "util/formatting.h"

#include <QString>

// The messages under a form's fields as an English reader sees them, for the screens' tests.
namespace fieldText {

inline const QString required = QStringLiteral("Required");
inline const QString notNumber = QStringLiteral("Not a number");
inline const QString notNegative = QStringLiteral("Can't be negative");
inline const QString aboveZero = QStringLiteral("Must be more than 0");
inline const QString atLeastOne = QStringLiteral("Must be at least 1");
inline const QString wholeNumber = QStringLiteral("Enter a whole number");
inline const QString badCharacters =
    QStringLiteral("Contains line breaks or other control characters");

inline QString tooLong(int characters) {
    return QStringLiteral("Too long: at most %1 characters").arg(characters);
}
// The largest amount, in the venue's money, kept left to right inside the sentence.
inline QString tooLargeAmount() {
    return QStringLiteral("Too large: at most ") + QChar(0x2066) + money(10'000'000.0) +
           QChar(0x2069);
}
inline QString tooLargeCount(qint64 largest) {
    return QStringLiteral("Too large: at most %1").arg(largest);
}

}  // namespace fieldText
