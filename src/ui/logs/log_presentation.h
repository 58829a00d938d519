#pragma once

#include "data/enums.h"

#include <QString>

#include <array>
#include <optional>

// The status colour an entry type is drawn in; muted is the theme's secondary text.
enum class LogTone { accent, success, warning, danger, muted };

// How an activity-log entry type looks in the list: its symbol (a Material icon code point)
// and colour. Its label is logTypeLabel().
struct LogTypeLook {
    LogType type;
    char16_t symbol;
    LogTone tone;
};

const LogTypeLook &logTypeLook(LogType type);
// "accent", "success", "warning", "danger" or "muted", as the page names the colours.
QString logToneName(LogTone tone);

// The groups of entry types the page filters by, in the order offered. Cashier and shift
// entries, setting and PIN changes and restores belong to none of them and show only under
// `all`.
enum class LogGroup { all, sessions, orders, members, campaigns, stations, products };

struct LogGroupEntry {
    LogGroup group;
    const char *value;     // what the page passes back ("sessions")
    const char *labelKey;  // "logGroupSessions"
};

const std::array<LogGroupEntry, 7> &logGroups();
std::optional<LogGroup> logGroupNamed(const QString &value);
bool logGroupHolds(LogGroup group, LogType type);
