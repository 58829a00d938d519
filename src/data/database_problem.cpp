#include "data/database_problem.h"

#include "data/connection.h"
#include "data/schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <sqlite3.h>

namespace {

QString wal(const QString &path) {
    return path + QStringLiteral("-wal");
}

// Runs PRAGMA quick_check: every page read, the structure of every b-tree checked, but not
// the indexes against their tables (the full check would read the file several times over).
QString quickCheck(Connection &c) {
    SQLite::Statement check(c.database(), "PRAGMA quick_check");
    QStringList findings;
    while (check.executeStep()) findings.append(QString::fromStdString(check.getColumn(0)));
    return findings.join(QStringLiteral("; "));
}

// What a file whose version is above ours lacks of what this release reads.
void requireOurTables(Connection &c, const QString &path, int fileVersion) {
    const QStringList missing = schema::missingColumns(c);
    if (missing.isEmpty()) return;
    throw DatabaseProblem(DatabaseProblem::Kind::newerRelease, path,
                          QStringLiteral("comes from a newer release (version %1) without %2")
                              .arg(fileVersion)
                              .arg(missing.join(QStringLiteral(", "))));
}

// The schema cookie and user version stored in the file's own header, before any log is
// replayed over it (both big-endian, at offsets 40 and 60); zeros when unreadable.
std::pair<quint32, quint32> headerCounters(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {0, 0};
    const QByteArray header = file.read(64);
    if (header.size() < 64) return {0, 0};
    const auto at = [&](int offset) {
        const auto *b = reinterpret_cast<const uchar *>(header.constData() + offset);
        return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3]);
    };
    return {at(40), at(60)};
}

// Opens `path` read-only and checks it, turning SQLite's findings into a DatabaseProblem.
// `wholeFile` also reads every page; otherwise only when a log lies beside the file, since
// replaying a log from another file is what makes a sound file unsound.
void inspect(const QString &path, bool wholeFile) {
    try {
        // Not a read-only handle: a log left by a crash or a power cut needs its index rebuilt
        // before anything can be read, and SQLite refuses that to a read-only handle. The
        // rebuild writes only the index file; query_only refuses every change to the
        // database, and no checkpoint on close copies the log into the file before the
        // checks below have accepted it.
        Connection c(path, Connection::Access::readWrite);
        sqlite3_db_config(c.database().getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        c.execute("PRAGMA query_only = ON");
        // The first read of the schema is where SQLite meets a foreign or truncated file.
        const int objects = c.database().execAndGet("SELECT count(*) FROM sqlite_master").getInt();
        const int fileVersion = schema::userVersion(c);
        const QFileInfo log(wal(path));
        const bool withLog = log.exists() && log.size() > 0;
        if (withLog) {
            // A log only ever moves its own file forward: one that takes the schema or the
            // version back was written for another file.
            const auto [cookie, version] = headerCounters(path);
            const auto logCookie =
                quint32(c.database().execAndGet("PRAGMA schema_version").getInt64() & 0xffffffff);
            if (logCookie < cookie || quint32(fileVersion) < version) {
                throw DatabaseProblem(DatabaseProblem::Kind::logMismatch, path,
                                      QStringLiteral("the log beside it takes the file back from "
                                                     "schema %1, version %2 to schema %3, "
                                                     "version %4")
                                          .arg(cookie)
                                          .arg(version)
                                          .arg(logCookie)
                                          .arg(fileVersion));
            }
        }
        // Ours always carry a version once they hold anything; tables without one belong to
        // another program, which would find ours added to its file.
        if (fileVersion == 0 && objects > 0) {
            throw DatabaseProblem(DatabaseProblem::Kind::notDatabase, path,
                                  "an SQLite file of another program (tables, but no version)");
        }
        if (wholeFile || withLog) {
            const QString found = quickCheck(c);
            if (found != u"ok") {
                const auto kind = withLog && !wholeFile ? DatabaseProblem::Kind::logMismatch
                                                        : DatabaseProblem::Kind::damaged;
                throw DatabaseProblem(kind, path, QStringLiteral("quick check: ") + found);
            }
        }
        if (fileVersion > schema::version) requireOurTables(c, path, fileVersion);
    } catch (const SQLite::Exception &error) {
        throw DatabaseProblem::fromSqlite(error, path);
    }
}

}  // namespace

