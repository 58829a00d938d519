#pragma once

#include "data/app_database.h"
#include "data/connection.h"

#include <QFuture>
#include <QSemaphore>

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
