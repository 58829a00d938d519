#include "ui/reports/shifts_panel_model.h"

#include "domain/money.h"
#include "providers/ranges/date_range.h"
#include "util/formatting.h"

#include <QLocale>

namespace {

const QString kNone = QStringLiteral("—");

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
    if (latest == m_shifts) return;
    const int before = count();
    beginResetModel();
    m_shifts = latest;
    m_rows.clear();
    for (const Shift &shift : m_shifts) m_rows.append(shiftRowTexts(shift));
    endResetModel();
    if (before != count()) emit countChanged();
}

void ShiftsPanelModel::relabel() {
    for (qsizetype i = 0; i < m_shifts.size(); ++i) m_rows[i] = shiftRowTexts(m_shifts.at(i));
    if (!m_rows.isEmpty()) emit dataChanged(index(0), index(count() - 1));
}

int ShiftsPanelModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant ShiftsPanelModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size()) return {};
    const ShiftRowTexts &row = m_rows.at(index.row());
    switch (role) {
        case CashierRole:
            return row.cashier;
        case TimesRole:
            return row.times;
        case ExpectedRole:
            return row.expected;
        case CountedRole:
            return row.counted;
        case DifferenceRole:
            return row.difference;
        case DifferenceOffRole:
            return row.differenceOff;
        case ShiftIdRole:
            return m_shifts.at(index.row()).id;
        case ClosedRole:
            return m_shifts.at(index.row()).closedAt.has_value();
        default:
            return {};
    }
}

QHash<int, QByteArray> ShiftsPanelModel::roleNames() const {
    return {{CashierRole, "cashier"},       {TimesRole, "times"},
            {ExpectedRole, "expected"},     {CountedRole, "counted"},
            {DifferenceRole, "difference"}, {DifferenceOffRole, "differenceOff"},
            {ShiftIdRole, "shiftId"},       {ClosedRole, "closed"}};
}
