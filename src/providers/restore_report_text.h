#pragma once

#include "data/restore_report.h"

#include <QString>
#include <QStringList>

#include <functional>

// The text of a key with its arguments, in the language shown.
using TextOf = std::function<QString(const char *key, const QStringList &args)>;

// What the message after a restore says beyond "restored", one line each: where the replaced
// file is kept, that the backup had no checksum, and whether the wallet balances agree with
// their ledger (the members that do not, one a line, the first few of them).
QStringList restoreReportLines(const RestoreReport &report, const TextOf &text);
