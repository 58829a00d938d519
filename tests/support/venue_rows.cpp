#include "venue_rows.h"

#include <QLocale>

QList<ActivityLog> logsOf(TestVenue &venue) {
    return rowsOf(venue, tables::activityLogs, "ORDER BY \"ts\" ASC, rowid ASC");
}

QList<WalletTransaction> ledgerOf(TestVenue &venue) {
    return rowsOf(venue, tables::walletTransactions);
}

QList<WalletTransaction> ledgerOf(TestVenue &venue, const QString &memberId) {
    return venue.onConnection([memberId](Connection &c) {
        return sql::select(c, tables::walletTransactions, "WHERE \"member_id\" = ? ORDER BY rowid",
                           memberId);
    });
}

QString exact(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString logLine(LogType type, const QString &detail, std::optional<double> amount) {
    return QStringList{enumNameString(type), detail, amount ? exact(*amount) : QString()}.join('|');
}

QStringList describe(const QList<ActivityLog> &logs) {
    QStringList out;
    for (const ActivityLog &log : logs) out << logLine(log.type, log.detail, log.amount);
    return out;
}

QString insertMember(TestVenue &venue, const QString &name, double balance) {
    const QString id = AppRepository::newId();
    const QDateTime at = venue.clock.now();
    venue.onConnection([&](Connection &c) {
        MembersCompanion row;
        row.id = id;
        row.name = name;
        row.walletBalance = balance;
        row.createdAt = at;
        row.updatedAt = at;
        sql::insert(c, tables::members, row);
    });
    return id;
}

QString insertCashier(TestVenue &venue, const QString &name, std::optional<QString> pin,
                      bool isAdmin) {
    const QString id = AppRepository::newId();
    const QDateTime at = venue.clock.now();
    venue.onConnection([&](Connection &c) {
        CashiersCompanion row;
        row.id = id;
        row.name = name;
        row.pin = pin;
        row.isAdmin = isAdmin;
        row.createdAt = at;
        row.updatedAt = at;
        sql::insert(c, tables::cashiers, row);
    });
    return id;
}

Cashier createCashier(TestVenue &venue, const QString &name) {
    return cashierById(venue, await(venue.repo->createCashier(name, std::nullopt)));
}

void addOrderLine(Connection &c, const QString &sessionId, qint64 quantity, double price,
                  const QDateTime &at, const QString &name) {
    OrderItemsCompanion row;
    row.id = AppRepository::newId();
    row.sessionId = sessionId;
    row.nameSnapshot = name;
    row.unitPrice = price;
    row.quantity = quantity;
    row.createdAt = at;
    sql::insert(c, tables::orderItems, row);
}

void insertOrderLine(TestVenue &venue, const QString &sessionId, qint64 quantity, double price,
                     const QString &name) {
    const QDateTime at = venue.clock.now();
    venue.onConnection(
        [&](Connection &c) { addOrderLine(c, sessionId, quantity, price, at, name); });
}

void addLog(AppDatabase &db, const QDateTime &ts, const QString &detail) {
    await(db.run([=](Connection &c) {
        ActivityLogsCompanion row;
        row.id = AppRepository::newId();
        row.ts = ts;
        row.type = LogType::stationCreate;
        row.detail = detail;
        sql::insert(c, tables::activityLogs, row);
    }));
}

QStringList logDetails(AppDatabase &db) {
    return await(db.run([](Connection &c) {
        QStringList details;
        for (const ActivityLog &log :
             sql::select(c, tables::activityLogs, "ORDER BY \"detail\" ASC")) {
            details.append(log.detail);
        }
        return details;
    }));
}

const QDateTime &stationsMadeAt() {
    static const QDateTime at(QDate(2026, 3, 7), QTime(12, 0, 0));
    return at;
}

void addStation(Connection &c, const QString &id) {
    const QDateTime &t = stationsMadeAt();
    sql::insertRecord(c, tables::stations, Station{id, id, StationKind::xbox, 10, 0, {}, t, t});
}

QList<Station> allStations(Connection &c) {
    return sql::select(c, tables::stations, "ORDER BY \"name\"");
}

std::shared_ptr<LiveQuery<QList<Station>>> stationsQuery(AppDatabase &db) {
    return std::make_shared<LiveQuery<QList<Station>>>(db, Table::stations, allStations);
}

qsizetype rowsOf(const LiveQuery<QList<Station>> &query) {
    return query.value() ? query.value()->size() : -1;
}
