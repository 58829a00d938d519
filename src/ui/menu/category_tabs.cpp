#include "ui/menu/category_tabs.h"

QVariant CategoryTabsModel::rowData(const CategoryTab &tab, int role) const {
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
