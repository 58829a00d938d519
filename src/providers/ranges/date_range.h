#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

// The date range a report or a list shows: rows at or after `from` and strictly before `to`;
// a missing bound is no bound. `key` names the bar entry it was chosen from: "all", "today",
// "7d", "30d" or "custom".
class DateRangeSelection {
public:
    // A preset counted back from today's midnight in whole 24-hour steps, so a "today" chosen
    // before midnight keeps meaning that day. An unknown key is "all".
    static DateRangeSelection preset(const QString &key, const QDateTime &now);
    // From `start`'s midnight to the midnight after `end`: both days are included.
    static DateRangeSelection custom(const QDate &start, const QDate &end);

    const std::optional<QDateTime> &from() const { return m_from; }
    const std::optional<QDateTime> &to() const { return m_to; }
    const QString &key() const { return m_key; }

    bool operator==(const DateRangeSelection &) const = default;

private:
    DateRangeSelection(std::optional<QDateTime> from, std::optional<QDateTime> to, QString key)
        : m_from(std::move(from)), m_to(std::move(to)), m_key(std::move(key)) {}

    std::optional<QDateTime> m_from;
    std::optional<QDateTime> m_to;
    QString m_key;
};

// The start the reports use for a range without one: sessions closed before 2000 are not
// reported, while the activity log has no lower bound.
QDateTime reportingEpoch();
