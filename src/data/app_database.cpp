#include "data/app_database.h"

#include "data/checkpointer.h"
#include "data/connection.h"
#include "data/database_problem.h"
#include "data/errors.h"
#include "data/schema.h"
#include "util/private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>
#include <QThreadPool>

#include <sqlite3.h>

#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Transaction.h>

#include <mutex>
#include <string>

namespace {

constexpr int kBusyTimeoutMs = 5000;
// A log this many times the checkpoint mark is copied back by the commit that reached it.
constexpr int kCatchUpFactor = 4;
// What a log that grew further (a reader held its frames for long) is cut back to once it
// starts afresh: the size the catch-up keeps it under at the default mark.
constexpr long long kLogSizeLimit = 16LL << 20;

}  // namespace

// Owns the writing connection on the database thread. The connection opens on the first
// job (or on open()); a failed opening fails that job and every later one with the same
// error, until open() tries again.
class DatabaseWorker : public QObject {
public:
    DatabaseWorker(AppDatabase &owner, QString path) : m_owner(owner), m_path(std::move(path)) {}

    Connection &connection() {
        Connection &c = readConnection();
        // No job starts on a file that is gone; the commit guard stops one under way.
        m_owner.m_file->verify();
        return c;
    }

    // For a job that only reads: the file this connection holds may still be read after it
    // went, and a copy of it made (nothing else has what was committed to it).
    Connection &readConnection() {
        if (m_closed) throw DatabaseClosed();
        if (m_openError) std::rethrow_exception(m_openError);
        if (!m_connection) open();
        return *m_connection;
    }

    void execute(const AppDatabase::Task &task) {
        task(*this);
        if (!m_connection) return;
        m_connection->releaseStatements();
        const Tables changed = m_connection->takeCommittedTables();
        if (changed) {
            const quint64 sequence = ++m_owner.m_commitSequence;
            emit m_owner.committed(changed, sequence);
        }
    }

    // Opens now, or again after a failed opening or a file replaced before any opening.
    void openNow() {
        if (m_connection) return;
        if (m_closed && !m_unopenedReplaced) throw DatabaseClosed();
        m_closed = false;
        m_unopenedReplaced = false;
        m_openError = nullptr;
        open();
    }

    bool failedToOpen() const { return !m_connection && m_openError; }

    const OpenedFile &file() const { return *m_owner.m_file; }

    // The file is about to be replaced although it never opened: the reader never saw it,
    // so it stays ready for the new one.
    void closeUnopened() {
        m_closed = true;
        m_unopenedReplaced = true;
    }

    // Nothing may read the file once the writer has let go of it. Every reader is told first,
    // so that a long statement on each stops at the same time rather than one after the other.
    void closeReaders() {
        for (ReadWorker *reader : m_owner.m_readers) reader->refuse();
        for (ReadWorker *reader : m_owner.m_readers) reader->shutDown();
    }

    // Nothing may copy frames into the file once the writer is about to let go of it; the
    // writer's own close then checkpoints what is left and removes the log.
    void stopCheckpoints() {
        if (m_checkpointer) m_checkpointer->stop();
        m_checkpointer.reset();
    }

    void close() {
        closeReaders();
        stopCheckpoints();
        if (m_connection && m_owner.m_file->gone()) closeGoneFile();
        m_connection.reset();
        m_owner.m_file->release();
        m_closed = true;
    }

private:
    void open() {
        setTemporaryDirectoryOnce();
        // Every failure says once where and why; a failing upgrade step keeps its own error,
        // for the callers waiting on the database.
        try {
            try {
                openChecked();
            } catch (...) {
                m_owner.m_file->release();  // nothing holds the file
                throw;
            }
        } catch (const DatabaseProblem &problem) {
            reportOpenFailure(problem.detail());
            m_openError = std::current_exception();
            throw;
        } catch (const std::exception &error) {
            reportOpenFailure(QString::fromUtf8(error.what()));
            m_openError = std::current_exception();
            throw;
        } catch (...) {
            m_openError = std::current_exception();
            throw;
        }
    }

