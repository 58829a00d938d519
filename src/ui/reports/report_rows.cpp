#include "ui/reports/report_rows.h"

#include "domain/money.h"
#include "l10n/app_localizations.h"
#include "ui/common/station_kind_ui.h"
#include "util/formatting.h"

#include <algorithm>

namespace {

const QString kNone = QStringLiteral("—");
const QString kCashIcon = QStringLiteral("\uef63");     // payments
const QString kCardIcon = QStringLiteral("\ue870");     // credit_card
const QString kUnknownIcon = QStringLiteral("\ue8fd");  // help_outline

// The two trailing spaces are part of the text; cashierRows writes its count without them.
QString countText(qint64 count) {
    return QString::number(count) + QStringLiteral("×  ");
}

// StationKind::other leaves the switch and shares the last return with values outside the enum.
// With no default label, a compiler that checks switches over enums can point out a kind added
// later but not listed here.
const char *kindKey(StationKind kind) {
    switch (kind) {
        case StationKind::playstation:
            return "kindPlaystation";
        case StationKind::xbox:
            return "kindXbox";
        case StationKind::nintendo:
            return "kindNintendo";
        case StationKind::billiards:
            return "kindBilliards";
        case StationKind::other:
            break;
    }
    return "kindOther";
}

}  // namespace

QList<ReportRow> methodRows(const AppLocalizations &l10n, const QList<ReportMethodTotal> &totals,
                            const Sales &sales) {
    struct Method {
        PaymentMethod method;
        const char *name;
        const char *key;
        QString icon;
    };
    const Method methods[] = {
        {PaymentMethod::cash, "cash", "payCash", kCashIcon},
        {PaymentMethod::card, "card", "payCard", kCardIcon},
        {PaymentMethod::wallet, "wallet", "payWallet", QStringLiteral("\ue850")},  // wallet
    };
    QList<ReportRow> rows;
    for (const Method &m : methods) {
        qint64 count = 0;
        QList<double> total;
        for (const ReportMethodTotal &t : totals) {
            if (t.method != m.method) continue;
            count += t.count;
            total.append(t.total);
        }
        ReportRow row;
        row.key = QString::fromLatin1(m.name);
        row.icon = m.icon;
        row.name = l10n.text(m.key);
        row.countText = countText(count);
        row.amountText = money(sumMoney(total));
        rows.append(row);
    }
    if (sales.unknownCount > 0) {
        ReportRow row;
        row.key = QStringLiteral("unknown");
        row.icon = kUnknownIcon;
        row.name = l10n.text("shiftUnknownMethod");
        row.countText = countText(sales.unknownCount);
        row.amountText = money(sales.unknown);
        rows.append(row);
    }
    return rows;
}

QList<ReportRow> moneyTakenRows(const AppLocalizations &l10n, const MoneyTaken &taken) {
    QList<ReportRow> rows;
    const auto add = [&](const char *key, const char *text, const QString &icon,
                         const MoneyByMethod &m, bool always) {
        if (!always && m.count == 0) return;
        ReportRow row;
        row.key = QString::fromLatin1(key);
        row.icon = icon;
        row.name = l10n.text(text);
        row.countText = countText(m.count);
        row.amountText = money(m.total);
        rows.append(row);
    };
    add("play", "takenPlayAndOrders", QStringLiteral("\ue30f"), taken.playAndOrders, true);
    add("topUps", "shiftTopUps", QStringLiteral("\ue850"), taken.topUps, false);
    add("refunds", "takenRefunds", QStringLiteral("\ue5d5"), taken.refunds, false);
    add("packages", "reportPackages", QStringLiteral("\ue8f6"), taken.packages, false);
    add("paidIn", "logCashPaidIn", QStringLiteral("\ue147"), taken.paidIn, false);
    add("paidOut", "logCashPaidOut", QStringLiteral("\ue15c"), taken.paidOut, false);
    // By method: the figure each drawer and terminal is counted against.
    const auto method = [&](const char *key, const char *text, const QString &icon, double amount) {
        ReportRow row;
        row.key = QString::fromLatin1(key);
        row.icon = icon;
        row.name = l10n.text(text);
        row.amountText = money(amount);
        rows.append(row);
    };
    method("cash", "payCash", kCashIcon, taken.all.cash);
    method("card", "payCard", kCardIcon, taken.all.card);
    if (taken.all.unknown != 0)
        method("unknown", "shiftUnknownMethod", kUnknownIcon, taken.all.unknown);
    return rows;
}

