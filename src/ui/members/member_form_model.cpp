#include "ui/members/member_form_model.h"

#include "ui/common/failure_text.h"
#include "util/amount_input.h"
#include "util/formatting.h"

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

double MemberFormModel::initialBalance(const QString &text) {
    const std::optional<double> number = typedNumber(text);
    return number && std::isfinite(*number) ? *number : 0.0;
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
    const QString name = m_name.trimmed();
    const QString error = name.isEmpty() ? qtTrId("fieldRequired") : QString();
    if (error != m_nameError) {
        m_nameError = error;
        emit errorsChanged();
    }
    if (name.isEmpty()) return;
    const QString phoneText = m_phone.trimmed();
    const std::optional<QString> phone =
        phoneText.isEmpty() ? std::nullopt : std::optional<QString>(phoneText);
    AppRepository &repo = m_state->repository();
    setBusy(true);
    if (m_existing) {
        finish(repo.updateMember(m_existing->id, name, phone), &MemberFormModel::saved);
    } else {
        finish(repo.createMember(name, initialBalance(m_initialBalanceText), phone),
               &MemberFormModel::saved);
    }
}

void MemberFormModel::deleteMember() {
    if (m_busy || !m_existing) return;
    setBusy(true);
    finish(m_state->repository().deleteMember(m_existing->id), &MemberFormModel::deleted);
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
