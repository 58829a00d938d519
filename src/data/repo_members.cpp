// Members, the manual wallet adjustment and the one-time rebuilding of the wallet ledger.

#include "data/app_repository.h"
#include "data/errors.h"
#include "data/payments.h"
#include "data/table_ops.h"
#include "data/validation.h"
#include "data/wallet_moves.h"

#include "domain/money.h"

#include <QHash>

QFuture<QString> AppRepository::createMember(const QString &name, double walletBalance,
                                             std::optional<QString> phone) {
    const QString id = newId();
    const QDateTime at = now();
    return m_db.transaction([=, this](Connection &c) {
        using namespace validation;
        const QString stored = checkedName("members.name", name, kNameLength);
        MembersCompanion row;
        row.id = id;
        row.name = stored;
        row.phone = checkedOptionalText("members.phone", phone, kPhoneLength);
        // An opening balance may be a debt brought along from before.
        row.walletBalance =
            checkedAmount("members.wallet_balance", walletBalance, AmountRule::eitherSign);
        row.createdAt = at;
        row.updatedAt = at;
        sql::insert(c, tables::members, row);
        // The opening balance has no ledger row: nothing was moved, it was brought along.
        _log(c, LogType::memberCreate, stored);
        return id;
    });
}

QFuture<void> AppRepository::updateMember(const QString &id, const QString &name,
                                          std::optional<QString> phone) {
    return m_db.transaction([=, this](Connection &c) {
        using namespace validation;
        const QString stored = checkedName("members.name", name, kNameLength);
        const std::optional<QString> storedPhone =
            checkedOptionalText("members.phone", phone, kPhoneLength);
        Member member = sql::byId(c, tables::members, id);
        member.name = stored;
        member.phone = storedPhone;
        member.updatedAt = now();
        sql::replace(c, tables::members, member);
        _log(c, LogType::memberUpdate, stored);
    });
}

QFuture<void> AppRepository::deleteMember(const QString &id) {
    return m_db.transaction([=, this](Connection &c) {
        // Fetched first for its name; deleting an unknown id passes without a log entry.
        const std::optional<Member> member = sql::maybeById(c, tables::members, id);
        // The foreign keys remove the ledger rows and detach sessions and purchases.
        sql::deleteById(c, tables::members, id);
        if (member) _log(c, LogType::memberDelete, member->name);
    });
}

QFuture<std::optional<Member>> AppRepository::findMember(const QString &id) {
    // An unknown id gives an empty optional, so callers can look up a member who may have been
    // deleted.
    return m_db.run([id](Connection &c) { return sql::maybeById(c, tables::members, id); });
}

QFuture<void> AppRepository::adjustWallet(const QString &memberId, std::optional<QString> cashierId,
                                          double amount, std::optional<Tender> tender) {
    return m_db.transaction([=, this](Connection &c) {
        // Either way: a deduction is a negative adjustment.
        validation::checkedAmount("wallet_transactions.amount", amount,
                                  validation::AmountRule::eitherSign);
        if (tender == Tender::unknown) {
            throw InvalidValue(QStringLiteral("payments.method"),
                               QStringLiteral("Must be cash or card, but was unknown."));
        }
        const QDateTime at = now();
        const Member member = moveWallet(
            c, WalletMove{.memberId = memberId,
                          .kind = amount >= 0 ? WalletTxnKind::topup : WalletTxnKind::deduct,
                          .amount = amount,
                          .cashierId = cashierId,
                          .description = QString(),
                          .at = at});
        // A top-up paid at the counter, or a wallet refund handed back; a bonus or a
        // correction moves no money.
        if (tender && amount != 0) {
            recordPayment(c, PaymentMove{.purpose = amount > 0 ? PaymentPurpose::topUp
                                                               : PaymentPurpose::refund,
                                         .method = *tender,
                                         .amount = amount,
                                         .at = at,
                                         .memberId = memberId,
                                         .cashierId = cashierId,
                                         .shiftId = openShiftId(c)});
        }
        _log(c, LogType::walletAdjust, member.name, amount);
    });
}

Live<QList<Member>> AppRepository::watchMembers() {
    return watch<QList<Member>>(Table::members, [](Connection &c) {
        return sql::select(c, tables::members, "ORDER BY \"name\" ASC");
    });
}

Live<QList<WalletTransaction>> AppRepository::watchWalletTransactions(const QString &memberId,
                                                                      std::optional<qint64> limit) {
    // A negative LIMIT is none. Ties in time keep the index's order, so a longer page starts
    // with the shorter one.
    return watch<QList<WalletTransaction>>(
        Table::walletTransactions, [memberId, rows = limit.value_or(-1)](Connection &c) {
            return sql::select(c, tables::walletTransactions,
                               "WHERE \"member_id\" = ? ORDER BY \"created_at\" DESC LIMIT ?",
                               memberId, rows);
        });
}

