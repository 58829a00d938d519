#include "ui/campaigns/campaign_offers.h"

#include "ui/campaigns/campaign_cards.h"

void CampaignOffersModel::setOffers(QList<Campaign> offers) {
    if (offers == m_offers) return;
    const qsizetype before = m_offers.size();
    beginResetModel();
    m_offers = std::move(offers);
    endResetModel();
    if (m_offers.size() != before) emit countChanged();
}

int CampaignOffersModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_offers.size());
}

QVariant CampaignOffersModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Campaign &offer = m_offers.at(index.row());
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
