#include "domain/bill.h"

#include <algorithm>
#include <chrono>

Elapsed elapsedBetween(const QDateTime &from, const QDateTime &to) {
    const qint64 ms = std::max<qint64>(0, from.msecsTo(to));
    return std::chrono::duration_cast<Elapsed>(std::chrono::milliseconds(ms));
}

namespace {

QList<TimeLine> timeLinesOf(const BillInput &input, const QDateTime &at) {
    QList<TimeLine> lines;
    for (const Stretch &stretch : input.stretches) {
        const QDateTime to = stretch.to.value_or(at);
        const Elapsed played = elapsedBetween(stretch.from, to);
        lines.append(TimeLine{.stationId = stretch.stationId,
                              .hourlyRate = stretch.hourlyRate,
                              .from = stretch.from,
                              .to = to,
                              .played = played,
                              .billed = played,
                              .amount = 0.0});
    }
    if (lines.isEmpty()) return lines;

    if (!input.limitMinutes) {
        for (TimeLine &line : lines) line.amount = Pricing::timeCost(line.billed, line.hourlyRate);
    } else if (lines.size() == 1) {
        // One stretch, the usual case: the booking priced by its minutes, as it was sold.
        TimeLine &line = lines.front();
        line.billed = std::chrono::minutes(*input.limitMinutes);
        line.amount = Pricing::sessionTimeCost(line.played, input.limitMinutes, line.hourlyRate);
    } else {
        Elapsed left = std::max(Elapsed(std::chrono::minutes(*input.limitMinutes)), Elapsed(0));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            TimeLine &line = lines[i];
            line.billed = i + 1 < lines.size() ? std::min(line.played, left) : left;
            left -= line.billed;
            line.amount = Pricing::timeCost(line.billed, line.hourlyRate);
        }
    }
    return lines;
}

}  // namespace

SessionBill billOf(const BillInput &input, const QDateTime &at) {
    SessionBill bill;
    bill.timeLines = timeLinesOf(input, at);
    QList<double> timeAmounts;
    for (const TimeLine &line : std::as_const(bill.timeLines)) {
        bill.played += line.played;
        timeAmounts.append(line.amount);
    }
    for (const OrderedItem &item : input.orders) {
        bill.itemLines.append(ItemLine{.name = item.name,
                                       .quantity = item.quantity,
                                       .unitPrice = item.unitPrice,
                                       .amount = itemAmount(item.quantity, item.unitPrice)});
    }
    // A single line keeps its amount exactly as priced.
    const double time = timeAmounts.size() == 1 ? timeAmounts.front() : sumMoney(timeAmounts);
    double paid = input.prepaid;
    for (const double payment : input.payments) paid += payment;
    bill.charge = Pricing::charge(time, ordersCost(input.orders), paid);
    return bill;
}

std::optional<QDateTime> bookedEnd(const BillInput &input) {
    if (!input.limitMinutes || input.stretches.isEmpty()) return std::nullopt;
    return input.stretches.front().from.addSecs(*input.limitMinutes * 60);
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
