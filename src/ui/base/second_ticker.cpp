#include "ui/base/second_ticker.h"

#include "ui/base/app_scope.h"
#include "util/formatting.h"

#include <QQmlEngine>

SecondTicker::SecondTicker(Clock clock, QObject *parent)
    : QObject(parent), m_clock(std::move(clock)), m_now(m_clock()) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        tick();
        scheduleNext();
    });
    scheduleNext();
}

SecondTicker *SecondTicker::create(QQmlEngine *, QJSEngine *) {
    SecondTicker *ticker = AppScope::current().ticker();
    QQmlEngine::setObjectOwnership(ticker, QQmlEngine::CppOwnership);
    return ticker;
}

QString SecondTicker::clockText() const {
    return formatClock(m_now);
}

void SecondTicker::tick() {
    m_now = m_clock();
    emit ticked();
}

void SecondTicker::scheduleNext() {
    // Wake just after the next whole second of the wall clock, so the seconds shown change
    // together with the desktop's own clock.
    const int intoSecond = int(QDateTime::currentMSecsSinceEpoch() % 1000);
    m_timer.start(1000 - intoSecond + 5);
}
