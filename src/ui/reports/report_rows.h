#pragma once

#include "data/records.h"
#include "data/report_summary.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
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
// Always cash, card and wallet, in that order, with zero for a method that does not occur.
QList<ReportRow> methodRows(const AppLocalizations &l10n, const QList<ReportMethodTotal> &totals);
// The kinds that occur, highest revenue first, each as a part of the largest.
QList<ReportRow> kindRows(const AppLocalizations &l10n, const QList<ReportKindTotal> &totals);
// The first five best sellers.
QList<ReportRow> topProductRows(const QList<ReportProductSale> &sales);
// Highest sessions + packages first, named from `cashiers` ("—" without or for a deleted one).
QList<ReportRow> cashierRows(const QList<ReportCashierTotal> &totals,
                             const QList<Cashier> &cashiers);
// "1h 25min": whole hours and the minutes left, with the language's unit texts.
QString averageDurationText(const AppLocalizations &l10n, qint64 minutes);

// A panel's rows for QML.
class ReportRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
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

    explicit ReportRowsModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}

    void setRows(QList<ReportRow> rows);
    const QList<ReportRow> &rows() const { return m_rows; }
    int count() const { return int(m_rows.size()); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : count();
    }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<ReportRow> m_rows;
};
