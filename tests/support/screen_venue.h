#pragma once

#include "l10n/language_manager.h"
#include "providers/settings_store.h"
#include "test_support.h"

#include <QString>

#include <functional>
#include <memory>

// A view-model test's venue: the repository over a temporary database on a fake clock, the
// settings store beside it (filled by `prepare` before anything reads it) and the English
// texts. Each test adds the few live values and settings its model reads, as members made
// after these and gone before them.
struct ScreenVenue : TestVenue {
    std::shared_ptr<SettingsStore> store;
    LanguageManager language;

    explicit ScreenVenue(const std::function<void(SettingsStore &)> &prepare = {}) {
        store = await(SettingsStore::load(dir.filePath(QStringLiteral("settings.json"))));
        if (prepare) prepare(*store);
        language.setLanguage(QStringLiteral("en"));
    }
};
