#pragma once

#include <QString>

// The path of backup `name` in the backups folder `dir`. Only a plain file name of a backup
// is accepted, so a caller cannot reach any file outside the backups folder through it.
// Throws DataError for any other name.
QString backupFile(const QString &dir, const QString &name);