    void openChecked() {
        // SQLite gives the log and shared-memory files the mode of the database file, so the
        // file left readable by an earlier release is tightened before they are made again.
        private_files::tightenWithCompanions(m_path);
        // Whatever is wrong with the file is found before the first byte is written to it.
        database_file::probe(m_path, m_owner.m_fileExpected);
        const bool created = !QFileInfo::exists(m_path);
        auto connection = std::make_unique<Connection>(m_path);
        const QString file = connection->filePath();
        if (!file.isEmpty()) {
            // Opening made it empty, with SQLite's mode less the umask; nothing is in it yet.
            if (created) private_files::restrictFile(file);
            // What the path names now is the file this connection holds (the single-instance
            // lock keeps every other counter away meanwhile).
            m_owner.m_file->take();
            connection->setCommitGuard([opened = m_owner.m_file] { return opened->check(); });
        }
        // WAL with FULL sync: a committed checkout is on disk before the commit returns.
        const std::string mode =
            connection->database().execAndGet("PRAGMA journal_mode = WAL").getString();
        connection->execute("PRAGMA synchronous = FULL");
        // A checkpoint waiting for a moment (the log being started afresh) must not fail
        // a commit.
        connection->database().setBusyTimeout(kBusyTimeoutMs);
        // A new file is made in an instant; an old one with years of history takes seconds
        // to upgrade and index, and says so step by step.
        const int from = schema::userVersion(*connection);
        const int steps =
            from == 0 ? 0 : schema::upgradeSteps(from) + schema::missingIndexes(*connection);
        int step = 0;
        const schema::StepStarted started = [&] {
            ++step;
            emit m_owner.preparing(step, steps);
            if (m_owner.m_stepHook) m_owner.m_stepHook(step, steps);
        };
        const int found = schema::migrate(*connection, steps > 0 ? started : nullptr);
        if (found > schema::version) reportNewerFile(found);
        schema::ensureIndexes(*connection, steps > 0 ? started : nullptr);
        connection->execute("PRAGMA foreign_keys = ON");
        connection->takeCommittedTables();
        m_log = FileIdentity::of(file + QStringLiteral("-wal"));
        m_index = FileIdentity::of(file + QStringLiteral("-shm"));
        m_connection = std::move(connection);
        // Without WAL a reader would block the writer, and no second connection can see
        // an in-memory database: live queries then stay on this thread.
        m_owner.m_readsApart = mode == "wal" && !m_connection->filePath().isEmpty();
        if (m_owner.m_readsApart) checkpointApart();
    }

    // SQLite's own close leaves the log and its index of a file that was moved or deleted
    // where they are, and a log left beside another file would be replayed into that one at
    // its next opening. So the log is copied into the file it belongs to first (wherever that
    // went, it is then whole; it holds nothing but what was committed before the file went),
    // and the log and index are removed by name only where the names still lead to this
    // file's own.
    void closeGoneFile() {
        const QString file = m_connection->filePath();
        try {
            m_connection->execute("PRAGMA wal_checkpoint(TRUNCATE)");
        } catch (const std::exception &error) {
            reportOpenFailure(
                QStringLiteral("its log could not be copied back before the close: ") +
                QString::fromUtf8(error.what()));
        }
        m_connection.reset();
        removeIfStill(file + QStringLiteral("-wal"), m_log);
        removeIfStill(file + QStringLiteral("-shm"), m_index);
    }

    static void removeIfStill(const QString &path, const std::optional<FileIdentity> &ours) {
        if (ours && FileIdentity::of(path) == ours) QFile::remove(path);
    }

    void reportOpenFailure(const QString &why) const {
        QTextStream(stdout) << "database: " << m_path << ": " << why << Qt::endl;
    }

