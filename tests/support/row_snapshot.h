#pragma once

#include "test_support.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// Every row of every table, keyed by table and rowid, with each value as SQLite holds it:
// its storage class and its exact bytes (a double's bits, not its printed form).
using Rows = QMap<QString, QByteArray>;

Rows everyRow(TestVenue &venue);

// What happened to each table between two readings: "stations +" (rows added), "members ~"
// (rows changed), "order_items -" (rows removed).
QStringList changes(const Rows &before, const Rows &after);
