#include "ui/reports/shifts_panel_model.h"

#include "domain/money.h"
#include "providers/ranges/date_range.h"
#include "util/formatting.h"

#include <QLocale>

namespace {

const QString kNone = QStringLiteral("—");

// The C locale keeps the clock's digits the same whatever the system's locale is.
QString clockOf(const QDateTime &t) {
    return QLocale::c().toString(t, QStringLiteral("HH:mm"));
}

}  // namespace

ShiftRowTexts shiftRowTexts(const Shift &shift) {
    ShiftRowTexts texts;
    texts.cashier = shift.cashierName;
    QString closed = qtTrId("shiftStillOpen");
    if (shift.closedAt) {
        // A shift within one day names its day once.
        closed = shift.closedAt->date() == shift.openedAt.date() ? clockOf(*shift.closedAt)
                                                                 : formatDateTime(*shift.closedAt);
    }
    texts.times = formatDateTime(shift.openedAt) + QStringLiteral(" – ") + closed;
    texts.expected = shift.expectedCash ? money(*shift.expectedCash) : kNone;
    texts.counted = shift.countedCash ? money(*shift.countedCash) : kNone;
    texts.difference = kNone;
    if (shift.expectedCash && shift.countedCash) {
        const double difference = moneyDifference(*shift.countedCash, *shift.expectedCash);
        texts.differenceOff = difference != 0;
        if (difference > 0) {
            texts.difference = QStringLiteral("+") + money(difference);
        } else if (difference < 0) {
            texts.difference = QStringLiteral("−") + money(-difference);
        } else {
            texts.difference = money(0);
        }
    }
    return texts;
}

void ShiftsPanelModel::start() {
    if (m_started) return;
    m_started = true;
    connect(m_range, &RangeHolder::valueChanged, this, &ShiftsPanelModel::remake);
    connect(m_language, &LanguageManager::languageChanged, this, &ShiftsPanelModel::relabel);
    remake();
}

void ShiftsPanelModel::remake() {
    const DateRangeSelection &range = m_range->value();
    // The old range's query goes with its connection.
    m_query = m_repository->watchShiftsSince(range.from().value_or(reportingEpoch()), range.to());
    connect(m_query.get(), &LiveQueryBase::updated, this, &ShiftsPanelModel::refresh);
    refresh();
}

void ShiftsPanelModel::refresh() {
    // The old range's shifts must not stand under the new range while it loads.
    const QList<Shift> latest = m_query->state() == LiveQueryBase::State::ready
                                    ? m_query->value().value_or(QList<Shift>())
                                    : QList<Shift>();
    QList<ShiftsPanelRow> next;
    for (const Shift &shift : latest) next.append({shift, shiftRowTexts(shift)});
    setRows(std::move(next));
}

void ShiftsPanelModel::relabel() {
    QList<ShiftsPanelRow> next = rows();
    for (ShiftsPanelRow &row : next) row.texts = shiftRowTexts(row.shift);
    setRows(std::move(next));
}

QList<Shift> ShiftsPanelModel::shifts() const {
    QList<Shift> list;
    for (const ShiftsPanelRow &row : rows()) list.append(row.shift);
    return list;
}

QVariant ShiftsPanelModel::rowData(const ShiftsPanelRow &row, int role) const {
    switch (role) {
        case CashierRole:
            return row.texts.cashier;
        case TimesRole:
            return row.texts.times;
        case ExpectedRole:
            return row.texts.expected;
        case CountedRole:
            return row.texts.counted;
        case DifferenceRole:
            return row.texts.difference;
        case DifferenceOffRole:
            return row.texts.differenceOff;
        case ShiftIdRole:
            return row.shift.id;
        case ClosedRole:
            return row.shift.closedAt.has_value();
        default:
            return {};
    }
}
