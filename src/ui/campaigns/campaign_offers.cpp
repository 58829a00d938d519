/*
 * Gives each campaign on offer its three QML roles; the rows hold whole Campaign records, and the
 * price text is put together each time it is read.
 */
#include "ui/campaigns/campaign_offers.h"

#include "ui/campaigns/campaign_cards.h"

QVariant CampaignOffersModel::rowData(const Campaign &offer, int role) const {
    switch (Role(role)) {
        case CampaignIdRole:
            return offer.id;
        case NameRole:
            return offer.name;
        case PriceTextRole:
            return CampaignCards::offerText(offer);
    }
    return {};
}

QHash<int, QByteArray> CampaignOffersModel::roleNames() const {
    return {{CampaignIdRole, "campaignId"}, {NameRole, "name"}, {PriceTextRole, "priceText"}};
}
