#pragma once

#include "data/money_figures.h"
#include "data/records.h"
#include "l10n/app_localizations.h"

#include <QtQml/qqmlregistration.h>
#include <QIdentityProxyModel>
#include <QList>
#include <QString>
#include <QStringList>

// The transaction types whose label in `l10n`'s language contains `query` (trimmed, in any
// case): the search field finds "Wallet adjustment" by "wallet".
QList<LogType> transactionTypesLabelled(const AppLocalizations &l10n, const QString &query);

// An amount as the export writes it: two decimals with a point, no symbol, 0.00 when absent.
QString transactionAmountCsv(std::optional<double> amount);

// The export's header and one line per entry, in the order given.
QStringList transactionCsvHeader(const AppLocalizations &l10n);
// `label` is the entry type's label in the header's language.
QStringList transactionCsvRow(const QString &label, const ActivityLog &entry);
// The lines after the entries: an empty one, then the money taken of the range by what it
// paid for and by method, its total last, each as type and amount. The entries' amounts do
// not add up to it: a checkout's entry holds the part a wallet paid too.
QList<QStringList> moneyTakenCsvRows(const AppLocalizations &l10n, const MoneyTaken &taken);
// "Cash … · Card …" and, when there is any, what older records did not say.
QString takenByMethod(const AppLocalizations &l10n, const MoneyByMethod &taken);

// The transactions of the page with the texts its rows show; the list underneath is the paged
// ActivityLogsModel of the range. The texts follow the language through setLocalizations().
class TransactionRowsModel : public QIdentityProxyModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        DateTextRole = Qt::UserRole + 100,
        TypeLabelRole,
        DetailTextRole,
        AmountTextRole,
        NegativeRole,
        ReceiptTextRole,  // "No. 000123" for a checkout, else empty
    };
    using QIdentityProxyModel::QIdentityProxyModel;

    void setLocalizations(const AppLocalizations *l10n);
    // Redraws every row's texts (language or currency changed).
    void refreshTexts();
    int count() const { return rowCount(); }
    // Reads older rows when there are any.
    Q_INVOKABLE void loadMore();

    void setSourceModel(QAbstractItemModel *source) override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    const AppLocalizations *m_l10n = nullptr;
};
