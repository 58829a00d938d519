#include "ui/members/wallet_dialog_model.h"

#include "util/error_report.h"
#include "util/formatting.h"
#include "util/when_done.h"

WalletDialogModel::WalletDialogModel(AppState &state, const QString &memberId, bool adding,
                                     QObject *parent)
    : QObject(parent), m_state(&state), m_memberId(memberId), m_adding(adding) {}

fieldCheck::Amount WalletDialogModel::walletAmount(const QString &text) {
    // The direction is the dialog's choice; the amount itself is more than nothing.
    return fieldCheck::amount(text, validation::AmountRule::positive);
}

void WalletDialogModel::setAmountText(const QString &text) {
    if (text == m_amountText) return;
    m_amountText = text;
    emit amountTextChanged();
}

QString WalletDialogModel::currencySymbol() const {
    return ::currencySymbol();
}

void WalletDialogModel::save() {
    if (m_busy || !m_state) return;
    const fieldCheck::Amount typed = walletAmount(m_amountText);
    if (typed.error != m_amountError) {
        m_amountError = typed.error;
        emit amountErrorChanged();
    }
    if (!typed.value) return;
    const std::optional<double> amount = typed.value;
    setBusy(true);
    const std::optional<QString> cashier = m_state->currentCashierProvider()->value();
    const double signedAmount = m_adding ? *amount : -*amount;
    whenDone(this, m_state->repository().adjustWallet(m_memberId, cashier, signedAmount),
             [this](QFuture<void> done) {
                 setBusy(false);
                 if (!succeeded(QStringLiteral("members"), done))
                     return;  // the dialog stays open as it was
                 emit saved();
             });
}

void WalletDialogModel::setBusy(bool busy) {
    if (busy == m_busy) return;
    m_busy = busy;
    emit busyChanged();
}
