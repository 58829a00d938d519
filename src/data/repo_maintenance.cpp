#include "data/app_repository.h"

#include "data/backup_name.h"
#include "data/connection.h"
#include "data/database_problem.h"
#include "data/errors.h"
#include "data/sql_value.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPromise>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>
#include <QThreadPool>

#include <SQLiteCpp/Statement.h>

#include <sqlite3.h>

#include <algorithm>
#include <memory>

namespace {

const QString kBackupSuffix = QStringLiteral(".sqlite");

// Regular files directly in `dir` whose name ends in ".sqlite", newest first.
QList<BackupEntry> backupsIn(const QString &dir) {
    QList<BackupEntry> entries;
    const QFileInfoList files =
        QDir(dir).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &file : files) {
        if (!file.fileName().endsWith(kBackupSuffix)) continue;
        entries.append(BackupEntry{file.lastModified(), file.fileName(), file.size()});
    }
    std::sort(entries.begin(), entries.end(), [](const BackupEntry &a, const BackupEntry &b) {
        if (a.modified != b.modified) return a.modified > b.modified;
        return a.name > b.name;
    });
    return entries;
}

void removeIfPresent(const QString &path) {
    if (QFileInfo::exists(path) && !QFile::remove(path)) {
        throw DataError(QStringLiteral("could not delete ") + path);
    }
}

// Puts the bytes of `source` in place of the database file `live`. QSaveFile writes them to
// a temporary file beside `live`, syncs it to disk and renames it over `live` only once it
// is complete, so an interruption leaves either the old or the new file whole. The log and
// shared-memory files belong to the old file: the checkpoint before the close has already
// moved the log into it, and a log left beside the new file would be replayed into it.
void replaceDatabaseFile(QFile &in, const QString &live) {
    if (live.isEmpty()) return;  // an in-memory database has no file to replace
    const QString source = in.fileName();
    QSaveFile out(live);
    if (!out.open(QIODevice::WriteOnly)) {
        throw DataError(QStringLiteral("could not write ") + live + QStringLiteral(": ") +
                        out.errorString());
    }
    constexpr qint64 chunkSize = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(chunkSize);
        if (chunk.isEmpty()) {
            throw DataError(QStringLiteral("could not read ") + source + QStringLiteral(": ") +
                            in.errorString());
        }
        if (out.write(chunk) != chunk.size()) {
            throw DataError(QStringLiteral("could not write ") + live + QStringLiteral(": ") +
                            out.errorString());
        }
    }
    removeIfPresent(live + QStringLiteral("-wal"));
    removeIfPresent(live + QStringLiteral("-shm"));
    if (!out.commit()) {
        throw DataError(QStringLiteral("could not replace ") + live + QStringLiteral(": ") +
                        out.errorString());
    }
}

