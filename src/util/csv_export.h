#pragma once

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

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

// The folder exports are written to: "exports" in the user's application-data folder.
QString exportsFolder();

// "<prefix>_yyyyMMdd_HHmmss.csv" for the local time `at`.
QString csvFileName(const QString &prefix, const QDateTime &at);

// Writes `csv` as UTF-8 to a file named for `prefix` and `at` in `folder` (made when missing,
// a file of the same name replaced), asks the desktop to open it with the default
// application, and returns its full path. Throws std::runtime_error when the folder cannot be
// made or the file cannot be written; a failure to open it is not one.
QString saveAndOpenCsv(const QString &prefix, const QString &csv, const QDateTime &at,
                       const QString &folder = exportsFolder());
