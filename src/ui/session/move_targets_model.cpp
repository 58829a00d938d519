#include "ui/session/move_targets_model.h"

#include "l10n/sentence.h"
#include "ui/common/station_kind_ui.h"
#include "util/formatting.h"

#include <algorithm>

void MoveTargetsModel::componentComplete() {
    connect(m_stations, &QAbstractItemModel::modelReset, this, &MoveTargetsModel::refresh);
    connect(m_stations, &QAbstractItemModel::dataChanged, this, &MoveTargetsModel::refresh);
    connect(m_inUse, &ActiveSessionByStation::changed, this, &MoveTargetsModel::refresh);
    refresh();
}

QList<MoveTarget> MoveTargetsModel::targets(const QList<Station> &stations,
                                            const ActiveSessionByStation &inUse) {
    QList<Station> idle;
    for (const Station &station : stations)
        if (!inUse.contains(station.id)) idle.append(station);
    std::stable_sort(idle.begin(), idle.end(), [](const Station &a, const Station &b) {
        if (a.kind != b.kind) return a.kind < b.kind;
        return a.name < b.name;
    });
    QList<MoveTarget> rows;
    rows.reserve(idle.size());
    for (const Station &station : idle) {
        rows.append({.stationId = station.id,
                     .name = station.name,
                     .kindLabel = stationKindLabel(station.kind),
                     .rateText = sentence(qtTrId("ratePerHour"), {money(station.hourlyRate)})});
    }
    return rows;
}

void MoveTargetsModel::refresh() {
    setRows(targets(m_stations->items(), *m_inUse));
}

QVariant MoveTargetsModel::rowData(const MoveTarget &target, int role) const {
    switch (Role(role)) {
        case StationIdRole:
            return target.stationId;
        case NameRole:
            return target.name;
        case KindLabelRole:
            return target.kindLabel;
        case RateTextRole:
            return target.rateText;
    }
    return {};
}
