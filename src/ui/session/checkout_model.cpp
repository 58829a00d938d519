#include "ui/session/checkout_model.h"

#include "domain/money.h"
#include "l10n/sentence.h"
#include "util/formatting.h"

CheckoutModel::CheckoutModel(double total, double due, std::optional<double> balance,
                             QObject *parent)
    : QObject(parent), m_total(total), m_due(due), m_balance(balance) {}

// There is no default case, so a value outside the enum, possible when an int is cast to Method,
// falls through to the last return and counts as cash.
PaymentMethod CheckoutModel::paymentMethod(Method method) {
    switch (method) {
        case Cash:
            return PaymentMethod::cash;
        case Card:
            return PaymentMethod::card;
        case Wallet:
            return PaymentMethod::wallet;
    }
    return PaymentMethod::cash;
}

QString CheckoutModel::collectText(double due) {
    return due > 0 ? sentence(qtTrId("checkoutCollect"), {money(due)})
                   : qtTrId("checkoutNothingToCollect");
}

QString CheckoutModel::collectedText(PaymentMethod method, double collected) {
    if (collected <= 0) return qtTrId("checkoutClosedNothing");
    switch (method) {
        case PaymentMethod::cash:
            return sentence(qtTrId("checkoutCollectedCash"), {money(collected)});
        case PaymentMethod::card:
            return sentence(qtTrId("checkoutCollectedCard"), {money(collected)});
        case PaymentMethod::wallet:
            return sentence(qtTrId("checkoutCollectedWallet"), {money(collected)});
    }
    return sentence(qtTrId("checkoutCollectedCash"), {money(collected)});
}

QVariant CheckoutModel::balanceValue() const {
    return m_balance ? QVariant(*m_balance) : QVariant();
}

void CheckoutModel::setTotal(double total) {
    if (total == m_total) return;
    m_total = total;
    emit changed();
}

void CheckoutModel::setPrepaid(double prepaid) {
    if (prepaid == m_prepaid) return;
    m_prepaid = prepaid;
    emit changed();
}

void CheckoutModel::setDue(double due) {
    if (due == m_due) return;
    m_due = due;
    emit changed();
}

void CheckoutModel::setBalanceValue(const QVariant &balance) {
    bool ok = false;
    const double amount = balance.toDouble(&ok);
    const std::optional<double> next =
        balance.isValid() && !balance.isNull() && ok ? std::optional(amount) : std::nullopt;
    if (next == m_balance) return;
    m_balance = next;
    // Done before changed() goes out, so listeners never see Wallet selected with no wallet behind
    // it.
    if (!m_balance && m_method == Wallet) m_method = Cash;
    emit changed();
}

void CheckoutModel::setMethod(Method method) {
    // A walk-in has no wallet to choose.
    if (method == Wallet && !walletOffered()) return;
    if (method == m_method) return;
    m_method = method;
    emit changed();
}

double CheckoutModel::balanceAfter() const {
    return moneyDifference(m_balance.value_or(0.0), m_due);
}

// A balance equal to the amount due is enough: 15 against 15 is not short, while 10 against 15 is,
// and balanceAfter() then gives -5.
bool CheckoutModel::walletShort() const {
    return m_method == Wallet && m_balance && *m_balance < m_due;
}

bool CheckoutModel::takesMoney(Method method) const {
    return method != Wallet && m_due > 0;
}

QString CheckoutModel::totalText() const {
    return money(m_total);
}

QString CheckoutModel::prepaidText() const {
    return money(m_prepaid);
}

QString CheckoutModel::dueText() const {
    return money(m_due);
}

QString CheckoutModel::balanceText() const {
    return labelled(qtTrId("memberBalance"), money(m_balance.value_or(0.0)));
}

QString CheckoutModel::walletNegativeText() const {
    return sentence(qtTrId("checkoutWalletNegative"), {money(balanceAfter())});
}

QString CheckoutModel::insufficientText() const {
    return sentence(qtTrId("checkoutInsufficientBody"),
                    {money(m_balance.value_or(0.0)), money(m_due)}) +
           QLatin1Char('\n') + walletNegativeText();
}
