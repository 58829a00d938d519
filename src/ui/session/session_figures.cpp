#include "ui/session/session_figures.h"

#include "data/session_bill.h"
#include "util/formatting.h"

#include <QRegularExpression>

#include <algorithm>
#include <chrono>

HeroFigures heroFigures(const SessionBill &bill, std::optional<qint64> bookedMinutes) {
    HeroFigures figures;
    figures.elapsed = clampToLimit(bill.played, bookedMinutes);
    figures.charge = bill.charge;
    if (bookedMinutes && *bookedMinutes >= 1) {
        const double seconds = std::chrono::duration<double>(figures.elapsed).count();
        figures.progress = std::clamp(seconds / double(*bookedMinutes * 60), 0.0, 1.0);
        figures.level = figures.progress >= 1.0   ? LimitLevel::over
                        : figures.progress >= 0.9 ? LimitLevel::high
                                                  : LimitLevel::mid;
    }
    return figures;
}

HeroFigures heroFigures(const Session &session, const QList<OrderItem> &orders,
                        const QDateTime &now) {
    return heroFigures(billOf(session, orders, now), session.limitMinutes);
}

Charge barCharge(const Session &session, const QList<OrderItem> &orders, const QDateTime &now) {
    return billOf(session, orders, now).charge;
}

QString initials(const QString &name) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList parts = name.trimmed().split(blanks, Qt::SkipEmptyParts);
    if (parts.isEmpty()) return QStringLiteral("?");
    if (parts.size() == 1) return parts.first().left(2).toUpper();
    // Only the first and last words count, so "Table By Window" gives "TW".
    return (parts.first().left(1) + parts.last().left(1)).toUpper();
}
