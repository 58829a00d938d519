#include "venue_checks.h"

#include "data/connection.h"
#include "data/database_problem.h"
#include "data/table_ops.h"

#include <SQLiteCpp/Statement.h>

#include <cmath>

namespace {

bool sameMoney(double a, double b) {
    return std::abs(a - b) < 0.005;
}

template <class... Args>
qint64 count(Connection &c, const std::string &sqlText, const Args &...args) {
    auto &stmt = c.prepare(sqlText);
    sql::bindAll(stmt, args...);
    const qint64 n = stmt.executeStep() ? stmt.getColumn(0).getInt64() : 0;
    stmt.reset();
    return n;
}

bool logged(Connection &c, LogType type, const QDateTime &at) {
    return count(c, "SELECT COUNT(*) FROM \"activity_logs\" WHERE \"type\" = ? AND \"ts\" = ?",
                 type, at) == 1;
}

std::optional<WalletTransaction> ledgerRow(Connection &c, const QString &memberId,
                                           const QDateTime &at) {
    return sql::selectMaybe(c, tables::walletTransactions,
                            "WHERE \"member_id\" = ? AND \"created_at\" = ?", memberId, at);
}

class Checker {
public:
    explicit Checker(Connection &c) : m_c(c) {}

    QStringList run(const QList<Ack> &acks) {
        integrity();
        for (const Ack &ack : acks) acknowledged(ack);
        sessionsWhole();
        ledgerWhole();
        balances();
        return m_problems;
    }

private:
    void fail(const QString &problem) { m_problems.append(problem); }

    void integrity() {
        SQLite::Statement check(m_c.database(), "PRAGMA integrity_check");
        QStringList result;
        while (check.executeStep())
            result.append(QString::fromStdString(check.getColumn(0).getString()));
        if (result != QStringList{QStringLiteral("ok")}) {
            fail(QStringLiteral("integrity_check: ") + result.join(QStringLiteral("; ")));
        }
        SQLite::Statement keys(m_c.database(), "PRAGMA foreign_key_check");
        if (keys.executeStep()) fail(QStringLiteral("foreign_key_check finds dangling rows"));
    }

    void acknowledged(const Ack &ack) {
        const auto missing = [&](const QString &what) {
            fail(QStringLiteral("acknowledged %1 %2 at %3: %4")
                     .arg(ack.kind, ack.id, ack.at.toString(Qt::ISODate), what));
        };
        if (ack.kind == "station") {
            if (!sql::maybeById(m_c, tables::stations, ack.id)) missing("no station row");
        } else if (ack.kind == "member") {
            if (!sql::maybeById(m_c, tables::members, ack.id)) missing("no member row");
        } else if (ack.kind == "product") {
            if (!sql::maybeById(m_c, tables::products, ack.id)) missing("no product row");
        } else if (ack.kind == "package_offer") {
            if (!sql::maybeById(m_c, tables::campaigns, ack.id)) missing("no campaign row");
        } else if (ack.kind == "cashier") {
            if (!sql::maybeById(m_c, tables::cashiers, ack.id)) missing("no cashier row");
        } else if (ack.kind == "start") {
            const auto session = sql::maybeById(m_c, tables::sessions, ack.id);
            if (!session || session->startedAt != ack.at) return missing("no session started then");
            if (!logged(m_c, LogType::sessionStart, ack.at)) missing("no log row");
            // The driver prepays from the wallet only.
            if (session->memberId && session->prepaidAmount > 0) {
                const auto row = ledgerRow(m_c, *session->memberId, ack.at);
                if (!row || row->kind != WalletTxnKind::prepaid ||
                    !sameMoney(row->amount, -session->prepaidAmount)) {
                    missing("no ledger row for the prepaid time");
                }
            }
        } else if (ack.kind == "order") {
            if (count(m_c, "SELECT COUNT(*) FROM \"order_items\" WHERE \"session_id\" = ?",
                      ack.id) == 0) {
                missing("no order line");
            }
            if (!logged(m_c, LogType::orderAdd, ack.at)) missing("no log row");
        } else if (ack.kind.startsWith(QLatin1String("checkout_"))) {
            checkedOut(ack, missing);
        } else if (ack.kind == "adjust") {
            const auto row = ledgerRow(m_c, ack.id, ack.at);
            if (!row || (row->kind != WalletTxnKind::topup && row->kind != WalletTxnKind::deduct)) {
                missing("no ledger row");
            }
            if (!logged(m_c, LogType::walletAdjust, ack.at)) missing("no log row");
        } else if (ack.kind == "package") {
            if (count(m_c,
                      "SELECT COUNT(*) FROM \"campaign_purchases\" WHERE \"member_id\" = ? AND "
                      "\"created_at\" = ?",
                      ack.id, ack.at) != 1) {
                missing("no purchase row");
            }
            const auto row = ledgerRow(m_c, ack.id, ack.at);
            if (!row || row->kind != WalletTxnKind::campaign) missing("no ledger row");
            if (!logged(m_c, LogType::campaignPurchase, ack.at)) missing("no log row");
        } else if (ack.kind == "shift_open") {
            const auto shift = sql::maybeById(m_c, tables::shifts, ack.id);
            if (!shift || shift->openedAt != ack.at) missing("no shift opened then");
            if (!logged(m_c, LogType::shiftOpen, ack.at)) missing("no log row");
        } else if (ack.kind == "shift_close") {
            const auto shift = sql::maybeById(m_c, tables::shifts, ack.id);
            if (!shift || shift->closedAt != ack.at) missing("shift not closed then");
            if (!logged(m_c, LogType::shiftClose, ack.at)) missing("no log row");
        } else {
            missing("unknown kind");
        }
    }

