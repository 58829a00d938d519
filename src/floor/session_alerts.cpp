#include "floor/session_alerts.h"

#include "data/session_bill.h"
#include "l10n/app_localizations.h"
#include "util/when_done.h"

quint32 notificationIdFor(const QString &sessionId) {
    quint32 hash = 2166136261u;
    for (const char byte : sessionId.toUtf8()) {
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would otherwise widen
        // to 0xFFFFFFC3 and disturb the upper bits too. The multiplication wraps modulo 2^32, as
        // the hash expects.
        hash ^= static_cast<quint8>(byte);
        hash *= 16777619u;
    }
    return hash & 0x7fffffffu;
}

ActiveSessionsSource latestActiveSessions(Live<QList<Session>> query) {
    return [query = std::move(query)]() -> std::optional<QList<Session>> {
        // No result must differ from an empty list: an empty list would make check() clear
        // m_handled and count as the priming check.
        if (query->state() != LiveQueryBase::State::ready) return std::nullopt;
        return query->value();
    };
}

ActiveTimelinesSource latestActiveTimelines(Live<QList<SessionTimeline>> query) {
    return [query = std::move(query)]() -> std::optional<QList<SessionTimeline>> {
        if (query->state() != LiveQueryBase::State::ready) return std::nullopt;
        return query->value();
    };
}

ActiveTimelinesSource asTimelines(ActiveSessionsSource sessions) {
    return [sessions = std::move(sessions)]() -> std::optional<QList<SessionTimeline>> {
        const std::optional<QList<Session>> read = sessions();
        if (!read) return std::nullopt;
        QList<SessionTimeline> timelines;
        timelines.reserve(read->size());
        for (const Session &session : *read) timelines.append(SessionTimeline{.session = session});
        return timelines;
    };
}

StationsSource latestStations(Live<QList<Station>> query) {
    return [query = std::move(query)] { return query->value().value_or(QList<Station>()); };
}

SessionEndAlerts::SessionEndAlerts(AppRepository &repository, Clock clock,
                                   ActiveSessionsSource sessions, StationsSource stations,
                                   SessionAlertSettings settings, Notifier &notifier,
                                   std::unique_ptr<Chime> chime, QObject *parent)
    : SessionEndAlerts(repository, std::move(clock), asTimelines(std::move(sessions)),
                       std::move(stations), std::move(settings), notifier, std::move(chime),
                       parent) {}

SessionEndAlerts::SessionEndAlerts(AppRepository &repository, Clock clock,
                                   ActiveTimelinesSource sessions, StationsSource stations,
                                   SessionAlertSettings settings, Notifier &notifier,
                                   std::unique_ptr<Chime> chime, QObject *parent)
    : QObject(parent),
      m_repository(repository),
      m_clock(std::move(clock)),
      m_sessions(std::move(sessions)),
      m_stations(std::move(stations)),
      m_settings(std::move(settings)),
      m_notifier(notifier),
      m_chime(std::move(chime)) {
    m_timer.setInterval(sessionAlertsInterval);
    connect(&m_timer, &QTimer::timeout, this, &SessionEndAlerts::check);
}

void SessionEndAlerts::start() {
    m_timer.start();
}

void SessionEndAlerts::check() {
    const std::optional<QList<SessionTimeline>> sessions = m_sessions();
    if (!sessions) return;
    const QDateTime now = m_clock();

    QSet<QString> stillLimited;
    QSet<QString> timeUp;
    QList<Session> justEnded;
    for (const SessionTimeline &timeline : *sessions) {
        const Session &session = timeline.session;
        const BillInput input = billInputOf(timeline, {});
        if (!bookedMinutes(input)) continue;
        if (!timeUpAt(input, now)) continue;  // still time left (or more of it, once extended)
        stillLimited.insert(session.id);
        timeUp.insert(session.id);
        // Players who paused wait for their time: they are neither announced nor closed.
        if (isPaused(input)) continue;
        if (m_handled.contains(session.id)) continue;
        m_handled.insert(session.id);
        if (m_primed) justEnded.append(session);
        _autoCloseIfSettled(session.id);
    }
    // Closed sessions, lifted limits and extended bookings drop out, so the set stays within
    // the sessions whose time is up.
    m_handled.intersect(stillLimited);
    m_primed = true;
    _setTimeUp(std::move(timeUp));

    if (justEnded.isEmpty()) return;
    if (m_settings.soundOn()) {
        try {
            m_chime->play();
        } catch (...) {
        }
    }
    if (!m_settings.notifyOn()) return;
    for (const Session &session : justEnded) _notify(session);
}

void SessionEndAlerts::_setTimeUp(QSet<QString> timeUp) {
    if (timeUp == m_timeUp) return;
    m_timeUp = std::move(timeUp);
    emit timeUpChanged();
}

void SessionEndAlerts::_notify(const Session &session) {
    // Caught per session, so one failure leaves the other announcements of the same check intact.
    try {
        // The chosen language, whatever the screen shows: this runs outside any screen.
        const AppLocalizations texts = lookupAppLocalizations(m_settings.localeCode());
        const QString body = _bodyFor(session, texts);
        emit inAppMessage(body);
        m_notifier.notify(notificationIdFor(session.id), texts.text("notifSessionEndTitle"), body);
    } catch (...) {
    }
}

// The name stays "?" when the station list is empty or no longer holds the session's station.
QString SessionEndAlerts::_bodyFor(const Session &session, const AppLocalizations &texts) const {
    QString name = QStringLiteral("?");
    for (const Station &station : m_stations()) {
        if (station.id == session.stationId) {
            name = station.name;
            break;
        }
    }
    return texts.text("notifSessionEndBody", {name});
}

void SessionEndAlerts::_autoCloseIfSettled(const QString &sessionId) {
    // One transaction decides and closes: an order the counter adds meanwhile either lands
    // before it (something is owed, the staff check out) or finds the session closed.
    try {
        whenDone(this, m_repository.checkoutIfSettled(sessionId, m_settings.cashierId()),
                 [this, sessionId](QFuture<bool> closed) {
                     bool done = false;
                     try {
                         // result() rethrows what the checkout threw, which then counts as not
                         // closed. The outer catch covers a failure before there is a future to
                         // wait for.
                         done = closed.result();
                     } catch (...) {
                     }
                     emit autoCloseFinished(sessionId, done);
                 });
    } catch (...) {
        emit autoCloseFinished(sessionId, false);
    }
}
