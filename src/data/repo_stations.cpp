// Stations and the start of a session on one of them.

#include "data/app_repository.h"

#include "data/payments.h"
#include "data/table_ops.h"
#include "data/validation.h"
#include "data/wallet_moves.h"

namespace {

// A station has at most one running session; nothing but startSession inserts sessions.
std::optional<Session> activeSessionOn(Connection &c, const QString &stationId) {
    // The index on station_id and status serves both conditions. With no running session the
    // result is empty, which startSession takes as leave to insert one.
    return sql::selectMaybe(c, tables::sessions,
                            "WHERE \"station_id\" = ? AND \"status\" = ? LIMIT 1", stationId,
                            SessionStatus::active);
}

}  // namespace

QFuture<QString> AppRepository::createStation(StationKind kind, const QString &name,
                                              double hourlyRate, qint64 sortOrder) {
    const QString id = newId();
    const QDateTime at = now();
    return m_db.transaction([=, this](Connection &c) {
        const QString stored =
            validation::checkedName("stations.name", name, validation::kStationNameLength);
        StationsCompanion row;
        row.id = id;
        row.name = stored;
        row.kind = kind;
        row.hourlyRate = validation::checkedAmount("stations.hourly_rate", hourlyRate,
                                                   validation::AmountRule::notNegative);
        row.sortOrder = sortOrder;
        row.colorValue = std::optional<qint64>();
        row.createdAt = at;
        row.updatedAt = at;
        sql::insert(c, tables::stations, row);
        _log(c, LogType::stationCreate, stored);
        return id;
    });
}

QFuture<void> AppRepository::updateStation(const Station &station) {
    return m_db.transaction([=, this](Connection &c) {
        Station edited = copyWith(station, &Station::updatedAt, now());
        edited.name =
            validation::checkedName("stations.name", station.name, validation::kStationNameLength);
        edited.hourlyRate = validation::checkedAmount("stations.hourly_rate", station.hourlyRate,
                                                      validation::AmountRule::notNegative);
        // Not read first: a missing row simply stays missing, and the edit is still logged.
        sql::replace(c, tables::stations, edited);
        _log(c, LogType::stationUpdate, edited.name);
    });
}

QFuture<void> AppRepository::deleteStation(const QString &id) {
    return m_db.transaction([=, this](Connection &c) {
        // Read before the delete, since the log needs the name afterwards. An unknown id deletes
        // nothing and logs nothing.
        const auto station = sql::maybeById(c, tables::stations, id);
        // The schema cascades to the station's sessions and their order items.
        sql::deleteById(c, tables::stations, id);
        if (station) _log(c, LogType::stationDelete, station->name);
    });
}

Live<QList<Station>> AppRepository::watchStations() {
    return watch<QList<Station>>(Table::stations, [](Connection &c) {
        // Stations that share a sort order fall back to name: "B" and "A", both at 0, come out as
        // A, B.
        return sql::select(c, tables::stations, "ORDER BY \"sort_order\" ASC, \"name\" ASC");
    });
}

QFuture<QString> AppRepository::startSession(const QString &stationId,
                                             std::optional<qint64> limitMinutes,
                                             std::optional<QString> memberId, bool fromWallet,
                                             double prepaidAmount) {
    return m_db.transaction([=, this](Connection &c) {
        // A second tap on a busy station lands on the session already running.
        if (const auto running = activeSessionOn(c, stationId)) return running->id;
        if (limitMinutes) {
            validation::checkedCount("sessions.limit_minutes", *limitMinutes,
                                     validation::kLongestBooking);
        }
        validation::checkedAmount("sessions.prepaid_amount", prepaidAmount,
                                  validation::AmountRule::notNegative);

        const Station station = sql::byId(c, tables::stations, stationId);
        const QString id = newId();
        const QDateTime at = now();

        if (prepaidAmount > 0 && fromWallet && memberId) {
            // The wallet may go below zero; the dialog warns before that.
            moveWallet(c, WalletMove{.memberId = *memberId,
                                     .kind = WalletTxnKind::prepaid,
                                     .amount = -prepaidAmount,
                                     .cashierId = std::nullopt,
                                     .description = station.name,
                                     .at = at});
        }

        SessionsCompanion row;
        row.id = id;
        row.stationId = stationId;
        row.memberId = memberId;
        row.startedAt = at;
        row.hourlyRateSnapshot = station.hourlyRate;
        row.limitMinutes = limitMinutes;
        row.prepaidAmount = prepaidAmount;
        row.createdAt = at;
        row.updatedAt = at;
        sql::insert(c, tables::sessions, row);
        SessionSegmentsCompanion first;
        first.id = newId();
        first.sessionId = id;
        first.stationId = std::optional<QString>(stationId);
        first.kind = SegmentKind::play;
        first.hourlyRate = station.hourlyRate;
        first.startedAt = at;
        first.endedAt = std::optional<QDateTime>();
        first.position = qint64(0);
        sql::insert(c, tables::sessionSegments, first);
        // Not from the wallet: taken at the counter in cash.
        if (prepaidAmount > 0 && !(fromWallet && memberId)) {
            recordPayment(c, PaymentMove{.purpose = PaymentPurpose::prepayment,
                                         .method = Tender::cash,
                                         .amount = prepaidAmount,
                                         .at = at,
                                         .sessionId = id,
                                         .memberId = memberId,
                                         .cashierId = actor(),
                                         .shiftId = openShiftId(c)});
        }

        QString detail = station.name;
        if (memberId) {
            if (const auto member = sql::maybeById(c, tables::members, *memberId)) {
                detail += QStringLiteral(" \u2014 ") + member->name;
            }
        }
        _log(c, LogType::sessionStart, detail,
             prepaidAmount > 0 ? std::optional<double>(prepaidAmount) : std::nullopt);
        return id;
    });
}

QFuture<std::optional<Session>> AppRepository::activeSessionForStation(const QString &stationId) {
    // A plain read that may be outdated once it arrives; startSession repeats the check itself.
    return m_db.run([=](Connection &c) { return activeSessionOn(c, stationId); });
}

Live<QList<Session>> AppRepository::watchActiveSessions() {
    return watch<QList<Session>>(Table::sessions, [](Connection &c) {
        // No ORDER BY, so the order of the list is not guaranteed.
        return sql::select(c, tables::sessions, "WHERE \"status\" = ?", SessionStatus::active);
    });
}

Live<std::optional<Session>> AppRepository::watchSession(const QString &id) {
    // Becomes empty once the row is gone, for instance after deleteStation cascades to it.
    return watch<std::optional<Session>>(
        Table::sessions, [id](Connection &c) { return sql::maybeById(c, tables::sessions, id); });
}

QFuture<void> AppRepository::assignMember(const QString &sessionId,
                                          std::optional<QString> memberId) {
    return m_db.transaction([=, this](Connection &c) {
        // Read and written back within one transaction, so the other columns keep their current
        // values. An empty memberId detaches the member.
        Session session = sql::byId(c, tables::sessions, sessionId);
        // A wallet prepayment stays with the member who paid it.
        session.memberId = memberId;
        session.updatedAt = now();
        sql::replace(c, tables::sessions, session);
    });
}
