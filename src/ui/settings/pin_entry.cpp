/*
 * Cuts and validates PIN text, and runs the slow comparison with the stored PIN off the calling
 * thread.
 */
#include "ui/settings/pin_entry.h"

#include "data/pin.h"

#include <QtConcurrent>

#include <algorithm>

namespace pinEntry {

QString cut(const QString &text) {
    return text.left(maxLength);
}

bool isValid(const QString &text) {
    const QString pin = text.trimmed();
    if (pin.size() < 4 || pin.size() > maxLength) return false;
    // Compared by range because QChar::isDigit() would also accept digits of other scripts.
    return std::all_of(pin.cbegin(), pin.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QFuture<bool> matchesInBackground(const QString &stored, const QString &entered) {
    // The texts are captured by value, since the caller's may be gone when the worker runs.
    return QtConcurrent::run([stored, entered] { return pinMatches(stored, entered); });
}

}  // namespace pinEntry
