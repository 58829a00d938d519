#pragma once

#include <QString>

#include <chrono>

class AppLocalizations;

// "1d 2h 5m 30s" with the unit letters of the language.
QString elapsedText(const AppLocalizations &l10n, std::chrono::microseconds elapsed);
