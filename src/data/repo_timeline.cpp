// A session as a timeline of stretches: pause, resume, move, extend, adjust, and the clock
// that jumped under them.

#include "data/app_repository.h"

#include "data/payments.h"
#include "data/session_bill.h"
#include "data/table_ops.h"
#include "data/validation.h"
#include "data/wallet_moves.h"

#include <QHash>

#include <algorithm>

namespace {

using Refusal = SessionChangeRefused::Reason;

// The longest reason an adjustment keeps, like a name.
constexpr int kReasonLength = validation::kNameLength;

QList<SessionSegment> segmentsOf(Connection &c, const QString &sessionId) {
    return sql::select(c, tables::sessionSegments,
                       "WHERE \"session_id\" = ? ORDER BY \"position\" ASC", sessionId);
}

QList<SessionTimeChange> changesOf(Connection &c, const QString &sessionId) {
    return sql::select(c, tables::sessionTimeChanges,
                       "WHERE \"session_id\" = ? ORDER BY \"created_at\" ASC, \"rowid\" ASC",
                       sessionId);
}

// The running session `sessionId`, or the refusal of a closed one.
Session activeSession(Connection &c, const QString &sessionId) {
    const Session session = sql::byId(c, tables::sessions, sessionId);
    if (session.status != SessionStatus::active) {
        throw SessionChangeRefused(sessionId, Refusal::closed);
    }
    return session;
}

// The open stretch of a running session. One written by hand without any gets one from its
// start, as the session was before it had stretches.
SessionSegment openSegment(Connection &c, const Session &session,
                           const QList<SessionSegment> &segments) {
    if (!segments.isEmpty() && !segments.back().endedAt) return segments.back();
    SessionSegment first{.id = AppRepository::newId(),
                         .sessionId = session.id,
                         .stationId = session.stationId,
                         .kind = SegmentKind::play,
                         .hourlyRate = session.hourlyRateSnapshot,
                         .startedAt = session.startedAt,
                         .endedAt = std::nullopt,
                         .position = segments.isEmpty() ? 0 : segments.back().position + 1};
    if (!segments.isEmpty()) first.startedAt = *segments.back().endedAt;
    sql::insertRecord(c, tables::sessionSegments, first);
    return first;
}

// Ends `open` at `at` (never before it began) and starts the next stretch there.
SessionSegment nextSegment(Connection &c, const SessionSegment &open, const QDateTime &endAt,
                           const QDateTime &startAt, SegmentKind kind,
                           const std::optional<QString> &stationId, double hourlyRate) {
    SessionSegment ended = open;
    ended.endedAt = std::max(open.startedAt, endAt);
    sql::replace(c, tables::sessionSegments, ended);
    SessionSegment next{.id = AppRepository::newId(),
                        .sessionId = open.sessionId,
                        .stationId = stationId,
                        .kind = kind,
                        .hourlyRate = hourlyRate,
                        .startedAt = startAt,
                        .endedAt = std::nullopt,
                        .position = open.position + 1};
    sql::insertRecord(c, tables::sessionSegments, next);
    return next;
}

void touch(Connection &c, Session session, const QDateTime &at) {
    session.updatedAt = at;
    sql::replace(c, tables::sessions, session);
}

QString stationName(Connection &c, const std::optional<QString> &stationId) {
    if (!stationId) return QStringLiteral("?");
    const auto station = sql::maybeById(c, tables::stations, *stationId);
    return station ? station->name : QStringLiteral("?");
}

// What an entry about a session says: its station and, when it has one, its member.
QString sessionDetail(Connection &c, const Session &session) {
    QString detail = stationName(c, session.stationId);
    if (session.memberId) {
        if (const auto member = sql::maybeById(c, tables::members, *session.memberId)) {
            detail += QStringLiteral(" \u2014 ") + member->name;
        }
    }
    return detail;
}

// "+30 min", "−10 min".
QString signedMinutes(qint64 minutes) {
    return (minutes < 0 ? QStringLiteral("\u2212") : QStringLiteral("+")) +
           QString::number(minutes < 0 ? -minutes : minutes) + QStringLiteral(" min");
}

// "−1 h", "+25 h 30 min", "−45 s": how far the clock moved.
QString signedJump(qint64 seconds) {
    const QString sign = seconds < 0 ? QStringLiteral("\u2212") : QStringLiteral("+");
    qint64 left = seconds < 0 ? -seconds : seconds;
    const qint64 hours = left / 3600;
    const qint64 minutes = left % 3600 / 60;
    const qint64 secs = left % 60;
    QStringList parts;
    if (hours) parts << QString::number(hours) + QStringLiteral(" h");
    if (minutes) parts << QString::number(minutes) + QStringLiteral(" min");
    if (secs || parts.isEmpty()) parts << QString::number(secs) + QStringLiteral(" s");
    return sign + parts.join(u' ');
}

bool mayAdjust(Connection &c, const std::optional<QString> &actor, bool cashiersMayAdjust) {
    // No cashier signed in: the admin, who alone reaches the counter without one.
    if (!actor || cashiersMayAdjust) return true;
    const auto cashier = sql::maybeById(c, tables::cashiers, *actor);
    return cashier && cashier->isAdmin;
}

}  // namespace

