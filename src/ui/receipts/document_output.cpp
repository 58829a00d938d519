#include "ui/receipts/document_output.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr double kMmPerInch = 25.4;
// A little room under a roll's last line, so rounding never pushes it onto a second page.
constexpr double kRollSlackMm = 2.0;
// Drivers give the same paper a little apart, rounding it to whole points (79.5 for 80 mm).
constexpr double kSameMm = 1.0;

QSizeF mmOf(const QPageSize &size) {
    return size.size(QPageSize::Millimeter);
}

bool sameSize(const QPageSize &a, const QPageSize &b) {
    const QSizeF x = mmOf(a);
    const QSizeF y = mmOf(b);
    return qAbs(x.width() - y.width()) <= kSameMm && qAbs(x.height() - y.height()) <= kSameMm;
}

// The page a roll is cut to: as long as the content where the queue takes any length, else
// the shortest of its sizes of this width that holds the content (the longest when none
// does, and the receipt breaks over its pages). Nothing when the queue lists no such width.
std::optional<QPageSize> rollPage(double widthMm, double neededMm, const QueuePaper &queue) {
    if (queue.anySize) {
        if (!queue.largestMm.isEmpty()) neededMm = std::min(neededMm, queue.largestMm.height());
        return QPageSize(QSizeF(widthMm, neededMm), QPageSize::Millimeter, QString(),
                         QPageSize::ExactMatch);
    }
    std::optional<QPageSize> longest;
    std::optional<QPageSize> fitting;
    for (const QPageSize &size : queue.sizes) {
        const QSizeF mm = mmOf(size);
        if (qAbs(mm.width() - widthMm) > kSameMm) continue;
        if (!longest || mm.height() > mmOf(*longest).height()) longest = size;
        if (mm.height() >= neededMm && (!fitting || mm.height() < mmOf(*fitting).height()))
            fitting = size;
    }
    return fitting ? fitting : longest;
}

QString describe(PrintFailure::Reason reason, const QString &printer) {
    const QString name = u'"' + printer + u'"';
    switch (reason) {
        case PrintFailure::Reason::noPrinter:
            return u"no printer is set up"_qs;
        case PrintFailure::Reason::gone:
            return u"the printer "_qs + name + u" is not available"_qs;
        case PrintFailure::Reason::stopped:
            return u"the printer "_qs + name + u" is stopped"_qs;
        case PrintFailure::Reason::notStarted:
            break;
    }
    return printer.isEmpty() ? u"printing did not start"_qs
                             : u"printing on "_qs + name + u" did not start"_qs;
}

}  // namespace

QueuePaper queuePaperOf(const QPrinter &printer) {
    if (printer.outputFormat() != QPrinter::NativeFormat) return QueuePaper::any();
    return queuePaperNamed(printer.printerName());
}

QueuePaper queuePaperNamed(const QString &name) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull()) return QueuePaper::any();
    QueuePaper queue;
    queue.sizes = info.supportedPageSizes();
    queue.defaultSize = info.defaultPageSize();
    queue.anySize = info.supportsCustomPageSizes() || queue.sizes.isEmpty();
    const QPageSize largest = info.maximumPhysicalPageSize();
    if (largest.isValid()) queue.largestMm = mmOf(largest);
    return queue;
}

QPageSize pageForQueue(const QPageSize &chosen, const QueuePaper &queue) {
    if (chosen.isValid()) {
        for (const QPageSize &listed : queue.sizes)
            if (sameSize(listed, chosen)) return listed;
        // Wider than anything the queue feeds is a page left from another queue.
        const bool fits =
            queue.largestMm.isEmpty() || mmOf(chosen).width() <= queue.largestMm.width() + kSameMm;
        if (queue.anySize && fits) return chosen;
    }
    if (queue.defaultSize.isValid()) return queue.defaultSize;
    if (!queue.sizes.isEmpty()) return queue.sizes.first();
    return chosen;
}

