#pragma once

#include "util/when_done.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <exception>

// The one place unhandled errors end: each becomes a "component: message" line on the
// standard output.
QString errorMessageOf(const std::exception_ptr &error);
void reportError(const QString &component, const std::exception_ptr &error);
void reportError(const QString &component, const QString &message);

// Whether a finished future succeeded; its error, if it has one, is reported as above.
template <class T>
bool succeeded(const QString &component, QFuture<T> &future) {
    try {
        future.waitForFinished();  // rethrows the stored error
        return true;
    } catch (...) {
        reportError(component, std::current_exception());
        return false;
    }
}

// Reports the error of a future nobody waits for (an operation started from a screen) once
// it ends. `context` bounds the watch: when it goes first, nothing is reported.
template <class T>
void reportFailure(const QString &component, QFuture<T> future, QObject *context) {
    whenDone(context, std::move(future),
             [component](QFuture<T> done) { (void)succeeded(component, done); });
}
