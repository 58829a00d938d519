#pragma once

#include "data/errors.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

// Copies of the backups on a second disk the user picked (a USB stick, a network share): the
// computer's own disk can die with every backup on it. Each copy is written with its checksum
// file, flushed to the disk, read back from it and checked against the checksum and by
// SQLite's quick check, so that a copy is known to be good before anyone relies on it.

// Why a backup could not be copied, or its copy not kept.
enum class BackupCopyFailure {
    folderMissing,  // the folder is not there: a stick unplugged, a share not connected
    notWritable,    // the folder refuses new files
    full,           // no room left there for the copy
    checkFailed,    // the copy read back differs from the backup, or SQLite finds it damaged
    copyFailed,     // anything else the disk said
};

// Stored by these names.
QString nameOf(BackupCopyFailure failure);
std::optional<BackupCopyFailure> backupCopyFailureNamed(const QString &name);

class BackupCopyError : public DataError {
public:
    BackupCopyError(BackupCopyFailure failure, const QString &folder, const QString &detail)
        : DataError(QStringLiteral("backup copy into ") + folder + QStringLiteral(" failed (") +
                    nameOf(failure) + QStringLiteral("): ") + detail),
          m_failure(failure),
          m_folder(folder) {}
    BackupCopyFailure failure() const { return m_failure; }
    const QString &folder() const { return m_folder; }

private:
    BackupCopyFailure m_failure;
    QString m_folder;
};

// A copy that was read back and found sound.
struct BackupCopy {
    QString name;    // the backup's file name, the same in both folders
    QString folder;  // the second folder
    QDateTime verifiedAt;
    bool operator==(const BackupCopy &) const = default;
};

// What the copy asks of the file system, replaceable in tests.
struct BackupCopySteps {
    // The bytes free for this user on the disk holding `folder`; none when it cannot tell.
    std::function<std::optional<qint64>(const QString &folder)> freeSpace;
    // Creates (or truncates) the file at `path` for writing, as open(2) does: a descriptor,
    // or -1 with errno saying why.
    std::function<int(const QByteArray &path)> create;
    // Runs once the copy and its checksum file are in place, before they are read back.
    std::function<void(const QString &copyPath)> written;

    // QStorageInfo, open(2) with mode 0600 (what the copy holds is for the user alone), and
    // nothing.
    static BackupCopySteps real();
};

namespace backup_copy {

// What stands in the way of a copy of `bytes` bytes into `folder` now, none when nothing
// does: the folder is looked at, a file is made there and removed again, and its free space
// is asked.
std::optional<BackupCopyFailure> problemWith(const QString &folder, qint64 bytes,
                                             const BackupCopySteps &steps);

// Copies the backup at `backupPath` and its checksum file into `folder` under the same names
// (an older copy of that name is replaced), then reads the copy back and checks it. A backup
// without a checksum file gets one there, of the bytes read for the copy. Throws
// BackupCopyError; a copy that fails its check is removed, and so is whatever a failed write
// left. Nothing is ever created in place of a missing folder.
BackupCopy copyInto(const QString &backupPath, const QString &folder, const QDateTime &now,
                    const BackupCopySteps &steps);

// Removes from `folder` the copies of this application's backups (parlorbox_<date>_<time>
// .sqlite, with their checksum files) beyond the newest `keep`, never `made`, the copy just
// made; any other file there is left alone. Returns how many were removed.
int pruneCopies(const QString &folder, int keep, const QString &made);

}  // namespace backup_copy
