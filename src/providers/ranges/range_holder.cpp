#include "providers/ranges/range_holder.h"

RangeHolder::RangeHolder(Clock clock, QString initialPreset, QObject *parent)
    : QObject(parent), m_clock(std::move(clock)), m_initialPreset(std::move(initialPreset)) {}

const DateRangeSelection &RangeHolder::value() const {
    if (!m_value) m_value = DateRangeSelection::preset(m_initialPreset, m_clock());
    return *m_value;
}

void RangeHolder::set(const DateRangeSelection &range) {
    // A preset chosen again gets a fresh start, but is equal when the day has not changed:
    // the queries that follow the range then have nothing to re-read.
    if (m_value && *m_value == range) return;
    m_value = range;
    emit valueChanged();
}

void RangeHolder::choosePreset(const QString &key) {
    set(DateRangeSelection::preset(key, m_clock()));
}

void RangeHolder::chooseCustom(const QDate &start, const QDate &end) {
    if (!start.isValid() || !end.isValid()) return;
    set(DateRangeSelection::custom(std::min(start, end), std::max(start, end)));
}
