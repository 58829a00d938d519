#pragma once

#include "data/file_identity.h"
#include "data/read_worker.h"
#include "data/tables.h"

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QThread>

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

class Connection;
class DatabaseWorker;

// The database of the venue: one SQLite connection that writes, served by a worker thread
// of its own, where every job queues and runs alone, so a transaction holds the connection
// until it ends. After each job that committed changes, `committed` names the tables it
// touched. Live queries read through two more, read-only connections on threads of their
// own, one for quick queries and one for slow ones, so a long report never makes a checkout
// or a card on the floor wait.
class AppDatabase : public QObject {
    Q_OBJECT
public:
    // Opens (creating or upgrading) `path` on first use, or when open() is called.
    explicit AppDatabase(QString path, QObject *parent = nullptr);
    ~AppDatabase() override;

    // parlorbox.sqlite in the user's documents folder.
    static QString defaultPath();

    const QString &path() const { return m_path; }

    // Whether a missing file is a DatabaseProblem (missing) rather than a new venue to
    // create: for a venue that was kept here before. Read by each opening.
    void setFileExpected(bool expected) { m_fileExpected = expected; }

    // Whether the path still names the file the writer opened (true before it opened one, and
    // after it let go of it). The first time it does not, fileGoneNoticed() is emitted; from
    // then on every job on the writer fails with DatabaseFileGone, and so does every commit
    // already under way, so nothing more is written to a file nobody will open again. Reads
    // on connections opened before go on showing what was there, and readApart() jobs then
    // read through the writer's connection, which still holds the file (a backup made then
    // keeps what was committed to it). Any thread; a stat.
    bool checkFile() { return m_file->check(); }
    bool fileGone() const { return m_file->gone(); }

    // Opens the file now instead of on first use: creates, upgrades and indexes it, emitting
    // preparing() for each slow step. Fails with DatabaseProblem for a file it will not touch.
    // After a failed opening (and after a file replaced beneath a database that never opened)
    // it tries again; once opened, it only waits for that.
    QFuture<void> open();

    // Called on the database thread as step `step` of `steps` of preparing begins, after
    // preparing() was emitted for it. Lets a test hold the opening at a known step.
    void setStepHook(std::function<void(int step, int steps)> hook) {
        m_stepHook = std::move(hook);
    }

    // Runs `job(Connection &)` on the database thread; the future carries its result or
    // the exception it threw (an SQLite error as a DatabaseFailure, which names its cause).
    template <class Job>
    auto run(Job job) -> QFuture<std::invoke_result_t<Job &, Connection &>>;

    // Runs `step` on the database thread in its turn among the jobs, without the connection
    // (nothing is opened for it): a change of what the jobs after it read.
    void inTurn(std::function<void()> step) {
        post([step = std::move(step)](DatabaseWorker &) { step(); });
    }

    // Like run(), inside one transaction that commits when the job returns and rolls back
    // when it throws.
    template <class Job>
    auto transaction(Job job) -> QFuture<std::invoke_result_t<Job &, Connection &>>;

    // Runs `job(Connection &, quint64 sequence)`, which only reads, for a live query: on the
    // read-only connection of `lane` inside one read transaction, never waiting for the
    // writer nor for the other lane; on the writer's thread instead for an in-memory
    // database, which no second connection can see, and until the writer has opened the
    // file. The job's snapshot holds at least the first `sequence` commits (see
    // commitSequence()), whichever lane it ran on.
    template <class Job>
    auto read(ReadLane lane, Job job)
        -> QFuture<std::invoke_result_t<Job &, Connection &, quint64>>;
    // The same on the quick lane.
    template <class Job>
    auto read(Job job) -> QFuture<std::invoke_result_t<Job &, Connection &, quint64>> {
        return read(ReadLane::quick, std::move(job));
    }

    // Runs `job(Connection &)`, which only reads, on a read-only connection opened for it alone
    // on a pool thread, so that a long read (a copy of years of history) holds neither the
    // writer nor the live queries. On the writer's thread instead while reads cannot go apart
    // (see read()).
    template <class Job>
    auto readApart(Job job) -> QFuture<std::invoke_result_t<Job &, Connection &>>;

    // Ends every connection; later jobs and reads fail with DatabaseClosed.
    QFuture<void> close();

    // Closes the readers, checkpoints the log, closes the writer for good and then calls
    // `replace` with the live file's path (empty for an in-memory database), so nothing
    // reads or writes through the old connections once the file beneath them changes.
    // When the opening had failed, nothing was ever read from the file: `replace` gets the
    // path with `unopened` set, and open() may then try the new file.
    QFuture<void> closeAndReplaceFile(
        std::function<void(const QString &livePath, bool unopened)> replace);
    QFuture<void> closeAndReplaceFile(std::function<void(const QString &livePath)> replace) {
        return closeAndReplaceFile(
            [replace = std::move(replace)](const QString &live, bool) { replace(live); });
    }

