#include "ui/campaigns/campaign_form_model.h"

#include "ui/campaigns/campaign_cards.h"
#include "ui/common/failure_text.h"
#include "util/amount_input.h"
#include "util/formatting.h"

#include <algorithm>
#include <cmath>

namespace {

const QString isoDay = QStringLiteral("yyyy-MM-dd");

}  // namespace

fieldCheck::Amount CampaignFormModel::payAmount(const QString &text) {
    return fieldCheck::amount(text, validation::AmountRule::positive);
}

fieldCheck::Amount CampaignFormModel::bonusAmount(const QString &text) {
    return fieldCheck::amount(text, validation::AmountRule::notNegative, true);
}

QDateTime CampaignFormModel::endOfDay(const QDate &day) {
    return QDateTime(day, QTime(23, 59), Qt::LocalTime);
}

QDate CampaignFormModel::firstPickableDay(const QDateTime &now) {
    return now.date();
}

QDate CampaignFormModel::lastPickableDay(const QDateTime &now) {
    // Any day in 2025 gives 1 January 2028, so the range spans from just over two years to three,
    // depending on the date.
    return QDate(now.date().year() + 3, 1, 1);
}

QDate CampaignFormModel::initialPickerDay(const std::optional<QDateTime> &validUntil,
                                          const QDateTime &now) {
    const QDate first = firstPickableDay(now);
    const QDate wanted = validUntil ? validUntil->date() : first.addDays(30);
    // On 10 March, an end of 3 March starts the picker on 10 March, and no end starts it on 9
    // April. The last day is always later than the first, as std::clamp requires.
    return std::clamp(wanted, first, lastPickableDay(now));
}

void CampaignFormModel::start() {
    if (m_campaignId.isEmpty()) {
        emit loaded();
        return;
    }
    // The list may still be on its way: fill the fields once it has the campaign.
    connect(m_campaigns, &QAbstractItemModel::modelReset, this,
            &CampaignFormModel::fillFromCampaign);
    fillFromCampaign();
}

void CampaignFormModel::fillFromCampaign() {
    if (m_existing) return;
    for (const Campaign &campaign : m_campaigns->items()) {
        if (campaign.id == m_campaignId) m_existing = campaign;
    }
    if (!m_existing) return;
    m_name = m_existing->name;
    m_payText = amountText(m_existing->payAmount);
    m_bonusText = m_existing->bonusAmount > 0 ? amountText(m_existing->bonusAmount) : QString();
    m_active = m_existing->active;
    m_validUntil = m_existing->validUntil;
    emit loaded();
    emit fieldsChanged();
    emit dateChanged();
}

QDateTime CampaignFormModel::now() const {
    return m_clock->now();
}

QString CampaignFormModel::title() const {
    return editing() ? qtTrId("campaignEdit") : qtTrId("campaignAdd");
}

QString CampaignFormModel::currencySymbol() const {
    // The leading `::` picks the free function; without it the method would call itself.
    return ::currencySymbol();
}

void CampaignFormModel::setName(const QString &value) {
    if (value == m_name) return;
    m_name = value;
    emit fieldsChanged();
}

void CampaignFormModel::setPayText(const QString &value) {
    if (value == m_payText) return;
    m_payText = value;
    emit fieldsChanged();
}

void CampaignFormModel::setBonusText(const QString &value) {
    if (value == m_bonusText) return;
    m_bonusText = value;
    emit fieldsChanged();
}

void CampaignFormModel::setActive(bool value) {
    if (value == m_active) return;
    m_active = value;
    emit fieldsChanged();
}

QString CampaignFormModel::expiryText() const {
    return CampaignCards::expiryText(m_validUntil);
}

QString CampaignFormModel::pickerFirstDay() const {
    return m_clock ? firstPickableDay(now()).toString(isoDay) : QString();
}

QString CampaignFormModel::pickerLastDay() const {
    return m_clock ? lastPickableDay(now()).toString(isoDay) : QString();
}

QString CampaignFormModel::pickerInitialDay() const {
    return m_clock ? initialPickerDay(m_validUntil, now()).toString(isoDay) : QString();
}

void CampaignFormModel::pickDay(const QString &day) {
    // A text that is no real day, such as "2026-02-30", gives an invalid date and leaves the end
    // as it was.
    const QDate picked = QDate::fromString(day, isoDay);
    if (!picked.isValid()) return;
    m_validUntil = endOfDay(picked);
    emit dateChanged();
}

void CampaignFormModel::clearDate() {
    if (!m_validUntil) return;
    m_validUntil.reset();
    emit dateChanged();
}

bool CampaignFormModel::save() {
    const fieldCheck::Text typedName = fieldCheck::name(m_name, validation::kNameLength);
    const fieldCheck::Amount typedPay = payAmount(m_payText);
    const fieldCheck::Amount typedBonus = bonusAmount(m_bonusText);
    m_nameError = typedName.error;
    m_payError = typedPay.error;
    m_bonusError = typedBonus.error;
    if (!m_busy) m_failureText.clear();
    emit errorsChanged();
    if (!typedName.error.isEmpty() || !typedPay.value || !typedBonus.value) return false;
    const QString &name = typedName.value;
    const std::optional<double> pay = typedPay.value;
    const std::optional<double> bonus = typedBonus.value;
    if (m_busy) return true;
    m_busy = true;
    AppRepository &repo = *m_repository;
    const auto done = [this](auto future) {
        m_busy = false;
        if (!succeededOrTold(QStringLiteral("campaigns"), future, m_failureText)) {
            emit errorsChanged();  // the form stays open as it was, and says why
            return;
        }
        emit saved();
    };
    if (m_existing) {
        whenDone(this,
                 repo.updateCampaign(m_existing->id, name, *pay, *bonus, m_validUntil, m_active),
                 done);
    } else {
        whenDone(this, repo.createCampaign(name, *pay, *bonus, m_validUntil, m_active), done);
    }
    return true;
}
