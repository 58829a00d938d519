#include "ui/session/custom_item_model.h"

#include "util/formatting.h"

fieldCheck::Amount CustomItemModel::parsePrice(const QString &text) {
    return fieldCheck::amount(text, validation::AmountRule::notNegative);
}

fieldCheck::Count CustomItemModel::parseQuantity(const QString &text) {
    return fieldCheck::count(text, validation::kLargestQuantity);
}

bool CustomItemModel::validate(const QString &name, const QString &price, const QString &quantity) {
    const fieldCheck::Text typedName = fieldCheck::name(name, validation::kNameLength);
    const fieldCheck::Amount typedPrice = parsePrice(price);
    const fieldCheck::Count typedQuantity = parseQuantity(quantity);
    m_nameError = typedName.error;
    m_priceError = typedPrice.error;
    m_quantityError = typedQuantity.error;
    const bool valid = m_nameError.isEmpty() && typedPrice.value && typedQuantity.value;
    if (valid) {
        m_name = typedName.value;
        m_price = *typedPrice.value;
        m_quantity = int(*typedQuantity.value);
    }
    emit validated();
    return valid;
}

QString CustomItemModel::currencySymbol() {
    return ::currencySymbol();
}
