#include "ui/campaigns/campaigns_page_model.h"

#include "ui/common/failure_text.h"

namespace {

const QString component = QStringLiteral("campaigns");

}  // namespace

CampaignsPageModel::CampaignsPageModel(AppState &state, QObject *parent)
    : QObject(parent), m_state(&state) {
    start();
}

void CampaignsPageModel::start() {
    if (m_started || !m_state) return;
    m_started = true;
    CampaignsModel *campaigns = m_state->campaignsProvider();
    const auto onData = [this] { rebuild(); };
    connect(campaigns, &QAbstractItemModel::modelReset, this, onData);
    connect(campaigns, &QAbstractItemModel::dataChanged, this, onData);
    connect(campaigns, &LiveListModelBase::statusChanged, this, onData);
    connect(m_state->currencyProvider(), &CurrencySetting::valueChanged, this, onData);
    connect(m_state->languageProvider(), &LanguageManager::languageChanged, this, onData);
    rebuild();
}

void CampaignsPageModel::rebuild() {
    const QDateTime now = m_state->clock()();
    QList<CampaignCard> cards;
    for (const Campaign &campaign : m_state->campaignsProvider()->items())
        cards.append(CampaignCards::card(campaign, now));
    m_cards.setCards(std::move(cards));
    emit listChanged();
}

bool CampaignsPageModel::loading() const {
    return m_state && m_state->campaignsProvider()->status() == LiveStatus::Loading;
}

QString CampaignsPageModel::errorText() const {
    if (!m_state || m_state->campaignsProvider()->status() != LiveStatus::Error) return {};
    return m_state->campaignsProvider()->errorMessage();
}

bool CampaignsPageModel::noCampaigns() const {
    return m_state && m_state->campaignsProvider()->status() == LiveStatus::Ready &&
           m_state->campaignsProvider()->items().isEmpty();
}

void CampaignsPageModel::toggleActive(const QString &campaignId) {
    for (const Campaign &campaign : m_state->campaignsProvider()->items()) {
        if (campaign.id != campaignId) continue;
        tellFailure(component,
                    m_state->repository().setCampaignActive(campaignId, !campaign.active), this,
                    [this](const QString &message) { emit writeFailed(message); });
        return;
    }
}

void CampaignsPageModel::deleteCampaign(const QString &campaignId) {
    tellFailure(component, m_state->repository().deleteCampaign(campaignId), this,
                [this](const QString &message) { emit writeFailed(message); });
}
