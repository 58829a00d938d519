#pragma once

#include "providers/models/live_list_model.h"

// Sessions: the active ones of the venue, or one member's, as its query delivers them.
class SessionsModel : public LiveListModel<Session> {
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        StationIdRole,
        MemberIdRole,
        StartedAtRole,
        EndedAtRole,
        HourlyRateSnapshotRole,
        LimitMinutesRole,
        PrepaidAmountRole,
        TimeCostRole,
        OrdersCostRole,
        TotalCostRole,
        StatusRole,
        PaymentMethodRole,
        CashierIdRole,
        CreatedAtRole,
        UpdatedAtRole,
    };
    Q_ENUM(Role)

    explicit SessionsModel(Live<QList<Session>> query, QObject *parent = nullptr);
    // Paged: the newest `pageSize` rows first (see LiveListModel).
    SessionsModel(Pages pages, qint64 pageSize, QObject *parent = nullptr);

protected:
    QVariant rowData(const Session &row, int role) const override;
};
