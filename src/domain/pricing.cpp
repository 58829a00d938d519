#include "domain/pricing.h"

#include <cmath>

namespace Pricing {

// The factors are applied one by one rather than folded into a single expression, so that
// every screen and the checkout round the same intermediate values to the same cent.

double timeCost(Elapsed elapsed, double hourlyRate) {
    if (hourlyRate <= 0) return 0.0;
    const qint64 secs = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
    if (secs <= 0) return 0.0;
    return std::round(static_cast<double>(secs) / 3600.0 * hourlyRate * 100) / 100;
}

double sessionTimeCost(Elapsed elapsed, std::optional<qint64> limitMinutes, double hourlyRate) {
    if (!limitMinutes) return timeCost(elapsed, hourlyRate);
    return std::round(static_cast<double>(*limitMinutes) / 60.0 * hourlyRate * 100) / 100;
}

double ordersTotal(const QList<OrderLine> &lines) {
    double sum = 0.0;
    for (const OrderLine &line : lines) sum += line.unitPrice * static_cast<double>(line.quantity);
    return round2(sum);
}

Charge charge(Elapsed elapsed, std::optional<qint64> limitMinutes, double hourlyRate,
              double ordersCost, double prepaid) {
    return charge(sessionTimeCost(elapsed, limitMinutes, hourlyRate), ordersCost, prepaid);
}

Charge charge(double timeCost, double ordersCost, double prepaid) {
    const double total = round2(timeCost + ordersCost);
    return Charge{.ordersCost = round2(ordersCost),
                  .paid = round2(prepaid),
                  .pending = pending(total, prepaid),
                  .timeCost = timeCost,
                  .total = total};
}

double pending(double total, double prepaid) {
    const double paid = round2(prepaid);
    // An overpayment is not change or credit: nothing is left to pay, that is all.
    return total - paid > 0 ? round2(total - paid) : 0.0;
}

}  // namespace Pricing
