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
