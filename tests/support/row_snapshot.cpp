#include "row_snapshot.h"

#include "data/connection.h"
#include "data/table_ops.h"

Rows everyRow(TestVenue &venue) {
    return venue.onConnection([](Connection &c) {
        QStringList names;
        auto &list = c.prepare(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
        while (list.executeStep())
            names.append(QString::fromStdString(list.getColumn(0).getString()));
        list.reset();
        Rows rows;
        for (const QString &table : names) {
            auto &stmt = c.prepare("SELECT rowid, * FROM " + sql::quoted(table.toStdString()));
            while (stmt.executeStep()) {
                QByteArray row;
                for (int i = 1; i < stmt.getColumnCount(); ++i) {
                    const SQLite::Column value = stmt.getColumn(i);
                    row += QByteArray::number(value.getType()) + ':';
                    if (value.isFloat()) {
                        const double number = value.getDouble();
                        row += QByteArray(reinterpret_cast<const char *>(&number), sizeof number);
                    } else if (!value.isNull()) {
                        const QByteArray bytes(static_cast<const char *>(value.getBlob()),
                                               value.getBytes());
                        row += QByteArray::number(bytes.size()) + ':' + bytes;
                    }
                    row += ';';
                }
                rows.insert(table + '/' + QString::number(stmt.getColumn(0).getInt64()), row);
            }
            stmt.reset();
        }
        return rows;
    });
}

QStringList changes(const Rows &before, const Rows &after) {
    QStringList seen;
    const auto note = [&](const QString &key, char what) {
        const QString entry = key.section('/', 0, 0) + ' ' + QLatin1Char(what);
        if (!seen.contains(entry)) seen.append(entry);
    };
    for (auto row = after.constBegin(); row != after.constEnd(); ++row) {
        if (!before.contains(row.key())) {
            note(row.key(), '+');
        } else if (before.value(row.key()) != row.value()) {
            note(row.key(), '~');
        }
    }
    for (auto row = before.constBegin(); row != before.constEnd(); ++row) {
        if (!after.contains(row.key())) note(row.key(), '-');
    }
    seen.sort();
    return seen;
}
