/*
 * Keeps the section headers in one list and a card model for each in a second list, matched by
 * index, so both must stay the same length. A new section list either updates both in place, when
 * the keys match in order, or replaces both inside a model reset. The header roles are read from
 * the first list, the card count and card model from the second.
 */
#include "ui/menu/menu_sections.h"

#include <QMetaEnum>

#include <algorithm>

QStringList MenuSectionsModel::keys() const {
    QStringList list;
    for (const Header &section : m_sections) list << section.key;
    return list;
}

void MenuSectionsModel::setSections(const QList<MenuSection> &sections) {
    // Only keys are compared, so a new title or new cards still take the in-place path. The size
    // test must come first, because std::equal reads m_sections as far as `sections` reaches.
    const bool sameSections =
        sections.size() == m_sections.size() &&
        std::equal(sections.begin(), sections.end(), m_sections.begin(),
                   [](const MenuSection &a, const Header &b) { return a.key == b.key; });
    if (sameSections) {
        for (int i = 0; i < m_sections.size(); ++i) {
            // Taken before setCards, because CountRole belongs to this model: going from 3 cards
            // to 4 needs a dataChanged here even under an unchanged header.
            const int before = m_cards.at(i)->count();
            const bool sameHeader = m_sections.at(i).title == sections.at(i).title &&
                                    m_sections.at(i).headed == sections.at(i).headed;
            m_sections[i].title = sections.at(i).title;
            m_sections[i].headed = sections.at(i).headed;
            m_cards.at(i)->setCards(sections.at(i).cards);
            if (!sameHeader || m_cards.at(i)->count() != before)
                emit dataChanged(index(i), index(i));
        }
        return;
    }
    const qsizetype before = m_sections.size();
    beginResetModel();
    // The old models are set aside and deleted only after endResetModel, since views can still
    // point at them until the reset is through.
    const QList<ProductCardsModel *> old = std::exchange(m_cards, {});
    m_sections.clear();
    for (const MenuSection &section : sections) {
        m_sections.append(Header{section.key, section.title, section.headed});
        auto *cards = new ProductCardsModel(this);
        cards->setCards(section.cards);
        m_cards.append(cards);
    }
    endResetModel();
    for (ProductCardsModel *cards : old) cards->deleteLater();
    if (m_sections.size() != before) emit countChanged();
}

int MenuSectionsModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_sections.size());
}

QVariant MenuSectionsModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Header &section = m_sections.at(index.row());
    switch (Role(role)) {
        case KeyRole:
            return section.key;
        case TitleRole:
            return section.title;
        case HeadedRole:
            return section.headed;
        case CountRole:
            return m_cards.at(index.row())->count();
        case CardsRole:
            return QVariant::fromValue<QObject *>(m_cards.at(index.row()));
    }
    return {};
}

QHash<int, QByteArray> MenuSectionsModel::roleNames() const {
    return roleNamesOf(QMetaEnum::fromType<Role>());
}
