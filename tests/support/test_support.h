#pragma once

#include "data/app_database.h"
#include "data/app_repository.h"
#include "data/connection.h"

#include <QDateTime>
#include <QFuture>
#include <QTemporaryDir>

#include <memory>
#include <mutex>

// Waits for a repository future; rethrows its error.
template <class T>
T await(QFuture<T> future) {
    future.waitForFinished();
    return future.result();
}

inline void await(QFuture<void> future) {
    future.waitForFinished();  // rethrows a stored exception
}

// A local date-time, for a test that names its instants.
inline QDateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

// A clock that stands still until a test moves it. Safe to read from the database thread.
class FakeClock {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 3, 7), QTime(12, 0, 0)))
        : m_now(std::move(start)) {}
    QDateTime now() const {
        std::lock_guard lock(m_mutex);
        return m_now;
    }
    void set(QDateTime t) {
        std::lock_guard lock(m_mutex);
        m_now = std::move(t);
    }
    // Time passing: the wall clock and the monotonic clock move together.
    void advance(qint64 seconds) {
        std::lock_guard lock(m_mutex);
        m_now = m_now.addSecs(seconds);
        m_monotonicMs += seconds * 1000;
    }
    // The wall clock set forward or back by hand: the monotonic clock stays.
    void jump(qint64 seconds) {
        std::lock_guard lock(m_mutex);
        m_now = m_now.addSecs(seconds);
    }
    Clock clock() {
        return [this] { return now(); };
    }
    qint64 monotonicNow() const {
        std::lock_guard lock(m_mutex);
        return m_monotonicMs;
    }
    MonotonicClock monotonic() {
        return [this] { return monotonicNow(); };
    }

private:
    mutable std::mutex m_mutex;
    QDateTime m_now;
    qint64 m_monotonicMs = 0;
};

// A fresh database file in a temporary folder with a repository on a fake clock.
struct TestVenue {
    QTemporaryDir dir;
    FakeClock clock;
    std::unique_ptr<AppDatabase> db;
    std::unique_ptr<AppRepository> repo;

    TestVenue() {
        db = std::make_unique<AppDatabase>(dir.filePath(QStringLiteral("parlorbox.sqlite")));
        repo = std::make_unique<AppRepository>(*db, clock.clock(),
                                               dir.filePath(QStringLiteral("backups")));
    }
    // Jobs still queued may use the repository and the clock: let them finish first.
    ~TestVenue() {
        db->close().waitForFinished();
        repo.reset();
        db.reset();
    }
    TestVenue(const TestVenue &) = delete;
    TestVenue &operator=(const TestVenue &) = delete;

    QString path() const { return db->path(); }

    // Runs a statement directly on the connection, for checks and hand-made rows.
    template <class Job>
    auto onConnection(Job job) {
        return await(db->run(std::move(job)));
    }
    qint64 count(const std::string &sqlText);
};

// Takes a file this release made back to how version 10 left it: without the sessions'
// stretches and time changes, the payments, the receipt numbers and the cashier of each log
// entry. The caller sets the version.
inline void asVersion10(SQLite::Database &raw) {
    raw.exec("DROP TABLE session_segments");
    raw.exec("DROP TABLE session_time_changes");
    raw.exec("DROP INDEX IF EXISTS idx_sessions_receipt_no");
    raw.exec("DROP TABLE payments");
    raw.exec("DROP TABLE counters");
    raw.exec("ALTER TABLE sessions DROP COLUMN receipt_no");
    raw.exec("ALTER TABLE activity_logs DROP COLUMN cashier_id");
    raw.exec("ALTER TABLE activity_logs DROP COLUMN receipt_no");
}

// Makes the database refuse every new row of `table` until allowInserts, as a full disk or a
// fault would: for the screens that must stay as they were when a write fails.
inline void refuseInserts(AppDatabase &db, const std::string &table) {
    await(db.run([table](Connection &c) {
        c.database().exec("CREATE TRIGGER \"refuse_" + table + "\" BEFORE INSERT ON \"" + table +
                          "\" BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    }));
}

inline void allowInserts(AppDatabase &db, const std::string &table) {
    await(db.run(
        [table](Connection &c) { c.database().exec("DROP TRIGGER \"refuse_" + table + "\""); }));
}
