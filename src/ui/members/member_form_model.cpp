#include "ui/members/member_form_model.h"

#include "l10n/sentence.h"
#include "ui/common/failure_text.h"
#include "util/formatting.h"

#include <cmath>

void MemberFormModel::start() {
    if (m_started) return;
    m_started = true;
    if (!m_memberId.isEmpty()) m_existing = m_membersById->find(m_memberId);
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
    // The leading :: picks the free function; without it this method would call itself without
    // end.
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
    QString text = sentence(qtTrId("memberDeleteConfirm"), {m_existing->name});
    if (walletWarning(m_existing->walletBalance)) {
        text += QStringLiteral("\n\n") +
                sentence(qtTrId("memberDeleteWalletWarning"), {money(m_existing->walletBalance)});
    }
    return text;
}

void MemberFormModel::save() {
    if (m_busy || !m_repository) return;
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
    AppRepository &repo = *m_repository;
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
    finish(m_repository->deleteMember(m_existing->id), &MemberFormModel::deleted);
}

template <class T>
void MemberFormModel::finish(QFuture<T> future, void (MemberFormModel::*done)()) {
    if (!m_failureText.isEmpty()) {
        m_failureText.clear();
        emit errorsChanged();
    }
    whenDone(this, std::move(future), [this, done](QFuture<T> finished) {
        setBusy(false);
        if (!succeededOrTold(QStringLiteral("members"), finished, m_failureText)) {
            emit errorsChanged();  // the form stays open as it was, and says why
            return;
        }
        emit(this->*done)();
    });
}

void MemberFormModel::setBusy(bool busy) {
    if (busy == m_busy) return;
    m_busy = busy;
    emit busyChanged();
}