SessionTimeline AppRepository::_timeline(Connection &c, const Session &session) {
    return SessionTimeline{.session = session,
                           .segments = segmentsOf(c, session.id),
                           .changes = changesOf(c, session.id)};
}

QFuture<void> AppRepository::pauseSession(const QString &sessionId) {
    return m_db.transaction([=, this](Connection &c) {
        const Session session = activeSession(c, sessionId);
        const QList<SessionSegment> segments = segmentsOf(c, sessionId);
        const SessionSegment open = openSegment(c, session, segments);
        if (open.kind == SegmentKind::pause) {
            throw SessionChangeRefused(sessionId, Refusal::alreadyPaused);
        }
        const QDateTime at = now();
        nextSegment(c, open, at, at, SegmentKind::pause, open.stationId, open.hourlyRate);
        touch(c, session, at);
        _log(c, LogType::sessionPause, sessionDetail(c, session));
    });
}

QFuture<void> AppRepository::resumeSession(const QString &sessionId) {
    return m_db.transaction([=, this](Connection &c) {
        const Session session = activeSession(c, sessionId);
        const QList<SessionSegment> segments = segmentsOf(c, sessionId);
        const SessionSegment open = openSegment(c, session, segments);
        if (open.kind != SegmentKind::pause) {
            throw SessionChangeRefused(sessionId, Refusal::notPaused);
        }
        const QDateTime at = now();
        nextSegment(c, open, at, at, SegmentKind::play, open.stationId, open.hourlyRate);
        touch(c, session, at);
        _log(c, LogType::sessionResume, sessionDetail(c, session));
    });
}

QFuture<void> AppRepository::moveSession(const QString &sessionId, const QString &toStationId) {
    return m_db.transaction([=, this](Connection &c) {
        Session session = activeSession(c, sessionId);
        if (session.stationId == toStationId) {
            throw SessionChangeRefused(sessionId, Refusal::sameStation);
        }
        const Station target = sql::byId(c, tables::stations, toStationId);
        const auto busy = sql::selectMaybe(c, tables::sessions,
                                           "WHERE \"station_id\" = ? AND \"status\" = ? LIMIT 1",
                                           toStationId, SessionStatus::active);
        if (busy) throw SessionChangeRefused(sessionId, Refusal::stationBusy);

        const QList<SessionSegment> segments = segmentsOf(c, sessionId);
        const SessionSegment open = openSegment(c, session, segments);
        const QDateTime at = now();
        // Paused players stay paused on the other station until they resume.
        nextSegment(c, open, at, at, open.kind, target.id, target.hourlyRate);

        const QString from = stationName(c, session.stationId);
        session.stationId = target.id;
        session.hourlyRateSnapshot = target.hourlyRate;
        touch(c, session, at);
        _log(c, LogType::sessionMove, from + QStringLiteral(" \u2192 ") + target.name);
    });
}

QFuture<void> AppRepository::extendSession(const QString &sessionId, qint64 minutes,
                                           std::optional<PaymentMethod> prepaidBy) {
    return m_db.transaction([=, this](Connection &c) {
        Session session = activeSession(c, sessionId);
        if (!session.limitMinutes) throw SessionChangeRefused(sessionId, Refusal::notBooked);
        validation::checkedCount("session_time_changes.minutes", minutes,
                                 validation::kLongestBooking);
        if (prepaidBy == PaymentMethod::wallet && !session.memberId) {
            throw InvalidValue(QStringLiteral("sessions.member_id"),
                               QStringLiteral("only a member's session is paid from a wallet"));
        }
        const QList<SessionSegment> segments = segmentsOf(c, sessionId);
        const SessionSegment open = openSegment(c, session, segments);
        const QDateTime at = now();
        const SessionTimeChange change{.id = newId(),
                                       .sessionId = sessionId,
                                       .kind = TimeChangeKind::extension,
                                       .minutes = minutes,
                                       .hourlyRate = open.hourlyRate,
                                       .reason = std::nullopt,
                                       .cashierId = actor(),
                                       .createdAt = at};
        sql::insertRecord(c, tables::sessionTimeChanges, change);

        const double price = bookedPrice(minutes, open.hourlyRate);
        const QString station = stationName(c, session.stationId);
        if (prepaidBy && price > 0) {
            if (*prepaidBy == PaymentMethod::wallet) {
                moveWallet(c, WalletMove{.memberId = *session.memberId,
                                         .kind = WalletTxnKind::prepaid,
                                         .amount = -price,
                                         .cashierId = actor(),
                                         .description = station,
                                         .at = at});
            } else if (const std::optional<Tender> tender = tenderOf(*prepaidBy)) {
                recordPayment(c, PaymentMove{.purpose = PaymentPurpose::prepayment,
                                             .method = *tender,
                                             .amount = price,
                                             .at = at,
                                             .sessionId = sessionId,
                                             .memberId = session.memberId,
                                             .cashierId = actor(),
                                             .shiftId = openShiftId(c)});
            }
            session.prepaidAmount = addMoney(session.prepaidAmount, price);
        }
        touch(c, session, at);
        _log(c, LogType::sessionExtend,
             station + QStringLiteral(" \u00B7 ") + signedMinutes(minutes), price);
    });
}

