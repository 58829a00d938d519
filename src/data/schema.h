#pragma once

#include <QStringList>

#include <functional>
#include <string>
#include <string_view>

class Connection;

// The file format: the table definitions of the current version and the steps that bring
// an older file up to it.
namespace schema {

constexpr int version = 12;

// CREATE TABLE statement of the current definition of `table` (its SQL name).
std::string createTable(std::string_view table);

// The current definition of one column, as used by ALTER TABLE … ADD COLUMN.
std::string columnDefinition(std::string_view table, std::string_view column);

// Called as each slow step of preparing a file begins: an upgrade step, an index built.
using StepStarted = std::function<void()>;

// Creates a new file's tables, or upgrades an older one, then marks the file as the current
// version. The whole upgrade is one transaction: a failing step leaves the file as it was.
// A file from a newer release is left as it is, version included. Returns the version the
// file had before. `started` is called before each upgrade step (not for a new file).
int migrate(Connection &connection, const StepStarted &started = {});

// The number of upgrade steps migrate() runs on a file of version `from`.
int upgradeSteps(int from);

// Creates the indexes the reads need, if missing. Runs on every open whatever the file's
// version: indexes change neither the tables nor the data, so older builds still open it.
// `started` is called before each index that is missing.
void ensureIndexes(Connection &connection, const StepStarted &started = {});

// The number of indexes ensureIndexes() would build.
int missingIndexes(Connection &connection);

// "table.column" for every table and column this release reads that the file lacks (a
// missing table is named alone).
QStringList missingColumns(Connection &connection);

int userVersion(Connection &connection);

// Gives every session its one stretch of play: its station, its rate snapshot, its start and
// its end (open while it runs), as sessions were before they had stretches. Once: the stretch
// is named by the session's id, which a second call finds taken.
void addOneStretchPerSession(Connection &connection);

}  // namespace schema
