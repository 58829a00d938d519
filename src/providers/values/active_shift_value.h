/*
 * Presents one optional shift as properties for bindings. refresh() takes the query's result into
 * m_value, and the getters read only that copy, so they agree with each other between two signals.
 */
#pragma once

#include "providers/live_value.h"

#include "data/app_repository.h"

#include <QDateTime>
#include <QVariant>

#include <optional>

// The open shift with the latest opening time, or none.
class ActiveShiftValue : public LiveValue {
    Q_OBJECT
    Q_PROPERTY(bool exists READ exists NOTIFY valueChanged)
    Q_PROPERTY(QString shiftId READ shiftId NOTIFY valueChanged)
    Q_PROPERTY(QVariant cashierId READ cashierId NOTIFY valueChanged)
    Q_PROPERTY(QString cashierName READ cashierName NOTIFY valueChanged)
    Q_PROPERTY(QDateTime openedAt READ openedAt NOTIFY valueChanged)
public:
    explicit ActiveShiftValue(Live<std::optional<Shift>> query, QObject *parent = nullptr);

    const std::optional<Shift> &value() const { return m_value; }

    bool exists() const { return m_value.has_value(); }
    // Empty without a shift, like the other getters' fallbacks; exists() tells the cases apart.
    QString shiftId() const { return m_value ? m_value->id : QString(); }
    QVariant cashierId() const;
    QString cashierName() const { return m_value ? m_value->cashierName : QString(); }
    QDateTime openedAt() const { return m_value ? m_value->openedAt : QDateTime(); }

protected:
    void refresh() override;

private:
    // Kept besides being passed to follow(), because refresh() reads its state and value.
    Live<std::optional<Shift>> m_query;
    std::optional<Shift> m_value;
};
