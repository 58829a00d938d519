#pragma once

#include "data/shift_report.h"

class Connection;

// The figures of `shift` from its opening up to `until`, both included, read on `c` (inside
// the caller's transaction when it closes the shift).
ShiftReport shiftFigures(Connection &c, const Shift &shift, const QDateTime &until);
