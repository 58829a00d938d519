/*
 * Serves the filter tabs as a flat list model. Replacing the tabs resets the model only when their
 * values or order differ; otherwise just the rows that changed are announced.
 */
#include "ui/menu/category_tabs.h"

#include "ui/menu/product_cards.h"

#include <QMetaEnum>

#include <algorithm>
#include <utility>

void CategoryTabsModel::setTabs(QList<CategoryTab> tabs) {
    // Compare sizes first: this form of std::equal takes no end for m_tabs and would read past a
    // shorter list.
    const bool sameTabs =
        tabs.size() == m_tabs.size() &&
        std::equal(tabs.begin(), tabs.end(), m_tabs.begin(),
                   [](const CategoryTab &a, const CategoryTab &b) { return a.value == b.value; });
    if (sameTabs) {
        // The new tabs must be in place before dataChanged, since views read them back at once;
        // the old ones are kept to find which rows differ.
        const QList<CategoryTab> old = std::exchange(m_tabs, std::move(tabs));
        for (int i = 0; i < m_tabs.size(); ++i) {
            if (!(old.at(i) == m_tabs.at(i))) emit dataChanged(index(i), index(i));
        }
        return;
    }
    beginResetModel();
    m_tabs = std::move(tabs);
    endResetModel();
}

int CategoryTabsModel::rowCount(const QModelIndex &parent) const {
    // Tabs have no children.
    return parent.isValid() ? 0 : int(m_tabs.size());
}

QVariant CategoryTabsModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const CategoryTab &tab = m_tabs.at(index.row());
    switch (Role(role)) {
        case ValueRole:
            return tab.value;
        case LabelRole:
            return tab.label;
        case CountRole:
            return tab.count;
    }
    return {};
}

QHash<int, QByteArray> CategoryTabsModel::roleNames() const {
    return roleNamesOf(QMetaEnum::fromType<Role>());
}
