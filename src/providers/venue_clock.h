#pragma once

#include "data/app_repository.h"

#include <QDateTime>
#include <QObject>

// The run's wall clock as an object screens can be handed; tests replace the clock beneath.
class VenueClock : public QObject {
    Q_OBJECT
public:
    explicit VenueClock(Clock clock, QObject *parent = nullptr)
        : QObject(parent), m_clock(std::move(clock)) {}

    QDateTime now() const { return m_clock(); }
    const Clock &clock() const { return m_clock; }

private:
    Clock m_clock;
};
