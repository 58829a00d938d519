#include "ui/campaigns/campaign_cards.h"

#include "util/formatting.h"

#include <QMetaEnum>

#include <algorithm>

namespace CampaignCards {

bool expired(const Campaign &campaign, const QDateTime &now) {
    return campaign.validUntil && *campaign.validUntil <= now;
}

Status status(const Campaign &campaign, const QDateTime &now) {
    if (!campaign.active) return Status::disabled;
    return expired(campaign, now) ? Status::expired : Status::active;
}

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

QString bonusWord() {
    return qtTrId("campaignBonus").toLower();
}

}  // namespace

QString bonusText(double bonusAmount) {
    if (!(bonusAmount > 0)) return {};
    return QStringLiteral("+ ") + money(bonusAmount) + QLatin1Char(' ') + bonusWord();
}

QString expiryText(const std::optional<QDateTime> &validUntil) {
    if (!validUntil) return qtTrId("campaignNoExpiry");
    return qtTrId("campaignValidUntil") + QStringLiteral(": ") + formatDate(*validUntil);
}

QString offerText(const Campaign &campaign) {
    if (!(campaign.bonusAmount > 0)) return money(campaign.payAmount);
    return money(campaign.payAmount) + QStringLiteral(" + ") + money(campaign.bonusAmount) +
           QLatin1Char(' ') + bonusWord();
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
    c.expired = expired(campaign, now);
    c.active = campaign.active;
    c.toggleText = campaign.active ? qtTrId("campaignDisabled") : qtTrId("campaignActive");
    return c;
}

}  // namespace CampaignCards

void CampaignCardsModel::setCards(QList<CampaignCard> cards) {
    const bool sameCampaigns = cards.size() == m_cards.size() &&
                               std::equal(cards.begin(), cards.end(), m_cards.begin(),
                                          [](const CampaignCard &a, const CampaignCard &b) {
                                              return a.campaignId == b.campaignId;
                                          });
    if (sameCampaigns) {
        const QList<CampaignCard> old = std::exchange(m_cards, std::move(cards));
        for (int i = 0; i < m_cards.size(); ++i) {
            if (!(old.at(i) == m_cards.at(i))) emit dataChanged(index(i), index(i));
        }
        return;
    }
    const qsizetype before = m_cards.size();
    beginResetModel();
    m_cards = std::move(cards);
    endResetModel();
    if (m_cards.size() != before) emit countChanged();
}

int CampaignCardsModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_cards.size());
}

QVariant CampaignCardsModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const CampaignCard &card = m_cards.at(index.row());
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

QHash<int, QByteArray> CampaignCardsModel::roleNames() const {
    // "CampaignIdRole" is the role "campaignId".
    QHash<int, QByteArray> names;
    const QMetaEnum roles = QMetaEnum::fromType<Role>();
    for (int i = 0; i < roles.keyCount(); ++i) {
        QByteArray key = roles.key(i);
        key.chop(4);
        key[0] = char(QChar::toLower(uint(key[0])));
        names.insert(roles.value(i), key);
    }
    return names;
}
