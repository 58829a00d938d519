#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The path of backup `name` in the backups folder `dir`. Only a plain file name of a backup
// is accepted, so a caller cannot reach any file outside the backups folder through it.
// Throws DataError for any other name.
QString backupFile(const QString &dir, const QString &name);

// The local date and time a backup named as this application names them
// ("parlorbox_<yyyyMMdd>_<HHmmss>.sqlite") was taken; none for any other name. Its file's
// modification time says when it was last written, which a copy made by hand moves on.
std::optional<QDateTime> backupTakenAt(const QString &name);
