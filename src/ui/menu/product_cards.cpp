#include "ui/menu/product_cards.h"

#include "ui/menu/product_look.h"
#include "util/formatting.h"

#include <algorithm>
#include <utility>

ProductCard ProductCard::of(const Product &product, qsizetype position, qsizetype count) {
    ProductCard card;
    card.productId = product.id;
    card.name = product.name;
    card.categoryText =
        ProductLook::isBlank(product.category) ? QStringLiteral("—") : product.category->trimmed();
    card.glyph = ProductLook::glyph(product);
    card.glyphColor = ProductLook::color(product);
    card.priceText = money(product.price);
    card.available = product.available;
    // In a grid of 3, position 0 can only move down and position 2 only up, as 2 + 1 < 3 is false.
    // A lone card can do neither.
    card.canMoveUp = position > 0;
    card.canMoveDown = position + 1 < count;
    return card;
}

QVariant ProductCardsModel::rowData(const ProductCard &card, int role) const {
    switch (Role(role)) {
        case ProductIdRole:
            return card.productId;
        case NameRole:
            return card.name;
        case CategoryTextRole:
            return card.categoryText;
        case GlyphRole:
            return card.glyph;
        case GlyphColorRole:
            return card.glyphColor;
        case PriceTextRole:
            return card.priceText;
        case AvailableRole:
            return card.available;
        case CanMoveUpRole:
            return card.canMoveUp;
        case CanMoveDownRole:
            return card.canMoveDown;
    }
    return {};
}
