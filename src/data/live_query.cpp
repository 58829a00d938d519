#include "data/live_query.h"

LiveQueryBase::LiveQueryBase(AppDatabase &db, Tables reads, ReadLane home)
    : m_db(db), m_reads(reads), m_home(home), m_lane(home), m_counted(db.m_liveQueries) {
    ++*m_counted;
    connect(&db, &AppDatabase::committed, this, &LiveQueryBase::onCommitted);
}

LiveQueryBase::~LiveQueryBase() {
    --*m_counted;
}

QString LiveQueryBase::errorMessage() const {
    if (!m_error) return {};
    try {
        std::rethrow_exception(m_error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

void LiveQueryBase::start() {
    m_dirty = true;
    runIfNeeded();
}

void LiveQueryBase::onCommitted(Tables tables, quint64 sequence) {
    if (!(tables & m_reads) || sequence <= m_seen) return;
    m_latest = std::max(m_latest, sequence);
    if (m_dirty) return;
    m_dirty = true;
    // At once, without another turn of this thread's events: commits of a burst announced
    // while the run is queued or under way join the one run after it, or none when its
    // snapshot already holds them.
    runIfNeeded();
}

void LiveQueryBase::runIfNeeded() {
    if (m_running || m_waking || !m_dirty) return;
    const auto pause = m_pacing.pause(m_lastRunTime, m_pacing.now() - m_lastEnd);
    if (pause.count() > 0) {
        m_waking = true;
        m_pacing.wakeAfter(this, pause, [this] {
            m_waking = false;
            runIfNeeded();
        });
        return;
    }
    m_dirty = false;
    m_running = true;
    submit();
}

void LiveQueryBase::finished(quint64 sequence, std::exception_ptr error,
                             ReadPacing::Clock::duration runTime) {
    m_running = false;
    m_lastRunTime = runTime;
    m_lastEnd = m_pacing.now();
    m_lane = m_pacing.laneAfter(runTime, m_home);
    m_seen = std::max(m_seen, sequence);
    // Commits announced while the run was under way may already be in its result.
    if (m_latest <= m_seen) m_dirty = false;
    m_state = error ? State::failed : State::ready;
    m_error = std::move(error);
    emit updated();
    runIfNeeded();
}