    template <class Missing>
    void checkedOut(const Ack &ack, const Missing &missing) {
        const auto session = sql::maybeById(m_c, tables::sessions, ack.id);
        if (!session || session->status != SessionStatus::closed || session->endedAt != ack.at ||
            !session->totalCost || !session->paymentMethod) {
            return missing("session not closed then with a total and a method");
        }
        const QString method = ack.kind.mid(qsizetype(9));
        if (enumNameString(*session->paymentMethod) != method) {
            missing("paid by another method");
        }
        if (count(m_c,
                  "SELECT COUNT(*) FROM \"activity_logs\" WHERE \"type\" = ? AND \"ts\" = ? AND "
                  "\"amount\" = ?",
                  LogType::sessionCheckout, ack.at, *session->totalCost) != 1) {
            missing("no log row with its total");
        }
        const double owed = *session->totalCost - session->prepaidAmount;
        if (*session->paymentMethod == PaymentMethod::wallet && session->memberId && owed > 0.004) {
            const auto row = ledgerRow(m_c, *session->memberId, ack.at);
            if (!row || row->kind != WalletTxnKind::sessionCharge ||
                !sameMoney(row->amount, -owed)) {
                missing("no ledger row for the wallet's part");
            }
        }
    }

    // Whatever was committed, acknowledged or not, is whole.
    void sessionsWhole() {
        for (const Session &s : sql::select(m_c, tables::sessions, "")) {
            const bool closed = s.status == SessionStatus::closed;
            if (closed !=
                (s.endedAt && s.totalCost && s.timeCost && s.ordersCost && s.paymentMethod)) {
                fail(QStringLiteral("session %1 is half closed").arg(s.id));
            } else if (closed && !logged(m_c, LogType::sessionCheckout, *s.endedAt)) {
                fail(QStringLiteral("session %1 closed without its log row").arg(s.id));
            } else if (closed && *s.paymentMethod == PaymentMethod::wallet && s.memberId &&
                       *s.totalCost - s.prepaidAmount > 0.004 &&
                       !ledgerRow(m_c, *s.memberId, *s.endedAt)) {
                fail(QStringLiteral("session %1 paid from the wallet without its ledger row")
                         .arg(s.id));
            }
        }
        if (count(m_c,
                  "SELECT COUNT(*) FROM (SELECT 1 FROM \"sessions\" WHERE \"status\" = ? GROUP BY "
                  "\"station_id\" HAVING COUNT(*) > 1)",
                  SessionStatus::active) != 0) {
            fail(QStringLiteral("a station runs two sessions"));
        }
        if (count(m_c, "SELECT COUNT(*) FROM \"shifts\" WHERE \"closed_at\" IS NULL") > 1) {
            fail(QStringLiteral("two shifts are open"));
        }
    }

    void ledgerWhole() {
        if (count(m_c,
                  "SELECT COUNT(*) FROM \"wallet_transactions\" w WHERE NOT EXISTS (SELECT 1 FROM "
                  "\"members\" m WHERE m.\"id\" = w.\"member_id\")") != 0) {
            fail(QStringLiteral("ledger rows of a member that does not exist"));
        }
        if (count(m_c,
                  "SELECT COUNT(*) FROM \"campaign_purchases\" p WHERE NOT EXISTS (SELECT 1 FROM "
                  "\"wallet_transactions\" w WHERE w.\"member_id\" = p.\"member_id\" AND "
                  "w.\"created_at\" = p.\"created_at\" AND w.\"kind\" = ?)",
                  WalletTxnKind::campaign) != 0) {
            fail(QStringLiteral("package sales without their ledger row"));
        }
    }

    void balances() {
        for (const Member &member : sql::select(m_c, tables::members, "")) {
            const QList<WalletTransaction> rows = sql::select(
                m_c, tables::walletTransactions,
                "WHERE \"member_id\" = ? ORDER BY \"created_at\" ASC, rowid ASC", member.id);
            double sum = kStreamOpeningBalance;
            for (const WalletTransaction &row : rows) sum += row.amount;
            if (!sameMoney(member.walletBalance, sum)) {
                fail(QStringLiteral("%1 holds %2, the ledger adds up to %3")
                         .arg(member.name)
                         .arg(member.walletBalance)
                         .arg(sum));
            }
            if (!rows.isEmpty() && rows.back().balanceAfter &&
                !sameMoney(member.walletBalance, *rows.back().balanceAfter)) {
                fail(QStringLiteral("%1 holds %2, the newest ledger row says %3")
                         .arg(member.name)
                         .arg(member.walletBalance)
                         .arg(*rows.back().balanceAfter));
            }
        }
    }

    Connection &m_c;
    QStringList m_problems;
};

}  // namespace

QStringList checkVenue(Connection &c, const QList<Ack> &acks) {
    return Checker(c).run(acks);
}

// Reopens the file the way the application does and checks it.
QStringList checkFile(const QString &path, const QList<Ack> &acks) {
    AppDatabase db(path);
    QStringList problems;
    try {
        problems = await(db.run([&acks](Connection &c) { return checkVenue(c, acks); }));
    } catch (const DatabaseProblem &problem) {
        // Stopped before the first commit reached the disk: the file was made but holds
        // nothing yet. The application names it and offers to start afresh; nothing
        // confirmed was in it.
        if (!(acks.isEmpty() && problem.kind() == DatabaseProblem::Kind::empty))
            problems.append(QStringLiteral("reopening and reading: ") + problem.what());
    } catch (const std::exception &e) {
        problems.append(QStringLiteral("reopening and reading: ") + QString::fromUtf8(e.what()));
    }
    await(db.close());
    return problems;
}
