#pragma once

#include "data/connection.h"
#include "database_gates.h"
#include "providers/app_state.h"
#include "providers/settings_store.h"
#include "test_support.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A temporary folder holding a settings store and a database file, and the state container
// over both on a fake clock.
struct StateVenue {
    QTemporaryDir dir;
    FakeClock clock;
    std::shared_ptr<SettingsStore> store;
    std::unique_ptr<AppState> state;

    StateVenue() { start(); }

    QString storePath() const { return dir.filePath(QStringLiteral("settings.json")); }
    QString databasePath() const { return dir.filePath(QStringLiteral("parlorbox.sqlite")); }
    AppRepository &repo() { return state->repository(); }

    // Opens the database as start-up does and waits until the container has read the admin
    // PIN and the sign-in counts from it.
    bool secretsRead() {
        state->start();
        return QTest::qWaitFor([this] { return state->pinProvider()->known(); }, 10000);
    }

    // A new container, as at start-up, over the store as saved so far.
    void restart() {
        state.reset();
        store->flush();
        store = await(SettingsStore::load(storePath()));
        start();
    }

private:
    void start() {
        if (!store) store = await(SettingsStore::load(storePath()));
        state = std::make_unique<AppState>(store, databasePath(), clock.clock());
    }
};

// The same over the container's database.
inline void refuseInserts(AppState &state, const std::string &table) {
    refuseInserts(state.database(), table);
}

inline void allowInserts(AppState &state, const std::string &table) {
    allowInserts(state.database(), table);
}