void paintDocument(const PrintableDocument &document, QPagedPaintDevice &device,
                   const QueuePaper &queue) {
    const QPageSize chosen = device.pageLayout().pageSize();
    const QPageSize page = pageForQueue(chosen, queue);
    if (page.isValid() && (!page.isEquivalentTo(chosen) || page.key() != chosen.key()))
        device.setPageSize(page);

    const QPageLayout paper = device.pageLayout();
    const PaperLayout layout = layoutForPaperWidth(paper.fullRect(QPageLayout::Millimeter).width());
    const int dpi = device.logicalDpiY();

    QTextDocument text;
    // Measured at the device's resolution, so point sizes come out at their size on paper.
    text.documentLayout()->setPaintDevice(&device);
    text.setDocumentMargin(0);
    text.setHtml(document.html(layout));

    QRectF area = paper.paintRectPixels(dpi);
    text.setTextWidth(area.width());
    if (layout == PaperLayout::roll) {
        const QMarginsF margins = paper.margins(QPageLayout::Millimeter);
        const double neededMm = text.size().height() / dpi * kMmPerInch + margins.top() +
                                margins.bottom() + kRollSlackMm;
        const double widthMm = paper.fullRect(QPageLayout::Millimeter).width();
        if (const std::optional<QPageSize> cut = rollPage(widthMm, neededMm, queue)) {
            device.setPageSize(*cut);
            device.setPageOrientation(QPageLayout::Portrait);
            area = device.pageLayout().paintRectPixels(dpi);
            text.setTextWidth(area.width());
        }
    }
    text.setPageSize(area.size());

    QPainter painter;
    if (!painter.begin(&device)) throw PrintFailure(PrintFailure::Reason::notStarted, QString());
    for (int page = 0; page < text.pageCount(); ++page) {
        if (page > 0) device.newPage();
        const QRectF shown(0, page * area.height(), area.width(), area.height());
        painter.save();
        painter.translate(0, -shown.top());
        text.drawContents(&painter, shown);
        painter.restore();
    }
    painter.end();
}

PrintFailure::PrintFailure(Reason reason, QString printer)
    : std::runtime_error(describe(reason, printer).toStdString()),
      m_reason(reason),
      m_printer(std::move(printer)) {}

void printDocument(const PrintableDocument &document, QPrinter &printer) {
    const QString name = printer.printerName();
    if (!printer.isValid()) throw PrintFailure(PrintFailure::Reason::notStarted, name);
    if (!name.isEmpty()) {
        const QPrinterInfo queue = QPrinterInfo::printerInfo(name);
        if (queue.isNull()) throw PrintFailure(PrintFailure::Reason::gone, name);
        if (queue.state() == QPrinter::Aborted || queue.state() == QPrinter::Error)
            throw PrintFailure(PrintFailure::Reason::stopped, name);
    } else if (printer.outputFormat() != QPrinter::NativeFormat &&
               printer.outputFileName().isEmpty()) {
        // Without a queue Qt falls back to a PDF file in the home folder that nobody asked for.
        throw PrintFailure(PrintFailure::Reason::noPrinter, QString());
    }
    try {
        paintDocument(document, printer, queuePaperOf(printer));
    } catch (const PrintFailure &) {
        throw PrintFailure(PrintFailure::Reason::notStarted, name);
    }
}

void writePdf(const PrintableDocument &document, const QPageSize &paper, QIODevice &out) {
    QPdfWriter writer(&out);
    writer.setResolution(300);
    writer.setCreator(QStringLiteral("Parlorbox"));
    const bool roll =
        layoutForPaperWidth(paper.size(QPageSize::Millimeter).width()) == PaperLayout::roll;
    const double marginMm = roll ? 3.0 : 15.0;
    writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait,
                                     QMarginsF(marginMm, marginMm, marginMm, marginMm),
                                     QPageLayout::Millimeter));
    paintDocument(document, writer);
}

QString pdfFileName(const QString &prefix, const QDateTime &at) {
    return prefix + u'_' + at.toLocalTime().toString(u"yyyyMMdd_HHmmss"_qs) + u".pdf"_qs;
}

void savePdfAs(const PrintableDocument &document, const QString &path, const QPageSize &paper) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot create the folder " + folder.toStdString());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    writePdf(document, paper, file);
    if (!file.commit())
        throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    // Without a desktop to open it, the file simply stays where it was written.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
