#include "providers/settings_log.h"

#include "providers/settings.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <array>
#include <memory>

namespace {

namespace keys = settings::keys;

// Not logged, as none is a choice anybody made: who is signed in (it changes at every unlock,
// and the shift entries say it), whether the sidebar is open (how the screen was left, flipped
// by a click), and what the application keeps by itself (when the upkeep last ran and backed
// up, the database file of the last run, how the last copy to the second backup folder went).
constexpr std::array kUnlogged{
    keys::currentCashier.name,  keys::sidebarExpanded.name, keys::maintLastRun.name,
    keys::maintLastBackup.name, keys::databaseFile.name,    keys::copyChecked.name,
    keys::copyCheckedAt.name,   keys::copyFailure.name,     keys::copyFailed.name};

template <class T>
LoggedSetting rowOf(const settings::Key<T> &key) {
    return {key.name.toString(), key.sensitive,
            settingValueText(QVariant::fromValue(settings::fallbackOf(key)))};
}

template <class T>
LoggedSetting rowOf(const settings::OptionalKey<T> &key) {
    return {key.name.toString(), key.sensitive, std::nullopt};
}

// None when the key is absent and has no default.
std::optional<QString> shownValue(const LoggedSetting &row, const QVariant &value) {
    if (!value.isValid()) return row.fallback;
    return settingValueText(value);
}

}  // namespace

QList<LoggedSetting> loggedSettings() {
    QList<LoggedSetting> rows;
#define PARLORBOX_LOGGED_ROW(name, Kind, key, fallback, sensitive) rows.append(rowOf(keys::name));
    PARLORBOX_SETTINGS(PARLORBOX_LOGGED_ROW, PARLORBOX_LOGGED_ROW, PARLORBOX_SETTINGS_SKIP)
#undef PARLORBOX_LOGGED_ROW
    rows.removeIf([](const LoggedSetting &row) {
        return std::find(kUnlogged.begin(), kUnlogged.end(), row.key) != kUnlogged.end();
    });
    return rows;
}

QString settingValueText(const QVariant &value) {
    switch (value.typeId()) {
        case QMetaType::Bool:
            return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        case QMetaType::Double:
            return QLocale::c().toString(value.toDouble(), 'g', QLocale::FloatingPointShortest);
        case QMetaType::QString: {
            const QString text = value.toString();
            return text.isEmpty() ? QStringLiteral("\"\"") : text;
        }
        default:
            return value.toString();
    }
}

void logSettingChanges(SettingsStore &store, QObject *context, QList<LoggedSetting> rows,
                       SettingChangeSink sink) {
    auto byKey = std::make_shared<QHash<QString, LoggedSetting>>();
    for (LoggedSetting &row : rows) byKey->insert(row.key, std::move(row));
    QObject::connect(&store, &SettingsStore::valueChanged, context,
                     [byKey, sink = std::move(sink)](const QString &key, const QVariant &before,
                                                     const QVariant &after) {
                         const auto row = byKey->constFind(key);
                         if (row == byKey->constEnd()) return;
                         const std::optional<QString> was = shownValue(*row, before);
                         const std::optional<QString> is = shownValue(*row, after);
                         if (was == is) return;
                         if (row->sensitive) {
                             sink(key, std::nullopt, std::nullopt);
                         } else {
                             sink(key, was.value_or(QStringLiteral("\u2014")),
                                  is.value_or(QStringLiteral("\u2014")));
                         }
                     });
}
