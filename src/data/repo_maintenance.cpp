#include "data/app_repository.h"

#include "data/backup_checksum.h"
#include "data/backup_name.h"
#include "data/connection.h"
#include "data/database_problem.h"
#include "data/errors.h"
#include "data/schema.h"
#include "data/secrets_file.h"
#include "data/sql_value.h"
#include "data/table_ops.h"
#include "data/wallet_check.h"
#include "data/write_failure.h"
#include "util/private_files.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPromise>
#include <QStringList>
#include <QTextStream>
#include <QThreadPool>

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <sqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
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
        const bool hasChecksum = QFileInfo(backup_checksum::fileFor(file.filePath())).isFile();
        entries.append(BackupEntry{file.lastModified(), file.fileName(), file.size(), hasChecksum});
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

// Removes a copy left beside the live file, with whatever SQLite made beside it.
void discardCopy(const QString &copy) {
    for (const char *suffix : {"", "-journal", "-wal", "-shm"}) QFile::remove(copy + suffix);
}

// Puts the bytes of `source` in place of the database file `live`, once `finish` has written
// into them what the restored file must hold. They are copied to "<live>.restoring" beside
// it, synced, finished there and only then renamed over `live`, so an interruption leaves
// either the old file or the new one whole, finished too. The log and shared-memory files
// belong to the old file: the checkpoint before the close has already moved the log into it,
// and a log left beside the new file would be replayed into it.
void replaceDatabaseFile(QFile &in, const QString &live,
                         const std::function<void(const QString &copy)> &finish) {
    if (live.isEmpty()) return;  // an in-memory database has no file to replace
    const QString source = in.fileName();
    const QString copy = live + QStringLiteral(".restoring");
    discardCopy(copy);  // one a restore cut short left behind
    try {
        QFile out(copy);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            throw DataError(QStringLiteral("could not write ") + copy + QStringLiteral(": ") +
                            out.errorString());
        }
        // Whatever mode the file it replaces had; SQLite gives the new log the same.
        private_files::restrict(out);
        constexpr qint64 chunkSize = 1 << 20;
        while (!in.atEnd()) {
            const QByteArray chunk = in.read(chunkSize);
            if (chunk.isEmpty()) {
                throw DataError(QStringLiteral("could not read ") + source + QStringLiteral(": ") +
                                in.errorString());
            }
            if (out.write(chunk) != chunk.size()) {
                throw DataError(QStringLiteral("could not write ") + copy + QStringLiteral(": ") +
                                out.errorString());
            }
        }
        if (!out.flush() || ::fsync(out.handle()) != 0) {
            throw DataError(QStringLiteral("could not write ") + copy + QStringLiteral(": ") +
                            out.errorString());
        }
        out.close();
        finish(copy);
        removeIfPresent(live + QStringLiteral("-wal"));
        removeIfPresent(live + QStringLiteral("-shm"));
        if (::rename(QFile::encodeName(copy).constData(), QFile::encodeName(live).constData()) !=
            0) {
            throw DataError(QStringLiteral("could not replace ") + live + QStringLiteral(": ") +
                            QString::fromLocal8Bit(std::strerror(errno)));
        }
    } catch (...) {
        discardCopy(copy);
        throw;
    }
}

// The last receipt number the closed database file at `path` gave; none when it has no
// counter (a file made by a tool). Read without changing a byte, as walletsOf() reads.
std::optional<qint64> receiptCounterOf(const QString &path) {
    Connection c(path, Connection::Access::readWrite);
    c.execute("PRAGMA query_only = ON");
    if (!c.database().tableExists("counters")) return std::nullopt;
    auto &stmt = c.prepare("SELECT \"value\" FROM \"counters\" WHERE \"id\" = 'receipt'");
    std::optional<qint64> value;
    if (stmt.executeStep()) value = stmt.getColumn(0).getInt64();
    stmt.reset();
    return value;
}

