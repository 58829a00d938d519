#pragma once

#include "data/app_repository.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

// How often the wall clock is compared with the monotonic clock.
inline constexpr std::chrono::seconds clockWatchInterval{1};
// A wall clock behind the monotonic time by more than this was set back.
inline constexpr std::chrono::seconds clockBackSlack{2};
// One ahead of it by more than this was set forward: a few minutes, so that the time
// service's small corrections and a late tick are only time passing.
inline constexpr std::chrono::minutes clockForwardSlack{3};
// How often a sound instant is noted in the file, for the next start: so much play at most is
// not known after a clock set back while the counter was closed.
inline constexpr std::chrono::seconds clockSeenInterval{30};

// Keeps the time played true when the wall clock jumps. Every check compares how far the wall
// clock moved with how far the monotonic clock did; when the wall clock went back, or forward
// by more than clockForwardSlack beyond it, every running session's open stretch ends at the
// last sound instant (the previous reading plus the monotonic time since) and goes on from
// the new wall time, so the jump is never billed. At start it first mends the stretches that
// began after now, the clock having been set back while the counter was closed. Each jump is
// logged by the repository and raises a notice for the counter, once.
class ClockWatch : public QObject {
    Q_OBJECT
    // The sentence to show the counter after a jump, until dismissed; empty when none.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)
public:
    // The repository must outlive the watch. `localeCode` names the language of the notice.
    ClockWatch(AppRepository &repository, Clock wall, MonotonicClock monotonic,
               std::function<QString()> localeCode, QObject *parent = nullptr);

    // Mends what a clock set back while closed left, then checks every clockWatchInterval.
    void start();
    // Only the mending of start(), for a run whose wall clock is taken as it comes.
    void mend();
    bool isRunning() const { return m_timer.isActive(); }

    // One comparison: what the timer runs.
    void check();

    QString notice() const { return m_notice; }
    // The jump of the notice shown, in seconds (below zero for a clock set back).
    std::optional<qint64> noticeJump() const { return m_noticeJump; }
    Q_INVOKABLE void dismiss();

signals:
    void noticeChanged();
    // A jump was found and the sessions kept to the time really played (`kept` of them).
    void jumpKept(qint64 seconds, int kept);

private:
    void _raise(qint64 seconds);

    AppRepository &m_repository;
    Clock m_wall;
    MonotonicClock m_monotonic;
    std::function<QString()> m_localeCode;
    std::optional<QDateTime> m_lastWall;
    qint64 m_lastMonotonic = 0;
    std::optional<qint64> m_lastNoted;  // monotonic instant of the last noteClockSeen
    // A split being written: checks wait for it, so one jump is kept once.
    bool m_writing = false;
    QString m_notice;
    std::optional<qint64> m_noticeJump;
    QTimer m_timer;
};
