#pragma once

#include "data/connection.h"
#include "data/errors.h"
#include "data/sql_value.h"
#include "data/tables.h"
#include "util/amount_input.h"

#include <QList>

#include <cmath>

#include <optional>
#include <string>
#include <tuple>

// Generic reads and writes over the table descriptors. SQL text is built from column
// names only; every value is bound.

namespace sql {

template <class Def, class F>
constexpr void forEachColumn(const Def &table, F &&f) {
    std::apply([&](const auto &...column) { (f(column), ...); }, table.columns);
}

inline std::string quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

// "id", "name", … in column order, optionally prefixed by a table alias.
template <class Def>
std::string columnList(const Def &table, std::string_view alias = {}) {
    std::string list;
    forEachColumn(table, [&](const auto &column) {
        if (!list.empty()) list += ", ";
        if (!alias.empty()) list += std::string(alias) + ".";
        list += quoted(column.name);
    });
    return list;
}

template <class Def>
std::string selectFrom(const Def &table) {
    return "SELECT " + columnList(table) + " FROM " + quoted(table.name);
}

// Decodes one row whose columns start at `first` in the table's column order.
template <class Def>
typename Def::Record readRecord(const Def &table, SQLite::Statement &stmt, int first = 0) {
    typename Def::Record record{};
    int index = first;
    forEachColumn(table, [&](const auto &column) {
        using T = typename std::remove_cvref_t<decltype(column)>::Type;
        record.*(column.field) = SqlValue<T>::read(stmt.getColumn(index++));
    });
    return record;
}

// The largest amount of money, either way, that a column holds: what the screens accept.
inline constexpr double kAmountLimit = kLargestAmount;

inline QString columnName(std::string_view table, std::string_view column) {
    return QString::fromLatin1(table.data(), qsizetype(table.size())) + '.' +
           QString::fromLatin1(column.data(), qsizetype(column.size()));
}

inline void checkLength(std::string_view table, std::string_view column, const QString &value,
                        int maxLength) {
    const QString name = columnName(table, column);
    if (value.size() < 1) {
        throw InvalidValue(name, QStringLiteral("Must at least be 1 characters long."));
    }
    if (value.size() > maxLength) {
        throw InvalidValue(name, QStringLiteral("Must at most be ") + QString::number(maxLength) +
                                     QStringLiteral(" characters long."));
    }
}

// UTF-8 has no form for half a surrogate pair: it would be stored as "?" and read back
// changed.
inline void checkText(std::string_view table, std::string_view column, const QString &value) {
    if (!value.isValidUtf16()) {
        throw InvalidValue(columnName(table, column),
                           QStringLiteral("Must be valid text, but contains a lone surrogate."));
    }
}

// SQLite would store NaN as NULL and keep infinities, and a negative zero comes back as 0;
// none of them is an amount a venue can take.
inline void checkAmount(std::string_view table, std::string_view column, double value) {
    const auto refuse = [&](const QString &reason) {
        throw InvalidValue(columnName(table, column), reason);
    };
    if (std::isnan(value)) refuse(QStringLiteral("Must be an amount, but was NaN."));
    if (std::isinf(value)) refuse(QStringLiteral("Must be an amount, but was infinite."));
    if (std::abs(value) > kAmountLimit) {
        refuse(QStringLiteral("Must be at most ") + QString::number(kAmountLimit, 'f', 0) +
               QStringLiteral(" either way, but was ") + QString::number(value) + '.');
    }
    if (value == 0 && std::signbit(value)) refuse(QStringLiteral("Must not be negative zero."));
}

template <class Column, class Value>
void checkValue(std::string_view table, const Column &column, const Value &value) {
    if constexpr (std::is_same_v<Value, QString>) {
        checkText(table, column.name, value);
        if (column.maxLength > 0) checkLength(table, column.name, value, column.maxLength);
    } else if constexpr (std::is_same_v<Value, std::optional<QString>>) {
        if (value) checkText(table, column.name, *value);
    } else if constexpr (std::is_same_v<Value, double>) {
        checkAmount(table, column.name, value);
    } else if constexpr (std::is_same_v<Value, std::optional<double>>) {
        if (value) checkAmount(table, column.name, *value);
    }
}

// Checks a partial row before it is inserted (required columns present, names in bounds).
template <class Def>
void validate(const Def &table, const typename Def::Companion &row, bool isInsert) {
    forEachColumn(table, [&](const auto &column) {
        const auto &field = row.*(column.part);
        if (field.isSet()) {
            checkValue(table.name, column, field.value());
        } else if (isInsert && column.rule == ColumnRule::required) {
            throw InvalidValue(QString::fromLatin1(table.name.data(), table.name.size()) + '.' +
                                   QString::fromLatin1(column.name.data(), column.name.size()),
                               QStringLiteral("This value is required, but was not given."));
        }
    });
}

template <class Def>
typename Def::Companion toCompanion(const Def &table, const typename Def::Record &record) {
    typename Def::Companion row;
    forEachColumn(table, [&](const auto &column) { row.*(column.part) = record.*(column.field); });
    return row;
}

// Inserts the set columns of `row`; absent ones take their SQL default.
template <class Def>
void insert(Connection &c, const Def &table, const typename Def::Companion &row) {
    validate(table, row, true);
    std::string names;
    std::string marks;
    forEachColumn(table, [&](const auto &column) {
        if (!(row.*(column.part)).isSet()) return;
        if (!names.empty()) {
            names += ", ";
            marks += ", ";
        }
        names += quoted(column.name);
        marks += "?";
    });
    auto &stmt =
        c.prepare("INSERT INTO " + quoted(table.name) + " (" + names + ") VALUES (" + marks + ")");
    int index = 1;
    forEachColumn(table, [&](const auto &column) {
        const auto &field = row.*(column.part);
        if (field.isSet()) bindValue(stmt, index++, field.value());
    });
    stmt.exec();
}

template <class Def>
void insertRecord(Connection &c, const Def &table, const typename Def::Record &record) {
    insert(c, table, toCompanion(table, record));
}

// The key is never written by an update, even when `row` carries it: an UPDATE naming a
// parent key makes SQLite look for child rows of the old key in every referencing table.
template <class Column>
bool writtenByUpdate(const Column &column) {
    return column.name != std::string_view("id");
}

// Writes the set columns of `row` but the key into the row with this id; returns the rows
// changed.
template <class Def>
int updateById(Connection &c, const Def &table, const QString &id,
               const typename Def::Companion &row) {
    validate(table, row, false);
    std::string assignments;
    forEachColumn(table, [&](const auto &column) {
        if (!writtenByUpdate(column) || !(row.*(column.part)).isSet()) return;
        if (!assignments.empty()) assignments += ", ";
        assignments += quoted(column.name) + " = ?";
    });
    if (assignments.empty()) return 0;
    auto &stmt =
        c.prepare("UPDATE " + quoted(table.name) + " SET " + assignments + " WHERE \"id\" = ?");
    int index = 1;
    forEachColumn(table, [&](const auto &column) {
        const auto &field = row.*(column.part);
        if (writtenByUpdate(column) && field.isSet()) bindValue(stmt, index++, field.value());
    });
    bindValue(stmt, index, id);
    return stmt.exec();
}

// Replaces the stored row that has the record's id with every other column of the record.
template <class Def>
int replace(Connection &c, const Def &table, const typename Def::Record &record) {
    return updateById(c, table, record.id, toCompanion(table, record));
}

template <class... Args>
void bindAll(SQLite::Statement &stmt, const Args &...args) {
    int index = 1;
    (bindValue(stmt, index++, args), ...);
}

// Rows of `table` matching `tail` (a WHERE/ORDER BY/LIMIT clause with ? placeholders).
template <class Def, class... Args>
QList<typename Def::Record> select(Connection &c, const Def &table, const std::string &tail,
                                   const Args &...args) {
    auto &stmt = c.prepare(selectFrom(table) + (tail.empty() ? "" : " " + tail));
    bindAll(stmt, args...);
    QList<typename Def::Record> rows;
    while (stmt.executeStep()) rows.append(readRecord(table, stmt));
    return rows;
}

template <class Def, class... Args>
std::optional<typename Def::Record> selectMaybe(Connection &c, const Def &table,
                                                const std::string &tail, const Args &...args) {
    auto rows = select(c, table, tail, args...);
    if (rows.isEmpty()) return std::nullopt;
    if (rows.size() > 1) {
        throw RowNotFound("expected at most one row in " + std::string(table.name) + ", found " +
                          std::to_string(rows.size()));
    }
    return rows.front();
}

template <class Def, class... Args>
typename Def::Record selectSingle(Connection &c, const Def &table, const std::string &tail,
                                  const Args &...args) {
    auto rows = select(c, table, tail, args...);
    if (rows.size() != 1) {
        throw RowNotFound("expected exactly one row in " + std::string(table.name) + ", found " +
                          std::to_string(rows.size()));
    }
    return rows.front();
}

// Must-exist read by id.
template <class Def>
typename Def::Record byId(Connection &c, const Def &table, const QString &id) {
    return selectSingle(c, table, "WHERE \"id\" = ?", id);
}

// May-be-missing read by id.
template <class Def>
std::optional<typename Def::Record> maybeById(Connection &c, const Def &table, const QString &id) {
    return selectMaybe(c, table, "WHERE \"id\" = ?", id);
}

template <class Def>
int deleteById(Connection &c, const Def &table, const QString &id) {
    auto &stmt = c.prepare("DELETE FROM " + quoted(table.name) + " WHERE \"id\" = ?");
    bindValue(stmt, 1, id);
    return stmt.exec();
}

}  // namespace sql
