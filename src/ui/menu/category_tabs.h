#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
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
class CategoryTabsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role { ValueRole = Qt::UserRole + 1, LabelRole, CountRole };
    Q_ENUM(Role)

    explicit CategoryTabsModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}

    const QList<CategoryTab> &tabs() const { return m_tabs; }
    // The same tabs in the same order only update their counts.
    void setTabs(QList<CategoryTab> tabs);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<CategoryTab> m_tabs;
};
