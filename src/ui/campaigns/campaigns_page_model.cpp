#include "ui/campaigns/campaigns_page_model.h"

#include "ui/common/failure_text.h"

namespace {

const QString component = QStringLiteral("campaigns");

}  // namespace

void CampaignsPageModel::start() {
    if (m_started) return;
    m_started = true;
    const auto onData = [this] { rebuild(); };
    connect(m_campaigns, &QAbstractItemModel::modelReset, this, onData);
    connect(m_campaigns, &QAbstractItemModel::dataChanged, this, onData);
    connect(m_campaigns, &LiveListModelBase::statusChanged, this, onData);
    connect(m_currency, &CurrencySetting::valueChanged, this, onData);
    connect(m_language, &LanguageManager::languageChanged, this, onData);
    rebuild();
}

void CampaignsPageModel::rebuild() {
    const QDateTime now = m_clock->now();
    QList<CampaignCard> cards;
    for (const Campaign &campaign : m_campaigns->items())
        cards.append(CampaignCards::card(campaign, now));
    m_cards.setCards(std::move(cards));
    emit listChanged();
}

bool CampaignsPageModel::loading() const {
    return m_campaigns && m_campaigns->status() == LiveStatus::Loading;
}

QString CampaignsPageModel::errorText() const {
    if (!m_campaigns || m_campaigns->status() != LiveStatus::Error) return {};
    return m_campaigns->errorMessage();
}

bool CampaignsPageModel::noCampaigns() const {
    return m_campaigns && m_campaigns->status() == LiveStatus::Ready &&
           m_campaigns->items().isEmpty();
}

void CampaignsPageModel::toggleActive(const QString &campaignId) {
    for (const Campaign &campaign : m_campaigns->items()) {
        if (campaign.id != campaignId) continue;
        tellFailure(component, m_repository->setCampaignActive(campaignId, !campaign.active), this,
                    [this](const QString &message) { emit writeFailed(message); });
        return;
    }
}

void CampaignsPageModel::deleteCampaign(const QString &campaignId) {
    tellFailure(component, m_repository->deleteCampaign(campaignId), this,
                [this](const QString &message) { emit writeFailed(message); });
}
