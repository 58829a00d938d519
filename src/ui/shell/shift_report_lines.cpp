#include "ui/shell/shift_report_lines.h"

#include "domain/bill.h"
#include "domain/money.h"
#include "l10n/sentence.h"
#include "ui/receipts/shift_report_document.h"
#include "util/formatting.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

QString tally(const ShiftTally &t) {
    return sentence(QStringLiteral("%1 · %2"), {QString::number(t.count), money(t.total)});
}

}  // namespace

QList<ShiftReportLine> shiftReportLines(const ShiftReport &report) {
    const Shift &shift = report.shift;
    const Elapsed length = elapsedBetween(shift.openedAt, report.until);
    QList<ShiftReportLine> lines{
        {qtTrId("colCashier"), shift.cashierName},
        {qtTrId("shiftStarted"), formatDateTime(shift.openedAt)},
        {qtTrId("shiftLength"), formatDuration(length)},
        {qtTrId("shiftSessionsCash"), tally(report.cashCheckouts)},
        {qtTrId("shiftSessionsCard"), tally(report.cardCheckouts)},
        {qtTrId("shiftSessionsWallet"), tally(report.walletCheckouts)},
        {qtTrId("shiftPrepaidCash"), tally(report.cashPrepayments)},
        {qtTrId("shiftPrepaidWallet"), tally(report.walletPrepayments)},
        {qtTrId("shiftPackagesCash"), tally(report.cashPackages)},
        {qtTrId("shiftPackagesCard"), tally(report.cardPackages)},
        {qtTrId("shiftTopUps"), tally(report.walletTopUps)},
        // Stored below zero; the line's name already says the money went out.
        {qtTrId("shiftDeductions"),
         tally({report.walletDeductions.count, std::fabs(report.walletDeductions.total)})},
    };
    for (const ShiftReportLine &line : occasionalShiftLines(report)) lines.append(line);
    for (const ShiftMoneyLine &line :
         shiftMoneyLines(report, [](const char *key) { return qtTrId(key); }))
        lines.append({line.label, line.value});
    lines.append({qtTrId("shiftOpeningFloat"), money(shift.openingFloat)});
    lines.append({qtTrId("shiftExpectedCash"), money(report.expectedCash), true});
    return lines;
}

QList<ShiftReportLine> occasionalShiftLines(const ShiftReport &report) {
    QList<ShiftReportLine> lines;
    for (const OccasionalTally &occasional : occasionalTallies()) {
        const ShiftTally &t = report.*occasional.tally;
        if (t.count == 0) continue;
        lines.append({qtTrId(occasional.key),
                      tally({t.count, occasional.out ? std::fabs(t.total) : t.total})});
    }
    return lines;
}

CashDifference cashDifference(double expected, std::optional<double> counted) {
    if (!counted) return {QStringLiteral("—"), false};
    const double difference = moneyDifference(*counted, expected);
    if (difference > 0) return {sentence(qtTrId("shiftOver"), {money(difference)}), true};
    if (difference < 0) return {sentence(qtTrId("shiftShort"), {money(-difference)}), true};
    return {qtTrId("shiftEven"), false};
}
