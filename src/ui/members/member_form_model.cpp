#include "ui/members/member_form_model.h"

#include "util/error_report.h"
#include "util/formatting.h"
#include "util/when_done.h"

#include <cmath>

MemberFormModel::MemberFormModel(AppState &state, const QString &existing, QObject *parent)
    : QObject(parent), m_state(&state), m_memberId(existing) {
    start();
}

void MemberFormModel::start() {
    if (m_started || !m_state) return;
    m_started = true;
    if (!m_memberId.isEmpty()) m_existing = m_state->membersByIdProvider()->find(m_memberId);
    if (m_existing) {
        m_name = m_existing->name;
        m_phone = m_existing->phone.value_or(QString());
    }
    emit loaded();
    emit fieldsChanged();
}

fieldCheck::Amount MemberFormModel::initialBalance(const QString &text) {
    // A debt brought along from before is a negative balance.
    return fieldCheck::amount(text, validation::AmountRule::eitherSign, true);
}

QString MemberFormModel::currencySymbol() const {
    return ::currencySymbol();
}

void MemberFormModel::setName(const QString &value) {
    if (value == m_name) return;
    m_name = value;
    emit fieldsChanged();
}

void MemberFormModel::setPhone(const QString &value) {
    if (value == m_phone) return;
    m_phone = value;
    emit fieldsChanged();
}

void MemberFormModel::setInitialBalanceText(const QString &value) {
    if (value == m_initialBalanceText) return;
    m_initialBalanceText = value;
    emit fieldsChanged();
}

QString MemberFormModel::deleteQuestion() const {
    if (!m_existing) return {};
    QString text = qtTrId("memberDeleteConfirm").arg(m_existing->name);
    if (walletWarning(m_existing->walletBalance)) {
        text += QStringLiteral("\n\n") +
                qtTrId("memberDeleteWalletWarning").arg(money(m_existing->walletBalance));
    }
    return text;
}

void MemberFormModel::save() {
    if (m_busy || !m_state) return;
    const fieldCheck::Text name = fieldCheck::name(m_name, validation::kNameLength);
    const fieldCheck::Text phoneText = fieldCheck::optionalText(m_phone, validation::kPhoneLength);
    // An edit has no opening balance.
    const fieldCheck::Amount balance =
        m_existing ? fieldCheck::Amount{0.0, {}} : initialBalance(m_initialBalanceText);
    if (name.error != m_nameError || phoneText.error != m_phoneError ||
        balance.error != m_balanceError) {
        m_nameError = name.error;
        m_phoneError = phoneText.error;
        m_balanceError = balance.error;
        emit errorsChanged();
    }
    if (!name.error.isEmpty() || !phoneText.error.isEmpty() || !balance.value) return;
    const std::optional<QString> phone =
        phoneText.value.isEmpty() ? std::nullopt : std::optional<QString>(phoneText.value);
    AppRepository &repo = m_state->repository();
    setBusy(true);
    if (m_existing) {
        finish(repo.updateMember(m_existing->id, name.value, phone), &MemberFormModel::saved);
    } else {
        finish(repo.createMember(name.value, *balance.value, phone), &MemberFormModel::saved);
    }
}

void MemberFormModel::deleteMember() {
    if (m_busy || !m_existing) return;
    setBusy(true);
    finish(m_state->repository().deleteMember(m_existing->id), &MemberFormModel::deleted);
}

template <class T>
void MemberFormModel::finish(QFuture<T> future, void (MemberFormModel::*done)()) {
    whenDone(this, std::move(future), [this, done](QFuture<T> finished) {
        setBusy(false);
        if (!succeeded(QStringLiteral("members"), finished))
            return;  // the form stays open as it was
        emit(this->*done)();
    });
}

void MemberFormModel::setBusy(bool busy) {
    if (busy == m_busy) return;
    m_busy = busy;
    emit busyChanged();
}
