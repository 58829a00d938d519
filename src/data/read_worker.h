#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>

class Connection;

// A job for the connection that serves live queries. It is handed the connection with one
// read transaction begun and a number of commits its snapshot holds at least; or, when the
// job cannot run, a null connection and the reason.
using ReadTask =
    std::function<void(Connection *connection, quint64 sequence, std::exception_ptr error)>;

// The read connections that serve live queries. A quick query (a card on the floor) never
// queues behind a slow one (a report over years of history): each has a connection and a
// thread of its own.
enum class ReadLane { quick, slow };
constexpr int kReadLanes = 2;

// A second, read-only connection to the database file, served by a thread of its own, so
// that a long read never queues in front of a write: in WAL mode it reads the last commit
// while the writer goes on. It opens on its first job; the database sends none before the
// writer has created or upgraded the file, so this side never touches the schema.
class ReadWorker : public QObject {
public:
    // `commitSequence` counts the writer's committing jobs; it must outlive this object.
    // `verifyFile` throws when the path no longer names the file the writer opened: a
    // connection opened by the path then would read another file through this one's log.
    ReadWorker(QString path, const std::atomic<quint64> &commitSequence,
               std::function<void()> verifyFile);
    ~ReadWorker() override;

    // Runs `task` on the read thread.
    void execute(const ReadTask &task);

    // Called from another thread. Refuses the jobs still queued, stops a running statement
    // at its next progress check and returns once the connection is closed. Later jobs fail
    // with DatabaseClosed.
    void shutDown();
    // The first half of shutDown(), which does not wait: several readers are told at once and
    // then waited for one by one, so that their running statements stop side by side.
    void refuse() { m_closed = true; }

private:
    Connection &connection();
    void endJob();
    static int onProgress(void *closed);

    QString m_path;
    const std::atomic<quint64> &m_commitSequence;
    std::function<void()> m_verifyFile;
    std::unique_ptr<Connection> m_connection;
    std::atomic<bool> m_closed{false};
};
