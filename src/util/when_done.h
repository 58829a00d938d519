#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>

#include <utility>

// Calls `onDone(future)` on `context`'s thread once `future` has finished, always as an event
// (never inside this call), and never after `context` is gone. Returns the watcher, which
// belongs to `context`; deleting it drops a result nobody wants any more.
//
// Not QFuture::then(context, …): in Qt 6.4 a continuation whose context is destroyed first
// leaves the future it returns unfinished for ever, and a context that lives on a screen goes
// away while database work is still running all the time.
template <class T, class OnDone>
QFutureWatcher<T> *whenDone(QObject *context, QFuture<T> future, OnDone onDone) {
    auto *watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                     [watcher, onDone = std::move(onDone)]() mutable {
                         watcher->deleteLater();
                         onDone(watcher->future());
                     });
    watcher->setFuture(std::move(future));
    return watcher;
}
