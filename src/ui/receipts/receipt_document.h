#pragma once

#include "data/receipt.h"
#include "l10n/app_localizations.h"
#include "ui/receipts/printable_document.h"

#include <QString>
#include <QStringList>

// A guest's receipt: the venue, the station and its times (with the booked length of a
// booking), the rate and time cost, every order line, the prepaid part and where it came
// from, the total, how it was paid, the cashier and, for a member, the wallet balance after. Made
// from the stored receipt, so it reads the same when printed again later. Texts are those of the
// localisations at the time it is made.
class ReceiptDocument : public PrintableDocument {
public:
    ReceiptDocument(Receipt receipt, QString venueName, const AppLocalizations &l10n);

    QString html(PaperLayout layout) const override;
    QString filePrefix() const override { return QStringLiteral("receipt"); }

    const Receipt &receipt() const { return m_receipt; }

private:
    Receipt m_receipt;
    QString m_venueName;
    bool m_rightToLeft;
    // Every text the document needs, taken once from the localisations.
    struct Texts {
        QString title, station, startTime, endTime, bookedTime, usedTime, hourlyRate, timeCost,
            orders, prepaid, prepaidMethod, prepaidFrom, total, collected, paymentMethod, method,
            cashier, member, balanceAfter, kind;
    } m_texts;
    QString m_number;  // "Receipt No. 000123", empty for a receipt without one
    // The bill's lines of time, in the document's language.
    QStringList m_timeLines;
};
