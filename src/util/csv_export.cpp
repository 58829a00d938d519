#include "util/csv_export.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include <stdexcept>

namespace {

// Characters a spreadsheet skips before it decides whether a cell holds a formula: spaces of
// every kind, line breaks and tabs, and the invisible format marks (zero-width space, the
// direction marks, a stray byte order mark).
bool skippedBeforeFormula(QChar c) {
    return c.isSpace() || c.category() == QChar::Other_Control ||
           c.category() == QChar::Other_Format;
}

bool looksLikeFormula(const QString &field) {
    for (const QChar c : field) {
        if (c == u'\t' || c == u'\r') return true;
        if (skippedBeforeFormula(c)) continue;
        // The full-width signs too: some spreadsheets read them as the ASCII ones.
        return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\uFF1D' ||
               c == u'\uFF0B' || c == u'\uFF0D' || c == u'\uFF20';
    }
    return false;
}

QString encodeField(QString field, bool plain) {
    // Many readers end a text at a NUL; the replacement character keeps the place visible
    // instead of joining the words around it.
    field.replace(QChar(0), QChar::ReplacementCharacter);
    if (!plain && looksLikeFormula(field)) field.prepend(u'\'');
    if (!field.contains(u',') && !field.contains(u'"') && !field.contains(u'\n') &&
        !field.contains(u'\r'))
        return field;
    field.replace(u"\""_qs, u"\"\""_qs);
    return u'"' + field + u'"';
}

void appendLine(QString &csv, const QStringList &fields, const QSet<int> &plainColumns) {
    for (int i = 0; i < fields.size(); ++i) {
        if (i > 0) csv += u',';
        // Columns are matched by position, counted from 0, so each row must keep the order that
        // plainColumns was written for.
        csv += encodeField(fields.at(i), plainColumns.contains(i));
    }
    csv += u"\r\n"_qs;
}

}  // namespace

QString buildCsv(const QStringList &header, const QList<QStringList> &rows,
                 const QSet<int> &plainColumns) {
    // The mark makes spreadsheet programs read the text as UTF-8, and the "sep=" line makes them
    // split at commas even where the regional list separator is a semicolon.
    QString csv = u"\uFEFFsep=,\r\n"_qs;
    // The header is the application's own wording: nothing in it is a formula.
    appendLine(csv, header, {});
    for (const QStringList &row : rows) appendLine(csv, row, plainColumns);
    return csv;
}

QString exportsFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(u"Parlorbox"_qs);
}

QUrl proposedExport(const QString &folder, const QString &fileName) {
    QDir().mkpath(folder);
    return QUrl::fromLocalFile(QDir(folder).filePath(fileName));
}

QString csvFileName(const QString &prefix, const QDateTime &at) {
    return prefix + u'_' + at.toLocalTime().toString(u"yyyyMMdd_HHmmss"_qs) + u".csv"_qs;
}

void saveCsvAs(const QString &path, const QString &csv) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot create the folder " + folder.toStdString());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    file.write(csv.toUtf8());
    if (!file.commit())
        throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    // Without a desktop to open it, the file simply stays where it was written.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString saveAndOpenCsv(const QString &prefix, const QString &csv, const QDateTime &at,
                       const QString &folder) {
    const QString path = QDir(folder).filePath(csvFileName(prefix, at));
    saveCsvAs(path, csv);
    return path;
}
