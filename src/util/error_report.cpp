/*
 * Turns a stored exception into text by rethrowing it, and writes each error as one flushed output
 * line.
 */
#include "util/error_report.h"

#include <QTextStream>

QString errorMessageOf(const std::exception_ptr &error) {
    try {
        // The pointer must hold an exception; rethrowing a null one is undefined.
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

void reportError(const QString &component, const std::exception_ptr &error) {
    reportError(component, errorMessageOf(error));
}

void reportError(const QString &component, const QString &message) {
    QTextStream(stdout) << component << ": " << message << Qt::endl;
}
