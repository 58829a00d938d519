#include "data/wallet_moves.h"

#include "data/app_repository.h"
#include "data/table_ops.h"

#include "domain/money.h"

Member moveWallet(Connection &c, const WalletMove &move) {
    Member member = sql::byId(c, tables::members, move.memberId);
    member.walletBalance = addMoney(member.walletBalance, move.amount);
    member.updatedAt = move.at;
    sql::replace(c, tables::members, member);

    // One instant for both rows: the shift report pairs a wallet prepayment with its session
    // by it, and a receipt finds the balance after its checkout by it.
    WalletTransactionsCompanion row;
    row.id = AppRepository::newId();
    row.memberId = member.id;
    row.kind = move.kind;
    row.amount = move.amount;
    row.balanceAfter = std::optional<double>(member.walletBalance);
    row.description = move.description;
    row.cashierId = move.cashierId;
    row.createdAt = move.at;
    sql::insert(c, tables::walletTransactions, row);
    return member;
}
