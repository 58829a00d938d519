#include "ui/menu/quick_price_model.h"

#include "ui/common/field_check.h"
#include "util/amount_input.h"
#include "util/error_report.h"
#include "util/formatting.h"

QuickPriceModel::QuickPriceModel(AppState &state, const QString &productId, QObject *parent)
    : QObject(parent), m_state(&state), m_productId(productId) {
    start();
}

void QuickPriceModel::start() {
    if (!m_state) return;
    // Opened from a card, so the product is in the list the page shows.
    for (const Product &product : m_state->productsProvider()->items()) {
        if (product.id == m_productId) m_product = product;
    }
    if (!m_product) return;
    m_priceText = amountText(m_product->price);
    emit loaded();
    emit priceTextChanged();
}

QString QuickPriceModel::title() const {
    return qtTrId("productQuickPrice") + QStringLiteral(" · ") +
           (m_product ? m_product->name : QString());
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
    const Product &p = *m_product;
    reportFailure(QStringLiteral("menu"),
                  m_state->repository().updateProduct(p.id, p.name, *price.value, p.category,
                                                      p.emoji, p.colorValue, p.available),
                  m_state);
    return true;
}