// Makes the restored copy at `path`, which no other connection has open, what the live file
// becomes: brought to this release's tables (a backup of an older release has no activity
// log before release 3 and no receipt counter before 11), with `entry` in its log and a
// receipt counter no lower than `receiptFloor`, since the receipts the replaced file handed
// out are in guests' hands. Nothing is left beside it: the file is whole on its own once this
// returns.
void finishRestoredFile(const QString &path, const ActivityLog &entry,
                        std::optional<qint64> receiptFloor) {
    {
        Connection c(path, Connection::Access::readWrite);
        // A file of a newer release keeps its version and tables.
        schema::migrate(c);
        SQLite::Transaction transaction(c.database());
        // Only the columns every log has had, for the newer release's file.
        ActivityLogsCompanion row;
        row.id = entry.id;
        row.ts = entry.ts;
        row.type = entry.type;
        row.detail = entry.detail;
        row.amount = entry.amount;
        sql::insert(c, tables::activityLogs, row);
        if (receiptFloor && c.database().tableExists("counters")) {
            auto &stmt = c.prepare(
                "INSERT INTO \"counters\" (\"id\", \"value\") VALUES ('receipt', ?) ON CONFLICT "
                "(\"id\") DO UPDATE SET \"value\" = MAX(\"value\", excluded.\"value\")");
            sql::bindAll(stmt, *receiptFloor);
            stmt.exec();
        }
        transaction.commit();
    }
    // A file in WAL mode folds its log back in when its last connection closes.
    if (QFileInfo::exists(path + QStringLiteral("-wal")))
        throw DataError(QStringLiteral("a log was left beside ") + path);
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
// writing over it: whatever may still be saved from it stays for someone to look at. False
// when nothing stood there.
bool setAside(const QString &live, const QString &aside) {
    if (!QFileInfo(live).exists() && !QFileInfo(live).isSymLink()) return false;
    if (!QFile::rename(live, aside)) {
        throw DataError(QStringLiteral("could not move ") + live + QStringLiteral(" to ") + aside);
    }
    const QString log = live + QStringLiteral("-wal");
    if (QFileInfo::exists(log) && !QFile::rename(log, aside + QStringLiteral("-wal"))) {
        throw DataError(QStringLiteral("could not move ") + log);
    }
    removeIfPresent(live + QStringLiteral("-shm"));
    return true;
}

// Keeps the sound file at `live` as `aside` before a backup replaces it, so that the restore
// can be undone. A second name for the same file rather than a move: `live` never goes
// missing, even for a moment (a missing file opens as a new, empty venue), and nothing is
// copied; a copy only where the file system has no such names. The log and the index, if any
// are left after the checkpoint, go with it.
void keepAside(const QString &live, const QString &aside) {
    if (QFileInfo::exists(aside) || QFileInfo(aside).isSymLink())
        throw DataError(aside + QStringLiteral(" already exists"));
    // The file itself, not a link that may lead to it.
    const QString file = QFileInfo(live).canonicalFilePath();
    if (::link(QFile::encodeName(file).constData(), QFile::encodeName(aside).constData()) != 0 &&
        !QFile::copy(file, aside)) {
        QFile::remove(aside);
        throw DataError(QStringLiteral("could not keep ") + live + QStringLiteral(" as ") + aside);
    }
    // Whatever mode the live file had: what it holds is for the user alone.
    private_files::restrictFile(aside);
    for (const char *suffix : {"-wal", "-shm"}) {
        if (QFileInfo::exists(live + suffix) && !QFile::rename(live + suffix, aside + suffix))
            throw DataError(QStringLiteral("could not move ") + live + suffix);
    }
}

// Takes back what keepAside() did, after a replacement that failed (`live` is still whole).
void undoKeepAside(const QString &live, const QString &aside) {
    for (const char *suffix : {"-wal", "-shm"}) {
        if (QFileInfo::exists(aside + suffix)) QFile::rename(aside + suffix, live + suffix);
    }
    QFile::remove(aside);
}

// The wallet balances of the database file at `path`, read without changing a byte: none,
// with a line on the diagnostic output, when they cannot be read. The file was replaced
// before: a failure here must not undo the restore.
std::optional<WalletCheck> walletsOf(const QString &path) {
    try {
        // Read-write only because a file in WAL mode needs its index made beside it before it
        // can be read, which a read-only handle may not do; query_only refuses every change,
        // as in the start-up check of a file.
        Connection c(path, Connection::Access::readWrite);
        c.execute("PRAGMA query_only = ON");
        return checkWalletBalances(c);
    } catch (const std::exception &error) {
        QTextStream(stdout) << "database: " << path
                            << ": wallet balances not checked: " << error.what() << Qt::endl;
        return std::nullopt;
    }
}

void reportWallets(const QString &path, const std::optional<WalletCheck> &wallets) {
    if (!wallets) return;
    QTextStream out(stdout);
    if (!wallets->hasLedger) {
        out << "database: " << path << ": no wallet ledger to check the balances with" << Qt::endl;
        return;
    }
    out << "database: " << path << ": wallet balances of " << wallets->members << " members: "
        << (wallets->mismatches.isEmpty()
                ? QStringLiteral("all equal opening balance plus ledger")
                : QString::number(wallets->mismatches.size()) + QStringLiteral(" differ"))
        << Qt::endl;
    for (const BalanceMismatch &m : wallets->mismatches) {
        out << "database: " << path << ": member " << m.memberId << " holds " << m.balance
            << ", the ledger gives " << m.ledger << Qt::endl;
    }
}

// Removes a backup and its checksum; false when the backup could not be removed.
bool removeBackup(const QString &path) {
    if (!QFile::remove(path)) return false;
    QFile::remove(backup_checksum::fileFor(path));
    return true;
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

// A half-written copy would be listed and could be restored later.
void discardHalfWritten(const QString &path, bool existed) {
    if (existed) return;
    QFile::remove(path);
    QFile::remove(backup_checksum::fileFor(path));
}

}  // namespace

QFuture<QString> AppRepository::backupNow() {
    const QString name = QStringLiteral("parlorbox_") +
                         QLocale::c().toString(now(), QStringLiteral("yyyyMMdd_HHmmss")) +
                         kBackupSuffix;
    // A copy of years of history takes seconds: on a connection of its own the counter goes on
    // writing meanwhile, and the copy holds the last commit before it began.
    return m_db.readApart([dir = m_backupsDir, name](Connection &c) {
        if (!private_files::makeFolder(dir)) {
            throw DataError(QStringLiteral("could not create ") + dir);
        }
        const QString path = QDir(dir).filePath(name);
        // VACUUM INTO writes into an empty file as into a new one, keeping its mode; a file
        // it made itself would be readable by everyone. One that is there already (a backup
        // of the same second) makes it fail, as before; one that cannot be made here fails
        // it with SQLite's own error.
        const bool existed = QFileInfo::exists(path);
        const bool made = !existed && private_files::createEmpty(path);
        try {
            // The handle itself is read-only; VACUUM INTO writes only the new file.
            c.execute("PRAGMA query_only = OFF");
            SQLite::Statement stmt(c.database(), "VACUUM INTO ?");
            stmt.bind(1, path.toStdString());
            stmt.exec();
            // Made from the finished copy, so a restore can tell that it is still the same.
            backup_checksum::write(path);
        } catch (const SQLite::Exception &e) {
            // Its cause named before the clean-up makes calls of its own.
            const DatabaseFailure failure = DatabaseFailure::justMet(e, c.database().getHandle());
            discardHalfWritten(path, existed);
            throw failure;
        } catch (...) {
            discardHalfWritten(path, existed);
            throw;
        }
        if (!made) private_files::restrictFile(path);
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
        removeIfPresent(backup_checksum::fileFor(file.fileName()));
    });
}

QFuture<RestoreReport> AppRepository::restoreBackup(const QString &name) {
    AppDatabase &db = m_db;
    const QDateTime at = now();
    const QString stamp = QLocale::c().toString(at, QStringLiteral("yyyyMMdd_HHmmss"));
    // In the restored file, so that its log says where its contents came from: the file it
    // replaces, with its log, is set aside.
    const ActivityLog restored{newId(), at, LogType::backupRestore, name, std::nullopt};
    struct Source {
        std::shared_ptr<QFile> file;
        bool checksumVerified = false;
    };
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
               // A changed byte in a balance passes every check SQLite makes; the checksum of
               // the bytes copied is what shows it.
               const bool verified = backup_checksum::verify(*source, name);
               // Nothing is replaced by a copy that would not open either.
               database_file::verifyReadable(path);
               return Source{source, verified};
           })
        .then([&db, stamp, name, restored](const Source &source) {
            auto report = std::make_shared<RestoreReport>();
            report->backup = name;
            report->checksumVerified = source.checksumVerified;
            return db
                .closeAndReplaceFile([file = source.file, stamp, report, restored](
                                         const QString &live, bool unopened) {
                    if (live.isEmpty()) return;  // an in-memory database has no file to keep
                    // A file that did not open is not read: it may hold another file's log,
                    // which opening it would replay into it.
                    const std::optional<qint64> receipts =
                        unopened ? std::nullopt : receiptCounterOf(live);
                    const auto finish = [&restored, receipts](const QString &copy) {
                        finishRestoredFile(copy, restored, receipts);
                    };
                    if (!unopened) {
                        // A sound file: what was entered since the backup stays at hand.
                        // A restore brings back the venue's data, not an old admin PIN or a
                        // lock-out that has since run out.
                        const std::optional<Secrets> kept = secrets_file::read(live);
                        const QString aside = live + QStringLiteral(".before-restore-") + stamp;
                        keepAside(live, aside);
                        try {
                            replaceDatabaseFile(*file, live, finish);
                        } catch (...) {
                            undoKeepAside(live, aside);
                            throw;
                        }
                        if (kept) secrets_file::write(live, *kept);
                        report->keptAs = aside;
                    } else {
                        const QString aside = live + QStringLiteral(".damaged-") + stamp;
                        const bool moved = setAside(live, aside);
                        try {
                            replaceDatabaseFile(*file, live, finish);
                        } catch (...) {
                            // Back where it was: an empty place would open as a new, empty
                            // venue.
                            QFile::rename(aside + QStringLiteral("-wal"),
                                          live + QStringLiteral("-wal"));
                            QFile::rename(aside, live);
                            throw;
                        }
                        if (moved) report->keptAs = aside;
                    }
                    QTextStream(stdout)
                        << "database: " << live << ": restored from " << file->fileName()
                        << (report->checksumVerified ? "" : " (a backup without a checksum)")
                        << (report->keptAs.isEmpty()
                                ? QString()
                                : QStringLiteral("; the file it replaced is kept as ") +
                                      report->keptAs)
                        << Qt::endl;
                    report->wallets = walletsOf(live);
                    reportWallets(live, report->wallets);
                })
                .then([report] { return *report; });
        })
        .unwrap();
}

QFuture<int> AppRepository::pruneBackups(int keep) {
    return m_db.run([dir = m_backupsDir, keep](Connection &) {
        if (keep < 1) return 0;
        const QList<BackupEntry> entries = backupsIn(dir);
        int deleted = 0;
        for (qsizetype i = keep; i < entries.size(); ++i) {
            if (removeBackup(QDir(dir).filePath(entries[i].name))) ++deleted;
        }
        return deleted;
    });
}

QFuture<BackupCopy> AppRepository::copyBackup(const QString &name, const QString &folder,
                                              int keep) {
    return runAside([dir = m_backupsDir, name, folder, keep, steps = m_copySteps, clock = m_clock] {
        const QString path = backupFile(dir, name);
        if (!QFileInfo(path).isFile()) throw BackupNotFound(name);
        const BackupCopy copy = backup_copy::copyInto(path, folder, clock(), steps);
        backup_copy::pruneCopies(folder, keep, copy.name);
        return copy;
    });
}

QFuture<std::optional<BackupCopyFailure>> AppRepository::backupCopyProblem(const QString &folder,
                                                                           qint64 bytes) {
    return runAside([folder, bytes, steps = m_copySteps] {
        return backup_copy::problemWith(folder, bytes, steps);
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
