#include "l10n/bill_line_text.h"

#include "l10n/app_localizations.h"
#include "util/formatting.h"

#include <chrono>

namespace {

QString hhmm(const QDateTime &t) {
    return t.toString(QStringLiteral("HH:mm"));
}

QString durationText(const TextOf &text, Elapsed d) {
    return formatDurationUnits(d, text("durDay"), text("durHour"), text("durMin"), text("durSec"));
}

QString minutesText(const TextOf &text, qint64 minutes) {
    const qint64 whole = minutes < 0 ? -minutes : minutes;
    const QString sign = minutes < 0 ? QStringLiteral("−") : QStringLiteral("+");
    return sign + durationText(text, std::chrono::minutes(whole));
}

QString line(const TextOf &text, const char *key, const QStringList &args) {
    QStringList wrapped;
    wrapped.reserve(args.size());
    for (const QString &arg : args) wrapped.append(isolated(arg));
    return substituteArguments(text(key), wrapped);
}

}  // namespace

TextOf textsOf(const AppLocalizations &l10n) {
    return [&l10n](const char *key) { return l10n.text(key); };
}

TextOf screenTexts() {
    return [](const char *key) { return qtTrId(key); };
}

QList<BillLineText> billLineTexts(const SessionBill &bill, const StationNameOf &stationName,
                                  const TextOf &text) {
    using Kind = BillLineText::Kind;
    QList<BillLineText> lines;
    for (const TimeLine &t : bill.timeLines) {
        const QString from = hhmm(t.from);
        const QString to = hhmm(t.to);
        if (t.kind == StretchKind::pause) {
            lines.append({Kind::pause,
                          line(text, "billLinePause", {from, to, durationText(text, t.played)}),
                          QString()});
            continue;
        }
        QString station = stationName(t.stationId);
        if (station.isEmpty()) station = text("billLineNoStation");
        lines.append({Kind::play,
                      line(text, "billLinePlay",
                           {from, to, station, durationText(text, t.billed), money(t.hourlyRate),
                            money(t.amount)}),
                      money(t.amount)});
    }
    for (const ChangeLine &c : bill.changeLines) {
        if (c.kind == ChangeKind::extension) {
            lines.append(
                {Kind::extension,
                 line(text, "billLineExtension",
                      {minutesText(text, c.minutes), money(c.hourlyRate), money(c.amount)}),
                 money(c.amount)});
        } else {
            lines.append({Kind::adjustment,
                          line(text, "billLineAdjustment",
                               {minutesText(text, c.minutes), c.reason, money(c.hourlyRate),
                                money(c.amount)}),
                          money(c.amount)});
        }
    }
    if (bill.overtime) {
        const OvertimeLine &o = *bill.overtime;
        lines.append({Kind::overtime,
                      line(text, "billLineOvertime",
                           {durationText(text, o.over), money(o.hourlyRate), money(o.amount)}),
                      money(o.amount)});
    }
    for (const ItemLine &i : bill.itemLines) {
        lines.append(
            {Kind::item,
             line(text, "billLineItem", {QString::number(i.quantity), i.name, money(i.amount)}),
             money(i.amount)});
    }
    return lines;
}
