#pragma once

#include "data/records.h"
#include "providers/models/keyed_rows_model.h"
#include "ui/logs/log_presentation.h"

#include <QtQml/qqmlregistration.h>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class AppLocalizations;

// The entries the list shows: those of `group` and, when the query (outer spaces and case
// ignored) is not empty, those whose detail or label in the table's language contains it.
// The delivered order (newest first) stays.
QList<ActivityLog> filterLogs(const QList<ActivityLog> &entries, LogGroup group,
                              const QString &query, const AppLocalizations &l10n);

// The amount cell: the amount as money, nothing when the entry has none.
QString logAmountText(const std::optional<double> &amount);

// Cashiers' names by id, as the cashiers list holds them now.
using CashierNames = QHash<QString, QString>;

// Who an entry names: the cashier's name, "Admin", a removed cashier said as such, or nothing
// when nobody was signed in.
QString logCashierText(const std::optional<QString> &cashierId, const CashierNames &names,
                       const AppLocalizations &l10n);

// The export of the entries shown: date, type, detail, amount, cashier. The amount has two
// decimals with a point and no symbol, or is empty; it is the plain column
// `kLogCsvAmountColumn`.
inline constexpr int kLogCsvAmountColumn = 3;
QStringList logCsvHeader(const AppLocalizations &l10n);
QList<QStringList> logCsvRows(const QList<ActivityLog> &entries, const CashierNames &names,
                              const AppLocalizations &l10n);

using LogRows = KeyedRowsModel<ActivityLog, &ActivityLog::id>;

// One row per entry shown, with its look and its texts.
class LogRowsModel : public LogRows {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role {
        EntryIdRole = Qt::UserRole + 1,
        LabelRole,
        SymbolRole,
        ToneRole,
        DetailRole,
        AmountRole,
        DateRole,
        CashierRole,
    };
    Q_ENUM(Role)

    explicit LogRowsModel(QObject *parent = nullptr) : LogRows(parent) {}

    void setEntries(QList<ActivityLog> entries) { setRows(std::move(entries)); }
    // The labels' language; the table must outlive its use here.
    void setLocalizations(const AppLocalizations *l10n);
    // The names the cashier column shows.
    void setCashierNames(CashierNames names);
    const CashierNames &cashierNames() const { return m_cashierNames; }
    // Every row's texts again (the currency, the language or a cashier's name changed).
    void refreshTexts();

    const QList<ActivityLog> &entries() const { return rows(); }

protected:
    QVariant rowData(const ActivityLog &entry, int role) const override;

private:
    const AppLocalizations *m_l10n = nullptr;
    CashierNames m_cashierNames;
};
