#include "ui/logs/log_rows.h"

#include "l10n/app_localizations.h"
#include "l10n/log_detail_text.h"
#include "l10n/log_type_label.h"
#include "util/formatting.h"

#include <array>

namespace {

// The label of each type in lower case, looked up once per filtering rather than per entry.
using Labels = std::array<QString, enumCount<LogType>()>;

Labels lowerLabels(const AppLocalizations &l10n) {
    Labels labels;
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i] = logTypeLabel(l10n, static_cast<LogType>(i)).toLower();
    return labels;
}

}  // namespace

QList<ActivityLog> filterLogs(const QList<ActivityLog> &entries, LogGroup group,
                              const QString &query, const AppLocalizations &l10n) {
    const QString needle = query.trimmed().toLower();
    const Labels labels = needle.isEmpty() ? Labels{} : lowerLabels(l10n);
    QList<ActivityLog> kept;
    kept.reserve(entries.size());
    for (const ActivityLog &entry : entries) {
        if (!logGroupHolds(group, entry.type)) continue;
        // The detail as shown and as stored: a checkout is found by "نقدًا" and by "cash".
        if (!needle.isEmpty() && !entry.detail.toLower().contains(needle) &&
            !logDetailText(l10n, entry).toLower().contains(needle) &&
            !labels.at(static_cast<std::size_t>(entry.type)).contains(needle)) {
            continue;
        }
        kept.append(entry);
    }
    return kept;
}

QString logAmountText(const std::optional<double> &amount) {
    return amount ? money(*amount) : QString();
}

QString logCashierText(const std::optional<QString> &cashierId, const CashierNames &names,
                       const AppLocalizations &l10n) {
    if (!cashierId) return {};
    if (cashierId->isEmpty()) return l10n.text("loginAdmin");
    const auto found = names.constFind(*cashierId);
    return found != names.cend() ? *found : l10n.text("logCashierRemoved");
}

QStringList logCsvHeader(const AppLocalizations &l10n) {
    return {l10n.text("colDate"), l10n.text("colType"), l10n.text("colDetail"),
            l10n.text("colAmount"), l10n.text("colCashier")};
}

QList<QStringList> logCsvRows(const QList<ActivityLog> &entries, const CashierNames &names,
                              const AppLocalizations &l10n) {
    QList<QStringList> rows;
    rows.reserve(entries.size());
    for (const ActivityLog &entry : entries) {
        rows.append({formatDateTime(entry.ts), logTypeLabel(l10n, entry.type), entry.detail,
                     entry.amount ? QString::number(*entry.amount, 'f', 2) : QString(),
                     logCashierText(entry.cashierId, names, l10n)});
    }
    return rows;
}

// Keeps the pointer, not a copy, so it has to be called again when the table is replaced; that
// call also makes the views read the labels anew.
void LogRowsModel::setLocalizations(const AppLocalizations *l10n) {
    m_l10n = l10n;
    refreshTexts();
}

void LogRowsModel::setCashierNames(CashierNames names) {
    if (names == m_cashierNames) return;
    m_cashierNames = std::move(names);
    refreshTexts();
}

void LogRowsModel::refreshTexts() {
    // An empty model has no last row to name. Without a list of roles the signal covers all of
    // them, so dates and amounts are read again too.
    if (count() > 0) emit dataChanged(index(0), index(count() - 1));
}

QVariant LogRowsModel::rowData(const ActivityLog &entry, int role) const {
    switch (role) {
        case EntryIdRole:
            return entry.id;
        case LabelRole:
            return m_l10n ? logTypeLabel(*m_l10n, entry.type) : QString();
        case SymbolRole:
            return QString(QChar(logTypeLook(entry.type).symbol));
        case ToneRole:
            return logToneName(logTypeLook(entry.type).tone);
        case DetailRole:
            return m_l10n ? logDetailText(*m_l10n, entry) : entry.detail;
        case AmountRole:
            return logAmountText(entry.amount);
        case DateRole:
            return formatDateTime(entry.ts);
        case CashierRole:
            return m_l10n ? logCashierText(entry.cashierId, m_cashierNames, *m_l10n) : QString();
        default:
            return {};
    }
}