QFuture<void> AppRepository::adjustSessionTime(const QString &sessionId, qint64 minutes,
                                               const QString &reason) {
    return m_db.transaction([=, this](Connection &c) {
        const Session session = activeSession(c, sessionId);
        if (!mayAdjust(c, actor(), timeRules().cashiersMayAdjust)) {
            throw SessionChangeRefused(sessionId, Refusal::notAllowed);
        }
        validation::checkedCount("session_time_changes.minutes", minutes < 0 ? -minutes : minutes,
                                 validation::kLongestBooking);
        const QString why =
            validation::checkedName("session_time_changes.reason", reason, kReasonLength);
        const QList<SessionSegment> segments = segmentsOf(c, sessionId);
        const SessionSegment open = openSegment(c, session, segments);
        const QDateTime at = now();
        const BillInput before = billInputOf(_timeline(c, session), {}, timeRules().overtime);
        if (!adjustmentFits(before, at, minutes)) {
            throw SessionChangeRefused(sessionId, Refusal::belowNothing);
        }
        const SessionTimeChange change{.id = newId(),
                                       .sessionId = sessionId,
                                       .kind = TimeChangeKind::adjustment,
                                       .minutes = minutes,
                                       .hourlyRate = open.hourlyRate,
                                       .reason = why,
                                       .cashierId = actor(),
                                       .createdAt = at};
        sql::insertRecord(c, tables::sessionTimeChanges, change);
        touch(c, session, at);
        const double amount =
            billOf(BillInput{.changes = timeChangesOf({change})}, at).changeLines.front().amount;
        _log(c, LogType::sessionAdjust,
             stationName(c, session.stationId) + QStringLiteral(" \u00B7 ") +
                 signedMinutes(minutes) + QStringLiteral(" \u00B7 ") + why,
             amount);
    });
}

QFuture<SessionTimeline> AppRepository::timelineFor(const QString &sessionId) {
    return m_db.run(
        [=](Connection &c) { return _timeline(c, sql::byId(c, tables::sessions, sessionId)); });
}

namespace {

QList<SessionTimeline> activeTimelines(Connection &c) {
    const QList<Session> sessions =
        sql::select(c, tables::sessions, "WHERE \"status\" = ?", SessionStatus::active);
    QList<SessionTimeline> timelines;
    timelines.reserve(sessions.size());
    QHash<QString, qsizetype> index;
    for (const Session &session : sessions) {
        index.insert(session.id, timelines.size());
        timelines.append(SessionTimeline{.session = session, .segments = {}, .changes = {}});
    }
    if (sessions.isEmpty()) return timelines;
    const std::string running =
        "WHERE \"session_id\" IN (SELECT \"id\" FROM \"sessions\" WHERE \"status\" = ?) ";
    for (const SessionSegment &segment : sql::select(
             c, tables::sessionSegments, running + "ORDER BY \"session_id\", \"position\" ASC",
             SessionStatus::active)) {
        if (const auto at = index.constFind(segment.sessionId); at != index.cend()) {
            timelines[*at].segments.append(segment);
        }
    }
    for (const SessionTimeChange &change : sql::select(
             c, tables::sessionTimeChanges, running + "ORDER BY \"created_at\" ASC, \"rowid\" ASC",
             SessionStatus::active)) {
        if (const auto at = index.constFind(change.sessionId); at != index.cend()) {
            timelines[*at].changes.append(change);
        }
    }
    return timelines;
}

}  // namespace

