/*
 * Works out the pause before a live query's next run and supplies the default timer that ends it.
 */
#include "data/read_pacing.h"

#include <QTimer>

std::chrono::milliseconds ReadPacing::pause(Clock::duration runTime,
                                            Clock::duration sinceEnd) const {
    if (runTime <= slowRun) return std::chrono::milliseconds(0);
    // A 400 ms run that ended 150 ms ago leaves 250 ms to wait.
    const Clock::duration left = runTime - sinceEnd;
    if (left <= Clock::duration::zero()) return std::chrono::milliseconds(0);
    return std::chrono::ceil<std::chrono::milliseconds>(left);
}

void ReadPacing::timerWake(QObject *context, std::chrono::milliseconds delay,
                           std::function<void()> wake) {
    QTimer::singleShot(delay, context, std::move(wake));
}
