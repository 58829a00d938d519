#pragma once

#include "data/errors.h"

#include <QString>

namespace SQLite {
class Exception;
}

// Why the database file could not be opened, as the start-up screen explains it. Raised before
// anything was written to the file: a file that fails to open is left exactly as it was found.
class DatabaseProblem : public DataError {
public:
    enum class Kind {
        missing,       // no file, where a venue was kept before (see venueWasKept)
        empty,         // the file is there but holds no bytes at all
        folder,        // a folder (or something else that is no file) stands in its place
        notDatabase,   // the bytes are not an SQLite database
        damaged,       // SQLite found the file malformed or truncated
        logMismatch,   // the file and the log (-wal) beside it do not fit together
        newerRelease,  // a newer release's file that lacks what this release reads
        readOnly,      // the file or its folder cannot be written
        cannotOpen,    // anything else that keeps the file from opening
    };

    DatabaseProblem(Kind kind, QString path, QString detail);

    Kind kind() const { return m_kind; }
    const QString &path() const { return m_path; }
    // What was found, in English, for the diagnostic output ("file is not a database").
    const QString &detail() const { return m_detail; }

    // The problem of an SQLite error met while opening `path`.
    static DatabaseProblem fromSqlite(const SQLite::Exception &error, const QString &path);

private:
    Kind m_kind;
    QString m_path;
    QString m_detail;
};

namespace database_file {

// Looks at the file at `path` without changing a byte of it and throws DatabaseProblem when it
// cannot serve as the venue's database: a missing file is fine (it will be created) unless
// `expected`, an older or current one is too; a newer release's file only when it has every
// table and column this release reads; a log beside it only when the two together pass a
// quick check.
void probe(const QString &path, bool expected = false);

// Whether a venue was kept at `path` before: the settings file `settingsFile` is there (or
// one set aside beside it), a backup in `backupsDir`, or what a database leaves beside its
// file (its log or index, a file set aside as damaged). Without its file such a venue is
// missing, not new: its bookings, members and wallets must not quietly start from nothing.
bool venueWasKept(const QString &path, const QString &settingsFile, const QString &backupsDir);

// Throws DatabaseProblem unless `path` is a readable database whose pages pass a quick check
// and which holds what this release reads (a backup about to replace the live file).
void verifyReadable(const QString &path);

// Removes the database file at `path` when, and only when, it is still zero bytes long, with
// its empty companions, so that the next opening creates a new database there.
void discardEmpty(const QString &path);

}  // namespace database_file