    // Number of committing jobs so far, counted once the commit is done. A job on the
    // writer sees every commit counted before it started.
    quint64 commitSequence() const { return m_commitSequence.load(); }

    // The log's size in pages from which each commit asks for a checkpoint off the writer
    // (SQLite's own automatic checkpoint on the committing connection is off). Tests make it
    // small to checkpoint all the time; any thread, at any time.
    void setCheckpointPages(int pages) { m_checkpointPages = std::max(1, pages); }

    // Live queries over this database that exist now. A figure that only grows means values
    // are kept that nobody observes any more, each re-running after every commit.
    int liveQueryCount() const { return m_liveQueries->load(); }

signals:
    void committed(Tables tables, quint64 sequence);
    // Preparing the file (upgrade steps, indexes built) has reached step `step` of `steps`.
    // Emitted on the database thread; not at all when there is nothing slow to do.
    void preparing(int step, int steps);
    // The file opened was found deleted or replaced (see checkFile()). Emitted once, on the
    // thread this object lives on.
    void fileGoneNoticed();

private:
    friend class DatabaseWorker;
    friend class LiveQueryBase;
    using Task = std::function<void(DatabaseWorker &)>;
    void post(Task task);
    void postRead(ReadLane lane, ReadTask task);
    void postApart(ReadTask task);
    static void runInTransaction(Connection &c, const std::function<void()> &body);
    static Connection &connectionOf(DatabaseWorker &worker);
    // An SQLite error of a job becomes a DatabaseFailure, which names its cause: the
    // operating system's error number is only known on the job's thread, right after. A
    // commit that the file's guard refused fails inside SQLite; its error says why.
    static std::exception_ptr explained(DatabaseWorker &worker, std::exception_ptr error);
    static std::exception_ptr explained(Connection *c, std::exception_ptr error);

    QString m_path;
    // Shared with the jobs that open connections of their own, which may outlive this object.
    std::shared_ptr<OpenedFile> m_file = std::make_shared<OpenedFile>(m_path);
    std::atomic<bool> m_fileExpected{false};
    std::atomic<quint64> m_commitSequence{0};
    // Shared with the queries that count themselves in it, so that one let go of after the
    // database still has something to count itself out of.
    std::shared_ptr<std::atomic<int>> m_liveQueries = std::make_shared<std::atomic<int>>(0);
    // Set by the writer once it has opened a file in WAL mode: reads may go to the readers.
    std::atomic<bool> m_readsApart{false};
    // SQLite's default for its automatic checkpoint: about 4 MB of log.
    std::atomic<int> m_checkpointPages{1000};
    QThread m_thread;
    std::array<QThread, kReadLanes> m_readThreads;
    std::function<void(int, int)> m_stepHook;  // set before the opening starts
    DatabaseWorker *m_worker = nullptr;        // lives on m_thread, deleted when it finishes
    // By lane; each lives on its thread of m_readThreads and is deleted when it finishes.
    std::array<ReadWorker *, kReadLanes> m_readers{};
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
            promise->setException(explained(worker, std::current_exception()));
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

template <class Job>
auto AppDatabase::readApart(Job job) -> QFuture<std::invoke_result_t<Job &, Connection &>> {
    using Result = std::invoke_result_t<Job &, Connection &>;
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    postApart([promise, job = std::make_shared<Job>(std::move(job))](Connection *c, quint64,
                                                                     std::exception_ptr error) {
        try {
            if (error) std::rethrow_exception(error);
            if constexpr (std::is_void_v<Result>) {
                (*job)(*c);
            } else {
                promise->addResult((*job)(*c));
            }
        } catch (...) {
            // A backup writes from here.
            promise->setException(explained(c, std::current_exception()));
        }
        promise->finish();
    });
    return future;
}

template <class Job>
auto AppDatabase::read(ReadLane lane, Job job)
    -> QFuture<std::invoke_result_t<Job &, Connection &, quint64>> {
    using Result = std::invoke_result_t<Job &, Connection &, quint64>;
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    postRead(lane, [promise, job = std::move(job)](Connection *c, quint64 sequence,
                                                   std::exception_ptr error) mutable {
        try {
            if (error) std::rethrow_exception(error);
            if constexpr (std::is_void_v<Result>) {
                job(*c, sequence);
            } else {
                promise->addResult(job(*c, sequence));
            }
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return future;
}
