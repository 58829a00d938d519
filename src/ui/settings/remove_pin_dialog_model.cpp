/*
 * Checks a typed PIN on a worker and clears the setting on a match. The check works on its own
 * copies of the texts and reports through a promise, so it needs nothing of the form once started.
 */
#include "ui/settings/remove_pin_dialog_model.h"

#include "ui/settings/pin_entry.h"
#include "util/when_done.h"

#include <QPromise>

#include <memory>
#include <optional>

QFuture<bool> RemovePinDialogModel::removeIfMatches(PinSetting &adminPin, const QString &typed) {
    const std::optional<QString> stored = adminPin.value();
    if (!stored) return QtFuture::makeReadyFuture(false);
    // QPromise can only be moved; sharing it keeps the callback copyable and the promise alive
    // until the check ends.
    auto removed = std::make_shared<QPromise<bool>>();
    removed->start();
    QFuture<bool> outcome = removed->future();
    whenDone(&adminPin, pinEntry::matchesInBackground(*stored, typed.trimmed()),
             [&adminPin, stored, removed](QFuture<bool> matched) {
                 // A PIN changed in the meantime is not the one that was checked.
                 const bool match =
                     !matched.isCanceled() && matched.result() && adminPin.value() == stored;
                 if (match) adminPin.set(std::nullopt);
                 removed->addResult(match);
                 removed->finish();
             });
    return outcome;
}

void RemovePinDialogModel::setPin(const QString &value) {
    const QString pin = pinEntry::cut(value);
    // Overlong input signals even if the kept PIN is the same, so the field returns to the cut
    // text.
    if (pin == m_pin && pin == value) return;
    m_pin = pin;
    emit pinChanged();
}

void RemovePinDialogModel::confirm() {
    // The outcome is dropped here; callers that need it use removeIfMatches() directly.
    if (m_adminPin) removeIfMatches(*m_adminPin, m_pin);
}
