#include "data/money_figures.h"

#include "data/connection.h"
#include "data/enums.h"
#include "data/payments.h"
#include "data/sql_value.h"
#include "data/table_ops.h"

#include "domain/bill.h"
#include "domain/money.h"

#include <algorithm>
#include <string>

namespace {

// The window's condition on `column` ("1" without bounds); bound by bindWindow().
std::string windowCondition(const std::string &column, const MoneyWindow &window) {
    std::string sql = window.from ? column + " >= ?" : std::string("1");
    if (window.to) sql += " AND " + column + (window.toIncluded ? " <= ?" : " < ?");
    return sql;
}

void bindWindow(SQLite::Statement &stmt, int &index, const MoneyWindow &window) {
    if (window.from) bindValue(stmt, index++, *window.from);
    if (window.to) bindValue(stmt, index++, *window.to);
}

// Adds the database's sum of one method to a figure; the amounts are summed as money once
// every group is in (finish()).
class MethodSums {
public:
    void add(Tender method, qint64 count, double amount) {
        m_count += count;
        list(method).append(amount);
    }
    MoneyByMethod finish() const {
        MoneyByMethod m;
        m.count = m_count;
        m.cash = sumMoney(m_cash);
        m.card = sumMoney(m_card);
        m.unknown = sumMoney(m_unknown);
        m.total = sumMoney({m.cash, m.card, m.unknown});
        return m;
    }

private:
    QList<double> &list(Tender method) {
        switch (method) {
            case Tender::cash:
                return m_cash;
            case Tender::card:
                return m_card;
            case Tender::unknown:
                break;
        }
        return m_unknown;
    }
    qint64 m_count = 0;
    QList<double> m_cash, m_card, m_unknown;
};

struct TakenSums {
    MethodSums play, topUps, refunds, packages, paidIn, paidOut, all;

    void add(PaymentPurpose purpose, Tender method, qint64 count, double amount) {
        all.add(method, count, amount);
        switch (purpose) {
            case PaymentPurpose::checkout:
            case PaymentPurpose::prepayment:
                play.add(method, count, amount);
                break;
            case PaymentPurpose::topUp:
                topUps.add(method, count, amount);
                break;
            case PaymentPurpose::refund:
                refunds.add(method, count, amount);
                break;
            case PaymentPurpose::package:
                packages.add(method, count, amount);
                break;
            case PaymentPurpose::paidIn:
                paidIn.add(method, count, amount);
                break;
            case PaymentPurpose::paidOut:
                paidOut.add(method, count, amount);
                break;
        }
    }
    MoneyTaken finish() const {
        return MoneyTaken{.playAndOrders = play.finish(),
                          .topUps = topUps.finish(),
                          .refunds = refunds.finish(),
                          .packages = packages.finish(),
                          .paidIn = paidIn.finish(),
                          .paidOut = paidOut.finish(),
                          .all = all.finish()};
    }
};

// Steps a statement of (method, purpose, COUNT(*), TOTAL(amount)) rows into the sums; each
// group's total is rounded to the cent once.
MoneyTaken readTaken(SQLite::Statement &stmt) {
    TakenSums sums;
    while (stmt.executeStep()) {
        sums.add(SqlValue<PaymentPurpose>::read(stmt.getColumn(1)),
                 SqlValue<Tender>::read(stmt.getColumn(0)), stmt.getColumn(2).getInt64(),
                 round2(stmt.getColumn(3).getDouble()));
    }
    stmt.reset();
    return sums.finish();
}

}  // namespace

MoneyTaken moneyTakenIn(Connection &c, const MoneyWindow &window) {
    auto &stmt = c.prepare(
        "SELECT \"method\", \"purpose\", COUNT(*), TOTAL(\"amount\") FROM \"payments\" "
        "WHERE " +
        windowCondition("\"ts\"", window) + " GROUP BY \"method\", \"purpose\"");
    int index = 1;
    bindWindow(stmt, index, window);
    return readTaken(stmt);
}

MoneyTaken moneyTakenOfShift(Connection &c, const QString &shiftId) {
    auto &stmt = c.prepare(
        "SELECT \"method\", \"purpose\", COUNT(*), TOTAL(\"amount\") FROM \"payments\" "
        "WHERE \"shift_id\" = ? GROUP BY \"method\", \"purpose\"");
    sql::bindAll(stmt, shiftId);
    return readTaken(stmt);
}

