#pragma once

#include "counter_stream.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Connection;

// What a stopped counter stream leaves for the checks to know.
struct Expectations {
    QList<Ack> done;              // whose future completed, in order
    std::optional<Ack> inFlight;  // under way when the stream stopped
    // The backups among done[backupsFrom…] are opened from `backupsDir` and checked against
    // what the venue held when each was made (earlier ones were checked before).
    QString backupsDir;
    qsizetype backupsFrom = 0;
    // Off for a file the stream did not write: it is only checked to be whole.
    bool historyKnown = true;
};

struct CheckResult {
    QStringList problems;  // one line each; none means the file is sound
    // The operation under way, as the file holds it, when the file holds all of it; none when
    // it left nothing (or there was none). A caller carrying on with the file appends it to
    // the done operations.
    std::optional<Ack> resolved;
};

// What must hold in a file the counter stream wrote, however it was stopped: the file's
// integrity is "ok"; it holds exactly what the done operations leave, replayed in order
// (every station, product, member and cashier they made and did not delete, every session
// with its start, rate, member, prepayment and, once closed, its end, method and the total that
// the counter was told and that its acknowledged orders and time come to; every order line
// with its quantity; every ledger row, package sale, shift with its count, and log row with its
// amount; every balance; a restore takes the venue back to its backup), plus, for the
// operation under way, either nothing of it or all of it; and nothing committed is half
// written (a closed session has its log row and wallet charge, a package sale its ledger row,
// every balance the ledger's sum and its newest balance-after).
CheckResult checkVenue(Connection &c, const Expectations &expected);

// Reopens `path` the way the application does and checks it.
CheckResult checkAgainst(const QString &path, const Expectations &expected);
// The same for a file whose whole history is `done`, all completed; the problems found. With
// no operations, for a venue made by other means, only that the file is whole (its integrity,
// nothing half written, every balance its ledger's sum).
QStringList checkFile(const QString &path, const QList<Ack> &done);
