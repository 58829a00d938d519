#include "ui/receipts/shift_report_document.h"

#include "domain/bill.h"
#include "domain/money.h"
#include "l10n/sentence.h"
#include "ui/receipts/document_html.h"
#include "util/formatting.h"

#include <chrono>
#include <cmath>
#include <utility>

namespace {

// "3 · ₺120,00": how many and how much.
QString tally(const ShiftTally &t) {
    return QString::number(t.count) + u" · "_qs + money(t.total);
}

}  // namespace

const std::array<OccasionalTally, 9> &occasionalTallies() {
    static const std::array<OccasionalTally, 9> tallies{{
        {"shiftTopUpsCash", &ShiftReport::cashTopUps, false},
        {"shiftTopUpsCard", &ShiftReport::cardTopUps, false},
        {"shiftRefundsCash", &ShiftReport::cashRefunds, true},
        {"shiftRefundsCard", &ShiftReport::cardRefunds, true},
        {"logCashPaidIn", &ShiftReport::paidIn, false},
        {"logCashPaidOut", &ShiftReport::paidOut, true},
        // In and out together: it keeps its sign.
        {"shiftUnknownMethod", &ShiftReport::unknownMethod, false},
        // What the counter changed in sessions' time, for the owner to look over; an
        // adjustment that took time off keeps its sign.
        {"logSessionExtend", &ShiftReport::timeExtensions, false},
        {"logSessionAdjust", &ShiftReport::timeAdjustments, false},
    }};
    return tallies;
}

QList<ShiftMoneyLine> shiftMoneyLines(const ShiftReport &report,
                                      const std::function<QString(const char *)> &text) {
    const MoneyTaken &t = report.taken;
    const Sales &s = report.sales;
    const QString taken = text("moneyTaken");
    const QString sales = text("reportSales");
    const auto part = [](const QString &figure, const QString &name) {
        return figure + u" · "_qs + name;
    };
    QList<ShiftMoneyLine> lines{
        {taken, money(t.all.total)},
        {part(taken, text("takenPlayAndOrders")), money(t.playAndOrders.total)},
        {part(taken, text("shiftTopUps")), money(t.topUps.total)},
        {part(taken, text("reportPackages")), money(t.packages.total)},
    };
    // Money handed back, and cash in and out, only when the shift had any: they are seldom.
    if (t.refunds.total != 0)
        lines.append({part(taken, text("takenRefunds")), money(t.refunds.total)});
    if (t.paidIn.total != 0)
        lines.append({part(taken, text("logCashPaidIn")), money(t.paidIn.total)});
    if (t.paidOut.total != 0)
        lines.append({part(taken, text("logCashPaidOut")), money(t.paidOut.total)});
    lines.append({part(taken, text("payCash")), money(t.all.cash)});
    lines.append({part(taken, text("payCard")), money(t.all.card)});
    // Shown, not left out: it is in the money taken but in neither drawer nor terminal.
    if (t.all.unknown != 0)
        lines.append({part(taken, text("shiftUnknownMethod")), money(t.all.unknown)});
    lines.append({sales, QString::number(s.sessions) + u" · "_qs + money(s.total)});
    lines.append({part(sales, text("payCash")), money(s.cash)});
    lines.append({part(sales, text("payCard")), money(s.card)});
    lines.append({part(sales, text("payWallet")), money(s.wallet)});
    if (s.unknownCount > 0)
        lines.append({part(sales, text("shiftUnknownMethod")), money(s.unknown)});
    return lines;
}

