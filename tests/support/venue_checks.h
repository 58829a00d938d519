#pragma once

#include "counter_stream.h"

#include <QList>
#include <QString>
#include <QStringList>

class Connection;

// What must hold in a file the counter stream wrote, however it was stopped: the file's
// integrity is "ok"; every acknowledged operation is there whole (a checkout has its closed
// session, its log row and, for the wallet, its ledger row); nothing committed is half
// written; every member's balance equals the ledger's sum and its newest balance-after.
// Each finding is one line; none means the file is sound.
QStringList checkVenue(Connection &c, const QList<Ack> &acks);

// Reopens `path` the way the application does and checks it.
QStringList checkFile(const QString &path, const QList<Ack> &acks);
