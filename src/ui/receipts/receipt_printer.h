#pragma once

#include "ui/receipts/document_output.h"

#include <QPageSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QPrinter;

// The receipt printer the settings remember: a print queue and the paper it holds, so that a
// receipt goes out without a dialog (after a checkout) and a receipt's PDF has the same page.

// The paper of receipts, stored by name ("58mm", "80mm", "a4").
enum class ReceiptPaper { roll58, roll80, a4 };

// The stored name of `paper`.
QString receiptPaperName(ReceiptPaper paper);
// The paper of a stored name; an unknown one (a hand-edited file) reads as A4, the default.
ReceiptPaper receiptPaperNamed(const QString &name);
// The page a receipt is laid out on for `paper`: a roll's is cut where the receipt ends when
// the printer (or the PDF) takes any length, see paintDocument.
QPageSize receiptPage(ReceiptPaper paper);
// The paper to offer for a queue once it is chosen: a roll of its default paper's width when
// that is 58 or 80 mm, A4 otherwise (a sheet printer, or one that names no default).
ReceiptPaper suggestedPaper(const QueuePaper &queue);

// The print queues of this computer and their paper: CUPS's, unless a test stands others in.
struct PrintQueues {
    std::function<QStringList()> names;
    std::function<QueuePaper(const QString &queue)> paperOf;

    // The queues QPrinterInfo lists.
    static PrintQueues system();
};

// Sets `printer` up to print on the queue named `queue`. A queue that is not there (any
// more) may leave the printer on that name or on none: printDocument says which went wrong.
using QueueOpener = std::function<void(QPrinter &printer, const QString &queue)>;

// How the remembered queue becomes a printer for every receipt printed without a dialog: the
// CUPS queue of that name. A test puts a PDF file in its place; none restores the queue.
void setReceiptQueueOpener(QueueOpener opener);

// Sets `printer` up for the remembered receipt printer: its queue and `paper`. No queue
// remembered throws PrintFailure(noPrinter).
void setUpReceiptPrinter(QPrinter &printer, const std::optional<QString> &queue,
                         ReceiptPaper paper);
