/*
 * Keeps a copy of one session from a live query and turns its fields into values bindings can
 * read. refresh() replaces the copy and signals; the getters never touch the query, and each has a
 * fallback for a missing session.
 */
#include "providers/values/session_value.h"

#include "providers/models/role_value.h"

namespace {

// The member pointer picks the field, so one null check serves all the getters that return a
// QVariant.
template <class F>
QVariant _field(const std::optional<Session> &session, F Session::*field) {
    return session ? roles::value((*session).*field) : QVariant();
}

}  // namespace

// m_query takes a copy first, since the parameter is then moved into follow().
SessionValue::SessionValue(Live<std::optional<Session>> query, QObject *parent)
    : LiveValue(parent), m_query(query) {
    follow(std::move(query));
}

void SessionValue::refresh() {
    std::optional<Session> latest;
    // Loading, failure and a ready result without a row all end as an empty value.
    if (m_query->state() == LiveQueryBase::State::ready && m_query->value()) {
        latest = *m_query->value();
    }
    // Two empty values compare equal, so a query that stays without a row emits nothing.
    if (latest == m_value) return;
    m_value = std::move(latest);
    emit valueChanged();
}

QString SessionValue::sessionId() const {
    return m_value ? m_value->id : QString();
}

QString SessionValue::stationId() const {
    return m_value ? m_value->stationId : QString();
}

QVariant SessionValue::memberId() const {
    return _field(m_value, &Session::memberId);
}

QDateTime SessionValue::startedAt() const {
    return m_value ? m_value->startedAt : QDateTime();
}

QVariant SessionValue::endedAt() const {
    return _field(m_value, &Session::endedAt);
}

// 0.0 also stands for no session; check exists() before treating it as a real rate.
double SessionValue::hourlyRateSnapshot() const {
    return m_value ? m_value->hourlyRateSnapshot : 0.0;
}

QVariant SessionValue::limitMinutes() const {
    return _field(m_value, &Session::limitMinutes);
}

double SessionValue::prepaidAmount() const {
    return m_value ? m_value->prepaidAmount : 0.0;
}

QVariant SessionValue::timeCost() const {
    return _field(m_value, &Session::timeCost);
}

QVariant SessionValue::ordersCost() const {
    return _field(m_value, &Session::ordersCost);
}

QVariant SessionValue::totalCost() const {
    return _field(m_value, &Session::totalCost);
}

QString SessionValue::sessionStatus() const {
    return m_value ? enumNameString(m_value->status) : QString();
}

QVariant SessionValue::paymentMethod() const {
    return _field(m_value, &Session::paymentMethod);
}

QVariant SessionValue::cashierId() const {
    return _field(m_value, &Session::cashierId);
}
