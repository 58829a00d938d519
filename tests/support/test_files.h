#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Files a test prepares or looks into.

// The whole file, or nothing when it cannot be read.
QByteArray bytesOf(const QString &path);
// Replaces the file's bytes (a failed write fails the test).
void writeBytes(const QString &path, const QByteArray &bytes);
// The same, with the file's modification time set to `modified`.
void writeFile(const QString &path, const QByteArray &bytes, const QDateTime &modified);
// PRAGMA user_version of a database file.
int userVersionOf(const QString &path);
