#pragma once

#include "data/enums.h"
#include "data/money_figures.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// What the transactions list is narrowed to by its search field: entries whose detail contains
// `text` (in any case), or whose type is one of `labelTypes`, the types whose label in the
// current language contains it. The caller finds those types, since the labels are a matter
// of the screen's language. An empty text (after trimming) keeps every transaction.
struct TransactionSearch {
    QString text;
    QList<LogType> labelTypes;
    bool operator==(const TransactionSearch &) const = default;
};

// How many transactions a range holds and what they add up to (an entry without an amount
// counts as 0), and the money taken in the range. The entries' sum is no money figure: a
// checkout's entry holds its whole bill, the part a wallet paid too.
struct TransactionTotals {
    qint64 count = 0;
    double sum = 0.0;
    // Every payment of the range, whatever the search keeps: money is not found by words.
    MoneyTaken taken;
    bool operator==(const TransactionTotals &) const = default;
};
