#include "data/file_identity.h"

#include "data/errors.h"

#include <QFile>
#include <QTextStream>

#include <sys/stat.h>

std::optional<FileIdentity> FileIdentity::of(const QString &path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
    return FileIdentity{quint64(info.st_dev), quint64(info.st_ino)};
}

void OpenedFile::take() {
    const std::optional<FileIdentity> now = FileIdentity::of(m_path);
    std::lock_guard lock(m_mutex);
    m_taken = now;
}

void OpenedFile::release() {
    std::lock_guard lock(m_mutex);
    m_taken.reset();
}

bool OpenedFile::check() {
    std::optional<FileIdentity> taken;
    {
        std::lock_guard lock(m_mutex);
        if (m_gone) return false;
        if (!m_taken) return true;
        taken = m_taken;
    }
    const std::optional<FileIdentity> now = FileIdentity::of(m_path);
    if (now == taken) return true;
    {
        std::lock_guard lock(m_mutex);
        // Another thread may have found it first, or the writer let go meanwhile.
        if (m_gone) return false;
        if (!m_taken) return true;
        m_gone = true;
        m_replaced = now.has_value();
    }
    QTextStream(stdout) << "database: " << DatabaseFileGone(m_path, now.has_value()).what()
                        << "; nothing more is written to it" << Qt::endl;
    emit lost();
    return false;
}

void OpenedFile::verify() {
    if (!check()) throw DatabaseFileGone(m_path, replaced());
}

bool OpenedFile::gone() const {
    std::lock_guard lock(m_mutex);
    return m_gone;
}

bool OpenedFile::replaced() const {
    std::lock_guard lock(m_mutex);
    return m_replaced;
}
