#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <mutex>
#include <optional>

// Which file a path names: its device and inode. A path may come to name another file, or
// none, while a connection still holds the old one open.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;

    // The file at `path` now, links followed; none when nothing (reachable) is there.
    static std::optional<FileIdentity> of(const QString &path);

    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};

// The file a database's writer opened, as every later opening and commit must still find it
// at its path. SQLite goes on reading and writing a file it holds open after the file was
// deleted, or another was renamed over it; whatever it writes then is never seen again. Once
// the path is found naming another file, or none, the file is gone for the rest of the run.
// Thread-safe: shared by the database's threads and the jobs it started.
class OpenedFile : public QObject {
    Q_OBJECT
public:
    explicit OpenedFile(QString path) : m_path(std::move(path)) {}

    const QString &path() const { return m_path; }

    // The writer has just opened the path: what it names now is the file.
    void take();
    // The writer let go of the file (closed, or about to replace it on purpose): nothing is
    // checked any more.
    void release();

    // False when the path no longer names the file taken, from the first time it was found
    // so; true while none is taken. A stat of the path.
    bool check();
    // Throws DatabaseFileGone where check() gives false.
    void verify();

    bool gone() const;
    // Another file was found at the path (else none was).
    bool replaced() const;

signals:
    // The file was found gone; emitted once, on the thread that found it.
    void lost();

private:
    const QString m_path;
    mutable std::mutex m_mutex;
    std::optional<FileIdentity> m_taken;
    bool m_gone = false;
    bool m_replaced = false;
};
