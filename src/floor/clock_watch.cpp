#include "floor/clock_watch.h"

#include "l10n/app_localizations.h"
#include "l10n/elapsed_text.h"
#include "util/error_report.h"
#include "util/formatting.h"
#include "util/when_done.h"

ClockWatch::ClockWatch(AppRepository &repository, Clock wall, MonotonicClock monotonic,
                       std::function<QString()> localeCode, QObject *parent)
    : QObject(parent),
      m_repository(repository),
      m_wall(std::move(wall)),
      m_monotonic(std::move(monotonic)),
      m_localeCode(std::move(localeCode)) {
    m_timer.setInterval(clockWatchInterval);
    connect(&m_timer, &QTimer::timeout, this, &ClockWatch::check);
}

void ClockWatch::start() {
    mend();
    m_timer.start();
}

void ClockWatch::mend() {
    m_writing = true;
    try {
        whenDone(this, m_repository.keepTimeAfterClockSetBack(),
                 [this](QFuture<std::optional<qint64>> done) {
                     m_writing = false;
                     try {
                         if (const std::optional<qint64> jump = done.result()) _raise(*jump);
                     } catch (...) {
                     }
                 });
    } catch (...) {
        m_writing = false;
    }
}

void ClockWatch::check() {
    if (m_writing) return;
    const QDateTime wall = m_wall();
    const qint64 monotonic = m_monotonic();
    if (!m_lastWall) {
        m_lastWall = wall;
        m_lastMonotonic = monotonic;
        return;
    }
    // Where the wall clock would be had nobody touched it.
    const QDateTime expected = m_lastWall->addMSecs(monotonic - m_lastMonotonic);
    const qint64 drift = expected.msecsTo(wall);
    m_lastWall = wall;
    m_lastMonotonic = monotonic;
    const auto noteSound = [&] {
        if (m_lastNoted &&
            monotonic - *m_lastNoted < std::chrono::milliseconds(clockSeenInterval).count()) {
            return;
        }
        m_lastNoted = monotonic;
        reportFailure(QStringLiteral("clock_watch"), m_repository.noteClockSeen(wall), this);
    };
    const bool back = drift < -std::chrono::milliseconds(clockBackSlack).count();
    const bool forward = drift > std::chrono::milliseconds(clockForwardSlack).count();
    if (!back && !forward) {
        noteSound();
        return;
    }

    m_writing = true;
    const qint64 seconds = drift / 1000;
    try {
        whenDone(this, m_repository.keepTimeAcrossClockJump(expected, wall),
                 [this, seconds](QFuture<int> done) {
                     m_writing = false;
                     try {
                         const int kept = done.result();
                         emit jumpKept(seconds, kept);
                         if (kept > 0) _raise(seconds);
                     } catch (...) {
                     }
                 });
    } catch (...) {
        m_writing = false;
    }
}

void ClockWatch::dismiss() {
    if (m_notice.isEmpty()) return;
    m_notice.clear();
    m_noticeJump.reset();
    emit noticeChanged();
}

void ClockWatch::_raise(qint64 seconds) {
    try {
        const AppLocalizations texts = lookupAppLocalizations(m_localeCode());
        const QString sign = seconds < 0 ? QStringLiteral("\u2212") : QStringLiteral("+");
        const QString change =
            sign + elapsedText(texts, std::chrono::seconds(seconds < 0 ? -seconds : seconds));
        // Isolated, so that the sign stays before the figure in a right-to-left sentence.
        m_notice = texts.text("clockJumpNotice", {isolated(change)});
        m_noticeJump = seconds;
        emit noticeChanged();
    } catch (...) {
    }
}
