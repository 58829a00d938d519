/*
 * Translates between one page's range holder and the texts the range bar and its picker use. The
 * holder owns the range: choices are passed on to it, and its valueChanged comes back as
 * rangeChanged, on which the properties are read afresh. The range's end is treated as exclusive
 * while the shown days are inclusive, so a day is taken off when reading. Without a holder the
 * texts are empty and choices do nothing.
 */
#include "ui/common/date_range_bar_model.h"

#include "ui/common/date_picker_model.h"
#include "util/formatting.h"

#include <chrono>

namespace {

constexpr qint64 kDayMs = std::chrono::milliseconds(std::chrono::hours(24)).count();

}  // namespace

void DateRangeBarModel::setRange(RangeHolder *range) {
    if (m_range == range) return;
    // Drops the old holder's connection, since its later changes would otherwise still refresh
    // this bar.
    if (m_range) disconnect(m_range, nullptr, this, nullptr);
    m_range = range;
    if (m_range)
        connect(m_range, &RangeHolder::valueChanged, this, &DateRangeBarModel::rangeChanged);
    emit rangeChanged();
}

QString DateRangeBarModel::key() const {
    return m_range ? m_range->key() : QString();
}

QString DateRangeBarModel::customDates() const {
    if (!m_range) return {};
    const DateRangeSelection &range = m_range->value();
    if (range.key() != u"custom" || !range.from()) return {};
    // An end of 4 May 00:00 is shown as 3 May, the last day included. A range without an end is
    // measured up to now.
    const QDateTime end = range.to().value_or(m_range->now()).addMSecs(-kDayMs);
    return formatDate(*range.from()) + u" \u2013 "_qs + formatDate(end);
}

QString DateRangeBarModel::firstDay() const {
    if (!m_range) return {};
    // At any time in 2026 this gives 2023-01-01.
    return DatePickerModel::dayText(QDate(m_range->now().date().year() - 3, 1, 1));
}

QString DateRangeBarModel::lastDay() const {
    return m_range ? DatePickerModel::dayText(m_range->now().date()) : QString();
}

std::optional<std::pair<QDate, QDate>> DateRangeBarModel::initialDays() const {
    if (!m_range) return std::nullopt;
    const DateRangeSelection &range = m_range->value();
    // A range without a start has no first day to offer, so the picker begins empty.
    if (!range.from()) return std::nullopt;
    const QDate start = range.from()->date();
    const QDate end = range.to().value_or(m_range->now()).addMSecs(-kDayMs).date();
    // An open range of today alone would end the day before it starts.
    if (end < start) return std::nullopt;
    return std::pair{start, end};
}

QString DateRangeBarModel::initialStart() const {
    const auto days = initialDays();
    return days ? DatePickerModel::dayText(days->first) : QString();
}

QString DateRangeBarModel::initialEnd() const {
    const auto days = initialDays();
    return days ? DatePickerModel::dayText(days->second) : QString();
}

void DateRangeBarModel::choosePreset(const QString &key) {
    if (m_range) m_range->choosePreset(key);
}

void DateRangeBarModel::chooseCustom(const QString &start, const QString &end) {
    if (m_range)
        m_range->chooseCustom(DatePickerModel::dayFrom(start), DatePickerModel::dayFrom(end));
}
