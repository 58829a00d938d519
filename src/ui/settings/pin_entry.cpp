#include "ui/settings/pin_entry.h"

#include <QtConcurrent>

#include <algorithm>

namespace pinEntry {

QString cut(const QString &text) {
    return text.left(maxLength);
}

bool isValid(const QString &text) {
    return isWellFormedPin(text.trimmed());
}

QFuture<bool> matchesInBackground(const QString &stored, const QString &entered) {
    // The texts are captured by value, since the caller's may be gone when the worker runs.
    return QtConcurrent::run([stored, entered] { return pinMatches(stored, entered); });
}

}  // namespace pinEntry
