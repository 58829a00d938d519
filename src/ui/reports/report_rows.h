#pragma once

#include "data/records.h"
#include "data/report_summary.h"
#include "providers/models/keyed_rows_model.h"

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QString>

class AppLocalizations;

// One row of a panel on the reports page, its texts ready to show. Which fields a panel reads
// depends on the panel; the others stay empty.
struct ReportRow {
    QString key;   // the method or kind name, for object names
    QString icon;  // code point of the icon font
    QString name;
    QString countText;      // "3×  " (methods, products) or "3×" (cashiers)
    QString amountText;     // money of the row's sum
    double fraction = 0.0;  // the kind's bar, 0 … 1
    QString sessionsText;
    QString packagesText;
    bool operator==(const ReportRow &) const = default;
};

// The rows of the method list, the kind bars, the top products and the cashier table.
// How the sales were settled: always cash, card and wallet, in that order, with zero for a
// method that does not occur, then what older records did not say, when there is any.
QList<ReportRow> methodRows(const AppLocalizations &l10n, const QList<ReportMethodTotal> &totals,
                            const Sales &sales = {});
// The money taken: by what it paid for (play and orders always, the others when they
// occurred), then by drawer and terminal (cash and card always, an unknown method when any).
QList<ReportRow> moneyTakenRows(const AppLocalizations &l10n, const MoneyTaken &taken);
// The kinds that occur, highest revenue first, each as a part of the largest.
QList<ReportRow> kindRows(const AppLocalizations &l10n, const QList<ReportKindTotal> &totals);
// The first five best sellers.
QList<ReportRow> topProductRows(const QList<ReportProductSale> &sales);
// Highest money taken first, named from `cashiers` ("—" without or for a deleted one).
QList<ReportRow> cashierRows(const QList<ReportCashierTotal> &totals,
                             const QList<Cashier> &cashiers);
// "1h 25min": whole hours and the minutes left, with the language's unit texts.
QString averageDurationText(const AppLocalizations &l10n, qint64 minutes);

// A panel's rows for QML. Rows of the same names in the same order only redraw their figures.
using ReportRowsModelRows = KeyedRowsModel<ReportRow, &ReportRow::name>;

class ReportRowsModel : public ReportRowsModelRows {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        IconRole,
        NameRole,
        CountTextRole,
        AmountTextRole,
        FractionRole,
        SessionsTextRole,
        PackagesTextRole,
    };
    Q_ENUM(Role)

    explicit ReportRowsModel(QObject *parent = nullptr) : ReportRowsModelRows(parent) {}

protected:
    QVariant rowData(const ReportRow &row, int role) const override;
};
