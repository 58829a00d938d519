#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <memory>

class QLockFile;

// One process per database file. The first to start holds a lock and listens; a later one
// asks it to come to the front and leaves without touching the file, so two processes never
// write to it at once. A lock left by a process that died is taken over.
//
// The lock is a file beside the database's real file, "<file>.lock", so that every way to
// the same file meets it: another home whose documents folder links to this one, a link of
// the file itself, a session without (or with another) runtime folder. It is a QLockFile:
// made exclusively, it holds the process id, program name, host and boot, and the process
// keeps flock and fcntl locks on it while it runs. The kernel drops those when the process
// dies, so a lock left by a kill or a power cut is known stale (process gone, id taken by
// another program, machine restarted) and taken over, and one whose holder lives is never
// removed, whatever its id looks like from here. A lock on the database file itself would
// not do: SQLite's own fcntl locks on it would collide with it, and a file deleted or
// replaced beneath the counter takes its lock with it.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `key` names what must not be opened twice: the database file's path. Its folder must
    // exist.
    explicit SingleInstance(const QString &key, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this process is the first: it holds the lock from now on and answers the
    // hand-overs of later ones.
    bool claim();
    // For a later process: asks the first to show itself, waiting up to `timeoutMs` for it
    // to answer (it may still be starting). True once it has.
    bool handOver(int timeoutMs = 5000) const;
    // Lets go of the lock and stops answering, before this process ends: a next run started
    // from here takes the file over.
    void release();

    // The local socket's name for `key`: the same for every process of this user that
    // reaches the same file.
    static QString serverName(const QString &key);
    // The one path of the file `key` leads to: links followed, through the file itself when
    // it exists, else through its folder.
    static QString canonicalPath(const QString &key);
    // The lock that is held while this process has the file.
    static QString lockPath(const QString &key);

signals:
    // A later start asked for the window.
    void activationRequested();

private:
    void answer();

    QString m_key;
    QString m_name;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer m_server;
};
