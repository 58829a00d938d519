#include "l10n/app_localizations.h"
#include "l10n/bill_line_text.h"
#include "util/formatting.h"

#include <QtTest>

using namespace std::chrono_literals;

namespace {

const QDateTime at(int hour, int minute) {
    return QDateTime(QDate(2026, 3, 7), QTime(hour, minute));
}

QString plain(QString text) {
    return text.remove(QChar(0x2068)).remove(QChar(0x2069));
}

QStringList textsOfBill(const SessionBill &bill, const QString &language) {
    const AppLocalizations l10n = lookupAppLocalizations(language);
    QStringList texts;
    const auto names = [](const QString &id) {
        return id == u"t2" ? QStringLiteral("Table 2") : QString();
    };
    for (const BillLineText &line : billLineTexts(bill, names, textsOf(l10n)))
        texts.append(plain(line.text));
    return texts;
}

}  // namespace

// Each kind of line of an itemised bill is one sentence with its values put in: a stretch on a
// station deleted since, a pause, an extension, an adjustment with its reason, the time past a
// booking, and an order.
class TstBillLineText : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setCurrencySymbol(QStringLiteral("$")); }

    void eachKindIsOneSentence_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("en") << QStringLiteral("en")
                            << QStringList{
                                   u"18:05–19:10 · Table 2 · 1h 5m 0s × $50,00 = $54,17"_qs,
                                   u"19:10–19:20 · Paused · 10m 0s"_qs,
                                   u"19:20–19:30 · Deleted station · 10m 0s × $30,00 = $5,00"_qs,
                                   u"Extension +30m 0s × $50,00 = $25,00"_qs,
                                   u"Time adjusted −10m 0s (console froze) × $50,00 = -$8,33"_qs,
                                   u"Past the booked time 4m 0s × $30,00 = $2,00"_qs,
                                   u"2 × Cola = $7,00"_qs,
                               };
        QTest::newRow("de") << QStringLiteral("de")
                            << QStringList{
                                   u"18:05–19:10 · Table 2 · 1h 5m 0s × $50,00 = $54,17"_qs,
                                   u"19:10–19:20 · Pausiert · 10m 0s"_qs,
                                   u"19:20–19:30 · Gelöschte Station · 10m 0s × $30,00 = $5,00"_qs,
                                   u"Verlängerung +30m 0s × $50,00 = $25,00"_qs,
                                   u"Zeitkorrektur −10m 0s (console froze) × $50,00 = -$8,33"_qs,
                                   u"Über die gebuchte Zeit hinaus 4m 0s × $30,00 = $2,00"_qs,
                                   u"2 × Cola = $7,00"_qs,
                               };
    }

    void eachKindIsOneSentence() {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        SessionBill bill;
        bill.timeLines = {
            TimeLine{.stationId = u"t2"_qs,
                     .hourlyRate = 50,
                     .from = at(18, 5),
                     .to = at(19, 10),
                     .played = 65min,
                     .billed = 65min,
                     .amount = 54.17},
            TimeLine{.stationId = u"t2"_qs,
                     .from = at(19, 10),
                     .to = at(19, 20),
                     .played = 10min,
                     .kind = StretchKind::pause},
            TimeLine{.stationId = u"gone"_qs,
                     .hourlyRate = 30,
                     .from = at(19, 20),
                     .to = at(19, 30),
                     .played = 10min,
                     .billed = 10min,
                     .amount = 5.0},
        };
        bill.changeLines = {
            ChangeLine{
                .kind = ChangeKind::extension, .minutes = 30, .hourlyRate = 50, .amount = 25.0},
            ChangeLine{.kind = ChangeKind::adjustment,
                       .minutes = -10,
                       .hourlyRate = 50,
                       .reason = u"console froze"_qs,
                       .amount = -8.33},
        };
        bill.overtime = OvertimeLine{.hourlyRate = 30, .over = 4min, .amount = 2.0};
        bill.itemLines = {
            ItemLine{.name = u"Cola"_qs, .quantity = 2, .unitPrice = 3.5, .amount = 7.0}};
        QCOMPARE(textsOfBill(bill, language), expected);
    }

    // Values keep their own direction inside the sentence: each is put in isolated.
    void valuesAreIsolated() {
        SessionBill bill;
        bill.timeLines = {TimeLine{.stationId = u"t2"_qs,
                                   .hourlyRate = 50,
                                   .from = at(18, 5),
                                   .to = at(19, 10),
                                   .played = 65min,
                                   .billed = 65min,
                                   .amount = 54.17}};
        const AppLocalizations ar = lookupAppLocalizations(u"ar"_qs);
        const QList<BillLineText> lines = billLineTexts(
            bill, [](const QString &) { return u"Table 2"_qs; }, textsOf(ar));
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().text.contains(QChar(0x2068) + u"Table 2"_qs + QChar(0x2069)),
                 qPrintable(lines.first().text));
        QCOMPARE(lines.first().amount, money(54.17));
    }
};

QTEST_MAIN(TstBillLineText)
#include "tst_bill_line_text.moc"
