#include "ui/session/time_change_model.h"

#include "ui/common/field_check.h"

TimeChangeModel::TimeChangeModel(QObject *parent) : QObject(parent) {
    connect(this, &TimeChangeModel::inputsChanged, this, &TimeChangeModel::follow);
}

void TimeChangeModel::follow() {
    if (m_access) {
        disconnect(m_access, nullptr, this, nullptr);
        connect(m_access, &AccessRights::isAdminChanged, this, &TimeChangeModel::rightsChanged);
    }
    if (m_cashiersAdjust) {
        disconnect(m_cashiersAdjust, nullptr, this, nullptr);
        connect(m_cashiersAdjust, &BoolSetting::valueChanged, this,
                &TimeChangeModel::rightsChanged);
    }
    emit rightsChanged();
}

bool TimeChangeModel::mayAdjust() const {
    return m_access && m_cashiersAdjust &&
           mayAdjust(m_access->isAdmin(), m_cashiersAdjust->value());
}

void TimeChangeModel::setMinutesText(const QString &text) {
    if (text == m_minutesText) return;
    m_minutesText = text;
    emit formChanged();
}

void TimeChangeModel::setReason(const QString &text) {
    if (text == m_reason) return;
    m_reason = text;
    m_reasonTouched = true;
    emit formChanged();
}

void TimeChangeModel::setTakeOff(bool on) {
    if (on == m_takeOff) return;
    m_takeOff = on;
    emit formChanged();
}

QString TimeChangeModel::minutesError() const {
    if (m_minutesText.isEmpty()) return {};
    return fieldCheck::count(m_minutesText, maxMinutes).error;
}

QString TimeChangeModel::reasonError() const {
    if (!m_reasonTouched) return {};
    return fieldCheck::name(m_reason, maxReasonLength).error;
}

int TimeChangeModel::minutes() const {
    const auto counted = fieldCheck::count(m_minutesText, maxMinutes).value;
    return counted ? int(*counted) : 0;
}

bool TimeChangeModel::adjustmentReady() const {
    return mayAdjust() && minutes() > 0 &&
           fieldCheck::name(m_reason, maxReasonLength).error.isEmpty();
}

void TimeChangeModel::clear() {
    m_minutesText.clear();
    m_reason.clear();
    m_takeOff = false;
    m_reasonTouched = false;
    emit formChanged();
}
