#pragma once

#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace SQLite {
class Database;
}

// Copies the write-ahead log back into the database file on a thread and a connection of its
// own, so that no commit of the counter pays for a checkpoint. The writer only asks, from its
// commit, once the log has grown; a PASSIVE checkpoint never waits for the writer or a reader
// and never holds either up. One that could not copy every frame (a reader still used them) is
// tried again a moment later, so the writer can start the log afresh on its next write.
class Checkpointer {
public:
    // `path` names a file the writer has already opened in WAL mode. `verifyFile` throws when
    // the path no longer names it: a connection opened by the path then would copy this
    // file's log into another file.
    Checkpointer(QString path, std::function<void()> verifyFile);
    ~Checkpointer();
    Checkpointer(const Checkpointer &) = delete;
    Checkpointer &operator=(const Checkpointer &) = delete;

    // Any thread, cheap: a checkpoint runs soon after.
    void request();

    // Waits for a checkpoint under way, then closes the connection; later requests do nothing.
    void stop();

private:
    void serve();
    // True when every frame of the log is in the database file now.
    bool checkpointOnce();

    QString m_path;
    std::function<void()> m_verifyFile;
    std::unique_ptr<SQLite::Database> m_db;  // touched on the thread only
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_requested = false;
    bool m_stopping = false;
    std::thread m_thread;
};
