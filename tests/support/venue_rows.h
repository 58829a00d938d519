#pragma once

#include "test_support.h"

#include "data/connection.h"
#include "data/live_query.h"
#include "data/table_ops.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>

// Rows read and written straight on a test venue's connection, past the repository: the
// evidence of what an operation wrote, and rows as an older release or another tool could
// have left them.

// --- reading

template <class Def>
typename Def::Record rowById(TestVenue &venue, const Def &table, const QString &id) {
    return venue.onConnection([&](Connection &c) { return sql::byId(c, table, id); });
}

template <class Def>
std::optional<typename Def::Record> maybeRowById(TestVenue &venue, const Def &table,
                                                 const QString &id) {
    return venue.onConnection([&](Connection &c) { return sql::maybeById(c, table, id); });
}

template <class Def>
QList<typename Def::Record> rowsOf(TestVenue &venue, const Def &table,
                                   const std::string &tail = "ORDER BY rowid") {
    return venue.onConnection([&](Connection &c) { return sql::select(c, table, tail); });
}

inline Member memberById(TestVenue &venue, const QString &id) {
    return rowById(venue, tables::members, id);
}
inline Cashier cashierById(TestVenue &venue, const QString &id) {
    return rowById(venue, tables::cashiers, id);
}
inline Shift shiftById(TestVenue &venue, const QString &id) {
    return rowById(venue, tables::shifts, id);
}

// The activity log by time, entries of one second in the order written.
QList<ActivityLog> logsOf(TestVenue &venue);
// The wallet ledger in the order written: all of it, or one member's.
QList<WalletTransaction> ledgerOf(TestVenue &venue);
QList<WalletTransaction> ledgerOf(TestVenue &venue, const QString &memberId);

// Exact text of an amount, so that 0.375 and a rounded 0.38 never pass for each other.
QString exact(double value);
// A log entry as "type|detail|amount", the amount empty when there is none.
QString logLine(LogType type, const QString &detail, std::optional<double> amount);
QStringList describe(const QList<ActivityLog> &logs);

// --- writing

QString insertMember(TestVenue &venue, const QString &name, double balance);
QString insertCashier(TestVenue &venue, const QString &name,
                      std::optional<QString> pin = std::nullopt, bool isAdmin = false);
// A cashier made by the repository, as it stored it.
Cashier createCashier(TestVenue &venue, const QString &name);

// An order line of `sessionId` created at `at`, whatever the session's status.
void addOrderLine(Connection &c, const QString &sessionId, qint64 quantity, double price,
                  const QDateTime &at, const QString &name = QStringLiteral("Snack"));
void insertOrderLine(TestVenue &venue, const QString &sessionId, qint64 quantity, double price,
                     const QString &name = QStringLiteral("Snack"));

// A log entry of the given time and detail.
void addLog(AppDatabase &db, const QDateTime &ts, const QString &detail);
// The details of the log, sorted.
QStringList logDetails(AppDatabase &db);

// --- stations for the live queries' own tests

// The instant the stations of these tests were made.
const QDateTime &stationsMadeAt();
// A station whose name is its id.
void addStation(Connection &c, const QString &id);
QList<Station> allStations(Connection &c);
std::shared_ptr<LiveQuery<QList<Station>>> stationsQuery(AppDatabase &db);
// How many stations the query last delivered, -1 before its first result.
qsizetype rowsOf(const LiveQuery<QList<Station>> &query);
