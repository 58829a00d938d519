#pragma once

#include "data/enums.h"
#include "data/money_figures.h"

#include <QList>
#include <QString>

#include <optional>

// The figures of the reports page for one date range, read with aggregate queries.

struct ReportMethodTotal {
    PaymentMethod method{};
    qint64 count = 0;
    double total = 0.0;
    bool operator==(const ReportMethodTotal &) const = default;
};

struct ReportKindTotal {
    StationKind kind{};  // `other` also for sessions whose station is gone
    double revenue = 0.0;
    bool operator==(const ReportKindTotal &) const = default;
};

struct ReportProductSale {
    QString name;  // the name when ordered
    qint64 quantity = 0;
    double total = 0.0;
    bool operator==(const ReportProductSale &) const = default;
};

struct ReportCashierTotal {
    std::optional<QString> cashierId;  // none: sessions and sales recorded without a cashier
    qint64 count = 0;                  // sessions closed
    double sessions = 0.0;             // their revenue
    double packages = 0.0;             // packages sold for cash or by card
    // Every payment the cashier took (packages included). Never sessions + packages: a session
    // paid from a wallet a package filled was money once, when the package was sold.
    double taken = 0.0;
    bool operator==(const ReportCashierTotal &) const = default;
};

// One bar of revenue over time: an hour of the day or a day of the range.
struct ReportBucket {
    QString label;  // the hour or the day of the month; empty on unlabelled bars
    double value = 0.0;
    bool operator==(const ReportBucket &) const = default;
};

struct ReportSummary {
    double revenue = 0.0;
    qint64 sessionCount = 0;
    qint64 averageMinutes = 0;
    double orderRevenue = 0.0;
    double packageSales = 0.0;  // money taken for packages
    MoneyTaken taken;
    Sales sales;
    QList<ReportKindTotal> revenueByKind;  // kinds that occur
    // How the sales were settled (a prepayment by its own method), methods that occur.
    QList<ReportMethodTotal> byMethod;
    QList<ReportProductSale> productSales;  // highest total first
    QList<ReportCashierTotal> byCashier;
    QList<ReportBucket> buckets;
    bool operator==(const ReportSummary &) const = default;
};
