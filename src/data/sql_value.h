/*
 * Converts values between C++ types and SQLite columns, with one SqlValue specialization per kind
 * of type, each holding a matching bind and read. bindValue picks the specialization from the
 * argument's type, and the one for optionals wraps another to add NULL. A type without a
 * specialization fails to compile instead of being stored in some default form.
 */
#pragma once

#include "data/enums.h"

#include <QDateTime>
#include <QString>

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

#include <optional>

// How each in-memory type is written to and read from an SQLite value.
template <class T>
struct SqlValue;

template <>
struct SqlValue<QString> {
    static void bind(SQLite::Statement &stmt, int index, const QString &value) {
        stmt.bind(index, value.toStdString());
    }
    static QString read(const SQLite::Column &column) {
        return QString::fromUtf8(column.getText(), column.getBytes());
    }
};

template <>
struct SqlValue<qint64> {
    static void bind(SQLite::Statement &stmt, int index, qint64 value) {
        // The cast picks one bind overload: where int64_t is long, a qint64 (long long) would
        // match several equally well.
        stmt.bind(index, static_cast<int64_t>(value));
    }
    static qint64 read(const SQLite::Column &column) { return column.getInt64(); }
};

template <>
struct SqlValue<double> {
    static void bind(SQLite::Statement &stmt, int index, double value) { stmt.bind(index, value); }
    static double read(const SQLite::Column &column) { return column.getDouble(); }
};

// Booleans are 0 and 1; anything non-zero reads as true.
template <>
struct SqlValue<bool> {
    static void bind(SQLite::Statement &stmt, int index, bool value) {
        stmt.bind(index, value ? 1 : 0);
    }
    static bool read(const SQLite::Column &column) { return column.getInt64() != 0; }
};

// Whole seconds since the epoch; read back in the machine's local time.
template <>
struct SqlValue<QDateTime> {
    // Drops the milliseconds: 1999 ms is stored as 1 and reads back as 1000 ms, so a time with a
    // fraction of a second does not compare equal after a round trip.
    static qint64 encode(const QDateTime &value) { return value.toMSecsSinceEpoch() / 1000; }
    static void bind(SQLite::Statement &stmt, int index, const QDateTime &value) {
        stmt.bind(index, static_cast<int64_t>(encode(value)));
    }
    static QDateTime read(const SQLite::Column &column) {
        return QDateTime::fromSecsSinceEpoch(column.getInt64());
    }
};

template <StoredEnum E>
struct SqlValue<E> {
    static void bind(SQLite::Statement &stmt, int index, E value) {
        const auto name = enumName(value);
        stmt.bind(index, std::string(name));
    }
    static E read(const SQLite::Column &column) {
        return enumFromName<E>(std::string_view(column.getText(), column.getBytes()));
    }
};

template <class U>
struct SqlValue<std::optional<U>> {
    static void bind(SQLite::Statement &stmt, int index, const std::optional<U> &value) {
        if (value) {
            SqlValue<U>::bind(stmt, index, *value);
        } else {
            stmt.bind(index);
        }
    }
    static std::optional<U> read(const SQLite::Column &column) {
        // Tested first because the plain numeric reads turn NULL into 0, which would hide a
        // missing value.
        if (column.isNull()) return std::nullopt;
        return SqlValue<U>::read(column);
    }
};

template <class T>
void bindValue(SQLite::Statement &stmt, int index, const T &value) {
    SqlValue<T>::bind(stmt, index, value);
}

// Takes string literals, for which the template would look for a SqlValue of a char array and find
// none.
inline void bindValue(SQLite::Statement &stmt, int index, const char *value) {
    stmt.bind(index, value);
}