Live<QList<Session>> AppRepository::watchMemberSessions(const QString &memberId,
                                                        std::optional<qint64> limit) {
    return watch<QList<Session>>(
        Table::sessions | Table::sessionSegments,
        [clock = m_clock, memberId, rows = limit.value_or(-1)](Connection &c) {
            return _withPlayed(
                c,
                sql::select(c, tables::sessions,
                            "WHERE \"member_id\" = ? ORDER BY \"started_at\" DESC LIMIT ?",
                            memberId, rows),
                clock());
        });
}

namespace {

bool ledgerHasRows(Connection &c) {
    // LIMIT 1 stops at the first row, so the check stays cheap however long the ledger is.
    auto &stmt = c.prepare("SELECT 1 FROM \"wallet_transactions\" LIMIT 1");
    const bool any = stmt.executeStep();
    // The statement has not been stepped to its end, so without the reset its read would stay
    // open.
    stmt.reset();
    return any;
}

// A rebuilt row: older records do not show what the balance was after it.
WalletTransactionsCompanion rebuiltRow(WalletTxnKind kind, const QString &memberId, double amount,
                                       const QString &description, std::optional<QString> cashierId,
                                       const QDateTime &createdAt) {
    WalletTransactionsCompanion row;
    row.id = AppRepository::newId();
    row.memberId = memberId;
    row.kind = kind;
    row.amount = amount;
    row.balanceAfter = std::optional<double>();
    row.description = description;
    row.cashierId = std::move(cashierId);
    row.createdAt = createdAt;
    return row;
}

// Whether the adjustment of `memberId` at `at` already has its payment: the ledger alone was
// lost, not the money's record.
bool adjustmentPaid(Connection &c, const QString &memberId, const QDateTime &at) {
    auto &stmt = c.prepare(
        "SELECT 1 FROM \"payments\" WHERE \"member_id\" = ? AND \"ts\" = ? AND "
        "\"purpose\" IN (?, ?) LIMIT 1");
    sql::bindAll(stmt, memberId, at, PaymentPurpose::topUp, PaymentPurpose::refund);
    const bool paid = stmt.executeStep();
    stmt.reset();
    return paid;
}

}  // namespace

// Reads and inserts share one transaction, so a wallet movement committed meanwhile can
// neither be rebuilt from history a second time nor slip between the check and the batch.
QFuture<void> AppRepository::backfillWalletLedgerIfEmpty() {
    return m_db.transaction([](Connection &c) {
        if (ledgerHasRows(c)) return;
        const QList<Member> members = sql::select(c, tables::members, "");
        if (members.isEmpty()) return;

        // Among members sharing a name, the one read last wins.
        QHash<QString, QString> memberIdByName;
        for (const Member &member : members) memberIdByName.insert(member.name, member.id);
        QHash<QString, QString> stationNameById;
        for (const Station &station : sql::select(c, tables::stations, "")) {
            stationNameById.insert(station.id, station.name);
        }

        QList<WalletTransactionsCompanion> rows;
        for (const CampaignPurchase &purchase :
             sql::select(c, tables::campaignPurchases, "WHERE \"member_id\" IS NOT NULL")) {
            rows.append(rebuiltRow(WalletTxnKind::campaign, *purchase.memberId,
                                   addMoney(purchase.payAmount, purchase.bonusAmount),
                                   purchase.nameSnapshot, purchase.cashierId, purchase.createdAt));
        }
        for (const Session &session : sql::select(
                 c, tables::sessions, "WHERE \"payment_method\" = ? AND \"member_id\" IS NOT NULL",
                 PaymentMethod::wallet)) {
            const double total = session.totalCost.value_or(0.0);
            if (!(total - session.prepaidAmount > 0)) continue;
            rows.append(rebuiltRow(WalletTxnKind::sessionCharge, *session.memberId,
                                   moneyDifference(session.prepaidAmount, total),
                                   stationNameById.value(session.stationId), session.cashierId,
                                   session.endedAt.value_or(session.startedAt)));
        }
        // Adjustments older than the ledger may have moved money; nothing says which way.
        QList<PaymentMove> payments;
        for (const ActivityLog &entry :
             sql::select(c, tables::activityLogs, "WHERE \"type\" = ?", LogType::walletAdjust)) {
            const auto member = memberIdByName.constFind(entry.detail);
            if (member == memberIdByName.constEnd() || !entry.amount) continue;
            const double amount = *entry.amount;
            rows.append(rebuiltRow(amount >= 0 ? WalletTxnKind::topup : WalletTxnKind::deduct,
                                   *member, amount, QString(), std::nullopt, entry.ts));
            if (amount != 0 && !adjustmentPaid(c, *member, entry.ts)) {
                payments.append(PaymentMove{
                    .purpose = amount > 0 ? PaymentPurpose::topUp : PaymentPurpose::refund,
                    .method = Tender::unknown,
                    .amount = amount,
                    .at = entry.ts,
                    .memberId = *member,
                    .shiftId = shiftAt(c, entry.ts)});
            }
        }

        for (const WalletTransactionsCompanion &row : rows) {
            sql::insert(c, tables::walletTransactions, row);
        }
        for (const PaymentMove &payment : payments) recordPayment(c, payment);
    });
}
