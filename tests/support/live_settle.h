#pragma once

#include "data/app_database.h"
#include "data/connection.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QSignalSpy>

// Runs this thread's events until `future` has finished and the news of it has arrived
// here; every event posted here before that news has been handled by then.
template <class T>
bool roundTrip(QFuture<T> future) {
    QFutureWatcher<T> watcher;
    QSignalSpy finished(&watcher, &QFutureWatcherBase::finished);
    watcher.setFuture(future);
    return finished.count() > 0 || finished.wait(20000);
}

// Lets every delivery that earlier commits set off arrive. A commit reaches a query as an
// event, the query queues its run with one more, and the result comes back as another: two
// rounds on each database thread (the writer and both readers) leave nothing in flight.
inline bool settle(AppDatabase &db) {
    for (int round = 0; round < 2; ++round) {
        if (!roundTrip(db.run([](Connection &) {}))) return false;
    }
    for (const ReadLane lane : {ReadLane::quick, ReadLane::slow}) {
        for (int round = 0; round < 2; ++round) {
            if (!roundTrip(db.read(lane, [](Connection &, quint64) {}))) return false;
        }
    }
    return true;
}
