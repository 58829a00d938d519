#include "ui/menu/product_form_model.h"

#include "ui/base/app_theme.h"
#include "ui/common/failure_text.h"
#include "ui/common/field_check.h"
#include "ui/menu/product_look.h"
#include "util/amount_input.h"
#include "util/formatting.h"

#include <cmath>

void ProductFormModel::start() {
    if (m_started) return;
    m_started = true;
    connect(m_categories, &ProductCategories::valueChanged, this,
            &ProductFormModel::updateSuggestions);
    updateSuggestions();
    if (m_productId.isEmpty()) return;
    // The product list may still be on its way: fill the fields once it has the product.
    connect(m_products, &QAbstractItemModel::modelReset, this, &ProductFormModel::fillFromProduct);
    fillFromProduct();
}

void ProductFormModel::fillFromProduct() {
    if (m_existing) return;
    for (const Product &product : m_products->items()) {
        if (product.id == m_productId) m_existing = product;
    }
    if (!m_existing) return;
    m_name = m_existing->name;
    m_category = m_existing->category.value_or(QString());
    m_priceText = amountText(m_existing->price);
    m_emoji = m_existing->emoji;
    if (m_emoji && m_emoji->isEmpty()) m_emoji.reset();
    m_color = m_existing->colorValue;
    m_available = m_existing->available;
    emit loaded();
    emit fieldsChanged();
    updateSuggestions();
}

QStringList ProductFormModel::suggestionsFor(const QStringList &categories, const QString &text) {
    const QString needle = text.trimmed().toLower();
    QStringList matches;
    for (const QString &category : categories) {
        // Every string contains the empty string, so a blank text matches all categories. "Co " is
        // trimmed and lowered to "co" and finds "Coffee".
        if (category.toLower().contains(needle)) matches << category;
    }
    return matches;
}

void ProductFormModel::updateSuggestions() {
    if (!m_started) return;
    const QStringList matches = suggestionsFor(m_categories->value(), m_category);
    if (matches == m_suggestions.stringList()) return;
    m_suggestions.setStringList(matches);
    emit suggestionsChanged();
}

QString ProductFormModel::currencySymbol() const {
    return ::currencySymbol();
}

QStringList ProductFormModel::iconChoices() const {
    return QStringList{QStringLiteral("∅")} + ProductLook::icons();
}

QVariantList ProductFormModel::colorChoices() const {
    QVariantList list;
    for (const qint64 argb : ProductLook::colors()) list << ProductLook::fromArgb(argb);
    return list;
}

void ProductFormModel::setName(const QString &value) {
    if (value == m_name) return;
    m_name = value;
    emit fieldsChanged();
}

void ProductFormModel::setCategory(const QString &value) {
    if (value == m_category) return;
    m_category = value;
    emit fieldsChanged();
    updateSuggestions();
}

void ProductFormModel::setPriceText(const QString &value) {
    if (value == m_priceText) return;
    m_priceText = value;
    emit fieldsChanged();
}

int ProductFormModel::iconIndex() const {
    if (!m_emoji) return 0;
    const qsizetype at = ProductLook::icons().indexOf(*m_emoji);
    // Shifted by one because 0 means no icon: the third icon is found at 2 and gives 3.
    return at < 0 ? -1 : int(at) + 1;
}

void ProductFormModel::setIconIndex(int value) {
    const QStringList &icons = ProductLook::icons();
    // The upper bound is inclusive because of that shift: 16 icons allow 0 to 16. A -1 written
    // back by a view is refused, which keeps a stored icon that is not on offer.
    if (value < 0 || value > icons.size() || value == iconIndex()) return;
    m_emoji = value == 0 ? std::nullopt : std::optional<QString>(icons.at(value - 1));
    emit fieldsChanged();
}

int ProductFormModel::colorIndex() const {
    if (!m_color) return 0;
    const qsizetype at = ProductLook::colors().indexOf(*m_color);
    return at < 0 ? -1 : int(at) + 1;
}

void ProductFormModel::setColorIndex(int value) {
    const QList<qint64> &colors = ProductLook::colors();
    // Same numbering as the icons: 0 clears the colour, and n picks the entry at n - 1.
    if (value < 0 || value > colors.size() || value == colorIndex()) return;
    m_color = value == 0 ? std::nullopt : std::optional<qint64>(colors.at(value - 1));
    emit fieldsChanged();
}

void ProductFormModel::setAvailable(bool value) {
    if (value == m_available) return;
    m_available = value;
    emit fieldsChanged();
}

QString ProductFormModel::previewGlyph() const {
    if (m_emoji) return *m_emoji;
    return ProductLook::initial(m_name.trimmed());
}

QColor ProductFormModel::previewColor() const {
    if (m_color) return ProductLook::fromArgb(*m_color);
    const QString category = m_category.trimmed();
    if (!category.isEmpty()) return AppTheme::avatarColor(category);
    const QString name = m_name.trimmed();
    // With neither category nor name typed, a fixed "x" stands in so that the preview still has a
    // colour.
    return AppTheme::avatarColor(name.isEmpty() ? QStringLiteral("x") : name);
}

// The preview lays its line out again at every keystroke only to elide it: it gets no more
// than a name may hold, whatever the field was given.
QString ProductFormModel::previewName() const {
    const QString name = m_name.trimmed().left(validation::kNameLength);
    return name.isEmpty() ? qtTrId("preview") : name;
}

QString ProductFormModel::previewCategory() const {
    const QString category = m_category.trimmed().left(validation::kNameLength);
    return category.isEmpty() ? qtTrId("filterUncategorized") : category;
}

QString ProductFormModel::previewPrice() const {
    // Any number shows, even one the form will refuse; text that is none shows as 0.
    const std::optional<double> typed = typedNumber(m_priceText);
    return money(typed && std::isfinite(*typed) ? *typed : 0.0);
}

bool ProductFormModel::save() {
    using validation::kNameLength;
    const fieldCheck::Text name = fieldCheck::name(m_name, kNameLength);
    const fieldCheck::Text typedCategory = fieldCheck::optionalText(m_category, kNameLength);
    const fieldCheck::Amount price =
        fieldCheck::amount(m_priceText, validation::AmountRule::notNegative);
    m_nameError = name.error;
    m_categoryError = typedCategory.error;
    m_priceError = price.error;
    if (!m_busy) m_failureText.clear();
    emit errorsChanged();
    if (!m_nameError.isEmpty() || !m_categoryError.isEmpty() || !m_priceError.isEmpty())
        return false;
    if (m_busy) return true;
    m_busy = true;
    const std::optional<QString> category =
        typedCategory.value.isEmpty() ? std::nullopt : std::optional<QString>(typedCategory.value);
    AppRepository &repo = *m_repository;
    const auto done = [this](auto future) {
        m_busy = false;
        if (!succeededOrTold(QStringLiteral("menu"), future, m_failureText)) {
            emit errorsChanged();  // the form stays open as it was, and says why
            return;
        }
        emit saved();
    };
    if (m_existing) {
        whenDone(this,
                 repo.updateProduct(m_existing->id, name.value, *price.value, category, m_emoji,
                                    m_color, m_available),
                 done);
    } else {
        whenDone(
            this,
            repo.createProduct(name.value, *price.value, category, m_emoji, m_color, m_available),
            done);
    }
    return true;
}
