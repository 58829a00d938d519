/*
 * Declares a bindable view of one optional session. The query is the source, m_value the last
 * accepted copy, and the one valueChanged signal covers all the properties, so a change in a
 * single field makes bindings read the others again too.
 */
#pragma once

#include "providers/live_value.h"

#include "data/app_repository.h"

#include <QDateTime>
#include <QVariant>

#include <optional>

// One session by id, or none when no row has that id (any more). Optional fields read as an
// invalid QVariant when empty, enumerations as their stored names.
class SessionValue : public LiveValue {
    Q_OBJECT
    Q_PROPERTY(bool exists READ exists NOTIFY valueChanged)
    Q_PROPERTY(QString sessionId READ sessionId NOTIFY valueChanged)
    Q_PROPERTY(QString stationId READ stationId NOTIFY valueChanged)
    Q_PROPERTY(QVariant memberId READ memberId NOTIFY valueChanged)
    Q_PROPERTY(QDateTime startedAt READ startedAt NOTIFY valueChanged)
    Q_PROPERTY(QVariant endedAt READ endedAt NOTIFY valueChanged)
    Q_PROPERTY(double hourlyRateSnapshot READ hourlyRateSnapshot NOTIFY valueChanged)
    Q_PROPERTY(QVariant limitMinutes READ limitMinutes NOTIFY valueChanged)
    Q_PROPERTY(double prepaidAmount READ prepaidAmount NOTIFY valueChanged)
    Q_PROPERTY(QVariant timeCost READ timeCost NOTIFY valueChanged)
    Q_PROPERTY(QVariant ordersCost READ ordersCost NOTIFY valueChanged)
    Q_PROPERTY(QVariant totalCost READ totalCost NOTIFY valueChanged)
    Q_PROPERTY(QString sessionStatus READ sessionStatus NOTIFY valueChanged)
    Q_PROPERTY(QVariant paymentMethod READ paymentMethod NOTIFY valueChanged)
    Q_PROPERTY(QVariant cashierId READ cashierId NOTIFY valueChanged)
public:
    explicit SessionValue(Live<std::optional<Session>> query, QObject *parent = nullptr);

    // The whole record for C++ callers. The reference is to the member that refresh() overwrites,
    // so copy it if it must outlive an update.
    const std::optional<Session> &value() const { return m_value; }

    // The reliable test for a session: the plain getters fall back to an empty string, a null date
    // or 0.0, which need not mean that it is missing.
    bool exists() const { return m_value.has_value(); }
    QString sessionId() const;
    QString stationId() const;
    QVariant memberId() const;
    QDateTime startedAt() const;
    QVariant endedAt() const;
    double hourlyRateSnapshot() const;
    QVariant limitMinutes() const;
    double prepaidAmount() const;
    QVariant timeCost() const;
    QVariant ordersCost() const;
    QVariant totalCost() const;
    QString sessionStatus() const;
    QVariant paymentMethod() const;
    QVariant cashierId() const;

protected:
    // Assigns m_value before emitting, so handlers already read the new session.
    void refresh() override;

private:
    Live<std::optional<Session>> m_query;
    // Empty until a ready result brings a row, and emptied again when the query leaves the ready
    // state.
    std::optional<Session> m_value;
};
