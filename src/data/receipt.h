#pragma once

#include "data/enums.h"

#include "domain/bill.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// A closed session's bill as stored: what a receipt prints, the same a week later.

struct ReceiptLine {
    qint64 quantity = 0;
    QString name;         // the name when ordered
    double amount = 0.0;  // quantity × unit price, rounded to cents
    bool operator==(const ReceiptLine &) const = default;
};

struct Receipt {
    QString sessionId;
    // The venue's sequential number, given at checkout (none for a file whose session lost it).
    std::optional<qint64> number;
    QString stationName;  // empty if the station row is missing
    StationKind stationKind = StationKind::other;
    QDateTime startedAt;
    QDateTime endedAt;
    qint64 playedSeconds = 0;
    double hourlyRate = 0.0;
    std::optional<qint64> limitMinutes;
    double timeCost = 0.0;
    QList<ReceiptLine> lines;  // in the order they were added
    double ordersCost = 0.0;
    double prepaid = 0.0;
    // How the prepaid part came in: from the member's wallet when its ledger took it at the
    // start, else at the counter (in cash: the new-session dialog takes nothing else there).
    // None without a prepayment.
    std::optional<PaymentMethod> prepaidFrom;
    double total = 0.0;      // time cost + orders
    double collected = 0.0;  // what the checkout took: total less the prepaid part, at least 0
    PaymentMethod paymentMethod = PaymentMethod::cash;
    QString cashierName;  // empty when none was recorded or they are gone
    std::optional<QString> memberName;
    std::optional<double> walletBalanceAfter;  // the member's balance right after the checkout
    // The itemised time: a line per stretch of play or pause, per extension and adjustment,
    // and the time past the booking when it was billed; the station of each stretch by id.
    QList<TimeLine> timeLines;
    QList<ChangeLine> changeLines;
    std::optional<OvertimeLine> overtime;
    QMap<QString, QString> stationNames;
    bool operator==(const Receipt &) const = default;
};

// One closed session in the list of recent checkouts: when, where, for whom, how much.
struct RecentCheckout {
    QString id;  // the session's
    QDateTime endedAt;
    QString stationName;                // empty if the station row is missing
    std::optional<QString> memberName;  // none for a walk-in or a member since deleted
    double total = 0.0;
    PaymentMethod paymentMethod = PaymentMethod::cash;
    bool operator==(const RecentCheckout &) const = default;
};
