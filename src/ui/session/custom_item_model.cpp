/*
 * Turns the typed text of the custom item form into a name, price and quantity. validate() runs
 * the two parsers, sets the error texts and stores the values only when name and price both pass,
 * then signals either way.
 */
#include "ui/session/custom_item_model.h"

#include "util/formatting.h"

#include <cmath>
#include <limits>

// "12,50" is read as 12.5, but "1.234,50" becomes "1.234.50" and is refused, so grouping marks are
// not accepted. Empty text fails too; 0 is a valid price.
std::optional<double> CustomItemModel::parsePrice(const QString &text) {
    QString typed = text.trimmed();
    typed.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double price = typed.toDouble(&ok);
    // toDouble takes "inf" and "nan" as numbers; neither is a price.
    if (!ok || !std::isfinite(price) || price < 0) return std::nullopt;
    return price;
}

int CustomItemModel::parseQuantity(const QString &text) {
    bool ok = false;
    // Parsed as 64 bits so that a number too large for int, such as 3000000000, is caught by the
    // range check instead of being cut down.
    const qlonglong quantity = text.trimmed().toLongLong(&ok);
    if (!ok || quantity <= 0 || quantity > std::numeric_limits<int>::max()) return 1;
    return int(quantity);
}

// A bad quantity is no error, it becomes 1. On failure the name, price and quantity of the last
// valid form stay as they were.
bool CustomItemModel::validate(const QString &name, const QString &price, const QString &quantity) {
    const QString trimmed = name.trimmed();
    const std::optional<double> parsed = parsePrice(price);
    m_nameError = trimmed.isEmpty() ? qtTrId("fieldRequired") : QString();
    m_priceError = parsed ? QString() : qtTrId("fieldRequired");
    const bool valid = m_nameError.isEmpty() && m_priceError.isEmpty();
    if (valid) {
        m_name = trimmed;
        m_price = *parsed;
        m_quantity = parseQuantity(quantity);
    }
    emit validated();
    return valid;
}

QString CustomItemModel::currencySymbol() {
    return ::currencySymbol();
}
