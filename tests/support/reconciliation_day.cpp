#include "reconciliation_day.h"

#include "venue_rows.h"

#include "data/connection.h"
#include "data/table_ops.h"
#include "domain/money.h"

using namespace Qt::StringLiterals;

const DayMovement kReconciliationDay[] = {
    {"Walk-in, 30 min and 5.00 of orders, checked out in cash", MoveKind::play, nullptr, 30, 5.0,
     0.0, PaymentMethod::cash},
    {"Walk-in, 45 min, checked out by card", MoveKind::play, nullptr, 45, 0.0, 0.0,
     PaymentMethod::card},
    {"Walk-in prepaid 20.00 in cash for 20 min, 6.75 of orders, the rest by card", MoveKind::play,
     nullptr, 20, 6.75, 20.0, PaymentMethod::card},
    {"Ada buys the package Gold, 50.00 in cash with 10.00 bonus", MoveKind::package, "Ada", 0, 0.0,
     0.0, PaymentMethod::cash, 50.0, 10.0},
    {"Ada tops up 25.00 in cash",
     MoveKind::wallet,
     "Ada",
     0,
     0.0,
     0.0,
     {},
     25.0,
     0.0,
     Tender::cash},
    {"Ada plays 80 min, paid from her wallet (85.00)", MoveKind::play, "Ada", 80, 0.0, 0.0,
     PaymentMethod::wallet},
    {"Ben (10.00 in his wallet) plays 14 min from the wallet: short, left at -4.00", MoveKind::play,
     "Ben", 14, 0.0, 0.0, PaymentMethod::wallet},
    {"Cem tops up 40.00 by card",
     MoveKind::wallet,
     "Cem",
     0,
     0.0,
     0.0,
     {},
     40.0,
     0.0,
     Tender::card},
    {"Cem is refunded 15.00 from his wallet in cash",
     MoveKind::wallet,
     "Cem",
     0,
     0.0,
     0.0,
     {},
     -15.0,
     0.0,
     Tender::cash},
    {"Cash paid in: change from the bank, 20.00", MoveKind::paidIn, nullptr, 0, 0.0, 0.0, {}, 20.0},
    {"Cash paid out: ice from the shop, 12.00", MoveKind::paidOut, nullptr, 0, 0.0, 0.0, {}, 12.0},
    {"Ben gets a 5.00 bonus, no money",
     MoveKind::wallet,
     "Ben",
     0,
     0.0,
     0.0,
     {},
     5.0,
     0.0,
     std::nullopt},
};

constexpr double kOpeningFloat = 100.0;
// Bonuses credited with no money: the package's and Ben's.
constexpr double kBonuses = 15.0;

double walletsTotal(TestVenue &venue) {
    return venue.onConnection([](Connection &c) {
        QList<double> balances;
        for (const Member &m : sql::select(c, tables::members, ""))
            balances.append(m.walletBalance);
        return sumMoney(balances);
    });
}

ReconciliationDay::ReconciliationDay(TestVenue &venue) {
    AppRepository &repo = *venue.repo;
    cashier = createCashier(venue, u"Aylin"_s);
    repo.setActor(cashier.id);
    members.insert(u"Ada"_s, await(repo.createMember(u"Ada"_s, 0.0)));
    members.insert(u"Ben"_s, await(repo.createMember(u"Ben"_s, 10.0)));
    members.insert(u"Cem"_s, await(repo.createMember(u"Cem"_s, 0.0)));
    venue.clock.advance(60);
    from = venue.clock.now();
    walletsBefore = walletsTotal(venue);
    shift = await(repo.openShift(cashier, kOpeningFloat));
    venue.clock.advance(60);
    for (const DayMovement &m : kReconciliationDay) run(venue, m);
    to = venue.clock.now();
    walletsAfter = walletsTotal(venue);
}

void ReconciliationDay::run(TestVenue &venue, const DayMovement &m) {
    AppRepository &repo = *venue.repo;
    const std::optional<QString> member =
        m.member ? std::optional(members.value(QString::fromLatin1(m.member))) : std::nullopt;
    switch (m.kind) {
        case MoveKind::play: {
            const QString station = await(repo.createStation(
                StationKind::billiards, QString::fromLatin1(m.what).left(20), 60.0));
            const std::optional<qint64> limit =
                m.prepaid > 0 ? std::optional<qint64>(m.minutes) : std::nullopt;
            const QString session =
                await(repo.startSession(station, limit, member, false, m.prepaid));
            if (m.orders > 0) await(repo.addOrderItem(session, u"Cola"_s, 1, m.orders));
            venue.clock.advance(qint64(m.minutes) * 60);
            await(repo.checkout(session, m.method, cashier.id));
            break;
        }
        case MoveKind::package: {
            const QString id = await(repo.createCampaign(u"Gold"_s, m.amount, m.bonus));
            const Campaign campaign = venue.onConnection(
                [id](Connection &c) { return sql::byId(c, tables::campaigns, id); });
            await(repo.purchaseCampaign(campaign, cashier.id, *member, m.method));
            break;
        }
        case MoveKind::wallet:
            await(repo.adjustWallet(*member, cashier.id, m.amount, m.tender));
            break;
        case MoveKind::paidIn:
            await(repo.payIn(m.amount, QString::fromLatin1(m.what), cashier.id, shift));
            break;
        case MoveKind::paidOut:
            await(repo.payOut(m.amount, QString::fromLatin1(m.what), cashier.id, shift));
            break;
    }
    venue.clock.advance(60);
}
