#pragma once

#include <QDateTime>
#include <QString>

// A database copy in the backups folder, as listed.
struct BackupEntry {
    QDateTime modified;
    QString name;
    qint64 sizeBytes = 0;
    bool operator==(const BackupEntry &) const = default;
};
