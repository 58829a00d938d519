#include "data/backup_copy.h"

#include "data/backup_checksum.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QStringList>
#include <QUrl>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <sodium.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

namespace {

constexpr qint64 kChunkSize = 1 << 20;
// Far more than one line of a checksum file.
constexpr qint64 kMaxChecksumFileSize = 4096;

constexpr std::array<std::pair<BackupCopyFailure, const char *>, 5> kFailureNames{{
    {BackupCopyFailure::folderMissing, "folderMissing"},
    {BackupCopyFailure::notWritable, "notWritable"},
    {BackupCopyFailure::full, "full"},
    {BackupCopyFailure::checkFailed, "checkFailed"},
    {BackupCopyFailure::copyFailed, "copyFailed"},
}};

// What the disk's answer means here. A file-size limit counts as a full disk, as it does for
// the database.
BackupCopyFailure failureOfErrno(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return BackupCopyFailure::full;
        case EACCES:
        case EPERM:
        case EROFS:
            return BackupCopyFailure::notWritable;
        case ENOENT:
        case ENOTDIR:
            return BackupCopyFailure::folderMissing;
        default:
            return BackupCopyFailure::copyFailed;
    }
}

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

[[noreturn]] void failWithErrno(int error, const QString &folder, const QString &what) {
    throw BackupCopyError(failureOfErrno(error), folder,
                          what + QStringLiteral(": ") + systemError(error));
}

