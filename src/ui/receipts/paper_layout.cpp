#include "ui/receipts/paper_layout.h"

PaperLayout layoutForPaperWidth(double widthMm) {
    // Drivers report an 80 mm roll as 79.5 to 80.5 mm depending on how they round points.
    return widthMm <= kWidestRollMm + 0.5 ? PaperLayout::roll : PaperLayout::sheet;
}
