// Cashier accounts and the shifts they hold at the counter.

#include "data/app_repository.h"
#include "data/table_ops.h"

#include "data/errors.h"
#include "data/payments.h"
#include "data/pin.h"
#include "data/shift_figures.h"
#include "data/validation.h"

#include "domain/money.h"

namespace {

// Null stays null, so a cashier without a PIN is stored without one. An empty string is not null
// and does go through hashPin.
std::optional<QString> hashedPin(const std::optional<QString> &pin) {
    if (!pin) return std::nullopt;
    return hashPin(*pin);
}

}  // namespace

QFuture<QString> AppRepository::createCashier(const QString &name, std::optional<QString> pin,
                                              bool isAdmin) {
    const QString id = newId();
    const QDateTime at = now();
    return m_db.transaction([=, this](Connection &c) {
        const QString stored =
            validation::checkedName("cashiers.name", name, validation::kNameLength);
        CashiersCompanion row;
        row.id = id;
        row.name = stored;
        row.pin = hashedPin(pin);
        row.isAdmin = isAdmin;
        row.createdAt = at;
        row.updatedAt = at;
        sql::insert(c, tables::cashiers, row);
        _log(c, LogType::cashierCreate, stored);
        if (pin) _log(c, LogType::cashierPinSet, stored);
        return id;
    });
}

QFuture<void> AppRepository::updateCashier(const QString &id, const QString &name,
                                           std::optional<bool> active, std::optional<bool> isAdmin,
                                           std::optional<QString> pin) {
    return m_db.transaction([=, this](Connection &c) {
        const QString given =
            validation::checkedName("cashiers.name", name, validation::kNameLength);
        const Cashier stored = sql::byId(c, tables::cashiers, id);
        Cashier cashier = stored;
        cashier.name = given;
        cashier.active = active.value_or(stored.active);
        cashier.isAdmin = isAdmin.value_or(stored.isAdmin);
        // No PIN given means "keep": a legacy plain PIN stays as it is until it is set again.
        if (pin) cashier.pin = hashPin(*pin);
        cashier.updatedAt = now();
        sql::replace(c, tables::cashiers, cashier);
        _log(c, LogType::cashierUpdate, given);
        if (pin) _log(c, stored.pin ? LogType::cashierPinChange : LogType::cashierPinSet, given);
    });
}

QFuture<void> AppRepository::deleteCashier(const QString &id) {
    return m_db.transaction([=, this](Connection &c) {
        // The name must be read while the row still exists; it is needed for the log entry after
        // the delete.
        const std::optional<Cashier> cashier = sql::maybeById(c, tables::cashiers, id);
        // The foreign keys detach shifts, sessions, purchases and ledger rows.
        sql::deleteById(c, tables::cashiers, id);
        if (cashier) _log(c, LogType::cashierDelete, cashier->name);
    });
}

Live<QList<Cashier>> AppRepository::watchCashiers() {
    return watch<QList<Cashier>>(Table::cashiers, [](Connection &c) {
        return sql::select(c, tables::cashiers, "ORDER BY \"name\" ASC");
    });
}

QFuture<QString> AppRepository::openShift(const Cashier &cashier, double openingFloat) {
    const QString newShiftId = newId();
    // One instant for every shift closed here and for the one opened.
    const QDateTime at = now();
    return m_db.transaction([=, this](Connection &c) -> QString {
        // Cash counted at the counter goes into sums and differences.
        validation::checkedAmount("shifts.opening_float", openingFloat,
                                  validation::AmountRule::notNegative);
        const QList<Shift> open =
            sql::select(c, tables::shifts, "WHERE \"closed_at\" IS NULL ORDER BY rowid ASC");
        for (const Shift &shift : open) {
            if (shift.cashierId == cashier.id) return shift.id;
            ShiftsCompanion closing;
            closing.closedAt = std::optional<QDateTime>(at);
            sql::updateById(c, tables::shifts, shift.id, closing);
            _logBy(c, cashier.id, LogType::shiftClose, shift.cashierName);
        }
        ShiftsCompanion row;
        row.id = newShiftId;
        row.cashierId =
            cashier.id.isEmpty() ? std::optional<QString>() : std::optional<QString>(cashier.id);
        row.cashierName = cashier.name;
        row.openedAt = at;
        row.closedAt = std::optional<QDateTime>();
        row.openingFloat = openingFloat;
        row.expectedCash = std::optional<double>();
        row.countedCash = std::optional<double>();
        sql::insert(c, tables::shifts, row);
        _logBy(c, cashier.id, LogType::shiftOpen, cashier.name);
        return newShiftId;
    });
}

