#pragma once

#include "ui/receipts/printable_document.h"

#include <QDateTime>
#include <QPageSize>
#include <QString>

class QIODevice;
class QPagedPaintDevice;

// Lays the document out for the device's paper (by its width, see PaperLayout) and paints it
// page by page. A roll's page is made as long as the content first. Throws
// std::runtime_error when the device cannot be painted on.
void paintDocument(const PrintableDocument &document, QPagedPaintDevice &device);

// The document as a PDF on paper of this size, written to `out`.
void writePdf(const PrintableDocument &document, const QPageSize &paper, QIODevice &out);

// "<prefix>_yyyyMMdd_HHmmss.pdf" for the local time `at`, like the CSV exports.
QString pdfFileName(const QString &prefix, const QDateTime &at);

// Writes the document as an A4 PDF named for its prefix and `at` into `folder` (made when
// missing, a file of the same name replaced), asks the desktop to open it and returns its
// full path. Throws std::runtime_error when the folder or the file cannot be written.
QString savePdf(const PrintableDocument &document, const QDateTime &at, const QString &folder);
