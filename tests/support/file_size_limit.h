#pragma once

#include <QtGlobal>

#include <csignal>

#include <sys/resource.h>

// A full disk for real, in this process: while it exists no file grows past `bytes` bytes
// (RLIMIT_FSIZE), so a write beyond fails with EFBIG as the kernel's answer, the way a disk
// with no room left fails it with ENOSPC. SIGXFSZ, which would end the process instead, is
// ignored from the first one on. Only the soft limit changes: the old one comes back when it
// goes, and space is back.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        if (getrlimit(RLIMIT_FSIZE, &m_before) != 0) return;
        const rlimit limited{rlim_t(bytes), m_before.rlim_max};
        m_active = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() { lift(); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool active() const { return m_active; }
    // Space is back before the end of the scope.
    void lift() {
        if (m_active) setrlimit(RLIMIT_FSIZE, &m_before);
        m_active = false;
    }

private:
    rlimit m_before{};
    bool m_active = false;
};
