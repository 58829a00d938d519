#pragma once

#include "data/records.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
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
class ProductCardsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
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

    explicit ProductCardsModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}

    int count() const { return int(m_cards.size()); }
    const QList<ProductCard> &cards() const { return m_cards; }
    // Shows `cards`: the same products in the same order only redraw what changed.
    void setCards(QList<ProductCard> cards);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<ProductCard> m_cards;
};

// "ProductIdRole" is the role "productId".
QHash<int, QByteArray> roleNamesOf(const QMetaEnum &roles);