// A descriptor closed on every way out; close() itself is checked where it matters (a share
// may report a failed write only then).
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    // Closes it now; false with errno set when the close reported an error.
    bool close() {
        const int fd = std::exchange(m_fd, -1);
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool writeAll(int fd, const char *data, qint64 size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// Writes one file of the copy: the chunks `next` gives until it gives none, synced to the disk
// and then dropped from the cache, so that reading the copy back reads what the disk holds.
template <class Next>
void writeFile(const QString &path, const QString &folder, const BackupCopySteps &steps,
               Next next) {
    Descriptor out(steps.create(QFile::encodeName(path)));
    if (out.get() < 0) failWithErrno(errno, folder, QStringLiteral("could not create ") + path);
    while (true) {
        const QByteArray chunk = next();
        if (chunk.isEmpty()) break;
        if (!writeAll(out.get(), chunk.constData(), chunk.size()))
            failWithErrno(errno, folder, QStringLiteral("could not write ") + path);
    }
    if (::fsync(out.get()) != 0)
        failWithErrno(errno, folder, QStringLiteral("could not write ") + path);
    ::posix_fadvise(out.get(), 0, 0, POSIX_FADV_DONTNEED);
    if (!out.close()) failWithErrno(errno, folder, QStringLiteral("could not write ") + path);
}

void moveInPlace(const QString &from, const QString &to, const QString &folder) {
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        failWithErrno(errno, folder, QStringLiteral("could not rename ") + from);
}

// The renames survive a stick pulled out right after; a file system without the notion
// refuses quietly.
void syncFolder(const QString &folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// SQLite's quick check of the copy, opened as a file nobody changes: no locks are taken, which a
// share may not offer, and nothing is written beside it.
QStringList quickCheck(const QString &path) {
    const QByteArray uri =
        QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded).toUtf8() + "?immutable=1";
    SQLite::Database db(uri.constData(), SQLite::OPEN_READONLY | SQLite::OPEN_URI);
    SQLite::Statement stmt(db, "PRAGMA quick_check");
    QStringList findings;
    while (stmt.executeStep()) findings.append(QString::fromUtf8(stmt.getColumn(0).getText()));
    return findings;
}

void removeCopy(const QString &copyPath) {
    QFile::remove(copyPath);
    QFile::remove(backup_checksum::fileFor(copyPath));
}

}  // namespace

QString nameOf(BackupCopyFailure failure) {
    for (const auto &[value, name] : kFailureNames)
        if (value == failure) return QString::fromLatin1(name);
    return QString();
}

std::optional<BackupCopyFailure> backupCopyFailureNamed(const QString &name) {
    for (const auto &[value, known] : kFailureNames)
        if (name == QLatin1String(known)) return value;
    return std::nullopt;
}

BackupCopySteps BackupCopySteps::real() {
    return BackupCopySteps{
        .freeSpace = [](const QString &folder) -> std::optional<qint64> {
            const QStorageInfo storage(folder);
            if (!storage.isValid() || !storage.isReady()) return std::nullopt;
            return storage.bytesAvailable();
        },
        .create =
            [](const QByteArray &path) {
                return ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            },
        .written = {},
    };
}

namespace backup_copy {

std::optional<BackupCopyFailure> problemWith(const QString &folder, qint64 bytes,
                                             const BackupCopySteps &steps) {
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir()) return BackupCopyFailure::folderMissing;
    // Only a file made there tells: the permission bits say nothing of a read-only mount
    // seen as writable, of a share's own rules, or of root.
    const QString probe = QDir(folder).filePath(
        QStringLiteral(".parlorbox-probe-") + QString::number(QCoreApplication::applicationPid()));
    const int fd = steps.create(QFile::encodeName(probe));
    if (fd < 0) return failureOfErrno(errno);
    ::close(fd);
    QFile::remove(probe);
    if (steps.freeSpace) {
        const std::optional<qint64> free = steps.freeSpace(folder);
        if (free && *free < bytes) return BackupCopyFailure::full;
    }
    return std::nullopt;
}

BackupCopy copyInto(const QString &backupPath, const QString &folder, const QDateTime &now,
                    const BackupCopySteps &steps) {
    const QString name = QFileInfo(backupPath).fileName();
    QFile in(backupPath);
    if (!in.open(QIODevice::ReadOnly)) {
        throw BackupCopyError(BackupCopyFailure::copyFailed, folder,
                              QStringLiteral("could not read ") + backupPath +
                                  QStringLiteral(": ") + in.errorString());
    }
    QByteArray checksumFile;
    {
        QFile sum(backup_checksum::fileFor(backupPath));
        if (sum.open(QIODevice::ReadOnly)) checksumFile = sum.read(kMaxChecksumFileSize);
    }
    const qint64 needed = in.size() + std::max<qint64>(checksumFile.size(), 128);
    if (const std::optional<BackupCopyFailure> problem = problemWith(folder, needed, steps)) {
        const QString detail = *problem == BackupCopyFailure::full
                                   ? QStringLiteral("no room for ") + QString::number(needed) +
                                         QStringLiteral(" bytes")
                                   : QStringLiteral("the folder cannot take a copy");
        throw BackupCopyError(*problem, folder, detail);
    }

    const QDir dir(folder);
    const QString copyPath = dir.filePath(name);
    const QString sumPath = backup_checksum::fileFor(copyPath);
    // Hidden and unfinished until complete: a copy cut short is never taken for a backup.
    const QString copyPart = dir.filePath(u'.' + name + QStringLiteral(".part"));
    const QString sumPart = dir.filePath(u'.' + name + QStringLiteral(".sha256.part"));
    try {
        static const bool ready = sodium_init() >= 0;
        if (!ready) throw DataError(std::string("libsodium could not be initialised"));
        crypto_hash_sha256_state hash;
        crypto_hash_sha256_init(&hash);
        writeFile(copyPart, folder, steps, [&] {
            const QByteArray chunk = in.read(kChunkSize);
            if (chunk.isEmpty() && !in.atEnd()) {
                throw BackupCopyError(BackupCopyFailure::copyFailed, folder,
                                      QStringLiteral("could not read ") + backupPath +
                                          QStringLiteral(": ") + in.errorString());
            }
            crypto_hash_sha256_update(&hash,
                                      reinterpret_cast<const unsigned char *>(chunk.constData()),
                                      quint64(chunk.size()));
            return chunk;
        });
        if (checksumFile.isEmpty()) {
            // An older release's backup: the copy is checked against the bytes it was made
            // from.
            QByteArray digest(crypto_hash_sha256_BYTES, Qt::Uninitialized);
            crypto_hash_sha256_final(&hash, reinterpret_cast<unsigned char *>(digest.data()));
            checksumFile = backup_checksum::lineFor(digest.toHex(), name);
        }
        writeFile(sumPart, folder, steps,
                  [pending = checksumFile]() mutable { return std::exchange(pending, {}); });
        moveInPlace(copyPart, copyPath, folder);
        moveInPlace(sumPart, sumPath, folder);
        syncFolder(folder);
    } catch (...) {
        QFile::remove(copyPart);
        QFile::remove(sumPart);
        throw;
    }

    if (steps.written) steps.written(copyPath);

    // Read back from the disk: the bytes against the checksum, the pages by SQLite.
    QString finding;
    try {
        QFile copy(copyPath);
        if (!copy.open(QIODevice::ReadOnly))
            finding = QStringLiteral("could not read it back: ") + copy.errorString();
        else if (!backup_checksum::verify(copy, name))
            finding = QStringLiteral("its checksum file is gone");
        if (finding.isEmpty()) {
            const QStringList found = quickCheck(copyPath);
            if (found != QStringList{QStringLiteral("ok")})
                finding = QStringLiteral("quick check: ") + found.join(QStringLiteral("; "));
        }
    } catch (const std::exception &error) {
        finding = QString::fromUtf8(error.what());
    }
    if (!finding.isEmpty()) {
        removeCopy(copyPath);
        throw BackupCopyError(BackupCopyFailure::checkFailed, folder,
                              name + QStringLiteral(": ") + finding);
    }
    return BackupCopy{name, folder, now};
}

int pruneCopies(const QString &folder, int keep, const QString &made) {
    if (keep < 1) return 0;
    static const QRegularExpression ours(QStringLiteral(R"(^parlorbox_\d{8}_\d{6}\.sqlite$)"));
    QStringList copies;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        if (ours.match(name).hasMatch()) copies.append(name);
    }
    // The names carry the time each backup was taken.
    std::sort(copies.begin(), copies.end(), std::greater<>());
    copies.removeAll(made);
    int removed = 0;
    const QDir dir(folder);
    for (qsizetype i = keep - 1; i < copies.size(); ++i) {
        if (!QFile::remove(dir.filePath(copies[i]))) continue;
        QFile::remove(backup_checksum::fileFor(dir.filePath(copies[i])));
        ++removed;
    }
    return removed;
}

}  // namespace backup_copy
