/*
 * Holds the start and end of a range while it is being picked, by taps through pick or directly
 * through the setters. Both ways keep the same rule: an end exists only together with a start and
 * is never before it. A missing end counts as the start day when the range is read for covering or
 * confirming.
 */
#include "ui/common/date_range_picker_model.h"

#include "ui/common/date_picker_model.h"
#include "util/formatting.h"

QString DateRangePickerModel::start() const {
    return DatePickerModel::dayText(m_start);
}

QString DateRangePickerModel::end() const {
    return DatePickerModel::dayText(m_end);
}

void DateRangePickerModel::setStart(const QString &day) {
    const QDate value = DatePickerModel::dayFrom(day);
    if (value == m_start) return;
    m_start = value;
    // Moving the start past the end, or clearing it, drops the end to keep the pair ordered.
    if (m_end.isValid() && (!m_start.isValid() || m_end < m_start)) m_end = {};
    emit selectionChanged();
}

void DateRangePickerModel::setEnd(const QString &day) {
    const QDate value = DatePickerModel::dayFrom(day);
    if (value == m_end || !m_start.isValid() || (value.isValid() && value < m_start)) return;
    m_end = value;
    emit selectionChanged();
}

QString DateRangePickerModel::title() const {
    if (!m_start.isValid()) return {};
    const QString start = formatDate(QDateTime(m_start, QTime(0, 0)));
    if (!m_end.isValid() || m_end == m_start) return start;
    return start + u" \u2013 "_qs + formatDate(QDateTime(m_end, QTime(0, 0)));
}

void DateRangePickerModel::pick(const QString &day) {
    const QDate value = DatePickerModel::dayFrom(day);
    if (!value.isValid()) return;
    // Tapping the 5th, 3rd, 8th and 6th gives start 5, start 3, range 3 to 8, then start 6 with no
    // end. Tapping the start again makes a one-day range.
    if (!m_start.isValid() || m_end.isValid() || value < m_start) {
        m_start = value;
        m_end = {};
    } else {
        m_end = value;
    }
    emit selectionChanged();
}

bool DateRangePickerModel::covers(const QString &day) const {
    const QDate value = DatePickerModel::dayFrom(day);
    if (!value.isValid() || !m_start.isValid()) return false;
    return value >= m_start && value <= (m_end.isValid() ? m_end : m_start);
}

QString DateRangePickerModel::confirmedEnd() const {
    return DatePickerModel::dayText(m_end.isValid() ? m_end : m_start);
}
