#pragma once

#include <QString>

#include <stdexcept>
#include <string>

// Errors raised by the data layer. They travel unchanged through the futures of the
// repository to whoever called it.

class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    explicit DataError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// A value was refused by the checks that run before every insert and update.
class InvalidValue : public DataError {
public:
    InvalidValue(QString column, QString reason)
        : DataError(column + QStringLiteral(": ") + reason),
          m_column(std::move(column)),
          m_reason(std::move(reason)) {}
    const QString &column() const { return m_column; }
    const QString &reason() const { return m_reason; }

private:
    QString m_column;
    QString m_reason;
};

// A must-exist read found no row, or more than one.
class RowNotFound : public DataError {
public:
    using DataError::DataError;
};

// A stored enumeration name that this version does not know.
class UnknownEnumName : public DataError {
public:
    using DataError::DataError;
};

// An order change on a session that is no longer running: its bill was frozen at the
// checkout, and a line added or removed afterwards would never be charged or refunded.
class SessionNotActive : public DataError {
public:
    explicit SessionNotActive(const QString &sessionId)
        : DataError(QStringLiteral("session %1 is checked out: its orders can no longer change")
                        .arg(sessionId)),
          m_sessionId(sessionId) {}
    const QString &sessionId() const { return m_sessionId; }

private:
    QString m_sessionId;
};

// A change to a session's time that its state does not allow: nothing was written.
class SessionChangeRefused : public DataError {
public:
    enum class Reason {
        closed,         // the session is checked out
        alreadyPaused,  // pausing a paused session
        notPaused,      // resuming a running one
        sameStation,    // moving to the station it is on
        stationBusy,    // moving to a station with a session of its own
        notBooked,      // extending a session with no booked time
        belowNothing,   // taking off more time than was billed
        notAllowed,     // adjusting time without the right to
    };
    SessionChangeRefused(const QString &sessionId, Reason reason)
        : DataError(QStringLiteral("session %1: %2").arg(sessionId, describe(reason))),
          m_sessionId(sessionId),
          m_reason(reason) {}
    const QString &sessionId() const { return m_sessionId; }
    Reason reason() const { return m_reason; }

    static QString describe(Reason reason) {
        switch (reason) {
            case Reason::closed:
                return QStringLiteral("it is checked out: its time can no longer change");
            case Reason::alreadyPaused:
                return QStringLiteral("it is already paused");
            case Reason::notPaused:
                return QStringLiteral("it is not paused");
            case Reason::sameStation:
                return QStringLiteral("it is already on that station");
            case Reason::stationBusy:
                return QStringLiteral("the other station has a session running");
            case Reason::notBooked:
                return QStringLiteral("it has no booked time to extend");
            case Reason::belowNothing:
                return QStringLiteral("that takes off more time than was billed");
            case Reason::notAllowed:
                return QStringLiteral("only an admin may adjust its time");
        }
        return {};
    }

private:
    QString m_sessionId;
    Reason m_reason;
};

// The backup asked for is not (or no longer) in the backups folder.
class BackupNotFound : public DataError {
public:
    explicit BackupNotFound(const QString &name)
        : DataError(QStringLiteral("backup not found: ") + name), m_name(name) {}
    const QString &name() const { return m_name; }

private:
    QString m_name;
};

// A backup whose bytes no longer match the checksum written beside it when it was made:
// changed or damaged since, so it is not restored.
class BackupChecksumMismatch : public DataError {
public:
    BackupChecksumMismatch(const QString &name, const QString &detail)
        : DataError(QStringLiteral("backup does not match its checksum: ") + name +
                    QStringLiteral(" (") + detail + u')'),
          m_name(name) {}
    const QString &name() const { return m_name; }

private:
    QString m_name;
};

// The connection was closed (after a restore or at shutdown).
class DatabaseClosed : public DataError {
public:
    DatabaseClosed() : DataError(std::string("the database connection is closed")) {}
};

// The database file was deleted, or another file put in its place, while it was open. SQLite
// would go on writing to the file it holds, which nobody would ever open again: every write
// is refused instead, for the rest of the run.
class DatabaseFileGone : public DataError {
public:
    DatabaseFileGone(const QString &path, bool replaced)
        : DataError(path + (replaced ? QStringLiteral(": another file was put in its place "
                                                      "while it was open")
                                     : QStringLiteral(": the file was deleted while it was "
                                                      "open"))),
          m_path(path),
          m_replaced(replaced) {}
    const QString &path() const { return m_path; }
    // Another file stands at the path now (else nothing does).
    bool replaced() const { return m_replaced; }

private:
    QString m_path;
    bool m_replaced;
};
