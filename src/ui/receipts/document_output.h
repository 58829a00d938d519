#pragma once

#include "ui/receipts/printable_document.h"

#include <QDateTime>
#include <QList>
#include <QPageSize>
#include <QSizeF>
#include <QString>

#include <stdexcept>

class QIODevice;
class QPagedPaintDevice;
class QPrinter;

// The paper a print queue takes, as its driver lists it. A driver with fixed sizes prints
// only those: a page of any other size is refused and the job goes out on the queue's default
// paper, shrunk or cut. A driver that takes custom sizes (and a PDF file) takes any page.
struct QueuePaper {
    QList<QPageSize> sizes;  // what the driver lists; empty when it lists nothing
    QPageSize defaultSize;   // invalid when the driver names none
    bool anySize = true;     // takes sizes beyond those listed
    QSizeF largestMm;        // the widest and longest paper it feeds; empty when unknown

    // A PDF file, or a queue whose driver says nothing about its paper: any page.
    static QueuePaper any() { return {}; }
};

// The queue of `printer` as CUPS describes it; any() for a printer that writes a file.
QueuePaper queuePaperOf(const QPrinter &printer);
// The queue named `queue` as CUPS describes it; any() when there is no such queue.
QueuePaper queuePaperNamed(const QString &queue);

// The page to print on: the printer's `chosen` page when the queue takes it (by the driver's
// own entry when it lists that size), else the queue's default. A printer object that
// changed queues keeps the page of the queue before (Qt carries A4 over to an 80 mm roll).
QPageSize pageForQueue(const QPageSize &chosen, const QueuePaper &queue);

// Lays the document out for the paper the device will print on (pageForQueue, then by its
// width, see PaperLayout) and paints it page by page. A roll's page is made as long as the
// content when the queue takes any size, else the shortest of the queue's sizes of that width
// that holds it. Throws std::runtime_error when the device cannot be painted on.
void paintDocument(const PrintableDocument &document, QPagedPaintDevice &device,
                   const QueuePaper &queue = QueuePaper::any());

// Why a print did not go out. `printer` names the queue where there is one.
class PrintFailure : public std::runtime_error {
public:
    enum class Reason {
        noPrinter,  // no queue on this computer, nothing chosen
        gone,       // the queue is no longer there (deleted, CUPS stopped)
        stopped,    // the queue is there but paused (disabled in CUPS)
        notStarted  // the printer object is not valid or refused the painter
    };
    PrintFailure(Reason reason, QString printer);
    Reason reason() const { return m_reason; }
    const QString &printer() const { return m_printer; }

private:
    Reason m_reason;
    QString m_printer;
};

// Checks that `printer` can take a job now and prints the document on it, laid out for what
// its queue takes. Throws PrintFailure when it cannot.
void printDocument(const PrintableDocument &document, QPrinter &printer);

// The document as a PDF on paper of this size, written to `out`.
void writePdf(const PrintableDocument &document, const QPageSize &paper, QIODevice &out);

// "<prefix>_yyyyMMdd_HHmmss.pdf" for the local time `at`, like the CSV exports.
QString pdfFileName(const QString &prefix, const QDateTime &at);

// Writes the document as a PDF on `paper` to `path` (its folder made when missing, a file
// there replaced) and asks the desktop to open it. The file is the user's document, made with
// the modes the user's umask gives. Throws std::runtime_error when it cannot be written.
void savePdfAs(const PrintableDocument &document, const QString &path,
               const QPageSize &paper = QPageSize(QPageSize::A4));
