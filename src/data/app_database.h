#pragma once

#include "tables.h"

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QThread>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

class Connection;
class DatabaseWorker;

// The database of the venue: one SQLite connection served by a worker thread of its own.
// Every job queues there and runs alone, so a transaction holds the connection until it
// ends. After each job that committed changes, `committed` names the tables it touched.
class AppDatabase : public QObject {
    Q_OBJECT
public:
    // Opens (creating or upgrading) `path` on first use.
    explicit AppDatabase(QString path, QObject *parent = nullptr);
    ~AppDatabase() override;

    // parlorbox.sqlite in the user's documents folder.
    static QString defaultPath();

    const QString &path() const { return m_path; }

    // Runs `job(Connection &)` on the database thread; the future carries its result or
    // the exception it threw.
    template <class Job>
    auto run(Job job) -> QFuture<std::invoke_result_t<Job &, Connection &>>;

    // Like run(), inside one transaction that commits when the job returns and rolls back
    // when it throws.
    template <class Job>
    auto transaction(Job job) -> QFuture<std::invoke_result_t<Job &, Connection &>>;

    // Ends the connection; later jobs fail with DatabaseClosed.
    QFuture<void> close();

    // Checkpoints the log, closes the connection for good and then calls `replace` with the
    // live file's path (empty for an in-memory database), so nothing reads or writes through
    // the old connection once the file beneath it changes.
    QFuture<void> closeAndReplaceFile(std::function<void(const QString &livePath)> replace);

    // Number of committing jobs so far. A job sees every commit counted before it started.
    quint64 commitSequence() const { return m_commitSequence.load(); }

signals:
    void committed(Tables tables, quint64 sequence);

private:
    friend class DatabaseWorker;
    using Task = std::function<void(DatabaseWorker &)>;
    void post(Task task);
    static void runInTransaction(Connection &c, const std::function<void()> &body);
    static Connection &connectionOf(DatabaseWorker &worker);

    QString m_path;
    QThread m_thread;
    DatabaseWorker *m_worker = nullptr;  // lives on m_thread, deleted when it finishes
    std::atomic<quint64> m_commitSequence{0};
};

template <class Job>
auto AppDatabase::run(Job job) -> QFuture<std::invoke_result_t<Job &, Connection &>> {
    using Result = std::invoke_result_t<Job &, Connection &>;
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    post([promise, job = std::move(job)](DatabaseWorker &worker) mutable {
        try {
            Connection &c = connectionOf(worker);
            if constexpr (std::is_void_v<Result>) {
                job(c);
            } else {
                promise->addResult(job(c));
            }
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return future;
}

template <class Job>
auto AppDatabase::transaction(Job job) -> QFuture<std::invoke_result_t<Job &, Connection &>> {
    using Result = std::invoke_result_t<Job &, Connection &>;
    return run([job = std::move(job)](Connection &c) mutable -> Result {
        if constexpr (std::is_void_v<Result>) {
            runInTransaction(c, [&] { job(c); });
        } else {
            std::optional<Result> result;
            runInTransaction(c, [&] { result.emplace(job(c)); });
            return std::move(*result);
        }
    });
}
