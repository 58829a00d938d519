#pragma once

#include <QDateTime>
#include <QString>

// A database copy in the backups folder, as listed.
struct BackupEntry {
    QDateTime modified;
    QString name;
    qint64 sizeBytes = 0;
    // A checksum was written beside it (see backup_checksum.h); older releases wrote none.
    bool hasChecksum = false;
    bool operator==(const BackupEntry &) const = default;
};
