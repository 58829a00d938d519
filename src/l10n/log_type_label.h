#pragma once

#include "data/enums.h"

#include <QString>

class AppLocalizations;

// The key of an activity-log entry type's label ("logSessionStart" …).
const char *logTypeLabelKey(LogType type);
// The label of an activity-log entry type in the table's language ("Session started").
QString logTypeLabel(const AppLocalizations &l10n, LogType type);
