#include "ui/session/bill_lines_model.h"

namespace {

QString kindName(BillLineText::Kind kind) {
    switch (kind) {
        case BillLineText::Kind::play:
            return QStringLiteral("play");
        case BillLineText::Kind::pause:
            return QStringLiteral("pause");
        case BillLineText::Kind::extension:
            return QStringLiteral("extension");
        case BillLineText::Kind::adjustment:
            return QStringLiteral("adjustment");
        case BillLineText::Kind::overtime:
            return QStringLiteral("overtime");
        case BillLineText::Kind::item:
            return QStringLiteral("item");
    }
    return {};
}

}  // namespace

QVariant BillLinesModel::rowData(const BillLineText &line, int role) const {
    switch (Role(role)) {
        case LineRole:
            return line.text;
        case AmountRole:
            return line.amount;
        case KindRole:
            return kindName(line.kind);
        case PauseRole:
            return line.kind == BillLineText::Kind::pause;
    }
    return {};
}
