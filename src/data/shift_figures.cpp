// What came in at the counter during a shift, by how it came in.

#include "data/shift_figures.h"

#include "data/connection.h"
#include "data/enums.h"
#include "data/sql_value.h"
#include "data/table_ops.h"

#include "domain/bill.h"
#include "domain/money.h"

namespace {

void add(ShiftTally &tally, double amount) {
    ++tally.count;
    tally.total = addMoney(tally.total, amount);
}

// Checkouts of the window by method, each counted with what it collected: the part prepaid at
// the start was counted when it was taken.
void readCheckouts(Connection &c, const Shift &shift, const QDateTime &until, ShiftReport &r) {
    auto &stmt = c.prepare(
        "SELECT \"payment_method\", \"total_cost\", \"prepaid_amount\" FROM \"sessions\" "
        "WHERE \"status\" = ? AND \"ended_at\" >= ? AND \"ended_at\" <= ?");
    sql::bindAll(stmt, SessionStatus::closed, shift.openedAt, until);
    while (stmt.executeStep()) {
        const auto method = SqlValue<std::optional<PaymentMethod>>::read(stmt.getColumn(0));
        const auto total = SqlValue<std::optional<double>>::read(stmt.getColumn(1));
        const double prepaid = SqlValue<double>::read(stmt.getColumn(2));
        const double collected = collectedAtCheckout(total.value_or(0.0), prepaid);
        switch (method.value_or(PaymentMethod::cash)) {
            case PaymentMethod::cash:
                add(r.cashCheckouts, collected);
                break;
            case PaymentMethod::card:
                add(r.cardCheckouts, collected);
                break;
            case PaymentMethod::wallet:
                add(r.walletCheckouts, collected);
                break;
        }
    }
}

// Prepayments of the sessions started in the window. One taken from the wallet left a ledger
// row in the same transaction: same member, same instant, the amount negated. A session
// started in the window is running now or ended after the window opened, which keeps both
// reads on the indexes.
void readPrepayments(Connection &c, const Shift &shift, const QDateTime &until, ShiftReport &r) {
    auto &stmt = c.prepare(
        "SELECT s.\"prepaid_amount\", EXISTS (SELECT 1 FROM \"wallet_transactions\" AS w "
        "WHERE w.\"member_id\" = s.\"member_id\" AND w.\"created_at\" = s.\"started_at\" "
        "AND w.\"kind\" = ? AND w.\"amount\" = -s.\"prepaid_amount\") "
        "FROM \"sessions\" AS s WHERE ((s.\"status\" = ?) OR (s.\"status\" = ? AND "
        "s.\"ended_at\" >= ?)) AND s.\"started_at\" >= ? AND s.\"started_at\" <= ? "
        "AND s.\"prepaid_amount\" > 0");
    sql::bindAll(stmt, WalletTxnKind::prepaid, SessionStatus::active, SessionStatus::closed,
                 shift.openedAt, shift.openedAt, until);
    while (stmt.executeStep()) {
        const double amount = SqlValue<double>::read(stmt.getColumn(0));
        add(stmt.getColumn(1).getInt() != 0 ? r.walletPrepayments : r.cashPrepayments, amount);
    }
}

void readPackages(Connection &c, const Shift &shift, const QDateTime &until, ShiftReport &r) {
    auto &stmt = c.prepare(
        "SELECT \"payment_method\", \"pay_amount\" FROM \"campaign_purchases\" "
        "WHERE \"created_at\" >= ? AND \"created_at\" <= ?");
    sql::bindAll(stmt, shift.openedAt, until);
    while (stmt.executeStep()) {
        const auto method = SqlValue<PaymentMethod>::read(stmt.getColumn(0));
        const double amount = SqlValue<double>::read(stmt.getColumn(1));
        // A package paid from the wallet moves no money into the drawer or the terminal.
        if (method == PaymentMethod::cash) add(r.cashPackages, amount);
        if (method == PaymentMethod::card) add(r.cardPackages, amount);
    }
}

void readWalletAdjustments(Connection &c, const Shift &shift, const QDateTime &until,
                           ShiftReport &r) {
    auto &stmt = c.prepare(
        "SELECT \"kind\", \"amount\" FROM \"wallet_transactions\" "
        "WHERE \"created_at\" >= ? AND \"created_at\" <= ? AND \"kind\" IN (?, ?)");
    sql::bindAll(stmt, shift.openedAt, until, WalletTxnKind::topup, WalletTxnKind::deduct);
    while (stmt.executeStep()) {
        const auto kind = SqlValue<WalletTxnKind>::read(stmt.getColumn(0));
        const double amount = SqlValue<double>::read(stmt.getColumn(1));
        add(kind == WalletTxnKind::topup ? r.walletTopUps : r.walletDeductions, amount);
    }
}

// Extensions and adjustments made in the window, each priced as the bill prices it.
void readTimeChanges(Connection &c, const Shift &shift, const QDateTime &until, ShiftReport &r) {
    auto &stmt = c.prepare(
        "SELECT \"kind\", \"minutes\", \"hourly_rate\" FROM \"session_time_changes\" "
        "WHERE \"created_at\" >= ? AND \"created_at\" <= ?");
    sql::bindAll(stmt, shift.openedAt, until);
    while (stmt.executeStep()) {
        const bool extension =
            SqlValue<TimeChangeKind>::read(stmt.getColumn(0)) == TimeChangeKind::extension;
        const TimeChange change{.kind = extension ? ChangeKind::extension : ChangeKind::adjustment,
                                .minutes = stmt.getColumn(1).getInt64(),
                                .hourlyRate = SqlValue<double>::read(stmt.getColumn(2))};
        add(extension ? r.timeExtensions : r.timeAdjustments, changeAmount(change));
    }
}

// The drawer and the terminal: every payment of the shift, summed by the database by method
// and purpose, each sum rounded once.
void readPayments(Connection &c, const Shift &shift, ShiftReport &r) {
    auto &stmt = c.prepare(
        "SELECT \"method\", \"purpose\", COUNT(*), TOTAL(\"amount\") FROM \"payments\" "
        "WHERE \"shift_id\" = ? GROUP BY \"method\", \"purpose\"");
    sql::bindAll(stmt, shift.id);
    QList<double> cash, card;
    while (stmt.executeStep()) {
        const auto method = SqlValue<Tender>::read(stmt.getColumn(0));
        const auto purpose = SqlValue<PaymentPurpose>::read(stmt.getColumn(1));
        const ShiftTally tally{stmt.getColumn(2).getInt64(), round2(stmt.getColumn(3).getDouble())};
        const auto into = [&tally](ShiftTally &t) {
            t.count += tally.count;
            t.total = addMoney(t.total, tally.total);
        };
        switch (method) {
            case Tender::cash:
                cash.append(tally.total);
                if (purpose == PaymentPurpose::topUp) into(r.cashTopUps);
                if (purpose == PaymentPurpose::refund) into(r.cashRefunds);
                if (purpose == PaymentPurpose::paidIn) into(r.paidIn);
                if (purpose == PaymentPurpose::paidOut) into(r.paidOut);
                break;
            case Tender::card:
                card.append(tally.total);
                if (purpose == PaymentPurpose::topUp) into(r.cardTopUps);
                if (purpose == PaymentPurpose::refund) into(r.cardRefunds);
                break;
            case Tender::unknown:
                into(r.unknownMethod);
                break;
        }
    }
    stmt.reset();
    r.cashTaken = sumMoney(cash);
    r.cardTaken = sumMoney(card);
}

}  // namespace

ShiftReport shiftFigures(Connection &c, const Shift &shift, const QDateTime &until) {
    ShiftReport report;
    report.shift = shift;
    report.until = until;
    readCheckouts(c, shift, until, report);
    readPrepayments(c, shift, until, report);
    readPackages(c, shift, until, report);
    readWalletAdjustments(c, shift, until, report);
    readTimeChanges(c, shift, until, report);
    // Each payment belongs to the shift open when it was made, so the drawer needs no window.
    readPayments(c, shift, report);
    report.expectedCash = addMoney(shift.openingFloat, report.cashTaken);
    report.taken = moneyTakenOfShift(c, shift.id);
    report.sales = salesIn(c, MoneyWindow{shift.openedAt, until, true});
    return report;
}
