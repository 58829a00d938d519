#pragma once

#include "app_database.h"
#include "tables.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>

#include <exception>
#include <functional>
#include <optional>

// A query whose result is kept current: it runs when created and again after every
// committed write to a table it reads. Results and errors arrive on the thread that owns
// the object (the user-interface thread). Several observers can share one object.
class LiveQueryBase : public QObject {
    Q_OBJECT
public:
    enum class State { loading, ready, failed };

    State state() const { return m_state; }
    // The error of the last run when state() is failed.
    std::exception_ptr error() const { return m_error; }
    QString errorMessage() const;
    Tables reads() const { return m_reads; }

signals:
    // A new result or a new error is available.
    void updated();

protected:
    LiveQueryBase(AppDatabase &db, Tables reads);
    void start();

    // Queues one run of the query; the derived class reports back with finished().
    virtual void submit() = 0;
    // A run that saw every commit up to `sequence` ended; `error` is null on success.
    void finished(quint64 sequence, std::exception_ptr error);

    AppDatabase &m_db;

private:
    void onCommitted(Tables tables, quint64 sequence);
    void runIfNeeded();

    Tables m_reads;
    State m_state = State::loading;
    std::exception_ptr m_error;
    bool m_running = false;
    bool m_dirty = false;
    quint64 m_seen = 0;    // last commit the latest run saw
    quint64 m_latest = 0;  // last commit to a table this query reads
};

template <class T>
class LiveQuery final : public LiveQueryBase {
public:
    using Fetch = std::function<T(Connection &)>;

    LiveQuery(AppDatabase &db, Tables reads, Fetch fetch)
        : LiveQueryBase(db, reads), m_fetch(std::move(fetch)) {
        start();
    }

    // The last result, or nothing before the first one arrived.
    const std::optional<T> &value() const { return m_value; }

private:
    struct Outcome {
        std::optional<T> value;
        std::exception_ptr error;
        quint64 sequence = 0;
    };

    void submit() override {
        auto future = m_db.run([fetch = m_fetch, db = &m_db](Connection &c) {
            Outcome outcome;
            // Jobs run one at a time, so this run sees every commit counted so far.
            outcome.sequence = db->commitSequence();
            try {
                outcome.value.emplace(fetch(c));
            } catch (...) {
                outcome.error = std::current_exception();
            }
            return outcome;
        });
        // The watcher is a child, so a query destroyed mid-run simply never hears back; and
        // its result always arrives as an event, never inside this call.
        auto *watcher = new QFutureWatcher<Outcome>(this);
        connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
            watcher->deleteLater();
            Outcome outcome;
            try {
                outcome = watcher->future().takeResult();
            } catch (...) {  // the database could not run the job at all
                outcome.error = std::current_exception();
                outcome.sequence = m_db.commitSequence();
            }
            if (outcome.value) m_value = std::move(outcome.value);
            finished(outcome.sequence, outcome.error);
        });
        watcher->setFuture(future);
    }

    Fetch m_fetch;
    std::optional<T> m_value;
};
