#pragma once

#include "data/app_repository.h"
#include "data/records.h"
#include "util/chime.h"
#include "util/desktop_notifier.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class AppLocalizations;

// How often the monitor looks for sessions that ran out.
inline constexpr std::chrono::seconds sessionAlertsInterval{1};
// How long the in-app message of an ended session stays on screen.
inline constexpr std::chrono::seconds inAppMessageDuration{8};

// The id of a session's desktop notification: FNV-1a (32 bits) of the id's UTF-8 text with
// the top bit cleared, so it is the same in every run and never negative.
quint32 notificationIdFor(const QString &sessionId);

// The latest active sessions, or none while there is no result (loading or failed).
using ActiveSessionsSource = std::function<std::optional<QList<Session>>()>;
// The same with their stretches and time changes.
using ActiveTimelinesSource = std::function<std::optional<QList<SessionTimeline>>()>;
// The latest stations; empty while there are none.
using StationsSource = std::function<QList<Station>()>;

// Sources that read a live query's latest result; they keep the query alive.
ActiveSessionsSource latestActiveSessions(Live<QList<Session>> query);
ActiveTimelinesSource latestActiveTimelines(Live<QList<SessionTimeline>> query);
// Sessions read alone as timelines: each one stretch of play from its start.
ActiveTimelinesSource asTimelines(ActiveSessionsSource sessions);
StationsSource latestStations(Live<QList<Station>> query);

// The settings the monitor reads, each at the moment it needs it.
struct SessionAlertSettings {
    std::function<bool()> soundOn;
    std::function<bool()> notifyOn;
    std::function<QString()> localeCode;
    std::function<std::optional<QString>()> cashierId;
};

// Watches the limited sessions and announces each one whose time has run out: one chime per
// check, then an in-app message and a desktop notification per session, as the settings
// allow. A session paid in full in advance is then checked out in cash by itself. The first
// check only primes: sessions over by then are closed when settled but not announced. All
// failures are swallowed.
//
// Time is the time played: a paused session's booked end moves on with the pause, and a
// paused session is never announced nor closed. A session whose booked time ran out stays
// "time up" (timeUp()) until it is checked out or extended; an extension that runs out is
// announced again.
class SessionEndAlerts : public QObject {
    Q_OBJECT
public:
    // The repository and the notifier must outlive the monitor; the chime is its own.
    SessionEndAlerts(AppRepository &repository, Clock clock, ActiveTimelinesSource sessions,
                     StationsSource stations, SessionAlertSettings settings, Notifier &notifier,
                     std::unique_ptr<Chime> chime, QObject *parent = nullptr);
    SessionEndAlerts(AppRepository &repository, Clock clock, ActiveSessionsSource sessions,
                     StationsSource stations, SessionAlertSettings settings, Notifier &notifier,
                     std::unique_ptr<Chime> chime, QObject *parent = nullptr);

    // Starts checking every sessionAlertsInterval; the timer stops with the monitor.
    void start();
    bool isRunning() const { return m_timer.isActive(); }

    // One check: what the timer runs every second.
    void check();

    bool isPrimed() const { return m_primed; }
    // Ids of the limited sessions that ran out and were already dealt with.
    const QSet<QString> &handled() const { return m_handled; }
    // Ids of the running booked sessions whose booked time is used up, as of the last check.
    const QSet<QString> &timeUp() const { return m_timeUp; }
    bool isTimeUp(const QString &sessionId) const { return m_timeUp.contains(sessionId); }

signals:
    // timeUp() changed: a session ran out, or was extended, checked out or ended.
    void timeUpChanged();
    // The application's message host shows `body` over the open screen for
    // inAppMessageDuration, with a close button.
    void inAppMessage(const QString &body);
    // The automatic close of a session that ran out ended: checked out, or left open (still
    // something to pay, or the attempt failed).
    void autoCloseFinished(const QString &sessionId, bool closed);

private:
    void _notify(const Session &session);
    void _setTimeUp(QSet<QString> timeUp);
    QString _bodyFor(const Session &session, const AppLocalizations &texts) const;
    void _autoCloseIfSettled(const QString &sessionId);

    AppRepository &m_repository;
    Clock m_clock;
    ActiveTimelinesSource m_sessions;
    StationsSource m_stations;
    SessionAlertSettings m_settings;
    Notifier &m_notifier;
    std::unique_ptr<Chime> m_chime;
    QSet<QString> m_handled;
    QSet<QString> m_timeUp;
    bool m_primed = false;
    QTimer m_timer;
};
