#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

// A program started as a person starts it, watched from outside: the time from its start to
// the line it prints once its first frame is shown, and its resident memory.
class ProcessProbe {
public:
    // Starts `program` with a HOME (and XDG folders) of its own at `home`.
    ProcessProbe(const QString &program, const QStringList &arguments, const QString &home,
                 const QString &platform);
    ~ProcessProbe();

    // Milliseconds from the start to the first-frame line; nothing when it did not come in
    // `timeoutMs` or the program ended first.
    std::optional<double> waitForFirstFrame(int timeoutMs = 60000);

    // The resident set of the running program in MiB (VmRSS); nothing once it has ended.
    std::optional<double> residentMiB() const;

    // Ends the program (SIGTERM, then SIGKILL after a while).
    void stop();

    // Standard output and error so far, for a failure's message.
    QString output();

private:
    QProcess m_process;
    QByteArray m_output;
};

// The resident set of the calling process in MiB.
double ownResidentMiB();
