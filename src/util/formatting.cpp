#include "util/formatting.h"

#include <QChar>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>

namespace {

// Set from the user-interface thread, read wherever money is written.
QMutex &symbolMutex() {
    static QMutex mutex;
    return mutex;
}

// Callers must hold symbolMutex() while they use the returned reference.
QString &symbolStorage() {
    static QString symbol = QStringLiteral("₺");
    return symbol;
}

QString twoDigits(qint64 n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The cast cuts towards zero: 1,999,999 microseconds count as 1 second.
qint64 wholeSeconds(std::chrono::microseconds d) {
    return std::chrono::duration_cast<std::chrono::seconds>(d).count();
}

}  // namespace

void setCurrencySymbol(const QString &symbol) {
    const QMutexLocker lock(&symbolMutex());
    symbolStorage() = symbol;
}

QString currencySymbol() {
    const QMutexLocker lock(&symbolMutex());
    return symbolStorage();
}

QString money(double amount) {
    // fabs also turns -0 into 0, so it never shows a sign.
    const QString fixed = QString::number(std::fabs(amount), 'f', 2);
    const qsizetype dot = fixed.indexOf(QLatin1Char('.'));
    const QString digits = fixed.left(dot);
    const QString cents = fixed.mid(dot + 1);

    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A point goes before a digit when the digits left, this one included, are a multiple of
        // three: in 1234 that is i = 1, with 3 left. The i > 0 test keeps 123 from starting with a
        // point.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += QLatin1Char('.');
        grouped += digits[i];
    }
    const QString sign = amount < 0 ? QStringLiteral("-") : QString();
    return sign + currencySymbol() + grouped + QLatin1Char(',') + cents;
}

QString isolated(const QString &value) {
    return QChar(0x2068) + value + QChar(0x2069);
}

QString isolatedLeftToRight(const QString &value) {
    return QChar(0x2066) + value + QChar(0x2069);
}

bool isIsolated(const QString &value) {
    if (value.size() < 2 || value.back() != QChar(0x2069)) return false;
    const char16_t first = value.front().unicode();
    if (first < 0x2066 || first > 0x2068) return false;
    // The first initiator must be the one the last PDI closes: "⁦a⁩ b ⁦c⁩" is two isolates.
    int depth = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t c = value.at(i).unicode();
        if (c >= 0x2066 && c <= 0x2068) ++depth;
        if (c == 0x2069 && --depth == 0) return i == value.size() - 1;
    }
    return false;
}

QString receiptNumberText(qint64 number) {
    return QStringLiteral("%1").arg(number, 6, 10, QLatin1Char('0'));
}

// Built from the numbers rather than a locale-aware format, so digits and separators never
// follow the interface language.
QString formatDate(const QDateTime &t) {
    const QDate d = t.toLocalTime().date();
    return twoDigits(d.day()) + QLatin1Char('.') + twoDigits(d.month()) + QLatin1Char('.') +
           QString::number(d.year());
}

QString formatDateTime(const QDateTime &t) {
    const QTime time = t.toLocalTime().time();
    return formatDate(t) + QLatin1Char(' ') + twoDigits(time.hour()) + QLatin1Char(':') +
           twoDigits(time.minute());
}

QString formatClock(const QDateTime &t) {
    const QTime time = t.toLocalTime().time();
    return twoDigits(time.hour()) + QLatin1Char(':') + twoDigits(time.minute()) + QLatin1Char(':') +
           twoDigits(time.second());
}

QString formatDuration(std::chrono::microseconds d) {
    const qint64 secs = wholeSeconds(d);
    return twoDigits(secs / 3600) + QLatin1Char(':') + twoDigits(secs / 60 % 60) +
           QLatin1Char(':') + twoDigits(secs % 60);
}

QString formatDurationUnits(std::chrono::microseconds d, const QString &dayUnit,
                            const QString &hourUnit, const QString &minuteUnit,
                            const QString &secondUnit) {
    const qint64 secs = wholeSeconds(d);
    const qint64 days = secs / 86400;
    const qint64 hours = secs / 3600 % 24;
    const qint64 minutes = secs / 60 % 60;
    const qint64 seconds = secs % 60;

    QStringList parts;
    // Once a unit is shown, the smaller ones follow even at zero: 3605 seconds give hours 1,
    // minutes 0, seconds 5. Seconds are added unconditionally, so a zero duration still gives
    // text.
    if (days > 0) parts << QString::number(days) + dayUnit;
    if (days > 0 || hours > 0) parts << QString::number(hours) + hourUnit;
    if (days > 0 || hours > 0 || minutes > 0) parts << QString::number(minutes) + minuteUnit;
    parts << QString::number(seconds) + secondUnit;
    return parts.join(QLatin1Char(' '));
}

std::chrono::microseconds clampToLimit(std::chrono::microseconds elapsed,
                                       std::optional<qint64> limitMinutes) {
    if (!limitMinutes) return elapsed;
    // With a limit of 60, an elapsed 61 minutes comes back as 60 and 59 stays 59.
    return std::min(elapsed, std::chrono::microseconds(std::chrono::minutes(*limitMinutes)));
}
