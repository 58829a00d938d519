#pragma once

#include "data/records.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QList>

// The campaigns a member may buy, as the sale dialog lists them.
class CampaignOffersModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        CampaignIdRole = Qt::UserRole + 1,
        NameRole,
        // The pay amount, with the bonus after it when any.
        PriceTextRole,
    };
    Q_ENUM(Role)

    explicit CampaignOffersModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}

    int count() const { return int(m_offers.size()); }
    const QList<Campaign> &offers() const { return m_offers; }
    void setOffers(QList<Campaign> offers);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<Campaign> m_offers;
};
