#pragma once

#include "data/records.h"

#include <QString>

class AppLocalizations;

// The detail of an activity-log entry as the screens show it. A checkout stores its payment
// method by its stored name ("PS5 #1 · cash"), which is what a CSV export and a search of the
// stored text meet; shown, the method reads in the table's language and the station's name
// keeps its own direction ("PS5 #1 · نقدًا").
QString logDetailText(const AppLocalizations &l10n, const ActivityLog &entry);
