#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// The moment a generated venue's history ends: an early evening with the floor busy.
// The generator and the benchmarks share it, so "today" means the same day to both.
namespace venue {

inline QDateTime generatedNow() {
    return QDateTime(QDate(2026, 3, 7), QTime(18, 0, 0));
}

inline QDateTime startOfToday() {
    return QDateTime(generatedNow().date(), QTime(0, 0, 0));
}

// The name of the member with the longest history of visits and wallet movements.
inline constexpr const char *regularName = "Ada Regular";

}  // namespace venue
