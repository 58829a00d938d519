/*
 * Takes one reading of the stored PIN when the form starts, then validates the three typed texts
 * together. save() either goes straight to finish() or first has the current PIN checked in the
 * background, and finish() then shows the messages or stores the new PIN. Until start() has run
 * with a setting, save() does nothing.
 */
#include "ui/settings/pin_dialog_model.h"

#include "ui/settings/pin_entry.h"
#include "util/when_done.h"

PinDialogModel::PinDialogModel(PinSetting &adminPin, QObject *parent)
    : QObject(parent), m_adminPin(&adminPin) {
    start();
}

void PinDialogModel::start() {
    // QML may complete the form after the constructor has started it, so a repeated call keeps the
    // first reading.
    if (m_started || !m_adminPin) return;
    m_started = true;
    m_stored = m_adminPin->value();
    emit loaded();
}

QString PinDialogModel::newPinErrorOf(const QString &newPin) {
    return pinEntry::isValid(newPin) ? QString() : qtTrId("pinInvalid");
}

// The texts are compared untrimmed: " 1234" and "1234" differ although both would be stored as
// "1234".
QString PinDialogModel::confirmationErrorOf(const QString &newPin, const QString &confirmation) {
    return confirmation == newPin ? QString() : qtTrId("pinMismatch");
}

void PinDialogModel::setText(QString &field, const QString &value) {
    const QString text = pinEntry::cut(value);
    // Overlong input signals even when the kept text is unchanged, so the field drops the excess:
    // with "123456" kept, "1234567" is cut to the same text but differs from the value.
    if (text == field && text == value) return;
    field = text;
    emit textsChanged();
}

void PinDialogModel::setCurrent(const QString &value) {
    setText(m_current, value);
}

void PinDialogModel::setNewPin(const QString &value) {
    setText(m_newPin, value);
}

void PinDialogModel::setConfirmation(const QString &value) {
    setText(m_confirmation, value);
}

void PinDialogModel::setChecking(bool checking) {
    if (checking == m_checking) return;
    m_checking = checking;
    emit checkingChanged();
}

bool PinDialogModel::save() {
    if (!m_started || m_checking) return false;
    // The texts as they were when saved: the check below is of these.
    const QString newPin = m_newPin;
    const QString confirmation = m_confirmation;
    // With no PIN to check, the current one counts as matching.
    if (!m_stored) {
        finish(true, newPin, confirmation);
        return true;
    }
    setChecking(true);
    whenDone(this, pinEntry::matchesInBackground(*m_stored, m_current.trimmed()),
             [this, newPin, confirmation](QFuture<bool> matched) {
                 // Cleared before finish(), so handlers of `saved` find the form no longer
                 // checking.
                 setChecking(false);
                 // A cancelled check may have no result to read, so it counts as a wrong PIN.
                 finish(!matched.isCanceled() && matched.result(), newPin, confirmation);
             });
    return true;
}

void PinDialogModel::finish(bool currentMatches, const QString &newPin,
                            const QString &confirmation) {
    const QString currentError = currentMatches ? QString() : qtTrId("pinWrong");
    const QString newPinError = newPinErrorOf(newPin);
    const QString confirmationError = confirmationErrorOf(newPin, confirmation);
    if (currentError != m_currentError || newPinError != m_newPinError ||
        confirmationError != m_confirmationError) {
        // All three are replaced before the one signal, so no reader sees messages of two
        // different saves.
        m_currentError = currentError;
        m_newPinError = newPinError;
        m_confirmationError = confirmationError;
        emit errorsChanged();
    }
    if (!currentError.isEmpty() || !newPinError.isEmpty() || !confirmationError.isEmpty()) return;
    m_adminPin->set(newPin.trimmed());
    emit saved();
}
