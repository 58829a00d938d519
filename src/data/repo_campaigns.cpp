// Prepaid packages and their sale to members.

#include "data/app_repository.h"
#include "data/payments.h"
#include "data/table_ops.h"
#include "data/validation.h"
#include "data/wallet_moves.h"

#include "domain/money.h"

namespace {

// A package as it is offered: a name, a price above nothing and a bonus of nothing or more.
struct CampaignInput {
    QString name;
    double payAmount;
    double bonusAmount;
};

CampaignInput checkedCampaign(const QString &name, double payAmount, double bonusAmount) {
    using namespace validation;
    return CampaignInput{
        .name = checkedName("campaigns.name", name, kNameLength),
        .payAmount = checkedAmount("campaigns.pay_amount", payAmount, AmountRule::positive),
        .bonusAmount =
            checkedAmount("campaigns.bonus_amount", bonusAmount, AmountRule::notNegative),
    };
}

}  // namespace

// Keeps the prepaid packages and sells them to members. A sale works on the Campaign value passed
// in and writes four things in one transaction: the raised wallet balance, a ledger row, a
// purchase with copied name and amounts, and a log entry. They therefore succeed or fail together.
// Whether a package is still on offer is a separate test, which the sale does not run itself.
bool campaignSellable(const Campaign &campaign, const QDateTime &now) {
    // No end date means no expiry. The comparison is strict: a package valid until 18:00:00 is no
    // longer sellable at 18:00:00.
    return campaign.active && (!campaign.validUntil || *campaign.validUntil > now);
}

QFuture<QString> AppRepository::createCampaign(const QString &name, double payAmount,
                                               double bonusAmount,
                                               std::optional<QDateTime> validUntil, bool active) {
    const QString id = newId();
    const QDateTime createdAt = now();
    return m_db.transaction([=, this](Connection &c) {
        const CampaignInput input = checkedCampaign(name, payAmount, bonusAmount);
        CampaignsCompanion row;
        row.id = id;
        row.name = input.name;
        row.payAmount = input.payAmount;
        row.bonusAmount = input.bonusAmount;
        row.validUntil = validUntil;
        row.active = active;
        row.createdAt = createdAt;
        row.updatedAt = createdAt;
        sql::insert(c, tables::campaigns, row);
        _log(c, LogType::campaignCreate, input.name, input.payAmount);
        return id;
    });
}

QFuture<void> AppRepository::updateCampaign(const QString &id, const QString &name,
                                            double payAmount, double bonusAmount,
                                            std::optional<QDateTime> validUntil, bool active) {
    return m_db.transaction([=, this](Connection &c) {
        const CampaignInput input = checkedCampaign(name, payAmount, bonusAmount);
        const Campaign stored = sql::byId(c, tables::campaigns, id);
        const Campaign updated{
            .id = stored.id,
            .name = input.name,
            .payAmount = input.payAmount,
            .bonusAmount = input.bonusAmount,
            .validUntil = validUntil,
            .active = active,
            .createdAt = stored.createdAt,
            .updatedAt = now(),
        };
        sql::replace(c, tables::campaigns, updated);
        _log(c, LogType::campaignUpdate, input.name, input.payAmount);
    });
}

QFuture<void> AppRepository::deleteCampaign(const QString &id) {
    return m_db.transaction([=, this](Connection &c) {
        // Read before the delete, because the log entry needs the name. An unknown id leaves no
        // entry.
        const auto existing = sql::maybeById(c, tables::campaigns, id);
        // Purchases keep their snapshots; the schema detaches them from the campaign.
        sql::deleteById(c, tables::campaigns, id);
        if (existing) _log(c, LogType::campaignDelete, existing->name);
    });
}

QFuture<void> AppRepository::setCampaignActive(const QString &id, bool active) {
    // One update without reading the row first, and the one write here that leaves no log entry.
    return m_db.run([=, this](Connection &c) {
        CampaignsCompanion row;
        row.active = active;
        row.updatedAt = now();
        sql::updateById(c, tables::campaigns, id, row);
    });
}

QFuture<double> AppRepository::purchaseCampaign(const Campaign &campaign,
                                                std::optional<QString> cashierId,
                                                const QString &memberId, PaymentMethod method) {
    return m_db.transaction([=, this](Connection &c) {
        // The sale goes by the offer the cashier saw, not by the row as it is now.
        const double credit = addMoney(campaign.payAmount, campaign.bonusAmount);
        const QDateTime at = now();
        const Member member = moveWallet(c, WalletMove{.memberId = memberId,
                                                       .kind = WalletTxnKind::campaign,
                                                       .amount = credit,
                                                       .cashierId = cashierId,
                                                       .description = campaign.name,
                                                       .at = at});
        // The price is paid; the bonus is the venue's gift and moves no money.
        if (const std::optional<Tender> tender = tenderOf(method);
            tender && campaign.payAmount > 0) {
            recordPayment(c, PaymentMove{.purpose = PaymentPurpose::package,
                                         .method = *tender,
                                         .amount = campaign.payAmount,
                                         .at = at,
                                         .memberId = memberId,
                                         .campaignId = campaign.id,
                                         .cashierId = cashierId,
                                         .shiftId = openShiftId(c)});
        }

        CampaignPurchasesCompanion purchase;
        purchase.id = newId();
        purchase.campaignId = std::optional<QString>(campaign.id);
        purchase.memberId = std::optional<QString>(memberId);
        purchase.cashierId = cashierId;
        purchase.nameSnapshot = campaign.name;
        purchase.payAmount = campaign.payAmount;
        purchase.bonusAmount = campaign.bonusAmount;
        purchase.paymentMethod = method;
        purchase.createdAt = at;
        sql::insert(c, tables::campaignPurchases, purchase);

        _log(c, LogType::campaignPurchase, member.name + QStringLiteral(" \u2014 ") + campaign.name,
             campaign.payAmount);
        return credit;
    });
}

Live<QList<Campaign>> AppRepository::watchCampaigns() {
    return watch<QList<Campaign>>(Table::campaigns, [](Connection &c) {
        // Inactive and expired packages are included.
        return sql::select(c, tables::campaigns, "ORDER BY \"created_at\" DESC");
    });
}
