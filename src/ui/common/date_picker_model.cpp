#include "ui/common/date_picker_model.h"

#include <QLocale>

namespace {

const QString isoDay = QStringLiteral("yyyy-MM-dd");

QDate firstOfMonth(const QDate &day) {
    return QDate(day.year(), day.month(), 1);
}

}  // namespace

QString DatePickerModel::dayText(const QDate &day) {
    return day.isValid() ? day.toString(isoDay) : QString();
}

QDate DatePickerModel::dayFrom(const QString &text) {
    return QDate::fromString(text, isoDay);
}

void DatePickerModel::setFirstDay(const QString &day) {
    const QDate first = dayFrom(day);
    if (first == m_first) return;
    m_first = first;
    emit boundsChanged();
    // Until a day is chosen, the first allowed day decides the month on show.
    if (!m_selected.isValid() && m_first.isValid()) show(m_first);
    // canGoBack depends on this bound but notifies through monthChanged, so the signal is needed
    // even when the month stays the same.
    emit monthChanged();
}

void DatePickerModel::setLastDay(const QString &day) {
    const QDate last = dayFrom(day);
    if (last == m_last) return;
    m_last = last;
    emit boundsChanged();
    emit monthChanged();
}

void DatePickerModel::setSelectedDay(const QString &day) {
    const QDate selected = dayFrom(day);
    if (!selected.isValid()) return;
    // Comes before the equality check, so that setting the same day again still brings its month
    // back after the user has paged away.
    show(selected);
    if (selected == m_selected) return;
    m_selected = selected;
    emit selectionChanged();
}

void DatePickerModel::setLanguage(const QString &value) {
    if (value == m_language) return;
    m_language = value;
    emit monthChanged();
}

QString DatePickerModel::monthTitle() const {
    if (!m_shown.isValid()) return {};
    // The stand-alone name: some languages inflect the month next to a day number.
    const QLocale locale(m_language);
    // The year in Western digits, as every other figure (a Persian locale would write ۲۰۲۷).
    return locale.standaloneMonthName(m_shown.month()) + QLatin1Char(' ') +
           QString::number(m_shown.year());
}

bool DatePickerModel::canGoBack() const {
    // Both sides are firsts of a month: with a first day of 15 March, March itself gives false and
    // April gives true.
    return !m_first.isValid() || firstOfMonth(m_first) < m_shown;
}

bool DatePickerModel::canGoForward() const {
    return !m_last.isValid() || firstOfMonth(m_last) > m_shown;
}

void DatePickerModel::previousMonth() {
    if (canGoBack()) show(m_shown.addMonths(-1));
}

void DatePickerModel::nextMonth() {
    if (canGoForward()) show(m_shown.addMonths(1));
}

QString DatePickerModel::dayKey(int year, int month, int day) const {
    // The grid's month 0 is January, hence the + 1; a day that does not exist, such as 30
    // February, gives an empty text.
    return dayText(QDate(year, month + 1, day));
}

bool DatePickerModel::selectable(int year, int month, int day) const {
    return allowed(QDate(year, month + 1, day));
}

void DatePickerModel::select(int year, int month, int day) {
    const QDate picked(year, month + 1, day);
    if (!allowed(picked) || picked == m_selected) return;
    m_selected = picked;
    emit selectionChanged();
}

bool DatePickerModel::allowed(const QDate &day) const {
    return day.isValid() && (!m_first.isValid() || day >= m_first) &&
           (!m_last.isValid() || day <= m_last);
}

void DatePickerModel::show(const QDate &anyDayOfMonth) {
    const QDate shown = firstOfMonth(anyDayOfMonth);
    if (shown == m_shown) return;
    m_shown = shown;
    emit monthChanged();
}
