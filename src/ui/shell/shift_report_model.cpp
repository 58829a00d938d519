#include "ui/shell/shift_report_model.h"

#include "ui/common/field_check.h"
#include "util/error_report.h"
#include "util/when_done.h"

namespace {

const QString component = QStringLiteral("shift_report");

}  // namespace

ShiftReportModel::ShiftReportModel(AppRepository &repository, const QString &shiftId,
                                   QObject *parent)
    : QAbstractListModel(parent), m_repository(&repository), m_shiftId(shiftId) {
    reload();
}

std::optional<std::optional<double>> ShiftReportModel::countOf(const QString &text) {
    if (text.trimmed().isEmpty()) return std::optional<double>();
    const std::optional<double> amount =
        fieldCheck::amount(text, validation::AmountRule::notNegative).value;
    if (!amount) return std::nullopt;
    return amount;
}

QString ShiftReportModel::countError() const {
    if (m_countedText.trimmed().isEmpty()) return {};
    return fieldCheck::amount(m_countedText, validation::AmountRule::notNegative).error;
}

void ShiftReportModel::setCountedText(const QString &text) {
    if (text == m_countedText) return;
    // canClose() depends on the text, so it is compared before and after; going from "12" to "12x"
    // flips it and emits stateChanged, going from "12" to "125" does not.
    const bool couldClose = canClose();
    m_countedText = text;
    emit countChanged();
    if (couldClose != canClose()) emit stateChanged();
}

QVariant ShiftReportModel::countedCash() const {
    const std::optional<std::optional<double>> count = countOf(m_countedText);
    return count && *count ? QVariant(**count) : QVariant();
}

CashDifference ShiftReportModel::difference() const {
    const std::optional<std::optional<double>> count = countOf(m_countedText);
    // Before the figures arrive, or with an unreadable count, there is nothing to compare; the
    // missing count yields the dash and the 0.0 is not looked at.
    if (!m_report || !count) return cashDifference(0.0, std::nullopt);
    return cashDifference(m_report->expectedCash, *count);
}

void ShiftReportModel::reload() {
    Q_ASSERT(m_repository);
    whenDone(this, m_repository->shiftReportFor(m_shiftId), [this](QFuture<ShiftReport> read) {
        // A failed or cancelled read has no result to take, so the figures of an earlier read
        // stay.
        if (!succeeded(component, read) || read.isCanceled()) return;
        const bool couldClose = canClose();
        // Report and lines change together inside the reset, so a view does not mix old rows with
        // new ones.
        beginResetModel();
        m_report = read.result();
        m_lines = shiftReportLines(*m_report);
        endResetModel();
        emit reportChanged();
        emit countChanged();  // the difference is measured against the new expected cash
        if (couldClose != canClose()) emit stateChanged();
    });
}

void ShiftReportModel::closeShift() {
    if (!canClose()) return;
    // Set before the request goes out: canClose() is false while busy, so a second click cannot
    // close the shift twice.
    setBusy(true);
    // canClose() has ruled out an unreadable text, so the outer optional is filled here; the inner
    // one is passed on, empty when nothing was typed.
    whenDone(this, m_repository->closeShift(m_shiftId, *countOf(m_countedText)),
             [this](QFuture<void> done) {
                 // Cleared on failure too, which lets the cashier try again with the same count.
                 setBusy(false);
                 if (succeeded(component, done)) emit closed();
             });
}

void ShiftReportModel::setBusy(bool busy) {
    if (busy == m_busy) return;
    m_busy = busy;
    emit stateChanged();
}

int ShiftReportModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant ShiftReportModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_lines.size()) return {};
    const ShiftReportLine &line = m_lines.at(index.row());
    switch (role) {
        case LabelRole:
            return line.label;
        case ValueRole:
            return line.value;
        case EmphasisRole:
            return line.emphasis;
        default:
            return {};
    }
}

QHash<int, QByteArray> ShiftReportModel::roleNames() const {
    return {{LabelRole, "label"}, {ValueRole, "value"}, {EmphasisRole, "emphasis"}};
}
