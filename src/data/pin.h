#pragma once

#include <QString>

// PINs of the admin lock and of cashiers. A stored PIN is the text made by hashPin(); values
// of 4 to 6 plain digits are PINs saved by older versions and still accepted until the PIN
// is next set. Neither a PIN nor its stored form is ever written to diagnostics.

// What a new admin or cashier PIN may be: 4 to 12 ASCII digits. Six or more are suggested:
// each digit multiplies by ten the guesses that someone holding a copy of the file must try.
inline constexpr int pinMinDigits = 4;
inline constexpr int pinMaxDigits = 12;
inline constexpr int pinSuggestedDigits = 6;

// Whether `pin` (as it is, not trimmed) follows the rule above.
bool isWellFormedPin(const QString &pin);

// An Argon2id hash of `pin` with a fresh random salt, in the "$argon2id$..." text form (the
// scheme, its cost, the salt and the hash), which always contains non-digits. Throws
// std::runtime_error when the hash cannot be made (out of memory).
QString hashPin(const QString &pin);

// True when `entered` is the PIN behind `stored`: a hashPin() text, or a legacy plain PIN of
// 4 to 6 ASCII digits. Every other stored value matches nothing, and so does a hash whose
// parameters ask for more than twice the memory or passes of hashPin()'s, or for several lanes:
// the cost of a check is bounded whatever is stored. Comparisons run in constant time.
bool pinMatches(const QString &stored, const QString &entered);

// True when `stored` should be replaced by a fresh hashPin() once the PIN is known: a legacy
// plain PIN, a hash made with other cost parameters, or anything unreadable.
bool pinNeedsRehash(const QString &stored);
