#include "domain/money.h"

#include <cmath>

double round2(double amount) {
    // Adding zero turns a negative zero (-0.004 rounded) into zero, which is what is stored.
    return std::round(amount * 100) / 100 + 0.0;
}

double addMoney(double a, double b) {
    return round2(a + b);
}

double moneyDifference(double a, double b) {
    return round2(a - b);
}

double sumMoney(const QList<double> &amounts) {
    double sum = 0.0;
    for (const double amount : amounts) sum += amount;
    return round2(sum);
}
