#pragma once

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

// The text of a CSV file that spreadsheet programs open directly: a byte order mark, the
// "sep=," line, the header and one line per row, every line ending in CR LF. A field with a
// comma, a double quote or a line break is quoted, its quotes doubled. A text that people
// typed and that begins like a formula ("=", "+", "-", "@" or their full-width forms, after
// any white space or invisible marks, or a tab or a carriage return) gets a leading
// apostrophe, so the spreadsheet shows it instead of running it; the columns listed in
// `plainColumns` hold what the application formatted itself (amounts such as "-12.50") and
// are written as they are. A NUL, which many readers take for the end of the text, is written
// as U+FFFD, the replacement character.
QString buildCsv(const QStringList &header, const QList<QStringList> &rows,
                 const QSet<int> &plainColumns = {});

// The folder exports start in: "Parlorbox" in the user's documents folder, where the user
// finds them again. What is saved there (or wherever the save dialog is pointed) is the user's
// own document, made with the modes the user's umask gives, unlike the files Parlorbox keeps
// for itself (see private_files).
QString exportsFolder();

// Where a save dialog starts for a file named `fileName`: that name in `folder`, as a file
// URL. The folder is made here when missing, so the dialog can open it; when it cannot be
// made the dialog starts where it can, and the save that follows tells why.
QUrl proposedExport(const QString &folder, const QString &fileName);

// "<prefix>_yyyyMMdd_HHmmss.csv" for the local time `at`.
QString csvFileName(const QString &prefix, const QDateTime &at);

// Writes `csv` as UTF-8 to `path` (its folder made when missing, a file there replaced) and
// asks the desktop to open it with the default application. Throws std::runtime_error when
// the folder cannot be made or the file cannot be written; a failure to open it is not one.
void saveCsvAs(const QString &path, const QString &csv);

// saveCsvAs() into `folder`, under the name csvFileName() gives for `prefix` and `at`;
// returns the file's full path.
QString saveAndOpenCsv(const QString &prefix, const QString &csv, const QDateTime &at,
                       const QString &folder = exportsFolder());
