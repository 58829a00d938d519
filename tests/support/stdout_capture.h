#pragma once

#include <QString>
#include <QTemporaryFile>

#include <cstdio>

#include <unistd.h>

// What the process writes to its standard output while the capture lasts, whichever thread
// writes it.
class StdoutCapture {
public:
    StdoutCapture() {
        std::fflush(stdout);
        if (!m_file.open()) qFatal("no temporary file to capture standard output in");
        m_saved = ::dup(STDOUT_FILENO);
        ::dup2(m_file.handle(), STDOUT_FILENO);
    }
    ~StdoutCapture() { restore(); }
    StdoutCapture(const StdoutCapture &) = delete;
    StdoutCapture &operator=(const StdoutCapture &) = delete;

    // Ends the capture and gives what was written.
    QString finish() {
        restore();
        m_file.seek(0);
        return QString::fromUtf8(m_file.readAll());
    }

private:
    void restore() {
        if (m_saved < 0) return;
        std::fflush(stdout);
        ::dup2(m_saved, STDOUT_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    QTemporaryFile m_file;
    int m_saved = -1;
};
