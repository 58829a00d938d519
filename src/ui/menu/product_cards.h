#pragma once

#include "data/records.h"

#include "providers/models/keyed_rows_model.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QList>
#include <QString>

// What one product card shows, worked out in full so the card only lays it out.
struct ProductCard {
    QString productId;
    QString name;
    QString categoryText;  // the trimmed category, or "—"
    QString glyph;
    QColor glyphColor;
    QString priceText;
    bool available = true;
    // Whether the card has a neighbour before / after it in its grid.
    bool canMoveUp = false;
    bool canMoveDown = false;
    bool operator==(const ProductCard &) const = default;

    // The card of `product` at `position` in a grid of `count` cards.
    static ProductCard of(const Product &product, qsizetype position, qsizetype count);
};

// The cards of one grid, in order.
using ProductCardsModelRows = KeyedRowsModel<ProductCard, &ProductCard::productId>;

class ProductCardsModel : public ProductCardsModelRows {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role {
        ProductIdRole = Qt::UserRole + 1,
        NameRole,
        CategoryTextRole,
        GlyphRole,
        GlyphColorRole,
        PriceTextRole,
        AvailableRole,
        CanMoveUpRole,
        CanMoveDownRole,
    };
    Q_ENUM(Role)

    explicit ProductCardsModel(QObject *parent = nullptr) : ProductCardsModelRows(parent) {}

    const QList<ProductCard> &cards() const { return rows(); }
    // Shows `cards`: the same products in the same order only redraw what changed.
    void setCards(QList<ProductCard> cards) { setRows(std::move(cards)); }

protected:
    QVariant rowData(const ProductCard &row, int role) const override;
};
