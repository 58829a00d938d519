/*
 * Turns preset names and picked days into half-open ranges of local time, each starting at a
 * midnight.
 */
#include "providers/ranges/date_range.h"

#include <chrono>

namespace {

constexpr qint64 kDayMs = std::chrono::milliseconds(std::chrono::hours(24)).count();

QDateTime midnightOf(const QDate &day) {
    return QDateTime(day, QTime(0, 0));
}

}  // namespace

DateRangeSelection DateRangeSelection::preset(const QString &key, const QDateTime &now) {
    // Converted to local time first, since the UTC date can differ from the local one around
    // midnight.
    const QDateTime midnight = midnightOf(now.toLocalTime().date());
    if (key == u"today") return {midnight, std::nullopt, key};
    // Today counts as one of the seven: on 10 March the range starts on 4 March, six steps back.
    if (key == u"7d") return {midnight.addMSecs(-6 * kDayMs), std::nullopt, key};
    if (key == u"30d") return {midnight.addMSecs(-29 * kDayMs), std::nullopt, key};
    return {std::nullopt, std::nullopt, u"all"_qs};
}

DateRangeSelection DateRangeSelection::custom(const QDate &start, const QDate &end) {
    return {midnightOf(start), midnightOf(end).addMSecs(kDayMs), u"custom"_qs};
}

QDateTime reportingEpoch() {
    return midnightOf(QDate(2000, 1, 1));
}
