#include "domain/bill.h"

#include <algorithm>
#include <chrono>

Elapsed elapsedBetween(const QDateTime &from, const QDateTime &to) {
    const qint64 ms = std::max<qint64>(0, from.msecsTo(to));
    return std::chrono::duration_cast<Elapsed>(std::chrono::milliseconds(ms));
}

namespace {

Elapsed lengthOf(const Stretch &stretch, const QDateTime &at) {
    return elapsedBetween(stretch.from, stretch.to.value_or(at));
}

Elapsed minutesOf(qint64 minutes) {
    return std::chrono::duration_cast<Elapsed>(std::chrono::minutes(minutes));
}

qint64 extensionMinutes(const BillInput &input) {
    qint64 minutes = 0;
    for (const TimeChange &change : input.changes) {
        if (change.kind == ChangeKind::extension) minutes += change.minutes;
    }
    return minutes;
}

QList<TimeLine> timeLinesOf(const BillInput &input, const QDateTime &at) {
    QList<TimeLine> lines;
    lines.reserve(input.stretches.size());
    QList<qsizetype> plays;
    for (const Stretch &stretch : input.stretches) {
        const Elapsed length = lengthOf(stretch, at);
        const bool play = stretch.kind == StretchKind::play;
        if (play) plays.append(lines.size());
        lines.append(TimeLine{.stationId = stretch.stationId,
                              .hourlyRate = stretch.hourlyRate,
                              .from = stretch.from,
                              .to = stretch.to.value_or(at),
                              .played = length,
                              .billed = play ? length : Elapsed(0),
                              .amount = 0.0,
                              .kind = stretch.kind});
    }
    if (plays.isEmpty()) return lines;

    if (!input.limitMinutes) {
        for (const qsizetype i : plays) {
            TimeLine &line = lines[i];
            line.amount = Pricing::timeCost(line.billed, line.hourlyRate);
        }
    } else if (plays.size() == 1) {
        // One stretch of play, the usual case: the booking priced by its minutes, as it was
        // sold.
        TimeLine &line = lines[plays.front()];
        line.billed = minutesOf(*input.limitMinutes);
        line.amount = Pricing::sessionTimeCost(line.played, input.limitMinutes, line.hourlyRate);
    } else {
        Elapsed left = std::max(minutesOf(*input.limitMinutes), Elapsed(0));
        for (qsizetype n = 0; n < plays.size(); ++n) {
            TimeLine &line = lines[plays[n]];
            line.billed = n + 1 < plays.size() ? std::min(line.played, left) : left;
            left -= line.billed;
            line.amount = Pricing::timeCost(line.billed, line.hourlyRate);
        }
    }
    return lines;
}

const Stretch *lastPlay(const BillInput &input) {
    for (auto it = input.stretches.crbegin(); it != input.stretches.crend(); ++it) {
        if (it->kind == StretchKind::play) return &*it;
    }
    return nullptr;
}

std::optional<OvertimeLine> overtimeOf(const BillInput &input, const QDateTime &at) {
    if (input.overtime != OvertimeRule::billExtra) return std::nullopt;
    const std::optional<qint64> booked = bookedMinutes(input);
    const Stretch *current = lastPlay(input);
    if (!booked || !current) return std::nullopt;
    const Elapsed over = playedBy(input, at) - minutesOf(*booked);
    if (over <= Elapsed(0)) return std::nullopt;
    return OvertimeLine{.stationId = current->stationId,
                        .hourlyRate = current->hourlyRate,
                        .over = over,
                        .amount = Pricing::timeCost(over, current->hourlyRate)};
}

}  // namespace

double changeAmount(const TimeChange &change) {
    if (change.kind == ChangeKind::extension) return bookedPrice(change.minutes, change.hourlyRate);
    const double amount = Pricing::timeCost(
        minutesOf(change.minutes < 0 ? -change.minutes : change.minutes), change.hourlyRate);
    return change.minutes < 0 ? moneyDifference(0.0, amount) : amount;
}

SessionBill billOf(const BillInput &input, const QDateTime &at) {
    SessionBill bill;
    bill.timeLines = timeLinesOf(input, at);
    QList<double> timeAmounts;
    for (const TimeLine &line : std::as_const(bill.timeLines)) {
        if (line.kind == StretchKind::pause) {
            bill.paused += line.played;
            continue;
        }
        bill.played += line.played;
        timeAmounts.append(line.amount);
    }
    for (const TimeChange &change : input.changes) {
        const double amount = changeAmount(change);
        bill.changeLines.append(ChangeLine{.kind = change.kind,
                                           .minutes = change.minutes,
                                           .hourlyRate = change.hourlyRate,
                                           .at = change.at,
                                           .reason = change.reason,
                                           .amount = amount});
        timeAmounts.append(amount);
    }
    bill.overtime = overtimeOf(input, at);
    if (bill.overtime) timeAmounts.append(bill.overtime->amount);
    for (const OrderedItem &item : input.orders) {
        bill.itemLines.append(ItemLine{.name = item.name,
                                       .quantity = item.quantity,
                                       .unitPrice = item.unitPrice,
                                       .amount = itemAmount(item.quantity, item.unitPrice)});
    }
    // A single line keeps its amount exactly as priced; time taken off never pays money back.
    const double time =
        std::max(0.0, timeAmounts.size() == 1 ? timeAmounts.front() : sumMoney(timeAmounts));
    double paid = input.prepaid;
    for (const double payment : input.payments) paid += payment;
    bill.charge = Pricing::charge(time, ordersCost(input.orders), paid);
    return bill;
}

