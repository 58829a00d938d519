#pragma once

#include "providers/models/live_list_model.h"

// The sessions checked out since some instant, latest checkout first, a page at a time.
class RecentCheckoutsModel : public LiveListModel<RecentCheckout> {
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        EndedAtRole,
        StationNameRole,
        MemberNameRole,
        TotalRole,
        PaymentMethodRole,
    };
    Q_ENUM(Role)

    // Paged: the newest `pageSize` rows first (see LiveListModel).
    RecentCheckoutsModel(Pages pages, qint64 pageSize, QObject *parent = nullptr);

protected:
    QVariant rowData(const RecentCheckout &row, int role) const override;
};
