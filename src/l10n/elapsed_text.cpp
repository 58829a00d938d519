/*
 * Renders a duration through formatDurationUnits(), with the day, hour, minute and second units
 * taken from the given table.
 */
#include "l10n/elapsed_text.h"

#include "l10n/app_localizations.h"
#include "util/formatting.h"

QString elapsedText(const AppLocalizations &l10n, std::chrono::microseconds elapsed) {
    return formatDurationUnits(elapsed, l10n.text("durDay"), l10n.text("durHour"),
                               l10n.text("durMin"), l10n.text("durSec"));
}
