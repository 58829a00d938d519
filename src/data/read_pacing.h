#pragma once

#include "data/read_worker.h"

#include <QObject>

#include <chrono>
#include <functional>

// How a live query spaces out its re-runs. After a run that took longer than `slowRun` (a
// report over years of history), the next run waits at least as long again, counted from
// the end of the run. Such a query then holds the read connection at most about half of the
// time, and still runs again after the last commit. Quick runs are never held back. A run
// longer than `slowLane` sends the query's next run to the slow reader (ReadLane), where it
// cannot hold up the quick queries of the floor; a quick run sends it back to the reader it
// was made for.
struct ReadPacing {
    using Clock = std::chrono::steady_clock;
    using Wake = std::function<void(QObject *context, std::chrono::milliseconds delay,
                                    std::function<void()> wake)>;

    std::chrono::milliseconds slowRun{250};
    // Well above any floor query's run, so that one moves only when a busy machine made it
    // slow; also about the longest a query not made slow can hold up the floor, once.
    std::chrono::milliseconds slowLane{20};
    // Times the runs; also called on the read thread.
    std::function<Clock::time_point()> now = [] { return Clock::now(); };
    // Calls `wake` on the thread of `context` once `delay` has passed, unless `context` is gone.
    Wake wakeAfter = &ReadPacing::timerWake;

    // What is left of the pause `sinceEnd` after a run that took `runTime`; never rounded
    // down, so the next run cannot start early.
    std::chrono::milliseconds pause(Clock::duration runTime, Clock::duration sinceEnd) const;
    // The reader for the run after one that took `runTime`, of a query made for `home`.
    ReadLane laneAfter(Clock::duration runTime, ReadLane home) const {
        return runTime > slowLane ? ReadLane::slow : home;
    }

    static void timerWake(QObject *context, std::chrono::milliseconds delay,
                          std::function<void()> wake);
};
