#pragma once

#include "ui/menu/product_cards.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QList>
#include <QString>

// One grid of the product area and what its header says.
struct MenuSection {
    QString key;  // the trimmed category, "__none", or empty for the one grid of a filter
    QString title;
    bool headed = false;
    QList<ProductCard> cards;
};

// The grids of the product area, in order; each hands its cards to the view as a model of
// its own.
class MenuSectionsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { KeyRole = Qt::UserRole + 1, TitleRole, HeadedRole, CountRole, CardsRole };
    Q_ENUM(Role)

    explicit MenuSectionsModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}

    int count() const { return int(m_sections.size()); }
    QStringList keys() const;
    // The cards of the section at `row`.
    ProductCardsModel *cards(int row) const { return m_cards.at(row); }
    // The same sections in the same order keep their card models, so their grids stay.
    void setSections(const QList<MenuSection> &sections);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    struct Header {
        QString key;
        QString title;
        bool headed = false;
    };
    QList<Header> m_sections;
    // Children of this model; replaced ones go once the views have let go of them.
    QList<ProductCardsModel *> m_cards;
};
