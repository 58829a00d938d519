#include "ui/campaigns/campaign_cards.h"

#include "l10n/sentence.h"
#include "util/formatting.h"

#include <algorithm>

namespace CampaignCards {

bool expired(const Campaign &campaign, const QDateTime &now) {
    // The end itself is already too late: with an end of 23:59:00 the campaign is on sale at
    // 23:58:59 and expired at 23:59:00. Without an end it never expires.
    return campaign.validUntil && *campaign.validUntil <= now;
}

Status status(const Campaign &campaign, const QDateTime &now) {
    if (!campaign.active) return Status::disabled;
    return expired(campaign, now) ? Status::expired : Status::active;
}

// Fixed, untranslated words that code can compare; statusText() gives the translated ones.
QString statusName(Status status) {
    switch (status) {
        case Status::disabled:
            return QStringLiteral("disabled");
        case Status::expired:
            return QStringLiteral("expired");
        case Status::active:
            break;
    }
    return QStringLiteral("active");
}

namespace {

QString statusText(Status status) {
    switch (status) {
        case Status::disabled:
            return qtTrId("campaignDisabled");
        case Status::expired:
            return qtTrId("campaignExpired");
        case Status::active:
            break;
    }
    return qtTrId("campaignActive");
}

}  // namespace

QString bonusText(double bonusAmount) {
    if (!(bonusAmount > 0)) return {};
    return sentence(qtTrId("campaignBonusAmount"), {money(bonusAmount)});
}

QString expiryText(const std::optional<QDateTime> &validUntil) {
    if (!validUntil) return qtTrId("campaignNoExpiry");
    return labelled(qtTrId("campaignValidUntil"), formatDate(*validUntil));
}

QString offerText(const Campaign &campaign) {
    if (!(campaign.bonusAmount > 0)) return money(campaign.payAmount);
    return sentence(QStringLiteral("%1 %2"),
                    {money(campaign.payAmount), bonusText(campaign.bonusAmount)});
}

CampaignCard card(const Campaign &campaign, const QDateTime &now) {
    const Status s = status(campaign, now);
    CampaignCard c;
    c.campaignId = campaign.id;
    c.name = campaign.name;
    c.status = statusName(s);
    c.statusText = statusText(s);
    c.payText = money(campaign.payAmount);
    c.bonusText = bonusText(campaign.bonusAmount);
    c.expiryText = expiryText(campaign.validUntil);
    // Looks at the date alone, so a switched-off campaign past its end has the status "disabled"
    // and still `expired` true.
    c.expired = expired(campaign, now);
    c.active = campaign.active;
    // Names the state the entry leads to, so an active campaign gets the "disabled" text.
    c.toggleText = campaign.active ? qtTrId("campaignDisabled") : qtTrId("campaignActive");
    return c;
}

}  // namespace CampaignCards

QVariant CampaignCardsModel::rowData(const CampaignCard &card, int role) const {
    // There is no default case: a role outside the enum, such as Qt::DisplayRole, reaches the
    // empty QVariant below.
    switch (Role(role)) {
        case CampaignIdRole:
            return card.campaignId;
        case NameRole:
            return card.name;
        case StatusRole:
            return card.status;
        case StatusTextRole:
            return card.statusText;
        case PayTextRole:
            return card.payText;
        case BonusTextRole:
            return card.bonusText;
        case ExpiryTextRole:
            return card.expiryText;
        case ExpiredRole:
            return card.expired;
        case ActiveRole:
            return card.active;
        case ToggleTextRole:
            return card.toggleText;
    }
    return {};
}
