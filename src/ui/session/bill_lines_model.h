#pragma once

#include "l10n/bill_line_text.h"
#include "providers/models/keyed_rows_model.h"

#include <QList>

// The itemised bill as the session page and the checkout sheet list it: each stretch, each
// change of time, the orders. The running stretch's line moves on in place each second.
using BillLinesModelRows = KeyedRowsModel<BillLineText, &BillLineText::kind>;

class BillLinesModel : public BillLinesModelRows {
    Q_OBJECT
public:
    enum Role { LineRole = Qt::UserRole + 1, AmountRole, KindRole, PauseRole };
    Q_ENUM(Role)

    explicit BillLinesModel(QObject *parent = nullptr) : BillLinesModelRows(parent) {}

    void setLines(QList<BillLineText> lines) { setRows(std::move(lines)); }
    const QList<BillLineText> &lines() const { return rows(); }

protected:
    QVariant rowData(const BillLineText &line, int role) const override;
};