    // A checkpoint on the committing connection copies about 4 MB of log into the file and
    // syncs it, inside the commit of whichever checkout crossed the mark: one write in a few
    // hundred waited for it. Instead each commit past the mark asks the checkpointer, and the
    // writer starts the log afresh on the write after a complete checkpoint. A log that grew
    // while a reader held old frames is cut back to the limit then.
    void checkpointApart() {
        sqlite3 *handle = m_connection->database().getHandle();
        m_connection->execute("PRAGMA wal_autocheckpoint = 0");
        m_connection->execute("PRAGMA journal_size_limit = " + std::to_string(kLogSizeLimit));
        m_checkpointer = std::make_unique<Checkpointer>(
            m_connection->filePath(), [opened = m_owner.m_file] { opened->verify(); });
        sqlite3_wal_hook(handle, &DatabaseWorker::onWalCommit, this);
    }

    static int onWalCommit(void *self, sqlite3 *handle, const char *name, int pages) {
        auto *worker = static_cast<DatabaseWorker *>(self);
        const int mark = worker->m_owner.m_checkpointPages.load(std::memory_order_relaxed);
        if (!worker->m_checkpointer || pages < mark) return SQLITE_OK;
        if (pages / kCatchUpFactor >= mark) {
            // Writes back to back leave the checkpointer no moment in which it has copied
            // the whole log before the next write begins, so the log never starts afresh.
            // The frames are mostly copied by then; copying the rest here bounds the log.
            sqlite3_wal_checkpoint_v2(handle, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        } else {
            worker->m_checkpointer->request();
        }
        return SQLITE_OK;
    }

    // The only trace that this release runs on a newer release's file; the file keeps its
    // version, so every opening says it again.
    void reportNewerFile(int fileVersion) const {
        QTextStream(stdout) << "database: " << m_path << " comes from a newer release (version "
                            << fileVersion << "); opened without changes" << Qt::endl;
    }

    static void setTemporaryDirectoryOnce() {
        static std::once_flag once;
        std::call_once(once, [] {
            const QString dir = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
            if (!dir.isEmpty()) {
                sqlite3_temp_directory = sqlite3_mprintf("%s", dir.toUtf8().constData());
            }
        });
    }

    AppDatabase &m_owner;
    QString m_path;
    std::unique_ptr<Connection> m_connection;
    std::unique_ptr<Checkpointer> m_checkpointer;  // a file in WAL mode only
    // The log and its index as the opening left them, for the close of a file found gone.
    std::optional<FileIdentity> m_log;
    std::optional<FileIdentity> m_index;
    std::exception_ptr m_openError;
    bool m_closed = false;
    bool m_unopenedReplaced = false;
};

AppDatabase::AppDatabase(QString path, QObject *parent) : QObject(parent), m_path(std::move(path)) {
    m_thread.setObjectName(QStringLiteral("database"));
    m_worker = new DatabaseWorker(*this, m_path);
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
    connect(m_file.get(), &OpenedFile::lost, this, &AppDatabase::fileGoneNoticed,
            Qt::QueuedConnection);

    for (int lane = 0; lane < kReadLanes; ++lane) {
        QThread &thread = m_readThreads[lane];
        thread.setObjectName(static_cast<ReadLane>(lane) == ReadLane::quick
                                 ? QStringLiteral("database-read")
                                 : QStringLiteral("database-read-slow"));
        m_readers[lane] =
            new ReadWorker(m_path, m_commitSequence, [opened = m_file] { opened->verify(); });
        m_readers[lane]->moveToThread(&thread);
        connect(&thread, &QThread::finished, m_readers[lane], &QObject::deleteLater);
        thread.start();
    }
}

AppDatabase::~AppDatabase() {
    close().waitForFinished();
    m_thread.quit();
    m_thread.wait();
    for (QThread &thread : m_readThreads) {
        thread.quit();
        thread.wait();
    }
}

QString AppDatabase::defaultPath() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(documents);
    return QDir(documents).filePath(QStringLiteral("parlorbox.sqlite"));
}

