#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class SingleInstance;

// A new start of the application once this run has ended. After a restore the open
// connection no longer matches the file, and only a new run opens the restored one: the
// person at the counter asks for it, the run ends as closing the window ends it (the
// database checkpointed and closed, the settings flushed), and the last thing the process
// does is start its successor.
class RestartRequest : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool requested READ requested NOTIFY requestedChanged)
public:
    explicit RestartRequest(QObject *parent = nullptr) : QObject(parent) {}

    bool requested() const { return m_requested; }
    // The caller then ends the event loop.
    Q_INVOKABLE void request();

signals:
    void requestedChanged();

private:
    bool m_requested = false;
};

// How a run was started, to start the next one the same way.
struct Launch {
    QString program;        // the executable's absolute path
    QStringList arguments;  // as given, without the program itself
    QString workingDirectory;
    bool operator==(const Launch &) const = default;

    // This process, started with `arguments` (as main() received them, before the toolkit
    // took its own options out) in the current folder. Needs the application object.
    static Launch ofThisRun(const QStringList &arguments);
    // argv[1] … argv[argc - 1].
    static QStringList argumentsOf(int argc, char *argv[]);
};

// Starts `launch` as a process of its own; false when it could not be started.
using Launcher = std::function<bool(const Launch &)>;
bool startDetached(const Launch &launch);

// The end of a run: when a restart was requested, lets go of `lock` first (the next run must
// be able to take it, or it would only bring this one's window to the front) and starts
// `launch`. Returns the exit status of this run: `status`, or a failure when the next run
// could not be started (the reason goes to the standard output).
int endRun(int status, bool restartRequested, const Launch &launch, SingleInstance &lock,
           const Launcher &launcher = startDetached);
