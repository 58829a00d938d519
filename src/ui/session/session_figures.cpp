/*
 * Works out a session's elapsed time, charges and limit progress from a start time and a given
 * moment, plus the initials for a name. The functions keep no figures between calls, and the
 * caller passes in the current time.
 */
#include "ui/session/session_figures.h"

#include "util/formatting.h"

#include <QRegularExpression>

#include <algorithm>
#include <chrono>

Elapsed elapsedSince(const QDateTime &startedAt, const QDateTime &now) {
    const qint64 ms = std::max<qint64>(0, startedAt.msecsTo(now));
    return std::chrono::duration_cast<Elapsed>(std::chrono::milliseconds(ms));
}

HeroFigures heroFigures(const Session &session, double ordersTotal, const QDateTime &now) {
    HeroFigures figures;
    figures.elapsed = clampToLimit(elapsedSince(session.startedAt, now), session.limitMinutes);
    figures.charge =
        Pricing::charge(figures.elapsed, session.limitMinutes, session.hourlyRateSnapshot,
                        ordersTotal, session.prepaidAmount);
    // Without a limit of at least one minute, progress stays 0 and the level none, which also
    // keeps the division below away from zero.
    if (session.limitMinutes && *session.limitMinutes >= 1) {
        const double seconds = std::chrono::duration<double>(figures.elapsed).count();
        // With a 60 minute limit, 54 minutes give 3240 / 3600 = 0.9, the first value that counts
        // as high; 1.0 counts as over.
        figures.progress = std::clamp(seconds / double(*session.limitMinutes * 60), 0.0, 1.0);
        figures.level = figures.progress >= 1.0   ? LimitLevel::over
                        : figures.progress >= 0.9 ? LimitLevel::high
                                                  : LimitLevel::mid;
    }
    return figures;
}

Charge barCharge(const Session &session, double ordersTotal, const QDateTime &now) {
    return Pricing::charge(elapsedSince(session.startedAt, now), session.limitMinutes,
                           session.hourlyRateSnapshot, ordersTotal, session.prepaidAmount);
}

QString initials(const QString &name) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList parts = name.trimmed().split(blanks, Qt::SkipEmptyParts);
    if (parts.isEmpty()) return QStringLiteral("?");
    if (parts.size() == 1) return parts.first().left(2).toUpper();
    // Only the first and last words count, so "Table By Window" gives "TW".
    return (parts.first().left(1) + parts.last().left(1)).toUpper();
}
