#pragma once

#include "data/shift_report.h"
#include "l10n/app_localizations.h"
#include "ui/receipts/printable_document.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// The tallies of what happens now and then at the counter, each shown only when it happened
// in the shift: wallet money paid or handed back in cash or by card, cash paid in and out, and
// movements whose method older records did not keep (in no expected figure). Its text key,
// and whether it is money that went out, which its name says, so shown without its sign.
struct OccasionalTally {
    const char *key;
    ShiftTally ShiftReport::*tally;
    bool out;
};
const std::array<OccasionalTally, 9> &occasionalTallies();

// The shift's two figures as lines of a label and an amount, the texts looked up by `text`:
// the money taken (in all, for play and orders, then in cash, by card and, when any, of a
// method older records did not keep) and the sales (in all, then by how they were settled).
struct ShiftMoneyLine {
    QString label;
    QString value;
    bool operator==(const ShiftMoneyLine &) const = default;
};
QList<ShiftMoneyLine> shiftMoneyLines(const ShiftReport &report,
                                      const std::function<QString(const char *)> &text);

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
    // The occasional tallies' labels, in the order of occasionalTallies().
    QList<QString> m_occasional;
    QList<ShiftMoneyLine> m_money;
};
