#include "ui/menu/menu_sections.h"

QStringList MenuSectionsModel::keys() const {
    QStringList list;
    for (const MenuSectionRow &section : rows()) list << section.key;
    return list;
}

void MenuSectionsModel::setSections(const QList<MenuSection> &sections) {
    QList<MenuSectionRow> next;
    for (const MenuSection &section : sections) {
        next.append(MenuSectionRow{section.key, section.title, section.headed});
    }
    const bool sameSections = next.size() == rows().size() && startsWithSameKeys(next);
    for (qsizetype i = 0; i < next.size(); ++i) {
        ProductCardsModel *cards = sameSections ? rows().at(i).cards : new ProductCardsModel(this);
        cards->setCards(sections.at(i).cards);
        next[i].cards = cards;
        next[i].count = cards->count();
    }
    QList<ProductCardsModel *> replaced;
    if (!sameSections) {
        for (const MenuSectionRow &section : rows()) replaced.append(section.cards);
    }
    setRows(std::move(next));
    for (ProductCardsModel *cards : replaced) cards->deleteLater();
}

QVariant MenuSectionsModel::rowData(const MenuSectionRow &section, int role) const {
    switch (Role(role)) {
        case KeyRole:
            return section.key;
        case TitleRole:
            return section.title;
        case HeadedRole:
            return section.headed;
        case CountRole:
            return section.count;
        case CardsRole:
            return QVariant::fromValue<QObject *>(section.cards);
    }
    return {};
}