void AppDatabase::post(Task task) {
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, task = std::move(task)] { worker->execute(task); },
        Qt::QueuedConnection);
}

void AppDatabase::postApart(ReadTask task) {
    // A file gone is read through the writer's connection, the one that still holds it.
    if (!m_readsApart || m_file->gone()) {
        post([task = std::move(task)](DatabaseWorker &worker) {
            Connection *c = nullptr;
            std::exception_ptr error;
            try {
                c = &worker.readConnection();
            } catch (...) {
                error = std::current_exception();
            }
            task(c, 0, error);
        });
        return;
    }
    QThreadPool::globalInstance()->start([opened = m_file, task = std::move(task)] {
        std::optional<Connection> c;
        std::exception_ptr error;
        try {
            // Once the path names another file, a connection opened by it would read that
            // file through the log of this one.
            opened->verify();
            c.emplace(opened->path(), Connection::Access::readOnly);
            opened->verify();
        } catch (...) {
            error = std::current_exception();
        }
        task(c ? &*c : nullptr, 0, error);
    });
}

void AppDatabase::postRead(ReadLane lane, ReadTask task) {
    if (m_readsApart) {
        ReadWorker *reader = m_readers[static_cast<int>(lane)];
        QMetaObject::invokeMethod(
            reader, [reader, task = std::move(task)] { reader->execute(task); },
            Qt::QueuedConnection);
        return;
    }
    // Jobs on the writer run one at a time, so the count is exact here.
    post([this, task = std::move(task)](DatabaseWorker &worker) {
        Connection *c = nullptr;
        std::exception_ptr error;
        try {
            c = &worker.readConnection();
        } catch (...) {
            error = std::current_exception();
        }
        task(c, m_commitSequence.load(), error);
    });
}

QFuture<void> AppDatabase::open() {
    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> future = promise->future();
    promise->start();
    post([promise](DatabaseWorker &worker) {
        try {
            worker.openNow();
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return future;
}

QFuture<void> AppDatabase::close() {
    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> future = promise->future();
    promise->start();
    // Reads apart open connections of their own: from now on they too find the database closed.
    m_readsApart = false;
    post([promise](DatabaseWorker &worker) {
        worker.close();
        promise->finish();
    });
    return future;
}

QFuture<void> AppDatabase::closeAndReplaceFile(
    std::function<void(const QString &livePath, bool unopened)> replace) {
    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> future = promise->future();
    promise->start();
    m_readsApart = false;
    post([promise, path = m_path, replace = std::move(replace)](DatabaseWorker &worker) {
        try {
            if (worker.failedToOpen()) {
                worker.closeUnopened();
                replace(path, true);
                promise->finish();
                return;
            }
            Connection &c = worker.connection();
            const QString livePath = c.filePath();
            // The readers go first: a snapshot one held would keep the checkpoint from
            // emptying the log.
            worker.closeReaders();
            worker.stopCheckpoints();
            if (!livePath.isEmpty()) c.execute("PRAGMA wal_checkpoint(TRUNCATE)");
            worker.close();
            replace(livePath, false);
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return future;
}

Connection &AppDatabase::connectionOf(DatabaseWorker &worker) {
    return worker.connection();
}

std::exception_ptr AppDatabase::explained(DatabaseWorker &worker, std::exception_ptr error) {
    const OpenedFile &opened = worker.file();
    if (!opened.gone()) return error;
    try {
        std::rethrow_exception(error);
    } catch (const SQLite::Exception &e) {
        if (e.getExtendedErrorCode() == SQLITE_CONSTRAINT_COMMITHOOK)
            return std::make_exception_ptr(DatabaseFileGone(opened.path(), opened.replaced()));
    } catch (...) {
    }
    return error;
}

void AppDatabase::runInTransaction(Connection &c, const std::function<void()> &body) {
    SQLite::Transaction transaction(c.database(), SQLite::TransactionBehavior::IMMEDIATE);
    body();
    transaction.commit();
}
