#pragma once

#include "util/error_report.h"
#include "util/when_done.h"

#include <QCoreApplication>
#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>
#include <utility>

// What the person at the counter reads when an operation they started failed: its cause in
// plain words (a full disk, a file that may not be written, a file out of reach) and that
// nothing was saved, in the current language.
QString failureText(const std::exception_ptr &error);

// Whether a finished future succeeded. When it failed, the error goes to the standard
// output as every error does ("component: message") and `told` gets the sentence to show.
template <class T>
bool succeededOrTold(const QString &component, QFuture<T> &future, QString &told) {
    try {
        future.waitForFinished();  // rethrows the stored error
        return true;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        reportError(component, error);
        told = failureText(error);
        return false;
    }
}

// For a write nothing waits for (a toggle, a delete from a list): once it has failed, the
// error is reported as above and `tell(sentence)` runs, which shows it as a toast, unless
// `teller` has gone meanwhile (the screen was left): the report is made all the same.
template <class T, class Tell>
void tellFailure(const QString &component, QFuture<T> future, QObject *teller, Tell tell) {
    whenDone(QCoreApplication::instance(), std::move(future),
             [component, teller = QPointer<QObject>(teller),
              tell = std::move(tell)](QFuture<T> done) mutable {
                 QString told;
                 if (!succeededOrTold(component, done, told) && teller) tell(told);
             });
}