// Runs `job` on a pool thread, off the database thread (which holds the error of a file that
// did not open). Unlike QtConcurrent::run, the future carries the job's own exception.
template <class Job>
auto runAside(Job job) -> QFuture<std::invoke_result_t<Job &>> {
    using Result = std::invoke_result_t<Job &>;
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, job = std::move(job)]() mutable {
        try {
            promise->addResult(job());
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return future;
}

// Moves what stands at `live` (a damaged file, a folder) and its log aside to `aside` instead of
// writing over it: whatever may still be saved from it stays for someone to look at.
void setAside(const QString &live, const QString &aside) {
    if (!QFileInfo(live).exists() && !QFileInfo(live).isSymLink()) return;
    if (!QFile::rename(live, aside)) {
        throw DataError(QStringLiteral("could not move ") + live + QStringLiteral(" to ") + aside);
    }
    const QString log = live + QStringLiteral("-wal");
    if (QFileInfo::exists(log) && !QFile::rename(log, aside + QStringLiteral("-wal"))) {
        throw DataError(QStringLiteral("could not move ") + log);
    }
    removeIfPresent(live + QStringLiteral("-shm"));
}

void checkpoint(Connection &c) {
    c.execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

void analyze(Connection &c) {
    c.execute("ANALYZE");
}

void optimize(Connection &c) {
    c.execute("PRAGMA optimize");
}

void compact(Connection &c) {
    c.execute("VACUUM");
}

}  // namespace

QFuture<QString> AppRepository::backupNow() {
    const QString name = QStringLiteral("parlorbox_") +
                         QLocale::c().toString(now(), QStringLiteral("yyyyMMdd_HHmmss")) +
                         kBackupSuffix;
    // A copy of years of history takes seconds: on a connection of its own the counter goes on
    // writing meanwhile, and the copy holds the last commit before it began.
    return m_db.readApart([dir = m_backupsDir, name](Connection &c) {
        if (!QDir().mkpath(dir)) throw DataError(QStringLiteral("could not create ") + dir);
        const QString path = QDir(dir).filePath(name);
        const bool existed = QFileInfo::exists(path);
        try {
            // The handle itself is read-only; VACUUM INTO writes only the new file.
            c.execute("PRAGMA query_only = OFF");
            SQLite::Statement stmt(c.database(), "VACUUM INTO ?");
            stmt.bind(1, path.toStdString());
            stmt.exec();
        } catch (...) {
            // A half-written copy would be listed and could be restored later.
            if (!existed) QFile::remove(path);
            throw;
        }
        return path;
    });
}

QFuture<QList<BackupEntry>> AppRepository::listBackups() {
    // Only the folder is read, so the list is there also when the database did not open.
    return runAside([dir = m_backupsDir] { return backupsIn(dir); });
}

QFuture<void> AppRepository::deleteBackup(const QString &name) {
    return m_db.run([dir = m_backupsDir, name](Connection &) {
        QFile file(backupFile(dir, name));
        if (file.exists() && !file.remove()) {
            throw DataError(QStringLiteral("could not delete ") + name + QStringLiteral(": ") +
                            file.errorString());
        }
    });
}

QFuture<void> AppRepository::restoreBackup(const QString &name) {
    AppDatabase &db = m_db;
    const QString aside = db.path() + QStringLiteral(".damaged-") +
                          QLocale::c().toString(now(), QStringLiteral("yyyyMMdd_HHmmss"));
    return runAside([dir = m_backupsDir, name] {
               // The backup is opened before the connection is closed: one deleted since the
               // list was read must leave the live database open, and once open it can no
               // longer vanish halfway.
               const QString path = backupFile(dir, name);
               auto source = std::make_shared<QFile>(path);
               const QFileInfo info(path);
               // A link is not listed as a backup, so it is not found as one either.
               if (!info.isFile() || info.isSymLink()) throw BackupNotFound(name);
               if (!source->open(QIODevice::ReadOnly)) {
                   throw DataError(QStringLiteral("could not read ") + path + QStringLiteral(": ") +
                                   source->errorString());
               }
               // Nothing is replaced by a copy that would not open either.
               database_file::verifyReadable(path);
               return source;
           })
        .then([&db, aside](const std::shared_ptr<QFile> &source) {
            return db.closeAndReplaceFile([source, aside](const QString &live, bool unopened) {
                if (!unopened) {
                    replaceDatabaseFile(*source, live);
                    return;
                }
                // A missing file leaves nothing to set aside.
                const bool present = QFileInfo(live).exists() || QFileInfo(live).isSymLink();
                setAside(live, aside);
                try {
                    replaceDatabaseFile(*source, live);
                } catch (...) {
                    // Back where it was: an empty place would open as a new, empty venue.
                    QFile::rename(aside + QStringLiteral("-wal"), live + QStringLiteral("-wal"));
                    QFile::rename(aside, live);
                    throw;
                }
                QTextStream out(stdout);
                out << "database: " << live << ": restored from " << source->fileName();
                if (present) out << "; the file it replaced is kept as " << aside;
                out << Qt::endl;
            });
        })
        .unwrap();
}

QFuture<int> AppRepository::pruneBackups(int keep) {
    return m_db.run([dir = m_backupsDir, keep](Connection &) {
        if (keep < 1) return 0;
        const QList<BackupEntry> entries = backupsIn(dir);
        int deleted = 0;
        for (qsizetype i = keep; i < entries.size(); ++i) {
            if (QFile::remove(QDir(dir).filePath(entries[i].name))) ++deleted;
        }
        return deleted;
    });
}

QFuture<void> AppRepository::walCheckpoint() {
    return m_db.run(checkpoint);
}

QFuture<QString> AppRepository::integrityCheck() {
    // Reading every page of years of history takes seconds; on a connection of its own it
    // checks the last commit before it began while the counter goes on writing.
    return m_db.readApart([](Connection &c) {
        SQLite::Statement stmt(c.database(), "PRAGMA integrity_check");
        QStringList findings;
        while (stmt.executeStep()) {
            findings.append(SqlValue<QString>::read(stmt.getColumn(0)));
        }
        return findings.join(QStringLiteral("; "));
    });
}

QFuture<void> AppRepository::optimizeDb() {
    return m_db.run(optimize);
}

QFuture<void> AppRepository::analyzeDb() {
    return m_db.run(analyze);
}

QFuture<void> AppRepository::vacuum() {
    return m_db.run(compact);
}

QFuture<int> AppRepository::cleanupLogs(int days) {
    return m_db.run([this, days](Connection &c) -> int {
        if (days < 1) return 0;
        const QDateTime cutoff = now().addSecs(-qint64(days) * 24 * 60 * 60);
        auto &stmt = c.prepare("DELETE FROM \"activity_logs\" WHERE \"ts\" < ?");
        SqlValue<QDateTime>::bind(stmt, 1, cutoff);
        return stmt.exec();
    });
}

QFuture<void> AppRepository::runMaintenance() {
    return m_db.run([](Connection &c) {
        checkpoint(c);
        analyze(c);
        optimize(c);
        compact(c);
    });
}

QFuture<qint64> AppRepository::databaseSizeBytes() {
    return m_db.run([](Connection &c) -> qint64 {
        const qint64 pages = c.database().execAndGet("PRAGMA page_count").getInt64();
        const qint64 pageSize = c.database().execAndGet("PRAGMA page_size").getInt64();
        return pages * pageSize;
    });
}
