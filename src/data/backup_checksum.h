#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// A backup's SHA-256 checksum lives beside it as "<backup>.sha256", one line in the format of
// sha256sum ("<64 hex digits>  <file name>\n"), so `sha256sum -c` in the backups folder checks
// it too. Backups of older releases have none.
namespace backup_checksum {

// The checksum file of the backup at `backupPath`.
QString fileFor(const QString &backupPath);

// The SHA-256 of what `in` holds from its current position to its end, in lower-case hex; the
// file is read in pieces, so a backup of years costs no more memory than a small one. Throws
// DataError when the file cannot be read.
QByteArray sha256Hex(QFile &in);

// Writes the checksum file of the backup at `backupPath`, replacing any earlier one. Throws
// DataError when it cannot be written.
void write(const QString &backupPath);

// The line of a checksum file for a backup named `name` whose SHA-256 is `hex`.
QByteArray lineFor(const QByteArray &hex, const QString &name);

// Checks `backup` (open for reading, at its start; left at its start) against the checksum
// file beside it. False when there is none: an older release made the backup. Throws
// BackupChecksumMismatch when the bytes differ or the checksum file cannot be read.
bool verify(QFile &backup, const QString &name);

}  // namespace backup_checksum
