#pragma once

#include "data/records.h"

#include "providers/models/keyed_rows_model.h"

#include <QtQml/qqmlregistration.h>
#include <QList>

// The campaigns a member may buy, as the sale dialog lists them.
using CampaignOffersModelRows = KeyedRowsModel<Campaign, &Campaign::id>;

class CampaignOffersModel : public CampaignOffersModelRows {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role {
        CampaignIdRole = Qt::UserRole + 1,
        NameRole,
        // The pay amount, with the bonus after it when any.
        PriceTextRole,
    };
    Q_ENUM(Role)

    explicit CampaignOffersModel(QObject *parent = nullptr) : CampaignOffersModelRows(parent) {}

    const QList<Campaign> &offers() const { return rows(); }
    void setOffers(QList<Campaign> offers) { setRows(std::move(offers)); }

protected:
    QVariant rowData(const Campaign &row, int role) const override;
};
