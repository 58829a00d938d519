#include "providers/models/stations_model.h"

#include "providers/models/role_value.h"

StationsModel::StationsModel(Live<QList<Station>> query, QObject *parent)
    : LiveListModel(std::move(query), parent) {
    // Takes over a result that is already there; until one arrives the model has no rows.
    refresh();
}

QVariant StationsModel::rowData(const Station &row, int role) const {
    switch (role) {
        case IdRole:
            return roles::value(row.id);
        case NameRole:
            return roles::value(row.name);
        case KindRole:
            return roles::value(row.kind);
        case HourlyRateRole:
            return roles::value(row.hourlyRate);
        case SortOrderRole:
            return roles::value(row.sortOrder);
        case ColorValueRole:
            return roles::value(row.colorValue);
        case CreatedAtRole:
            return roles::value(row.createdAt);
        case UpdatedAtRole:
            return roles::value(row.updatedAt);
        default:
            return {};
    }
}
