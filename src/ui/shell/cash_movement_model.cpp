#include "ui/shell/cash_movement_model.h"

#include "ui/common/failure_text.h"
#include "util/formatting.h"

void CashMovementModel::setPaidIn(bool paidIn) {
    if (paidIn == m_paidIn) return;
    m_paidIn = paidIn;
    emit paidInChanged();
}

void CashMovementModel::setAmountText(const QString &text) {
    if (text == m_amountText) return;
    m_amountText = text;
    emit amountTextChanged();
}

void CashMovementModel::setReasonText(const QString &text) {
    if (text == m_reasonText) return;
    m_reasonText = text;
    emit reasonTextChanged();
}

QString CashMovementModel::currencySymbol() const {
    return ::currencySymbol();
}

void CashMovementModel::save() {
    if (m_busy || !m_repository) return;
    // The direction is the dialog's choice; the amount itself is more than nothing.
    const fieldCheck::Amount amount =
        fieldCheck::amount(m_amountText, validation::AmountRule::positive);
    const fieldCheck::Text reason = fieldCheck::name(m_reasonText, validation::kNameLength);
    if (amount.error != m_amountError || reason.error != m_reasonError) {
        m_amountError = amount.error;
        m_reasonError = reason.error;
        emit errorsChanged();
    }
    if (!amount.value || !reason.error.isEmpty()) return;
    m_failureText.clear();
    setBusy(true);
    const std::optional<QString> cashier = m_currentCashier->value();
    QFuture<void> moved =
        m_paidIn ? m_repository->payIn(*amount.value, reason.value, cashier, m_shiftId)
                 : m_repository->payOut(*amount.value, reason.value, cashier, m_shiftId);
    whenDone(this, moved, [this](QFuture<void> done) {
        const bool written = succeededOrTold(QStringLiteral("shift"), done, m_failureText);
        setBusy(false);  // also tells the failure; the dialog stays open as it was
        if (written) emit saved();
    });
}

void CashMovementModel::setBusy(bool busy) {
    if (busy == m_busy) return;
    m_busy = busy;
    emit busyChanged();
}
