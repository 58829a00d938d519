#include "data/checkpointer.h"

#include <QTextStream>

#include <SQLiteCpp/Database.h>

#include <sqlite3.h>

#include <chrono>

namespace {

// A reader still on old frames lets the log be copied only up to them: look again after this.
constexpr std::chrono::milliseconds kRetry{500};

}  // namespace

Checkpointer::Checkpointer(QString path, std::function<void()> verifyFile)
    : m_path(std::move(path)), m_verifyFile(std::move(verifyFile)), m_thread([this] { serve(); }) {}

Checkpointer::~Checkpointer() {
    stop();
}

void Checkpointer::request() {
    {
        std::lock_guard lock(m_mutex);
        m_requested = true;
    }
    m_wake.notify_one();
}

void Checkpointer::stop() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable()) m_thread.join();
}

void Checkpointer::serve() {
    std::unique_lock lock(m_mutex);
    bool incomplete = false;
    while (true) {
        const auto woken = [this] { return m_stopping || m_requested; };
        if (incomplete) {
            m_wake.wait_for(lock, kRetry, woken);
        } else {
            m_wake.wait(lock, woken);
        }
        if (m_stopping) break;
        m_requested = false;
        lock.unlock();
        const bool complete = checkpointOnce();
        lock.lock();
        // A failed checkpoint waits for the next request instead of trying in a loop.
        incomplete = !complete && m_db;
    }
    lock.unlock();
    m_db.reset();
}

bool Checkpointer::checkpointOnce() {
    try {
        if (!m_db) {
            m_verifyFile();
            // Read-write, as copying frames into the file needs; it never writes a row itself.
            auto db =
                std::make_unique<SQLite::Database>(m_path.toStdString(), SQLite::OPEN_READWRITE);
            m_verifyFile();
            // The copy is synced to the file before the log may be started afresh.
            db->exec("PRAGMA synchronous = FULL");
            m_db = std::move(db);
        }
        int logFrames = 0;
        int copied = 0;
        const int rc = sqlite3_wal_checkpoint_v2(m_db->getHandle(), "main",
                                                 SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copied);
        if (rc == SQLITE_BUSY) return false;  // another checkpoint is running
        if (rc != SQLITE_OK) {
            throw SQLite::Exception(m_db->getHandle(), rc);
        }
        return copied >= logFrames;
    } catch (const std::exception &e) {
        QTextStream(stdout) << "database: checkpoint of " << m_path << " failed: " << e.what()
                            << Qt::endl;
        m_db.reset();
        return false;
    }
}
