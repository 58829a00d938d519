#pragma once

#include "domain/bill.h"

#include <QList>
#include <QString>

#include <functional>

class AppLocalizations;

// One line of an itemised bill as the session page, the checkout sheet and the receipt show
// it: the whole sentence ("18:05–19:10 · Table 2 · 1h 5m × ₺50,00 = ₺54,17"), and its amount
// apart for a column of figures (empty for a pause, which costs nothing).
struct BillLineText {
    enum class Kind { play, pause, extension, adjustment, overtime, item };
    Kind kind = Kind::play;
    QString text;
    QString amount;
    bool operator==(const BillLineText &) const = default;
};

// The texts of a language, by key: qtTrId on screen, a document's own AppLocalizations on
// paper (a receipt is written in the language chosen for it).
using TextOf = std::function<QString(const char *key)>;
TextOf textsOf(const AppLocalizations &l10n);
TextOf screenTexts();

// The station's name for a stretch; empty for a station deleted since.
using StationNameOf = std::function<QString(const QString &stationId)>;

// Every line of `bill` in its order: the stretches (play and pause), the extensions and
// adjustments, the time past the booking when it is billed, then the orders. Names, times and
// amounts are put in isolated, so each keeps its own direction inside the sentence.
QList<BillLineText> billLineTexts(const SessionBill &bill, const StationNameOf &stationName,
                                  const TextOf &text);
