#include "providers/restore_report_text.h"

#include "util/formatting.h"

namespace {

// A message box holds a few names; the diagnostic output has every one.
constexpr qsizetype kListedMismatches = 8;

}  // namespace

QStringList restoreReportLines(const RestoreReport &report, const TextOf &text) {
    QStringList lines;
    if (!report.keptAs.isEmpty())
        lines.append(text("maintRestoreKeptAs", {isolatedLeftToRight(report.keptAs)}));
    if (!report.checksumVerified) lines.append(text("maintRestoreUnchecked", {}));
    if (!report.wallets) {
        lines.append(text("maintBalancesUnread", {}));
    } else if (!report.wallets->hasLedger) {
        lines.append(text("maintBalancesNoLedger", {}));
    } else if (report.wallets->mismatches.isEmpty()) {
        lines.append(text("maintBalancesOk", {}));
    } else {
        const QList<BalanceMismatch> &all = report.wallets->mismatches;
        lines.append(text("maintBalancesDiffer", {}));
        for (const BalanceMismatch &m : all.first(std::min(all.size(), kListedMismatches))) {
            lines.append(text("maintBalanceLine", {isolated(m.name), isolated(money(m.balance)),
                                                   isolated(money(m.ledger))}));
        }
        if (all.size() > kListedMismatches)
            lines.append(
                text("maintBalancesMore", {QString::number(all.size() - kListedMismatches)}));
    }
    return lines;
}
