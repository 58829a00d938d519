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