ShiftReportDocument::ShiftReportDocument(ShiftReport report, std::optional<double> countedCash,
                                         QString venueName, const AppLocalizations &l10n)
    : m_report(std::move(report)),
      m_counted(countedCash ? countedCash : m_report.shift.countedCash),
      m_venueName(std::move(venueName)),
      m_rightToLeft(l10n.isRightToLeft()),
      m_texts{l10n.text("shiftReportTitle"),  l10n.text("colCashier"),
              l10n.text("labelStartTime"),    l10n.text("labelEndTime"),
              l10n.text("labelDuration"),     l10n.text("shiftSessionsCash"),
              l10n.text("shiftSessionsCard"), l10n.text("shiftSessionsWallet"),
              l10n.text("shiftPrepaidCash"),  l10n.text("shiftPrepaidWallet"),
              l10n.text("shiftPackagesCash"), l10n.text("shiftPackagesCard"),
              l10n.text("shiftTopUps"),       l10n.text("shiftDeductions"),
              l10n.text("shiftOpeningFloat"), l10n.text("printShiftCashTaken"),
              l10n.text("shiftExpectedCash"), l10n.text("shiftCountedCash"),
              l10n.text("shiftDifference"),   l10n.text("shiftOver"),
              l10n.text("shiftShort"),        l10n.text("printShiftOpenAsOf")} {
    for (const OccasionalTally &t : occasionalTallies()) m_occasional.append(l10n.text(t.key));
    m_money = shiftMoneyLines(m_report, [&l10n](const char *key) { return l10n.text(key); });
}

std::optional<double> ShiftReportDocument::difference() const {
    if (!m_counted) return std::nullopt;
    return moneyDifference(*m_counted, m_report.expectedCash);
}

QString ShiftReportDocument::html(PaperLayout layout) const {
    const ShiftReport &r = m_report;
    DocumentHtml doc(layout, m_rightToLeft);
    doc.heading(m_venueName);
    doc.subheading(m_texts.title);

    doc.row(m_texts.cashier, r.shift.cashierName);
    doc.row(m_texts.startTime, formatDateTime(r.shift.openedAt));
    // A closed shift ends where it was closed, however much later it is printed; an open one
    // has no end yet, only figures up to now.
    const std::optional<QDateTime> &closed = r.shift.closedAt;
    const QDateTime end = closed.value_or(r.until);
    // The date and time read left to right inside a right-to-left sentence too.
    const QString asOf = isolatedLeftToRight(formatDateTime(end));
    doc.row(m_texts.endTime,
            closed ? formatDateTime(*closed) : sentence(m_texts.openAsOf, {asOf}, m_rightToLeft));
    doc.row(m_texts.duration, formatDuration(elapsedBetween(r.shift.openedAt, end)));

    doc.rule();
    doc.row(m_texts.cashCheckouts, tally(r.cashCheckouts));
    doc.row(m_texts.cardCheckouts, tally(r.cardCheckouts));
    doc.row(m_texts.walletCheckouts, tally(r.walletCheckouts));
    doc.row(m_texts.cashPrepaid, tally(r.cashPrepayments));
    doc.row(m_texts.walletPrepaid, tally(r.walletPrepayments));
    doc.row(m_texts.cashPackages, tally(r.cashPackages));
    doc.row(m_texts.cardPackages, tally(r.cardPackages));
    doc.row(m_texts.topUps, tally(r.walletTopUps));
    doc.row(m_texts.deductions, tally(r.walletDeductions));
    for (std::size_t i = 0; i < occasionalTallies().size(); ++i) {
        const OccasionalTally &occasional = occasionalTallies()[i];
        const ShiftTally &t = r.*occasional.tally;
        if (t.count == 0) continue;
        doc.row(m_occasional.at(qsizetype(i)),
                tally({t.count, occasional.out ? std::fabs(t.total) : t.total}));
    }

    doc.rule();
    for (const ShiftMoneyLine &line : m_money) doc.row(line.label, line.value);

    doc.rule();
    doc.row(m_texts.openingFloat, money(r.shift.openingFloat));
    doc.row(m_texts.cashTaken, money(r.cashTaken));
    doc.row(m_texts.expected, money(r.expectedCash), true);
    if (const std::optional<double> diff = difference()) {
        doc.row(m_texts.counted, money(*m_counted), true);
        // Zero is neither over nor short: the plain amount says it all. The words are the
        // screen's, so the printout and the sheet say the same.
        doc.row(m_texts.difference,
                *diff > 0   ? sentence(m_texts.over, {money(*diff)}, m_rightToLeft)
                : *diff < 0 ? sentence(m_texts.shortBy, {money(-*diff)}, m_rightToLeft)
                            : money(*diff),
                true);
    }
    return doc.html();
}
