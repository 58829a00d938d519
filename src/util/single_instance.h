#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <memory>

class QLockFile;

// One process per database file. The first to start holds a lock and listens; a later one
// asks it to come to the front and leaves without touching the file, so two processes never
// write to it at once. A lock left by a process that died is taken over.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `key` names what must not be opened twice: the database file's path.
    explicit SingleInstance(const QString &key, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this process is the first: it holds the lock from now on and answers the
    // hand-overs of later ones.
    bool claim();
    // For a later process: asks the first to show itself, waiting up to `timeoutMs` for it
    // to answer (it may still be starting). True once it has.
    bool handOver(int timeoutMs = 5000) const;

    // The local socket's name for `key`: the same for every process of this user.
    static QString serverName(const QString &key);

signals:
    // A later start asked for the window.
    void activationRequested();

private:
    void answer();

    QString m_name;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer m_server;
};
