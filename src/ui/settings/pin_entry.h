#pragma once

#include "data/pin.h"

#include <QFuture>
#include <QString>

// What the PIN fields of the cashier and admin-PIN dialogs accept.
namespace pinEntry {

// The most characters a PIN field holds.
inline constexpr int maxLength = pinMaxDigits;

// The text a PIN field keeps of what was typed or pasted.
QString cut(const QString &text);

// A well-formed PIN (4 to 12 ASCII digits) once trimmed.
bool isValid(const QString &text);

// pinMatches() on a worker thread: Argon2id takes long enough to stall the window.
QFuture<bool> matchesInBackground(const QString &stored, const QString &entered);

}  // namespace pinEntry
