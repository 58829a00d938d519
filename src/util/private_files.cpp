#include "util/private_files.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace private_files {

namespace {

constexpr mode_t kFileMode = S_IRUSR | S_IWUSR;
constexpr mode_t kFolderMode = S_IRWXU;

QByteArray native(const QString &path) {
    return QFile::encodeName(path);
}

void report(const QString &what, const QString &path, int error) {
    std::fprintf(stdout, "private_files: cannot %s %s: %s\n", qUtf8Printable(what),
                 qUtf8Printable(path), std::strerror(error));
    std::fflush(stdout);
}

// The status of `path`, or of the link itself with `followLink` false; false when nothing is
// there.
bool statOf(const QString &path, struct stat &info, bool followLink) {
    const QByteArray name = native(path);
    const int result =
        followLink ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info);
    return result == 0;
}

void tightenMode(const QString &path, const struct stat &info) {
    const mode_t mode = info.st_mode & 07777;
    const mode_t tightened = mode & ~mode_t(S_IRWXG | S_IRWXO);
    if (tightened == mode) return;
    if (::chmod(native(path).constData(), tightened) != 0) report(u"restrict"_qs, path, errno);
}

}  // namespace

bool makeFolder(const QString &folder) {
    const QString target = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // The missing folders from the top down, each made and set 0700 before the next.
    QStringList missing;
    for (QString at = target; !QFileInfo::exists(at); at = QFileInfo(at).absolutePath()) {
        missing.prepend(at);
        if (QFileInfo(at).isRoot()) break;
    }
    for (const QString &path : missing) {
        if (::mkdir(native(path).constData(), kFolderMode) != 0 && errno != EEXIST) return false;
        ::chmod(native(path).constData(), kFolderMode);
    }
    if (!QFileInfo(target).isDir()) return false;
    if (missing.isEmpty() && ::chmod(native(target).constData(), kFolderMode) != 0) {
        report(u"restrict"_qs, target, errno);
    }
    return true;
}

bool restrict(QFileDevice &file) {
    const int handle = file.handle();
    if (handle >= 0 && ::fchmod(handle, kFileMode) == 0) return true;
    report(u"restrict"_qs, file.fileName(), handle < 0 ? EBADF : errno);
    return false;
}

bool restrictFile(const QString &path) {
    if (::chmod(native(path).constData(), kFileMode) == 0) return true;
    report(u"restrict"_qs, path, errno);
    return false;
}

bool createEmpty(const QString &path) {
    const int handle =
        ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
    if (handle < 0) return false;
    // open() gave the mode less the umask; this gives it whole.
    const bool restricted = ::fchmod(handle, kFileMode) == 0;
    ::close(handle);
    return restricted;
}

void tighten(const QString &path) {
    struct stat info {};
    if (statOf(path, info, true)) tightenMode(path, info);
}

void tightenTree(const QString &folder) {
    struct stat info {};
    if (!statOf(folder, info, true) || !S_ISDIR(info.st_mode)) return;
    tightenMode(folder, info);
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                     QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QString path = QDir(folder).filePath(name);
        struct stat entry {};
        if (!statOf(path, entry, false) || S_ISLNK(entry.st_mode)) continue;
        if (S_ISDIR(entry.st_mode)) {
            tightenTree(path);
        } else if (S_ISREG(entry.st_mode)) {
            tightenMode(path, entry);
        }
    }
}

void tightenWithCompanions(const QString &path) {
    const QFileInfo file(path);
    struct stat info {};
    if (statOf(path, info, true) && S_ISREG(info.st_mode)) tightenMode(path, info);
    const QDir folder = file.absoluteDir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (name == file.fileName() || !name.startsWith(file.fileName())) continue;
        const QString companion = folder.filePath(name);
        struct stat entry {};
        if (statOf(companion, entry, false) && S_ISREG(entry.st_mode))
            tightenMode(companion, entry);
    }
}

}  // namespace private_files
