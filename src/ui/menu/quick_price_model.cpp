#include "ui/menu/quick_price_model.h"

#include "l10n/sentence.h"
#include "ui/common/failure_text.h"
#include "ui/common/field_check.h"
#include "util/amount_input.h"
#include "util/formatting.h"

void QuickPriceModel::start() {
    // Opened from a card, so the product is in the list the page shows.
    for (const Product &product : m_products->items()) {
        if (product.id == m_productId) m_product = product;
    }
    if (!m_product) return;
    m_priceText = amountText(m_product->price);
    emit loaded();
    emit priceTextChanged();
}

QString QuickPriceModel::title() const {
    return sentence(QStringLiteral("%1 · %2"),
                    {qtTrId("productQuickPrice"), m_product ? m_product->name : QString()});
}

QString QuickPriceModel::currencySymbol() const {
    return ::currencySymbol();
}

void QuickPriceModel::setPriceText(const QString &value) {
    if (value == m_priceText) return;
    m_priceText = value;
    emit priceTextChanged();
}

bool QuickPriceModel::save() {
    const fieldCheck::Amount price =
        fieldCheck::amount(m_priceText, validation::AmountRule::notNegative);
    if (price.error != m_priceError) {
        m_priceError = price.error;
        emit priceErrorChanged();
    }
    if (!m_product || !price.value) return false;
    if (m_busy) return true;
    m_busy = true;
    if (!m_failureText.isEmpty()) {
        m_failureText.clear();
        emit failureTextChanged();
    }
    const Product &p = *m_product;
    whenDone(this,
             m_repository->updateProduct(p.id, p.name, *price.value, p.category, p.emoji,
                                         p.colorValue, p.available),
             [this](QFuture<void> done) {
                 m_busy = false;
                 if (!succeededOrTold(QStringLiteral("menu"), done, m_failureText)) {
                     emit failureTextChanged();  // the sheet stays open, and says why
                     return;
                 }
                 emit saved();
             });
    return true;
}
