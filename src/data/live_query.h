#pragma once

#include "data/app_database.h"
#include "data/read_pacing.h"
#include "data/tables.h"
#include "util/when_done.h"

#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace live_detail {

// Rows from which a replaced result is freed on a pool thread: freeing the rows of a report
// over years takes a tenth of a second, which the screen and the counter would wait for.
constexpr qsizetype kLargeResultRows = 1000;

template <class T>
void releaseResult(std::optional<T> &&old) {
    if constexpr (requires(const T &value) { value.size(); }) {
        if (old && old->size() >= kLargeResultRows) {
            auto doomed = std::make_shared<std::optional<T>>(std::move(old));
            QThreadPool::globalInstance()->start([doomed] { doomed->reset(); });
        }
    }
}

}  // namespace live_detail

// A query whose result is kept current: it runs when created and again after every
// committed write to a table it reads. Runs go to one of the database's read connections:
// the quick one, or the slow one for a query made as slow (a report over a range of days)
// and for one whose last run was slow; slow runs are spaced out (ReadPacing). One run at a
// time, so results arrive in the order of the commits they hold. Results and errors arrive on
// the thread that owns the object (the user-interface thread). Several observers can share
// one object.
class LiveQueryBase : public QObject {
    Q_OBJECT
public:
    enum class State { loading, ready, failed };

    ~LiveQueryBase() override;

    State state() const { return m_state; }
    // The error of the last run when state() is failed.
    std::exception_ptr error() const { return m_error; }
    QString errorMessage() const;
    Tables reads() const { return m_reads; }
    // The reader of the next run.
    ReadLane lane() const { return m_lane; }
    // How long the last run read, from its first statement to its result.
    ReadPacing::Clock::duration lastRunTime() const { return m_lastRunTime; }

    // Replaces how re-runs are spaced out; tests hand in a clock and a timer of their own.
    void setPacing(ReadPacing pacing) { m_pacing = std::move(pacing); }

signals:
    // A new result or a new error is available.
    void updated();

protected:
    LiveQueryBase(AppDatabase &db, Tables reads, ReadLane home);
    void start();

    // Queues one run of the query; the derived class reports back with finished().
    virtual void submit() = 0;
    // A run that saw every commit up to `sequence` ended after reading for `runTime`;
    // `error` is null on success.
    void finished(quint64 sequence, std::exception_ptr error,
                  ReadPacing::Clock::duration runTime = {});

    const ReadPacing &pacing() const { return m_pacing; }
    // Expires when the query goes away, so that a run still queued can be skipped.
    std::weak_ptr<const void> lifetime() const { return m_lifetime; }

    AppDatabase &m_db;

private:
    void onCommitted(Tables tables, quint64 sequence);
    void runIfNeeded();

    Tables m_reads;
    ReadLane m_home;  // the reader it was made for
    ReadLane m_lane;
    State m_state = State::loading;
    std::exception_ptr m_error;
    bool m_running = false;
    bool m_dirty = false;
    bool m_waking = false;  // a paced re-run is waiting for its time
    quint64 m_seen = 0;     // last commit the latest run saw
    quint64 m_latest = 0;   // last commit to a table this query reads
    ReadPacing m_pacing;
    ReadPacing::Clock::duration m_lastRunTime{};
    ReadPacing::Clock::time_point m_lastEnd{};
    std::shared_ptr<const int> m_lifetime = std::make_shared<const int>(0);
    std::shared_ptr<std::atomic<int>> m_counted;  // the database's liveQueryCount()
};

template <class T>
class LiveQuery final : public LiveQueryBase {
public:
    using Fetch = std::function<T(Connection &)>;

    // `home` is ReadLane::slow for a query known to read many rows, so that even its first
    // run keeps off the quick reader.
    LiveQuery(AppDatabase &db, Tables reads, Fetch fetch, ReadLane home = ReadLane::quick)
        : LiveQueryBase(db, reads, home), m_fetch(std::move(fetch)) {
        start();
    }

    // The last result, or nothing before the first one arrived.
    const std::optional<T> &value() const { return m_value; }

private:
    struct Outcome {
        std::optional<T> value;
        std::exception_ptr error;
        quint64 sequence = 0;
        ReadPacing::Clock::duration runTime{};
    };

    void submit() override {
        auto future = m_db.read(lane(), [fetch = m_fetch, alive = lifetime(), now = pacing().now](
                                            Connection &c, quint64 sequence) {
            Outcome outcome;
            outcome.sequence = sequence;
            if (alive.expired()) return outcome;  // nobody is left to hear the result
            const auto began = now();
            try {
                outcome.value.emplace(fetch(c));
            } catch (...) {
                outcome.error = std::current_exception();
            }
            outcome.runTime = now() - began;
            return outcome;
        });
        // A query destroyed mid-run simply never hears back; and its result always arrives as
        // an event, never inside this call.
        whenDone(this, std::move(future), [this](QFuture<Outcome> done) {
            Outcome outcome;
            try {
                outcome = done.takeResult();
            } catch (...) {  // the database could not run the job at all
                outcome.error = std::current_exception();
                outcome.sequence = m_db.commitSequence();
            }
            if (outcome.value) {
                live_detail::releaseResult(std::exchange(m_value, std::move(outcome.value)));
            }
            finished(outcome.sequence, outcome.error, outcome.runTime);
        });
    }

    Fetch m_fetch;
    std::optional<T> m_value;
};
