#pragma once

#include "providers/models/keyed_rows_model.h"

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QString>

// One filter tab over the product area.
struct CategoryTab {
    QString value;  // "all", a category, or "__none"
    QString label;
    int count = 0;  // over all products, whatever the search
    bool operator==(const CategoryTab &) const = default;
};

// The filter tabs in their order.
using CategoryTabsModelRows = KeyedRowsModel<CategoryTab, &CategoryTab::value>;

class CategoryTabsModel : public CategoryTabsModelRows {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role { ValueRole = Qt::UserRole + 1, LabelRole, CountRole };
    Q_ENUM(Role)

    explicit CategoryTabsModel(QObject *parent = nullptr) : CategoryTabsModelRows(parent) {}

    const QList<CategoryTab> &tabs() const { return rows(); }
    // The same tabs in the same order only update their counts.
    void setTabs(QList<CategoryTab> tabs) { setRows(std::move(tabs)); }

protected:
    QVariant rowData(const CategoryTab &tab, int role) const override;
};
