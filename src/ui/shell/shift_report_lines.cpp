#include "ui/shell/shift_report_lines.h"

#include "domain/bill.h"
#include "domain/money.h"
#include "util/formatting.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

QString tally(const ShiftTally &t) {
    return QStringLiteral("%1 · %2").arg(t.count).arg(money(t.total));
}

}  // namespace

QList<ShiftReportLine> shiftReportLines(const ShiftReport &report) {
    const Shift &shift = report.shift;
    const Elapsed length = elapsedBetween(shift.openedAt, report.until);
    return {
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
        {qtTrId("shiftOpeningFloat"), money(shift.openingFloat)},
        {qtTrId("shiftExpectedCash"), money(report.expectedCash), true},
    };
}

CashDifference cashDifference(double expected, std::optional<double> counted) {
    if (!counted) return {QStringLiteral("—"), false};
    const double difference = moneyDifference(*counted, expected);
    if (difference > 0) return {qtTrId("shiftOver").arg(money(difference)), true};
    if (difference < 0) return {qtTrId("shiftShort").arg(money(-difference)), true};
    return {qtTrId("shiftEven"), false};
}
