#pragma once

#include "providers/models/live_list_model.h"

// All stations, in the order of watchStations.
class StationsModel : public LiveListModel<Station> {
    Q_OBJECT
public:
    enum Role {
        // Starts above Qt::UserRole, so these values cannot collide with Qt's own roles such as
        // Qt::DisplayRole.
        IdRole = Qt::UserRole + 1,
        NameRole,
        KindRole,
        HourlyRateRole,
        SortOrderRole,
        ColorValueRole,
        CreatedAtRole,
        UpdatedAtRole,
    };
    Q_ENUM(Role)

    explicit StationsModel(Live<QList<Station>> query, QObject *parent = nullptr);

protected:
    QVariant rowData(const Station &row, int role) const override;
};
