#pragma once

#include <QHash>
#include <QString>

#include <optional>

// The rows of app_security by name: the admin PIN's hash, each account's wrong PINs.
using Secrets = QHash<QString, QString>;

// The secrets of a closed database file, for carrying them from one file into another.
namespace secrets_file {

// Every row, the bookkeeping ones too; none when the file has no such table.
std::optional<Secrets> read(const QString &path);
// Replaces every row with `secrets`, making the table where it is missing.
void write(const QString &path, const Secrets &secrets);

}  // namespace secrets_file
