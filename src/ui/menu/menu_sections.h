#pragma once

#include "ui/menu/product_cards.h"

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QString>

// One grid of the product area and what its header says.
struct MenuSection {
    QString key;  // the trimmed category, "__none", or empty for the one grid of a filter
    QString title;
    bool headed = false;
    QList<ProductCard> cards;
};

// A section as the list holds it: its header and the model of its cards.
struct MenuSectionRow {
    QString key;
    QString title;
    bool headed = false;
    ProductCardsModel *cards = nullptr;  // a child of the sections model
    int count = 0;                       // of its cards
    bool operator==(const MenuSectionRow &) const = default;
};

// The grids of the product area, in order; each hands its cards to the view as a model of
// its own.
using MenuSectionsModelRows = KeyedRowsModel<MenuSectionRow, &MenuSectionRow::key>;

class MenuSectionsModel : public MenuSectionsModelRows {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role { KeyRole = Qt::UserRole + 1, TitleRole, HeadedRole, CountRole, CardsRole };
    Q_ENUM(Role)

    explicit MenuSectionsModel(QObject *parent = nullptr) : MenuSectionsModelRows(parent) {}

    QStringList keys() const;
    // The cards of the section at `row`.
    ProductCardsModel *cards(int row) const { return rows().at(row).cards; }
    // The same sections in the same order keep their card models, so their grids stay;
    // replaced ones go once the views have let go of them.
    void setSections(const QList<MenuSection> &sections);

protected:
    QVariant rowData(const MenuSectionRow &section, int role) const override;
};