QList<Session> AppRepository::_withPlayed(Connection &c, QList<Session> sessions,
                                          const QDateTime &at) {
    // A stretch that ends before it starts (a clock set back) counts as no play.
    auto &stmt = c.prepare(
        "SELECT COALESCE(SUM(MAX(COALESCE(\"ended_at\", ?) - \"started_at\", 0)), 0) "
        "FROM \"session_segments\" WHERE \"session_id\" = ? AND \"kind\" = ?");
    for (Session &session : sessions) {
        bindValue(stmt, 1, at);
        bindValue(stmt, 2, session.id);
        bindValue(stmt, 3, SegmentKind::play);
        stmt.executeStep();
        session.playedSeconds = stmt.getColumn(0).getInt64();
        stmt.reset();
    }
    return sessions;
}

Live<QList<SessionTimeline>> AppRepository::watchActiveTimelines() {
    return watch<QList<SessionTimeline>>(
        Table::sessions | Table::sessionSegments | Table::sessionTimeChanges, activeTimelines);
}

Live<std::optional<SessionTimeline>> AppRepository::watchTimeline(const QString &sessionId) {
    return watch<std::optional<SessionTimeline>>(
        Table::sessions | Table::sessionSegments | Table::sessionTimeChanges,
        [sessionId](Connection &c) -> std::optional<SessionTimeline> {
            const auto session = sql::maybeById(c, tables::sessions, sessionId);
            if (!session) return std::nullopt;
            return _timeline(c, *session);
        });
}

namespace {

constexpr std::string_view kClockSeen = "clock_seen";

std::optional<QDateTime> clockSeen(Connection &c) {
    auto &stmt = c.prepare("SELECT \"value\" FROM \"counters\" WHERE \"id\" = ?");
    sql::bindAll(stmt, QString::fromLatin1(kClockSeen.data(), qsizetype(kClockSeen.size())));
    std::optional<QDateTime> seen;
    if (stmt.executeStep()) seen = QDateTime::fromMSecsSinceEpoch(stmt.getColumn(0).getInt64());
    stmt.reset();
    return seen;
}

void setClockSeen(Connection &c, const QDateTime &at) {
    auto &stmt = c.prepare(
        "INSERT INTO \"counters\" (\"id\", \"value\") VALUES (?, ?) "
        "ON CONFLICT (\"id\") DO UPDATE SET \"value\" = excluded.\"value\"");
    sql::bindAll(stmt, QString::fromLatin1(kClockSeen.data(), qsizetype(kClockSeen.size())),
                 at.toMSecsSinceEpoch());
    stmt.exec();
    stmt.reset();
}

}  // namespace

QFuture<void> AppRepository::noteClockSeen(const QDateTime &at) {
    return m_db.transaction([=](Connection &c) { setClockSeen(c, at); });
}

QFuture<std::optional<qint64>> AppRepository::keepTimeAfterClockSetBack() {
    return m_db.transaction([=, this](Connection &c) -> std::optional<qint64> {
        const QDateTime at = now();
        // A second of slack: the instants and this reading may straddle a tick.
        const QDateTime slack = at.addSecs(1);
        const std::optional<QDateTime> seen = clockSeen(c);
        const QList<SessionTimeline> running = activeTimelines(c);
        std::optional<QDateTime> latest;
        if (seen && *seen > slack) latest = seen;
        for (const SessionTimeline &timeline : running) {
            if (timeline.segments.isEmpty() || timeline.segments.back().endedAt) continue;
            const QDateTime &start = timeline.segments.back().startedAt;
            if (start > slack && (!latest || *latest < start)) latest = start;
        }
        if (!latest) return std::nullopt;
        for (const SessionTimeline &timeline : running) {
            if (timeline.segments.isEmpty() || timeline.segments.back().endedAt) continue;
            const SessionSegment &open = timeline.segments.back();
            nextSegment(c, open, std::max(open.startedAt, seen.value_or(open.startedAt)), at,
                        open.kind, open.stationId, open.hourlyRate);
        }
        setClockSeen(c, at);
        const qint64 jump = latest->secsTo(at);
        _log(c, LogType::clockJump, signedJump(jump));
        return jump;
    });
}

QFuture<int> AppRepository::keepTimeAcrossClockJump(const QDateTime &lastSound,
                                                    const QDateTime &newNow) {
    return m_db.transaction([=, this](Connection &c) {
        int kept = 0;
        for (const SessionTimeline &timeline : activeTimelines(c)) {
            const SessionSegment open = openSegment(c, timeline.session, timeline.segments);
            nextSegment(c, open, lastSound, newNow, open.kind, open.stationId, open.hourlyRate);
            ++kept;
        }
        setClockSeen(c, newNow);
        _log(c, LogType::clockJump, signedJump(lastSound.secsTo(newNow)));
        return kept;
    });
}
