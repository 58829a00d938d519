/*
 * Copies the result of a live shift query into a cached value and signals when that value differs.
 */
#include "providers/values/active_shift_value.h"

#include "providers/models/role_value.h"

ActiveShiftValue::ActiveShiftValue(Live<std::optional<Shift>> query, QObject *parent)
    : LiveValue(parent), m_query(query) {
    follow(std::move(query));
}

QVariant ActiveShiftValue::cashierId() const {
    return m_value ? roles::value(m_value->cashierId) : QVariant();
}

void ActiveShiftValue::refresh() {
    std::optional<Shift> latest;
    // The outer optional tells whether a result arrived, the inner one whether it holds a shift;
    // while loading or failed, none is shown.
    if (m_query->state() == LiveQueryBase::State::ready && m_query->value()) {
        latest = *m_query->value();
    }
    if (latest == m_value) return;
    m_value = std::move(latest);
    emit valueChanged();
}
