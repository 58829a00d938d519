#pragma once

#include "ui/receipts/paper_layout.h"

#include <QString>

// A document the counter prints or saves as PDF: its rich text for a paper layout, and the
// prefix of the file it is saved to.
class PrintableDocument {
public:
    virtual ~PrintableDocument() = default;
    virtual QString html(PaperLayout layout) const = 0;
    virtual QString filePrefix() const = 0;
};
