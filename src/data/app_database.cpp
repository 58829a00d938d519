#include "data/app_database.h"

#include "data/connection.h"
#include "data/database_problem.h"
#include "data/errors.h"
#include "data/schema.h"

#include <QDir>
#include <QStandardPaths>
#include <QTextStream>
#include <QThreadPool>

#include <sqlite3.h>

#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Transaction.h>

#include <mutex>

// Owns the writing connection on the database thread. The connection opens on the first
// job (or on open()); a failed opening fails that job and every later one with the same
// error, until open() tries again.
class DatabaseWorker : public QObject {
public:
    DatabaseWorker(AppDatabase &owner, QString path) : m_owner(owner), m_path(std::move(path)) {}

    Connection &connection() {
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

    // The file is about to be replaced although it never opened: the reader never saw it,
    // so it stays ready for the new one.
    void closeUnopened() {
        m_closed = true;
        m_unopenedReplaced = true;
    }

    // Nothing may read the file once the writer has let go of it.
    void closeReader() { m_owner.m_reader->shutDown(); }

    void close() {
        closeReader();
        m_connection.reset();
        m_closed = true;
    }

private:
    void open() {
        setTemporaryDirectoryOnce();
        // Every failure says once where and why; a failing upgrade step keeps its own error,
        // for the callers waiting on the database.
        try {
            openChecked();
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
        // Whatever is wrong with the file is found before the first byte is written to it.
        database_file::probe(m_path);
        auto connection = std::make_unique<Connection>(m_path);
        // WAL with FULL sync: a committed checkout is on disk before the commit returns.
        const std::string mode =
            connection->database().execAndGet("PRAGMA journal_mode = WAL").getString();
        connection->execute("PRAGMA synchronous = FULL");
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
        m_connection = std::move(connection);
        // Without WAL a reader would block the writer, and no second connection can see
        // an in-memory database: live queries then stay on this thread.
        m_owner.m_readsApart = mode == "wal" && !m_connection->filePath().isEmpty();
    }

    void reportOpenFailure(const QString &why) const {
        QTextStream(stdout) << "database: " << m_path << ": " << why << Qt::endl;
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

    m_readThread.setObjectName(QStringLiteral("database-read"));
    m_reader = new ReadWorker(m_path, m_commitSequence);
    m_reader->moveToThread(&m_readThread);
    connect(&m_readThread, &QThread::finished, m_reader, &QObject::deleteLater);
    m_readThread.start();
}

AppDatabase::~AppDatabase() {
    close().waitForFinished();
    m_thread.quit();
    m_thread.wait();
    m_readThread.quit();
    m_readThread.wait();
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
    if (!m_readsApart) {
        post([task = std::move(task)](DatabaseWorker &worker) {
            Connection *c = nullptr;
            std::exception_ptr error;
            try {
                c = &worker.connection();
            } catch (...) {
                error = std::current_exception();
            }
            task(c, 0, error);
        });
        return;
    }
    QThreadPool::globalInstance()->start([path = m_path, task = std::move(task)] {
        std::optional<Connection> c;
        std::exception_ptr error;
        try {
            c.emplace(path, Connection::Access::readOnly);
        } catch (...) {
            error = std::current_exception();
        }
        task(c ? &*c : nullptr, 0, error);
    });
}

void AppDatabase::postRead(ReadTask task) {
    if (m_readsApart) {
        QMetaObject::invokeMethod(
            m_reader, [reader = m_reader, task = std::move(task)] { reader->execute(task); },
            Qt::QueuedConnection);
        return;
    }
    // Jobs on the writer run one at a time, so the count is exact here.
    post([this, task = std::move(task)](DatabaseWorker &worker) {
        Connection *c = nullptr;
        std::exception_ptr error;
        try {
            c = &worker.connection();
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
            // The reader goes first: a snapshot it held would keep the checkpoint from
            // emptying the log.
            worker.closeReader();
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

void AppDatabase::runInTransaction(Connection &c, const std::function<void()> &body) {
    SQLite::Transaction transaction(c.database(), SQLite::TransactionBehavior::IMMEDIATE);
    body();
    transaction.commit();
}