DatabaseProblem::DatabaseProblem(Kind kind, QString path, QString detail)
    : DataError(path + QStringLiteral(": ") + detail),
      m_kind(kind),
      m_path(std::move(path)),
      m_detail(std::move(detail)) {}

DatabaseProblem DatabaseProblem::fromSqlite(const SQLite::Exception &error, const QString &path) {
    const QString detail = QString::fromUtf8(error.what());
    switch (error.getErrorCode() & 0xff) {
        case SQLITE_NOTADB:
            return {Kind::notDatabase, path, detail};
        case SQLITE_CORRUPT:
            return {Kind::damaged, path, detail};
        case SQLITE_READONLY:
        case SQLITE_PERM:
            return {Kind::readOnly, path, detail};
        default:
            return {Kind::cannotOpen, path, detail};
    }
}

namespace database_file {

void probe(const QString &path, bool expected) {
    using Kind = DatabaseProblem::Kind;
    const QFileInfo info(path);
    if (!info.exists()) {
        if (info.isSymLink()) throw DatabaseProblem(Kind::cannotOpen, path, "a link to nothing");
        if (expected)
            throw DatabaseProblem(Kind::missing, path,
                                  "the file is missing, and a venue was kept here before");
        return;  // a new venue: the opening creates it
    }
    if (info.isDir()) throw DatabaseProblem(Kind::folder, path, "a folder, not a file");
    if (!info.isFile()) throw DatabaseProblem(Kind::folder, path, "not a regular file");
    if (!info.isReadable()) throw DatabaseProblem(Kind::cannotOpen, path, "no permission to read");
    // SQLite would take an empty file for a new database and write one into it; but an empty
    // file where the venue's data was is a loss to be looked at, not a fresh start.
    const QFileInfo log(wal(path));
    if (info.size() == 0 && !(log.exists() && log.size() > 0))
        throw DatabaseProblem(Kind::empty, path, "the file is empty (0 bytes)");
    // A file nobody may write is meant to stay as it is, even for a user (root) whom the
    // system would let write it anyway.
    constexpr auto writeBits =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (!info.isWritable() || !(info.permissions() & writeBits))
        throw DatabaseProblem(Kind::readOnly, path, "the file is read-only");
    // The log and shared-memory files are made beside it.
    if (!QFileInfo(info.absolutePath()).isWritable())
        throw DatabaseProblem(Kind::readOnly, path,
                              QStringLiteral("its folder is read-only: ") + info.absolutePath());
    inspect(path, false);
}

bool venueWasKept(const QString &path, const QString &settingsFile, const QString &backupsDir) {
    const QFileInfo settings(settingsFile);
    // A damaged settings file may have been set aside under a longer name.
    if (!QDir(settings.absolutePath())
             .entryList({settings.fileName() + QStringLiteral("*")}, QDir::Files | QDir::Hidden)
             .isEmpty())
        return true;
    if (!QDir(backupsDir)
             .entryList({QStringLiteral("*.sqlite")}, QDir::Files | QDir::Hidden)
             .isEmpty())
        return true;
    const QFileInfo file(path);
    const QStringList companions = {file.fileName() + QStringLiteral("-wal"),
                                    file.fileName() + QStringLiteral("-shm"),
                                    file.fileName() + QStringLiteral(".damaged-*")};
    return !QDir(file.absolutePath())
                .entryList(companions, QDir::AllEntries | QDir::Hidden)
                .isEmpty();
}

void verifyReadable(const QString &path) {
    const QFileInfo info(path);
    if (!info.isFile())
        throw DatabaseProblem(DatabaseProblem::Kind::folder, path, "not a regular file");
    if (info.size() == 0)
        throw DatabaseProblem(DatabaseProblem::Kind::empty, path, "the file is empty (0 bytes)");
    inspect(path, true);
}

void discardEmpty(const QString &path) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() != 0)
        throw DatabaseProblem(DatabaseProblem::Kind::cannotOpen, path,
                              "no longer an empty file; left as it is");
    // Without the file nothing refers to its shared-memory index; a log is only dropped when
    // it too is empty, and a non-empty one never gets here (see probe()).
    const QFileInfo log(wal(path));
    if (log.exists() && log.size() == 0) QFile::remove(wal(path));
    QFile::remove(path + QStringLiteral("-shm"));
    if (!QFile::remove(path))
        throw DatabaseProblem(DatabaseProblem::Kind::readOnly, path, "could not remove it");
}

}  // namespace database_file
