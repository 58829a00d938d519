#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

// How amounts, dates and durations are written everywhere, whatever the interface language.

// The venue's currency symbol used by money(); process-wide, "₺" until set.
void setCurrencySymbol(const QString &symbol);
QString currencySymbol();

// "₺1.234,50", "-₺12,00": symbol first, "." between thousands, "," before the cents.
QString money(double amount);

// A value put into a sentence keeps its own direction inside Unicode isolates, so neither it
// nor the words around it are reordered ("-₺97,08" never reads ".97,08₺-" in Arabic).
// FSI … PDI: the value's direction follows its first strong letter (names, file names).
QString isolated(const QString &value);
// LRI … PDI: always left to right (amounts, dates, clock times, paths).
QString isolatedLeftToRight(const QString &value);
// Whether the value already sits inside one isolate of its own.
bool isIsolated(const QString &value);

// A receipt's number as it is printed and listed: "000123", at least six digits.
QString receiptNumberText(qint64 number);

QString formatDate(const QDateTime &t);               // 09.03.2025
QString formatDateTime(const QDateTime &t);           // 09.03.2025 14:05
QString formatClock(const QDateTime &t);              // 14:05:09
QString formatDuration(std::chrono::microseconds d);  // 01:02:03, hours not wrapped
// "1h 5m 3s" with the given unit texts; leading zero units are left out.
QString formatDurationUnits(std::chrono::microseconds d, const QString &dayUnit,
                            const QString &hourUnit, const QString &minuteUnit,
                            const QString &secondUnit);
// The elapsed time, capped at the booked length when there is one.
std::chrono::microseconds clampToLimit(std::chrono::microseconds elapsed,
                                       std::optional<qint64> limitMinutes);
