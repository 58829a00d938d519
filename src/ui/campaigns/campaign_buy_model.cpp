#include "ui/campaigns/campaign_buy_model.h"

#include "domain/money.h"
#include "l10n/sentence.h"
#include "ui/common/failure_text.h"
#include "util/formatting.h"

void CampaignBuyModel::start() {
    if (m_started) return;
    m_started = true;
    const auto onCampaigns = [this] { rebuildOffers(); };
    connect(m_campaigns, &QAbstractItemModel::modelReset, this, onCampaigns);
    connect(m_campaigns, &QAbstractItemModel::dataChanged, this, onCampaigns);
    connect(m_membersById, &MembersById::changed, this, &CampaignBuyModel::memberChanged);
    connect(m_currency, &CurrencySetting::valueChanged, this, [this] {
        rebuildOffers();
        emit selectionChanged();
    });
    rebuildOffers();
}

QList<Campaign> CampaignBuyModel::sellable(const QList<Campaign> &campaigns, const QDateTime &now) {
    QList<Campaign> offered;
    for (const Campaign &campaign : campaigns) {
        if (campaignSellable(campaign, now)) offered.append(campaign);
    }
    return offered;
}

void CampaignBuyModel::rebuildOffers() {
    QList<Campaign> offered = sellable(m_campaigns->items(), m_clock->now());
    // The chosen campaign stays chosen while it is offered, with its current figures.
    std::optional<Campaign> next;
    for (const Campaign &campaign : offered) {
        if (m_selected && campaign.id == m_selected->id) next = campaign;
    }
    if (!next && !offered.isEmpty()) next = offered.first();
    const bool wasNone = noneOffered();
    m_offers.setOffers(std::move(offered));
    if (wasNone != noneOffered()) emit offersChanged();
    if (next != m_selected) {
        const bool couldBuy = canBuy();
        m_selected = std::move(next);
        emit selectionChanged();
        if (couldBuy != canBuy()) emit canBuyChanged();
    }
}

QString CampaignBuyModel::title() const {
    const QString name = m_membersById ? m_membersById->nameOf(m_memberId) : QString();
    return sentence(QStringLiteral("%1 · %2"), {qtTrId("campaignBuy"), name});
}

void CampaignBuyModel::setSelectedId(const QString &id) {
    if (id == selectedId()) return;
    // An id that is not offered falls out of the loop and changes nothing. canBuyChanged is not
    // needed here: rebuildOffers() leaves something chosen whenever there are offers, so this only
    // swaps one choice for another.
    for (const Campaign &campaign : m_offers.offers()) {
        if (campaign.id != id) continue;
        m_selected = campaign;
        emit selectionChanged();
        return;
    }
}

QString CampaignBuyModel::creditText() const {
    if (!m_selected) return {};
    return sentence(qtTrId("campaignCredit"),
                    {money(addMoney(m_selected->payAmount, m_selected->bonusAmount))});
}

void CampaignBuyModel::setMethod(Method value) {
    if (value == m_method) return;
    m_method = value;
    emit methodChanged();
}

void CampaignBuyModel::setBusy(bool value) {
    if (value == m_busy) return;
    const bool couldBuy = canBuy();
    m_busy = value;
    emit busyChanged();
    if (couldBuy != canBuy()) emit canBuyChanged();
}

bool CampaignBuyModel::buy() {
    // A second press while the first sale runs would credit the wallet twice.
    if (!canBuy()) return false;
    m_failureText.clear();
    setBusy(true);
    const PaymentMethod method = m_method == Card ? PaymentMethod::card : PaymentMethod::cash;
    QFuture<double> sale =
        m_repository->purchaseCampaign(*m_selected, m_currentCashier->value(), m_memberId, method);
    whenDone(this, sale, [this](QFuture<double> done) {
        // A failure is reported, says why and leaves the dialog as it was, ready for
        // another try.
        const bool sold = succeededOrTold(QStringLiteral("campaigns"), done, m_failureText);
        setBusy(false);
        if (sold) emit purchased(sentence(qtTrId("campaignPurchased"), {money(done.result())}));
    });
    return true;
}
