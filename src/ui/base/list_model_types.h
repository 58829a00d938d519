#pragma once

#include "providers/models/keyed_rows_model.h"
#include "providers/models/live_list_model.h"

#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

// The list-model bases, known to QML so tooling sees the properties every list has (count,
// and a live list's status); screens never make them.

struct KeyedRowsModelBaseForeign {
    Q_GADGET
    QML_FOREIGN(KeyedRowsModelBase)
    QML_ANONYMOUS
};

struct LiveListModelBaseForeign {
    Q_GADGET
    QML_FOREIGN(LiveListModelBase)
    QML_ANONYMOUS
};
