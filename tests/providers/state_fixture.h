#pragma once

#include "data/connection.h"
#include "providers/app_state.h"
#include "providers/settings_store.h"
#include "test_support.h"

#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Keeps the database thread busy until released, so every value made meanwhile is surely
// still waiting for its first result (a quick first run could otherwise be back before the
// value is even built).
class DatabaseGate {
public:
    explicit DatabaseGate(AppDatabase &db) : m_gate(std::make_shared<QSemaphore>()) {
        m_held = db.run([gate = m_gate](Connection &) { gate->acquire(); });
    }
    ~DatabaseGate() { release(); }
    DatabaseGate(const DatabaseGate &) = delete;
    DatabaseGate &operator=(const DatabaseGate &) = delete;

    void release() {
        if (m_released) return;
        m_released = true;
        m_gate->release();
        m_held.waitForFinished();
    }

private:
    std::shared_ptr<QSemaphore> m_gate;
    QFuture<void> m_held;
    bool m_released = false;
};

// Keeps both threads that serve live queries busy until released, so every run queued
// meanwhile surely waits. Open the database first: until the writer has opened the file,
// reads share its thread.
class ReadGate {
public:
    explicit ReadGate(AppDatabase &db) : m_gate(std::make_shared<QSemaphore>()) {
        m_held = db.read([gate = m_gate](Connection &, quint64) { gate->acquire(); });
        m_heldSlow =
            db.read(ReadLane::slow, [gate = m_gate](Connection &, quint64) { gate->acquire(); });
    }
    ~ReadGate() { release(); }
    ReadGate(const ReadGate &) = delete;
    ReadGate &operator=(const ReadGate &) = delete;

    void release() {
        if (m_released) return;
        m_released = true;
        m_gate->release(2);
        m_held.waitForFinished();
        m_heldSlow.waitForFinished();
    }

private:
    std::shared_ptr<QSemaphore> m_gate;
    QFuture<void> m_held;
    QFuture<void> m_heldSlow;
    bool m_released = false;
};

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

// Makes the database refuse every new row of `table` until allowInserts, as a full disk or a
// fault would: for the screens that must stay as they were when a write fails.
inline void refuseInserts(AppState &state, const std::string &table) {
    await(state.database().run([table](Connection &c) {
        c.database().exec("CREATE TRIGGER \"refuse_" + table + "\" BEFORE INSERT ON \"" + table +
                          "\" BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    }));
}

inline void allowInserts(AppState &state, const std::string &table) {
    await(state.database().run(
        [table](Connection &c) { c.database().exec("DROP TRIGGER \"refuse_" + table + "\""); }));
}
