#pragma once

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The text of a PDF as poppler's pdftotext reads it, one string per line, with the columns
// kept on their lines (-layout). Compatibility forms (Arabic presentation forms, which some
// extractions give for shaped letters) are folded to the plain letters.
inline QStringList pdfLines(const QString &path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                   QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    const QString text = QString::fromUtf8(process.readAllStandardOutput())
                             .normalized(QString::NormalizationForm_KC);
    return text.split(u'\n');
}

// The page sizes of a PDF in points, from poppler's pdfinfo: "width x height" per page.
inline QStringList pdfPageSizes(const QString &path) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                              QStringLiteral("-l"), QStringLiteral("100"), path});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    QStringList sizes;
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n')) {
        // "Page    1 size: 226.77 x 300.12 pts"
        if (!line.startsWith(u"Page") || !line.contains(u"size:")) continue;
        const QString size = line.section(u"size:"_qs, 1).trimmed();
        sizes << size.section(u" pts"_qs, 0, 0).trimmed();
    }
    return sizes;
}

// One word of a PDF page as poppler places it: its text and its box in points from the
// page's top left corner. A box is as tall as the type's ascent and descent, so its height
// tells the size of the type (about 1.2 times the point size).
struct PdfWord {
    QString text;
    QRectF box;
};

// The words of the first page of a PDF, from poppler's pdftotext -bbox.
inline QList<PdfWord> pdfWords(const QString &path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                   QStringLiteral("-l"), QStringLiteral("1"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.append({m.captured(5), QRectF(topLeft, bottomRight)});
    }
    return words;
}