QFuture<void> AppRepository::closeShift(const QString &id, std::optional<double> countedCash) {
    return m_db.transaction([=, this](Connection &c) {
        if (countedCash) {
            validation::checkedAmount("shifts.counted_cash", *countedCash,
                                      validation::AmountRule::notNegative);
        }
        const std::optional<Shift> shift = sql::maybeById(c, tables::shifts, id);
        // Closing an unknown or already closed shift is not an error: nothing changes.
        if (!shift || shift->closedAt) return;
        const QDateTime at = now();
        ShiftsCompanion closing;
        closing.closedAt = std::optional<QDateTime>(at);
        std::optional<double> difference;
        if (countedCash) {
            // The expectation of the very instant the drawer was counted, in this transaction.
            const double expected = shiftFigures(c, *shift, at).expectedCash;
            closing.expectedCash = std::optional<double>(expected);
            closing.countedCash = countedCash;
            difference = moneyDifference(*countedCash, expected);
        }
        sql::updateById(c, tables::shifts, id, closing);
        _log(c, LogType::shiftClose, shift->cashierName, difference);
    });
}

Live<std::optional<Shift>> AppRepository::watchActiveShift() {
    // Yields an empty optional while no shift is open, and the latest opened one if there are
    // several.
    return watch<std::optional<Shift>>(Table::shifts, [](Connection &c) {
        return sql::selectMaybe(c, tables::shifts,
                                "WHERE \"closed_at\" IS NULL ORDER BY \"opened_at\" DESC LIMIT 1");
    });
}

QFuture<void> AppRepository::payIn(double amount, const QString &reason,
                                   std::optional<QString> cashierId, const QString &shiftId) {
    return _moveCash(PaymentPurpose::paidIn, amount, reason, std::move(cashierId), shiftId);
}

QFuture<void> AppRepository::payOut(double amount, const QString &reason,
                                    std::optional<QString> cashierId, const QString &shiftId) {
    return _moveCash(PaymentPurpose::paidOut, amount, reason, std::move(cashierId), shiftId);
}

QFuture<void> AppRepository::_moveCash(PaymentPurpose purpose, double amount, const QString &reason,
                                       std::optional<QString> cashierId, const QString &shiftId) {
    return m_db.transaction([=, this](Connection &c) {
        using namespace validation;
        const double given = checkedAmount("payments.amount", amount, AmountRule::positive);
        const QString why = checkedName("payments.reason", reason, kNameLength);
        // Cash in a drawer nobody answers for could never be counted against anything.
        const std::optional<Shift> shift = sql::maybeById(c, tables::shifts, shiftId);
        if (!shift || shift->closedAt) {
            throw DataError(QStringLiteral("shift %1 is not open").arg(shiftId));
        }
        const bool in = purpose == PaymentPurpose::paidIn;
        const double moved = in ? given : -given;
        recordPayment(c, PaymentMove{.purpose = purpose,
                                     .method = Tender::cash,
                                     .amount = moved,
                                     .at = now(),
                                     .cashierId = cashierId,
                                     .shiftId = shiftId,
                                     .reason = why});
        _log(c, in ? LogType::cashPaidIn : LogType::cashPaidOut, why, moved);
    });
}

QFuture<std::optional<Shift>> AppRepository::findActiveShift() {
    return m_db.run([](Connection &c) {
        return sql::selectMaybe(c, tables::shifts,
                                "WHERE \"closed_at\" IS NULL ORDER BY \"opened_at\" DESC LIMIT 1");
    });
}

QFuture<ShiftReport> AppRepository::shiftReportFor(const QString &shiftId) {
    // The time is captured at the call. An open shift is reported up to that moment, a closed one
    // up to its own end, so the period of a closed shift no longer moves.
    return m_db.read([shiftId, at = now()](Connection &c, quint64) {
        const Shift shift = sql::byId(c, tables::shifts, shiftId);
        return shiftFigures(c, shift, shift.closedAt.value_or(at));
    });
}

Live<QList<Shift>> AppRepository::watchShiftsSince(const QDateTime &from,
                                                   std::optional<QDateTime> to) {
    return watch<QList<Shift>>(ReadLane::slow, Table::shifts, [from, to](Connection &c) {
        if (to) {
            return sql::select(c, tables::shifts,
                               "WHERE \"opened_at\" >= ? AND \"opened_at\" < ? "
                               "ORDER BY \"opened_at\" DESC, rowid DESC",
                               from, *to);
        }
        return sql::select(c, tables::shifts,
                           "WHERE \"opened_at\" >= ? ORDER BY \"opened_at\" DESC, rowid DESC",
                           from);
    });
}
