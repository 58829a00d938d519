#pragma once

#include <SQLiteCpp/Exception.h>

#include <exception>

// Why the database refused an operation, as far as the person at the counter can do
// something about it.
enum class WriteFailure {
    diskFull,  // no room left on the disk, or the file may grow no further
    readOnly,  // the file, its folder or its disk may not be written to
    fileGone,  // the file or its disk cannot be reached: removed, moved, unplugged or failing
    other,     // anything else: a refused value, a missing row, a damaged file
};

// The kind of an SQLite error from its extended result code and the operating system's
// error number behind it (0 when there is none). A failed write is reported by SQLite as a
// general I/O error whatever the disk said, so for I/O and open errors the error number
// decides: a file-size limit (EFBIG) or a full quota counts as a full disk.
WriteFailure writeFailureOf(int extendedCode, int systemErrno);

// An SQLite error met on the writing connection, with its kind. It is still the
// SQLite::Exception SQLite raised (same codes, same message), so callers that look only at
// SQLite's codes see no difference.
class DatabaseFailure : public SQLite::Exception {
public:
    DatabaseFailure(const SQLite::Exception &error, int systemErrno)
        : SQLite::Exception(error),
          m_systemErrno(systemErrno),
          m_kind(writeFailureOf(error.getExtendedErrorCode(), systemErrno)) {}

    // `error` as met just now on `db`, before any other call: SQLite keeps the operating
    // system's error number of some failures only, but errno still holds the answer to the
    // call that failed.
    static DatabaseFailure justMet(const SQLite::Exception &error, sqlite3 *db);

    WriteFailure kind() const { return m_kind; }
    // The operating system's error number SQLite met (errno), 0 when none.
    int systemErrno() const { return m_systemErrno; }

private:
    int m_systemErrno;
    WriteFailure m_kind;
};

// The kind of any error an operation ended with: `other` for everything that is not an
// SQLite error.
WriteFailure writeFailureOf(const std::exception_ptr &error);
