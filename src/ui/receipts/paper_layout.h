#pragma once

// How a document is laid out on the paper it is printed on: a receipt roll (up to 80 mm
// wide) takes one column of small type with the page as long as the content; a sheet (A4,
// Letter) takes a centred column and pages of its own size.
enum class PaperLayout { roll, sheet };

// The widest paper that receipt printers use.
inline constexpr double kWidestRollMm = 80.0;

PaperLayout layoutForPaperWidth(double widthMm);
