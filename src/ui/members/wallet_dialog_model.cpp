#include "ui/members/wallet_dialog_model.h"

#include "ui/common/failure_text.h"
#include "util/formatting.h"

fieldCheck::Amount WalletDialogModel::walletAmount(const QString &text) {
    // The direction is the dialog's choice; the amount itself is more than nothing.
    return fieldCheck::amount(text, validation::AmountRule::positive);
}

WalletDialogModel::WalletDialogModel(QObject *parent) : QObject(parent) {
    // The default follows the direction until a tender is chosen.
    connect(this, &WalletDialogModel::addingChanged, this, [this] {
        if (!m_tender) emit tenderChanged();
    });
}

QString WalletDialogModel::tender() const {
    return m_tender.value_or(m_adding ? QStringLiteral("cash") : QStringLiteral("none"));
}

void WalletDialogModel::setTender(const QString &tender) {
    const QString before = this->tender();
    m_tender = tender;
    if (tender != before) emit tenderChanged();
}

std::optional<Tender> WalletDialogModel::tenderOf(const QString &choice) {
    if (choice == QLatin1String("cash")) return Tender::cash;
    if (choice == QLatin1String("card")) return Tender::card;
    return std::nullopt;
}

void WalletDialogModel::setAmountText(const QString &text) {
    if (text == m_amountText) return;
    m_amountText = text;
    emit amountTextChanged();
}

bool WalletDialogModel::takesMoney() const {
    return tenderOf(tender()).has_value() && walletAmount(m_amountText).value.has_value();
}

QString WalletDialogModel::currencySymbol() const {
    return ::currencySymbol();
}

void WalletDialogModel::save() {
    if (m_busy || !m_repository) return;
    const fieldCheck::Amount typed = walletAmount(m_amountText);
    if (typed.error != m_amountError) {
        m_amountError = typed.error;
        emit amountErrorChanged();
    }
    if (!typed.value) return;
    const std::optional<double> amount = typed.value;
    m_failureText.clear();
    setBusy(true);
    const std::optional<QString> cashier = m_currentCashier->value();
    const double signedAmount = m_adding ? *amount : -*amount;
    whenDone(
        this, m_repository->adjustWallet(m_memberId, cashier, signedAmount, tenderOf(tender())),
        [this](QFuture<void> done) {
            const bool written = succeededOrTold(QStringLiteral("members"), done, m_failureText);
            setBusy(false);  // also tells the failure, and the dialog stays open as it was
            if (written) emit saved();
        });
}

void WalletDialogModel::setBusy(bool busy) {
    if (busy == m_busy) return;
    m_busy = busy;
    emit busyChanged();
}
