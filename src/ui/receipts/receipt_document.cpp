#include "ui/receipts/receipt_document.h"

#include "l10n/bill_line_text.h"
#include "l10n/payment_method_label.h"
#include "ui/receipts/document_html.h"
#include "util/formatting.h"

#include <chrono>
#include <utility>

namespace {

// The kind's name from the document's own localisations, not the language on screen.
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
            return "kindOther";
    }
    return "kindOther";
}

}  // namespace

ReceiptDocument::ReceiptDocument(Receipt receipt, QString venueName, const AppLocalizations &l10n)
    : m_receipt(std::move(receipt)),
      m_venueName(std::move(venueName)),
      m_rightToLeft(l10n.isRightToLeft()),
      m_texts{
          l10n.text("receiptTitle"),
          l10n.text("colStation"),
          l10n.text("labelStartTime"),
          l10n.text("labelEndTime"),
          l10n.text("receiptBookedTime"),
          l10n.text("labelUsedTime"),
          l10n.text("stationHourlyRate"),
          l10n.text("labelTimeCost"),
          l10n.text("labelOrdersCost"),
          l10n.text("txnPrepaid"),
          l10n.text("receiptPrepaidMethod"),
          m_receipt.prepaidFrom ? l10n.text(paymentMethodKey(*m_receipt.prepaidFrom)) : QString(),
          l10n.text("labelTotal"),
          l10n.text("receiptCollected"),
          l10n.text("paymentMethod"),
          l10n.text(paymentMethodKey(m_receipt.paymentMethod)),
          l10n.text("colCashier"),
          l10n.text("labelMember"),
          l10n.text("receiptBalanceAfter"),
          l10n.text(kindKey(m_receipt.stationKind))},
      m_number(m_receipt.number ? substituteArguments(l10n.text("receiptNumber"),
                                                      {receiptNumberText(*m_receipt.number)})
                                : QString()) {
    const auto stationName = [this](const QString &id) { return m_receipt.stationNames.value(id); };
    // A session of one stretch and no change of its time says all in the rows above; any
    // other is itemised.
    SessionBill bill;
    bill.timeLines = m_receipt.timeLines;
    bill.changeLines = m_receipt.changeLines;
    bill.overtime = m_receipt.overtime;
    if (bill.timeLines.size() <= 1 && bill.changeLines.isEmpty() && !bill.overtime) return;
    for (const BillLineText &line : billLineTexts(bill, stationName, textsOf(l10n))) {
        if (line.kind != BillLineText::Kind::item) m_timeLines.append(line.text);
    }
}

QString ReceiptDocument::html(PaperLayout layout) const {
    const Receipt &r = m_receipt;
    DocumentHtml doc(layout, m_rightToLeft);
    doc.heading(m_venueName);
    doc.subheading(m_texts.title);
    if (!m_number.isEmpty()) doc.subheading(m_number);

    // A deleted station leaves only its kind.
    doc.row(m_texts.station,
            r.stationName.isEmpty() ? m_texts.kind : r.stationName + u" · "_qs + m_texts.kind);
    doc.row(m_texts.startTime, formatDateTime(r.startedAt));
    doc.row(m_texts.endTime, formatDateTime(r.endedAt));
    if (r.limitMinutes)
        doc.row(m_texts.bookedTime, formatDuration(std::chrono::minutes(*r.limitMinutes)));
    // A booking is charged up to its length however long the guest stayed.
    doc.row(m_texts.usedTime,
            formatDuration(clampToLimit(std::chrono::seconds(r.playedSeconds), r.limitMinutes)));
    doc.row(m_texts.hourlyRate, money(r.hourlyRate));
    // Each stretch, pause, extension and adjustment, then what they came to; the orders follow
    // with their own lines.
    if (!m_timeLines.isEmpty()) {
        doc.rule();
        for (const QString &line : m_timeLines) doc.row(line, QString());
    }
    doc.row(m_texts.timeCost, money(r.timeCost));

    if (!r.lines.isEmpty()) {
        doc.rule();
        for (const ReceiptLine &line : r.lines)
            doc.row(QString::number(line.quantity) + u" × "_qs + line.name, money(line.amount));
        doc.row(m_texts.orders, money(r.ordersCost));
    }

    doc.rule();
    doc.row(m_texts.total, money(r.total), true);
    if (r.prepaid > 0) {
        doc.row(m_texts.prepaid, money(r.prepaid));
        if (r.prepaidFrom) doc.row(m_texts.prepaidMethod, m_texts.prepaidFrom);
    }
    doc.row(m_texts.collected, money(r.collected), true);
    doc.row(m_texts.paymentMethod, m_texts.method);

    doc.rule();
    if (!r.cashierName.isEmpty()) doc.row(m_texts.cashier, r.cashierName);
    if (r.memberName) doc.row(m_texts.member, *r.memberName);
    if (r.walletBalanceAfter) doc.row(m_texts.balanceAfter, money(*r.walletBalanceAfter));
    return doc.html();
}
