#pragma once

#include "providers/settings_store.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

// What the activity log keeps of the preferences: an entry for every write that changes a
// row's value, with the key and the value before and after ("theme_mode: light → dark"). A
// sensitive row's entry names the key alone; its values go no further than this file.

// A row of the settings table as the log sees it.
struct LoggedSetting {
    QString key;
    bool sensitive = false;
    // What the key reads as while absent: the row's default, none for an optional key.
    std::optional<QString> fallback;
};

// The rows of the settings table whose changes are logged: all of them but those that record
// no choice of anybody's (listed in the source).
QList<LoggedSetting> loggedSettings();

// A stored value as an entry shows it: "true", "15", "12.5", the text itself, "" for an empty
// text.
QString settingValueText(const QVariant &value);

// Receives one change: the key, and the values as texts, both none for a sensitive row.
using SettingChangeSink = std::function<void(
    const QString &key, const std::optional<QString> &before, const std::optional<QString> &after)>;

// Hands `sink` every change `store` makes to one of `rows`, while `context` lives. A write that
// leaves the value as it read (a default stored for the first time) is no change.
void logSettingChanges(SettingsStore &store, QObject *context, QList<LoggedSetting> rows,
                       SettingChangeSink sink);
