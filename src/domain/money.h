#pragma once

#include <QList>

// Money is a double in the venue's one currency, kept to the cent. Every sum or difference of
// amounts goes through one of these, so each is rounded once and the same way wherever it is
// made.

// Rounds to cents, half away from zero: round2(2.345) == 2.35, round2(-0.005) == -0.01; never a
// negative zero.
double round2(double amount);

// a + b: a balance after a top-up, a package's pay and bonus together.
double addMoney(double a, double b);

// a − b: a balance after a debit, a drawer count against what was expected.
double moneyDifference(double a, double b);

// The amounts added in their order and rounded once at the end: rounding each on the way would
// let the cents drift.
double sumMoney(const QList<double> &amounts);
