#include "ui/transactions/transaction_rows.h"

#include "l10n/log_detail_text.h"
#include "l10n/log_type_label.h"
#include "providers/models/activity_logs_model.h"
#include "util/formatting.h"

namespace {
constexpr LogType kTransactionTypes[] = {LogType::sessionCheckout, LogType::walletAdjust,
                                         LogType::campaignPurchase};
}

QList<LogType> transactionTypesLabelled(const AppLocalizations &l10n, const QString &query) {
    const QString needle = query.trimmed().toLower();
    QList<LogType> types;
    // Every label contains the empty string, so without this a blank query would match all the
    // types instead of none.
    if (needle.isEmpty()) return types;
    for (LogType type : kTransactionTypes) {
        if (logTypeLabel(l10n, type).toLower().contains(needle)) types.append(type);
    }
    return types;
}

QString transactionAmountCsv(std::optional<double> amount) {
    return QString::number(amount.value_or(0.0), 'f', 2);
}

QStringList transactionCsvHeader(const AppLocalizations &l10n) {
    return {l10n.text("colDate"), l10n.text("colType"), l10n.text("colDetail"),
            l10n.text("colAmount")};
}

QStringList transactionCsvRow(const QString &label, const ActivityLog &entry) {
    return {formatDateTime(entry.ts), label, entry.detail, transactionAmountCsv(entry.amount)};
}

QList<QStringList> moneyTakenCsvRows(const AppLocalizations &l10n, const MoneyTaken &taken) {
    const QString title = l10n.text("moneyTaken");
    QList<QStringList> rows{{QString(), QString(), QString(), QString()}};
    const auto row = [&](const QString &name, double amount) {
        rows.append({QString(), title, name, transactionAmountCsv(amount)});
    };
    row(l10n.text("takenPlayAndOrders"), taken.playAndOrders.total);
    row(l10n.text("shiftTopUps"), taken.topUps.total);
    row(l10n.text("takenRefunds"), taken.refunds.total);
    row(l10n.text("reportPackages"), taken.packages.total);
    row(l10n.text("logCashPaidIn"), taken.paidIn.total);
    row(l10n.text("logCashPaidOut"), taken.paidOut.total);
    row(l10n.text("payCash"), taken.all.cash);
    row(l10n.text("payCard"), taken.all.card);
    if (taken.all.unknown != 0) row(l10n.text("shiftUnknownMethod"), taken.all.unknown);
    row(l10n.text("labelTotal"), taken.all.total);
    return rows;
}

QString takenByMethod(const AppLocalizations &l10n, const MoneyByMethod &taken) {
    QStringList parts{l10n.labelled(l10n.text("payCash"), money(taken.cash)),
                      l10n.labelled(l10n.text("payCard"), money(taken.card))};
    if (taken.unknown != 0)
        parts << l10n.labelled(l10n.text("shiftUnknownMethod"), money(taken.unknown));
    return parts.join(QStringLiteral(" · "));
}

void TransactionRowsModel::setLocalizations(const AppLocalizations *l10n) {
    // The pointer is kept, so the localizations must stay alive as long as the rows may be read.
    m_l10n = l10n;
    refreshTexts();
}

void TransactionRowsModel::refreshTexts() {
    // No roles are listed, so views reread all of them. An empty model has no valid first index to
    // signal with.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

void TransactionRowsModel::loadMore() {
    if (auto *source = qobject_cast<LiveListModelBase *>(sourceModel())) source->loadMore();
}

void TransactionRowsModel::setSourceModel(QAbstractItemModel *source) {
    // Cut before the swap, so later count changes of the old list no longer reach this model.
    if (sourceModel()) disconnect(sourceModel(), nullptr, this, nullptr);
    const int before = rowCount();
    QIdentityProxyModel::setSourceModel(source);
    if (auto *live = qobject_cast<LiveListModelBase *>(source))
        connect(live, &LiveListModelBase::countChanged, this, &TransactionRowsModel::countChanged);
    // Going from 20 rows to 20 others emits nothing here; the base class's reset redraws the
    // views.
    if (rowCount() != before) emit countChanged();
}

QVariant TransactionRowsModel::data(const QModelIndex &index, int role) const {
    if (role < DateTextRole) return QIdentityProxyModel::data(index, role);
    const auto *source = qobject_cast<const ActivityLogsModel *>(sourceModel());
    if (!source || !checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const ActivityLog &entry = source->items().at(index.row());
    switch (role) {
        case DateTextRole:
            return formatDateTime(entry.ts);
        case TypeLabelRole:
            return m_l10n ? logTypeLabel(*m_l10n, entry.type) : QString();
        case DetailTextRole:
            return m_l10n ? logDetailText(*m_l10n, entry) : entry.detail;
        case AmountTextRole:
            return money(entry.amount.value_or(0.0));
        case NegativeRole:
            return entry.amount.value_or(0.0) < 0;
        case ReceiptTextRole:
            if (!m_l10n || !entry.receiptNo) return QString();
            return substituteArguments(m_l10n->text("txnReceiptNumber"),
                                       {receiptNumberText(*entry.receiptNo)});
        default:
            return {};
    }
}

QHash<int, QByteArray> TransactionRowsModel::roleNames() const {
    return {{DateTextRole, "dateText"},     {TypeLabelRole, "typeLabel"},
            {DetailTextRole, "detailText"}, {AmountTextRole, "amountText"},
            {NegativeRole, "negative"},     {ReceiptTextRole, "receiptText"}};
}