std::optional<qint64> bookedMinutes(const BillInput &input) {
    if (!input.limitMinutes) return std::nullopt;
    return *input.limitMinutes + extensionMinutes(input);
}

Elapsed playedBy(const BillInput &input, const QDateTime &at) {
    Elapsed played(0);
    for (const Stretch &stretch : input.stretches) {
        if (stretch.kind == StretchKind::play) played += lengthOf(stretch, at);
    }
    return played;
}

bool isPaused(const BillInput &input) {
    return !input.stretches.isEmpty() && !input.stretches.back().to &&
           input.stretches.back().kind == StretchKind::pause;
}

bool timeUpAt(const BillInput &input, const QDateTime &at) {
    const std::optional<qint64> booked = bookedMinutes(input);
    if (!booked || input.stretches.isEmpty()) return false;
    return playedBy(input, at) >= minutesOf(*booked);
}

bool adjustmentFits(const BillInput &input, const QDateTime &at, qint64 minutes) {
    // The time billed so far: every stretch line, the extensions, the time over, and the
    // adjustments already made.
    const SessionBill bill = billOf(input, at);
    Elapsed billed(0);
    for (const TimeLine &line : bill.timeLines) billed += line.billed;
    for (const TimeChange &change : input.changes) billed += minutesOf(change.minutes);
    if (bill.overtime) billed += bill.overtime->over;
    return billed + minutesOf(minutes) >= Elapsed(0);
}

std::optional<QDateTime> bookedEnd(const BillInput &input, const QDateTime &at) {
    const std::optional<qint64> booked = bookedMinutes(input);
    if (!booked || input.stretches.isEmpty()) return std::nullopt;
    // Walk the stretches of play until the booking is used up; pauses, and the gap left by a
    // clock that jumped, push the end on.
    Elapsed left = minutesOf(*booked);
    for (const Stretch &stretch : input.stretches) {
        if (stretch.kind != StretchKind::play) continue;
        const Elapsed length = lengthOf(stretch, at);
        if (!stretch.to || left <= length) {
            return stretch.from.addMSecs(
                std::chrono::duration_cast<std::chrono::milliseconds>(left).count());
        }
        left -= length;
    }
    const Stretch &last = input.stretches.back();
    const QDateTime from = last.to ? *last.to : std::max(last.from, at);
    return from.addMSecs(std::chrono::duration_cast<std::chrono::milliseconds>(left).count());
}

std::optional<QDateTime> bookedEnd(const BillInput &input) {
    if (input.stretches.isEmpty()) return std::nullopt;
    const Stretch &last = input.stretches.back();
    return bookedEnd(input, last.to.value_or(last.from));
}

QList<StationShare> stationShares(const BillInput &input, const QDateTime &closedAt, double total,
                                  const QString &lastStation) {
    QList<StationShare> shares;
    const auto shareOf = [&shares](const QString &station) -> double & {
        for (StationShare &share : shares) {
            if (share.stationId == station) return share.amount;
        }
        shares.append(StationShare{.stationId = station, .amount = 0.0});
        return shares.back().amount;
    };
    QList<double> lines;
    for (const TimeLine &line : billOf(input, closedAt).timeLines) {
        if (line.kind != StretchKind::play) continue;
        double &amount = shareOf(line.stationId);
        amount = addMoney(amount, line.amount);
        lines.append(line.amount);
    }
    double &rest = shareOf(lastStation);
    rest = addMoney(rest, moneyDifference(total, sumMoney(lines)));
    return shares;
}

double bookedPrice(qint64 limitMinutes, double hourlyRate) {
    return Pricing::sessionTimeCost(Elapsed(0), limitMinutes, hourlyRate);
}

double ordersCost(const QList<OrderedItem> &orders) {
    QList<OrderLine> lines;
    lines.reserve(orders.size());
    for (const OrderedItem &item : orders) {
        lines.append(OrderLine{.quantity = item.quantity, .unitPrice = item.unitPrice});
    }
    return Pricing::ordersTotal(lines);
}

double itemAmount(qint64 quantity, double unitPrice) {
    return Pricing::ordersTotal({OrderLine{.quantity = quantity, .unitPrice = unitPrice}});
}

Charge settledCharge(double timeCost, double ordersCost, std::optional<double> total,
                     double prepaid) {
    Charge charge = Pricing::charge(timeCost, ordersCost, prepaid);
    if (total) {
        charge.total = *total;
        charge.pending = collectedAtCheckout(*total, prepaid);
    }
    return charge;
}

double collectedAtCheckout(double total, double prepaid) {
    return Pricing::pending(total, prepaid);
}

Charge sumCharges(const QList<Charge> &charges) {
    QList<double> time, orders, paid, pending, total;
    for (const Charge &charge : charges) {
        time.append(charge.timeCost);
        orders.append(charge.ordersCost);
        paid.append(charge.paid);
        pending.append(charge.pending);
        total.append(charge.total);
    }
    return Charge{.ordersCost = sumMoney(orders),
                  .paid = sumMoney(paid),
                  .pending = sumMoney(pending),
                  .timeCost = sumMoney(time),
                  .total = sumMoney(total)};
}
