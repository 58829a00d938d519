#pragma once

#include <string>
#include <string_view>

class Connection;

// The file format: the table definitions of the current version and the steps that bring
// an older file up to it.
namespace schema {

constexpr int version = 9;

// CREATE TABLE statement of the current definition of `table` (its SQL name).
std::string createTable(std::string_view table);

// The current definition of one column, as used by ALTER TABLE … ADD COLUMN.
std::string columnDefinition(std::string_view table, std::string_view column);

// Creates a new file's tables, or upgrades an older one, then marks the file as the current
// version. The whole upgrade is one transaction: a failing step leaves the file as it was.
// A file from a newer release is left as it is, version included. Returns the version the
// file had before.
int migrate(Connection &connection);

// Creates the indexes the reads need, if missing. Runs on every open whatever the file's
// version: indexes change neither the tables nor the data, so older builds still open it.
void ensureIndexes(Connection &connection);

int userVersion(Connection &connection);

}  // namespace schema
