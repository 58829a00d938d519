#pragma once

#include "data/shift_report.h"
#include "l10n/app_localizations.h"
#include "ui/receipts/printable_document.h"

#include <QString>

#include <optional>

// The end-of-shift report on paper: the shift's cashier, start, end (its stored close, or
// "still open" with the instant of the figures) and length, what came in by each way of
// paying, the opening float and the expected cash, and with a count the counted cash and the
// difference (over or short).
class ShiftReportDocument : public PrintableDocument {
public:
    // Without a counted amount the count stored with the shift is shown, if there is one.
    ShiftReportDocument(ShiftReport report, std::optional<double> countedCash, QString venueName,
                        const AppLocalizations &l10n);

    QString html(PaperLayout layout) const override;
    QString filePrefix() const override { return QStringLiteral("shift"); }

    const std::optional<double> &countedCash() const { return m_counted; }
    // Counted less expected, rounded to cents: above zero over, below zero short.
    std::optional<double> difference() const;

private:
    ShiftReport m_report;
    std::optional<double> m_counted;
    QString m_venueName;
    bool m_rightToLeft;
    struct Texts {
        QString title, cashier, startTime, endTime, duration, cashCheckouts, cardCheckouts,
            walletCheckouts, cashPrepaid, walletPrepaid, cashPackages, cardPackages, topUps,
            deductions, openingFloat, cashTaken, expected, counted, difference, over, shortBy,
            openAsOf;
    } m_texts;
};
