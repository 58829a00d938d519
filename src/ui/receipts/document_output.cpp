#include "ui/receipts/document_output.h"

#include "util/private_files.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QDir>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QUrl>

#include <stdexcept>

namespace {

constexpr double kMmPerInch = 25.4;
// A little room under a roll's last line, so rounding never pushes it onto a second page.
constexpr double kRollSlackMm = 2.0;

double paperWidthMm(const QPagedPaintDevice &device) {
    return device.pageLayout().fullRect(QPageLayout::Millimeter).width();
}

}  // namespace

void paintDocument(const PrintableDocument &document, QPagedPaintDevice &device) {
    const PaperLayout layout = layoutForPaperWidth(paperWidthMm(device));
    const int dpi = device.logicalDpiY();

    QTextDocument text;
    // Measured at the device's resolution, so point sizes come out at their size on paper.
    text.documentLayout()->setPaintDevice(&device);
    text.setDocumentMargin(0);
    text.setHtml(document.html(layout));

    QRectF area = device.pageLayout().paintRectPixels(dpi);
    text.setTextWidth(area.width());
    if (layout == PaperLayout::roll) {
        const QPageLayout page = device.pageLayout();
        const QMarginsF margins = page.margins(QPageLayout::Millimeter);
        const double heightMm = text.size().height() / dpi * kMmPerInch + margins.top() +
                                margins.bottom() + kRollSlackMm;
        const QSizeF fitted(page.fullRect(QPageLayout::Millimeter).width(), heightMm);
        device.setPageSize(
            QPageSize(fitted, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
        device.setPageOrientation(QPageLayout::Portrait);
        area = device.pageLayout().paintRectPixels(dpi);
    }
    text.setPageSize(area.size());

    QPainter painter;
    if (!painter.begin(&device)) throw std::runtime_error("cannot paint on the printer");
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

QString savePdf(const PrintableDocument &document, const QDateTime &at, const QString &folder) {
    if (!private_files::makeFolder(folder))
        throw std::runtime_error("cannot create the folder " + folder.toStdString());
    const QString path = QDir(folder).filePath(pdfFileName(document.filePrefix(), at));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    private_files::restrict(file);
    writePdf(document, QPageSize(QPageSize::A4), file);
    if (!file.commit())
        throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    // Without a desktop to open it, the file simply stays where it was written.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    return path;
}
