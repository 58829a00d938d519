#include "ui/receipts/receipt_printer.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <utility>

namespace {

// A nominal length: a roll is cut to the receipt where the queue lets it, and a driver of
// fixed sizes finds its own entry of this width (pageForQueue).
constexpr double kRollLengthMm = 297.0;
// Drivers give a roll's width a little apart (79.5 for 80 mm).
constexpr double kSameWidthMm = 1.0;

void openCupsQueue(QPrinter &printer, const QString &queue) {
    // Qt leaves a printer asked for a missing queue on a PDF file in the home folder.
    if (QPrinterInfo::printerInfo(queue).isNull())
        throw PrintFailure(PrintFailure::Reason::gone, queue);
    printer.setPrinterName(queue);
}

QueueOpener &queueOpener() {
    static QueueOpener opener = openCupsQueue;
    return opener;
}

}  // namespace

QString receiptPaperName(ReceiptPaper paper) {
    switch (paper) {
        case ReceiptPaper::roll58:
            return QStringLiteral("58mm");
        case ReceiptPaper::roll80:
            return QStringLiteral("80mm");
        case ReceiptPaper::a4:
            break;
    }
    return QStringLiteral("a4");
}

ReceiptPaper receiptPaperNamed(const QString &name) {
    for (ReceiptPaper paper : {ReceiptPaper::roll58, ReceiptPaper::roll80})
        if (name == receiptPaperName(paper)) return paper;
    return ReceiptPaper::a4;
}

QPageSize receiptPage(ReceiptPaper paper) {
    switch (paper) {
        case ReceiptPaper::roll58:
            return QPageSize(QSizeF(58, kRollLengthMm), QPageSize::Millimeter, QString(),
                             QPageSize::ExactMatch);
        case ReceiptPaper::roll80:
            return QPageSize(QSizeF(80, kRollLengthMm), QPageSize::Millimeter, QString(),
                             QPageSize::ExactMatch);
        case ReceiptPaper::a4:
            break;
    }
    return QPageSize(QPageSize::A4);
}

ReceiptPaper suggestedPaper(const QueuePaper &queue) {
    if (!queue.defaultSize.isValid()) return ReceiptPaper::a4;
    const double width = queue.defaultSize.size(QPageSize::Millimeter).width();
    if (qAbs(width - 58.0) <= kSameWidthMm) return ReceiptPaper::roll58;
    if (qAbs(width - 80.0) <= kSameWidthMm) return ReceiptPaper::roll80;
    return ReceiptPaper::a4;
}

PrintQueues PrintQueues::system() {
    return {[] { return QPrinterInfo::availablePrinterNames(); }, queuePaperNamed};
}

void setReceiptQueueOpener(QueueOpener opener) {
    queueOpener() = opener ? std::move(opener) : QueueOpener(openCupsQueue);
}

void setUpReceiptPrinter(QPrinter &printer, const std::optional<QString> &queue,
                         ReceiptPaper paper) {
    if (!queue || queue->isEmpty()) throw PrintFailure(PrintFailure::Reason::noPrinter, QString());
    queueOpener()(printer, *queue);
    printer.setPageSize(receiptPage(paper));
    printer.setPageOrientation(QPageLayout::Portrait);
}