Sales salesIn(Connection &c, const MoneyWindow &window) {
    // The prepayment's own payment says how it came; a prepayment without one came from the
    // wallet, which moved no money. Looked up only for the sessions that were prepaid.
    auto &stmt = c.prepare(
        "SELECT s.\"payment_method\", s.\"total_cost\", s.\"prepaid_amount\", CASE WHEN "
        "s.\"prepaid_amount\" > 0 THEN (SELECT p.\"method\" FROM \"payments\" AS p WHERE "
        "p.\"session_id\" = s.\"id\" AND p.\"purpose\" = ? ORDER BY p.rowid LIMIT 1) END "
        "FROM \"sessions\" AS s WHERE s.\"status\" = ? AND " +
        windowCondition("s.\"ended_at\"", window));
    int index = 1;
    bindValue(stmt, index++, PaymentPurpose::prepayment);
    bindValue(stmt, index++, SessionStatus::closed);
    bindWindow(stmt, index, window);
    // The amounts each method settled, and how many sessions it settled a part of.
    struct Part {
        QList<double> amounts;
        qint64 sessions = 0;
    };
    Part cash, card, wallet, unknown;
    QList<double> all;
    const auto into = [&](std::optional<Tender> tender) -> Part & {
        if (!tender) return wallet;
        switch (*tender) {
            case Tender::cash:
                return cash;
            case Tender::card:
                return card;
            case Tender::unknown:
                break;
        }
        return unknown;
    };
    Sales sales;
    while (stmt.executeStep()) {
        const auto method = SqlValue<std::optional<PaymentMethod>>::read(stmt.getColumn(0));
        const auto total = SqlValue<std::optional<double>>::read(stmt.getColumn(1));
        const double prepaid = round2(SqlValue<double>::read(stmt.getColumn(2)));
        const double collected = collectedAtCheckout(total.value_or(0.0), prepaid);
        ++sales.sessions;
        Part *prepaidBy = nullptr;
        if (prepaid > 0) {
            prepaidBy = &into(SqlValue<std::optional<Tender>>::read(stmt.getColumn(3)));
            prepaidBy->amounts.append(prepaid);
            ++prepaidBy->sessions;
        }
        // A bill of nothing counts under its checkout's method; one the prepayment covered,
        // only under the prepayment's.
        if (collected > 0 || !(prepaid > 0)) {
            // A session closed by an older release without a method: not known.
            Part &checkout = into(!method ? std::optional(Tender::unknown) : tenderOf(*method));
            checkout.amounts.append(collected);
            if (&checkout != prepaidBy) ++checkout.sessions;
        }
        all.append(addMoney(prepaid, collected));
    }
    stmt.reset();
    sales.cash = sumMoney(cash.amounts);
    sales.card = sumMoney(card.amounts);
    sales.wallet = sumMoney(wallet.amounts);
    sales.unknown = sumMoney(unknown.amounts);
    sales.total = sumMoney(all);
    sales.cashCount = cash.sessions;
    sales.cardCount = card.sessions;
    sales.walletCount = wallet.sessions;
    sales.unknownCount = unknown.sessions;
    return sales;
}

QList<CashierMoney> moneyTakenByCashier(Connection &c, const MoneyWindow &window) {
    auto &stmt = c.prepare(
        "SELECT \"cashier_id\", \"method\", COUNT(*), TOTAL(\"amount\") FROM \"payments\" "
        "WHERE " +
        windowCondition("\"ts\"", window) + " GROUP BY \"cashier_id\", \"method\"");
    int index = 1;
    bindWindow(stmt, index, window);
    struct Sums {
        std::optional<QString> id;
        MethodSums taken;
    };
    QList<Sums> groups;
    while (stmt.executeStep()) {
        const auto id = SqlValue<std::optional<QString>>::read(stmt.getColumn(0));
        auto it =
            std::find_if(groups.begin(), groups.end(), [&id](const Sums &g) { return g.id == id; });
        if (it == groups.end()) {
            groups.append(Sums{id, {}});
            it = std::prev(groups.end());
        }
        it->taken.add(SqlValue<Tender>::read(stmt.getColumn(1)), stmt.getColumn(2).getInt64(),
                      round2(stmt.getColumn(3).getDouble()));
    }
    stmt.reset();
    QList<CashierMoney> rows;
    for (const Sums &g : groups) rows.append({g.id, g.taken.finish()});
    std::sort(rows.begin(), rows.end(), [](const CashierMoney &a, const CashierMoney &b) {
        if (a.taken.total != b.taken.total) return a.taken.total > b.taken.total;
        return a.cashierId < b.cashierId;
    });
    return rows;
}
