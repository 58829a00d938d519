#pragma once

#include "data/records.h"

#include "domain/bill.h"

#include <QDateTime>
#include <QList>

// A stored session and its order lines as the inputs of its bill. A session is one stretch of
// play on its station from its start; the instant the bill is made for ends it (the checkout's
// instant, or the stored end for a receipt).

BillInput billInputOf(const Session &session, const QList<OrderItem> &items);

// The bill of `session` with `items` ordered, were it closed at `at`.
SessionBill billOf(const Session &session, const QList<OrderItem> &items, const QDateTime &at);

// The orders part of a bill with `items` ordered.
double ordersCostOf(const QList<OrderItem> &items);

// The amount of one order line, as a bill's item line.
double itemAmountOf(const OrderItem &item);