QList<ReportRow> kindRows(const AppLocalizations &l10n, const QList<ReportKindTotal> &totals) {
    QList<ReportKindTotal> sorted = totals;
    // Kinds with equal revenue keep the order in which they came.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto &a, const auto &b) { return a.revenue > b.revenue; });
    // After the sort the first entry is the largest. first() must not be called on an empty list,
    // and the 1.0 is then read by no row.
    const double largest = sorted.isEmpty() ? 1.0 : sorted.first().revenue;
    QList<ReportRow> rows;
    for (const ReportKindTotal &t : sorted) {
        ReportRow row;
        row.key = enumNameString(t.kind);
        row.icon = stationKindIcon(t.kind);
        row.name = l10n.text(kindKey(t.kind));
        row.amountText = money(t.revenue);
        // Revenues of 200 and 50 give 1.0 and 0.25. A largest value of zero would mean dividing by
        // zero, so the bar is then 0; a negative revenue is clamped to 0.
        row.fraction = largest > 0 ? std::clamp(t.revenue / largest, 0.0, 1.0) : 0.0;
        rows.append(row);
    }
    return rows;
}

QList<ReportRow> topProductRows(const QList<ReportProductSale> &sales) {
    QList<ReportRow> rows;
    // first(n) needs n to be within the list, so three sales ask for three rows. Nothing is sorted
    // here: the sales must arrive with the best seller in front.
    for (const ReportProductSale &sale : sales.first(std::min<qsizetype>(5, sales.size()))) {
        ReportRow row;
        row.name = sale.name;
        row.countText = countText(sale.quantity);
        row.amountText = money(sale.total);
        rows.append(row);
    }
    return rows;
}

QList<ReportRow> cashierRows(const QList<ReportCashierTotal> &totals,
                             const QList<Cashier> &cashiers) {
    QList<ReportCashierTotal> sorted = totals;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto &a, const auto &b) { return a.taken > b.taken; });
    QList<ReportRow> rows;
    for (const ReportCashierTotal &t : sorted) {
        ReportRow row;
        row.name = kNone;
        if (t.cashierId) {
            const auto found = std::find_if(cashiers.begin(), cashiers.end(),
                                            [&](const Cashier &c) { return c.id == *t.cashierId; });
            if (found != cashiers.end()) row.name = found->name;
        }
        row.countText = QString::number(t.count) + QStringLiteral("×");
        row.sessionsText = money(t.sessions);
        row.packagesText = money(t.packages);
        // Money taken, packages included: a sale paid from a wallet a package filled adds
        // nothing to it.
        row.amountText = money(t.taken);
        rows.append(row);
    }
    return rows;
}

QString averageDurationText(const AppLocalizations &l10n, qint64 minutes) {
    return l10n.text("hoursAndMinutes", {l10n.plural("countHours", minutes / 60),
                                         l10n.plural("countMinutes", minutes % 60)});
}

QVariant ReportRowsModel::rowData(const ReportRow &row, int role) const {
    switch (role) {
        case KeyRole:
            return row.key;
        case IconRole:
            return row.icon;
        case NameRole:
            return row.name;
        case CountTextRole:
            return row.countText;
        case AmountTextRole:
            return row.amountText;
        case FractionRole:
            return row.fraction;
        case SessionsTextRole:
            return row.sessionsText;
        case PackagesTextRole:
            return row.packagesText;
        default:
            return {};
    }
}
