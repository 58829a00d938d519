#pragma once

#include <QProcess>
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
