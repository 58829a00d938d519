#include "data/write_failure.h"

#include "data/errors.h"

#include <sqlite3.h>

#include <cerrno>
#include <optional>

namespace {

// What the operating system's answer says, when it says anything we can name.
std::optional<WriteFailure> causeOf(int systemErrno) {
    switch (systemErrno) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return WriteFailure::diskFull;
        case EROFS:
        case EACCES:
        case EPERM:
            return WriteFailure::readOnly;
        default:
            return std::nullopt;
    }
}

}  // namespace

WriteFailure writeFailureOf(int extendedCode, int systemErrno) {
    if (extendedCode < 0) return WriteFailure::other;
    switch (extendedCode & 0xff) {
        case SQLITE_FULL:
            return WriteFailure::diskFull;
        case SQLITE_READONLY:
            // SQLite's word for a file that was deleted or renamed beneath the connection.
            return extendedCode == SQLITE_READONLY_DBMOVED ? WriteFailure::fileGone
                                                           : WriteFailure::readOnly;
        case SQLITE_PERM:
            return WriteFailure::readOnly;
        case SQLITE_IOERR:
            if (extendedCode == SQLITE_IOERR_NOMEM) return WriteFailure::other;
            [[fallthrough]];
        case SQLITE_CANTOPEN:
            // A disk that answers no more (unplugged, failing, a file gone from a network
            // share) is the rest of what an I/O error can mean.
            return causeOf(systemErrno).value_or(WriteFailure::fileGone);
        default:
            return WriteFailure::other;
    }
}

DatabaseFailure DatabaseFailure::justMet(const SQLite::Exception &error, sqlite3 *db) {
    const int lastErrno = errno;
    // Only an I/O or open error comes from the operating system; for any other, both would
    // be an older failure's.
    const int primary = error.getExtendedErrorCode() & 0xff;
    if (primary != SQLITE_IOERR && primary != SQLITE_CANTOPEN) return DatabaseFailure(error, 0);
    const int kept = db ? sqlite3_system_errno(db) : 0;
    return DatabaseFailure(error, kept != 0 ? kept : lastErrno);
}

WriteFailure writeFailureOf(const std::exception_ptr &error) {
    if (!error) return WriteFailure::other;
    try {
        std::rethrow_exception(error);
    } catch (const DatabaseFailure &failure) {
        return failure.kind();
    } catch (const DatabaseFileGone &) {
        return WriteFailure::fileGone;
    } catch (const SQLite::Exception &e) {
        return writeFailureOf(e.getExtendedErrorCode(), 0);
    } catch (...) {
        return WriteFailure::other;
    }
}
