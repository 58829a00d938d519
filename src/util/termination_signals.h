#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <memory>

// SIGTERM (logout, shutdown, `kill`) and SIGINT (Ctrl+C in a terminal) end the run the way
// closing the window does: the handler only wakes the event loop, which then quits, so the
// settings are flushed, the database is checkpointed and closed and the single-instance lock
// is released on the normal way out. A second signal while that runs ends the process at once.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // One per process: it owns the handlers of both signals until it is destroyed.
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

signals:
    // On the event loop's thread, once per signal received; `signal` is its number.
    void received(int signal);

private:
    void drain();

    int m_pipe[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> m_notifier;
};
