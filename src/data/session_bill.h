#pragma once

#include "data/records.h"

#include "domain/bill.h"

#include <QDateTime>
#include <QList>

// A stored session and its order lines as the inputs of its bill. A session read with its
// timeline brings its stretches and time changes; one read alone is one stretch of play on its
// station from its start. The instant the bill is made for ends the running stretch (the
// checkout's instant, or the stored end for a receipt).

BillInput billInputOf(const Session &session, const QList<OrderItem> &items);
BillInput billInputOf(const SessionTimeline &timeline, const QList<OrderItem> &items,
                      OvertimeRule overtime = OvertimeRule::bookedOnly);

// The stored stretches as the bill's.
QList<Stretch> stretchesOf(const QList<SessionSegment> &segments);
QList<TimeChange> timeChangesOf(const QList<SessionTimeChange> &changes);

// The bill of the session `timeline` describes with `items` ordered, were it closed at `at`.
SessionBill billOf(const SessionTimeline &timeline, const QList<OrderItem> &items,
                   const QDateTime &at, OvertimeRule overtime = OvertimeRule::bookedOnly);

// The bill of `session` with `items` ordered, were it closed at `at`.
SessionBill billOf(const Session &session, const QList<OrderItem> &items, const QDateTime &at);

// The orders part of a bill with `items` ordered.
double ordersCostOf(const QList<OrderItem> &items);

// The amount of one order line, as a bill's item line.
double itemAmountOf(const OrderItem &item);

// How long a session read by a list was played: its playedSeconds, or for one read without
// them its stored start to end (none when the end comes first, a clock set back).
Elapsed playedLength(const Session &session);
