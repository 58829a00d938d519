#include "data/read_worker.h"

#include "data/connection.h"
#include "data/errors.h"

#include <sqlite3.h>

namespace {

// A checkpoint or a log reset on the writer can make a reader wait for a moment.
constexpr int kBusyTimeoutMs = 5000;
// Virtual-machine steps between two looks at the closed flag: cheap, and still quick enough
// to stop a read of years of history when the file is about to be replaced.
constexpr int kProgressSteps = 1000;

}  // namespace

ReadWorker::ReadWorker(QString path, const std::atomic<quint64> &commitSequence,
                       std::function<void()> verifyFile)
    : m_path(std::move(path)),
      m_commitSequence(commitSequence),
      m_verifyFile(std::move(verifyFile)) {}

ReadWorker::~ReadWorker() = default;

void ReadWorker::execute(const ReadTask &task) {
    Connection *c = nullptr;
    quint64 sequence = 0;
    std::exception_ptr error;
    try {
        c = &connection();
        // Counted before the snapshot begins, so the snapshot holds at least these commits.
        // A commit landing in between costs one more run later, never a missed one.
        sequence = m_commitSequence.load();
        // One snapshot for every statement of the job; it starts at the first read.
        c->execute("BEGIN");
    } catch (...) {
        c = nullptr;
        error = std::current_exception();
    }
    task(c, sequence, error);
    endJob();
}

void ReadWorker::shutDown() {
    refuse();
    QMetaObject::invokeMethod(
        this, [this] { m_connection.reset(); }, Qt::BlockingQueuedConnection);
}

Connection &ReadWorker::connection() {
    if (m_closed) throw DatabaseClosed();
    if (!m_connection) {
        m_verifyFile();
        auto connection = std::make_unique<Connection>(m_path, Connection::Access::readOnly);
        m_verifyFile();
        connection->database().setBusyTimeout(kBusyTimeoutMs);
        sqlite3_progress_handler(connection->database().getHandle(), kProgressSteps,
                                 &ReadWorker::onProgress, &m_closed);
        m_connection = std::move(connection);
    }
    return *m_connection;
}

void ReadWorker::endJob() {
    if (!m_connection) return;
    // A statement left in its rows or a transaction left open would pin the old frames of
    // the log and hold every checkpoint back.
    m_connection->releaseStatements();
    sqlite3 *handle = m_connection->database().getHandle();
    if (!sqlite3_get_autocommit(handle)) m_connection->database().tryExec("ROLLBACK");
}

int ReadWorker::onProgress(void *closed) {
    return static_cast<const std::atomic<bool> *>(closed)->load(std::memory_order_relaxed) ? 1 : 0;
}
