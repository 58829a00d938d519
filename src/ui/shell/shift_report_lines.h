#pragma once

#include "data/shift_report.h"

#include <QList>
#include <QString>

#include <optional>

// The shift report as the end-of-shift dialog lists it: one label and one value a line.
struct ShiftReportLine {
    QString label;
    QString value;
    // The line the count is checked against.
    bool emphasis = false;
    bool operator==(const ShiftReportLine &) const = default;
};

QList<ShiftReportLine> shiftReportLines(const ShiftReport &report);
// The lines of occasionalTallies() that happened in the shift, in the current language.
QList<ShiftReportLine> occasionalShiftLines(const ShiftReport &report);

// How the counted cash stands against the expected cash, ready to show. No count, no
// difference.
struct CashDifference {
    QString text;
    bool off = false;  // over or short
    bool operator==(const CashDifference &) const = default;
};

// Counted − expected: above zero the drawer is over, below it short. Cents decide, so a sum
// that differs only in floating-point dust is even.
CashDifference cashDifference(double expected, std::optional<double> counted);
