#include "l10n/app_localizations.h"
#include "pdf_text.h"
#include "test_support.h"
#include "ui/receipts/document_output.h"
#include "ui/receipts/shift_report_document.h"
#include "util/formatting.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {

// Omar's shift with a 50.00 opening float and one walk-in session of 90 minutes at 20.00 an
// hour paid in cash: 30.00 taken, 80.00 expected in the drawer.
struct ShiftVenue : TestVenue {
    QString shiftId;

    // The shift has to be open before the session is checked out, and the checkout names the same
    // cashier, so that the 30.00 is counted in this shift. It opens before the clock moves, so its
    // start time is the venue clock's initial time.
    ShiftVenue() {
        const QString cashierId = await(repo->createCashier(u"Omar"_qs, std::nullopt));
        Cashier cashier;
        cashier.id = cashierId;
        cashier.name = u"Omar"_qs;
        shiftId = await(repo->openShift(cashier, 50.0));
        const QString station =
            await(repo->createStation(StationKind::billiards, u"Table 1"_qs, 20.0));
        const QString session =
            await(repo->startSession(station, std::nullopt, std::nullopt, false, 0.0));
        clock.advance(90 * 60);
        await(repo->checkout(session, PaymentMethod::cash, cashierId));
    }
};

// The file is closed before pdfLines opens the same path, so buffered output has reached the disk.
// A file that cannot be opened gives an empty list, which fails the first check.
QStringList linesOf(const ShiftReportDocument &document, const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    writePdf(document, QPageSize(QPageSize::A4), file);
    file.close();
    return pdfLines(path);
}

bool onOneLine(const QStringList &lines, const QString &label, const QString &value) {
    // The isolates around a value inside a sentence read back as marks of their own.
    static const QRegularExpression isolates(u"[\\x{2066}-\\x{2069}]"_qs);
    for (QString line : lines) {
        line.remove(isolates);
        if (line.contains(label) && line.contains(value)) return true;
    }
    return false;
}

}  // namespace

class TstShiftReportDocument : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setCurrencySymbol(QStringLiteral("₺")); }
    void countedCashShowsTheDifference_data();
    void countedCashShowsTheDifference();
    void endIsTheStoredClose_data();
    void endIsTheStoredClose();
    void cashInAndOutArePrinted();
};

void TstShiftReportDocument::countedCashShowsTheDifference_data() {
    QTest::addColumn<std::optional<double>>("counted");
    QTest::addColumn<bool>("storeCount");     // closed with the count, shown without one
    QTest::addColumn<QString>("difference");  // empty: no count, no difference line

    QTest::newRow("no count") << std::optional<double>() << false << QString();
    QTest::newRow("as expected") << std::optional<double>(80.0) << false << u"₺0,00"_qs;
    QTest::newRow("over") << std::optional<double>(82.5) << false << u"₺2,50 over"_qs;
    QTest::newRow("short") << std::optional<double>(77.0) << false << u"₺3,00 short"_qs;
    QTest::newRow("short, as stored with the shift")
        << std::optional<double>(77.0) << true << u"₺3,00 short"_qs;
}

void TstShiftReportDocument::countedCashShowsTheDifference() {
    QFETCH(std::optional<double>, counted);
    QFETCH(bool, storeCount);
    QFETCH(QString, difference);

    ShiftVenue venue;
    if (storeCount) await(venue.repo->closeShift(venue.shiftId, counted));
    const ShiftReport report = await(venue.repo->shiftReportFor(venue.shiftId));
    const ShiftReportDocument document(report, storeCount ? std::nullopt : counted, u"Cue"_qs,
                                       lookupAppLocalizations(u"en"_qs));

    QTemporaryDir dir;
    const QStringList lines = linesOf(document, dir.filePath(u"shift.pdf"_qs));
    const QString all = lines.join(u'\n');
    QVERIFY2(onOneLine(lines, u"Cashier"_qs, u"Omar"_qs), qPrintable(all));
    QVERIFY2(onOneLine(lines, u"Start time"_qs, u"07.03.2026 12:00"_qs), qPrintable(all));
    QVERIFY2(onOneLine(lines, u"Sessions paid in cash"_qs, u"1 · ₺30,00"_qs), qPrintable(all));
    QVERIFY2(onOneLine(lines, u"Sessions paid by card"_qs, u"0 · ₺0,00"_qs), qPrintable(all));
    QVERIFY2(onOneLine(lines, u"Opening float"_qs, u"₺50,00"_qs), qPrintable(all));
    QVERIFY2(onOneLine(lines, u"Cash taken"_qs, u"₺30,00"_qs), qPrintable(all));
    QVERIFY2(onOneLine(lines, u"Expected cash"_qs, u"₺80,00"_qs), qPrintable(all));
    if (difference.isEmpty()) {
        QVERIFY(!all.contains(u"Counted cash"_qs));
        QVERIFY(!all.contains(u"Difference"_qs));
        QVERIFY(!document.difference());
    } else {
        QVERIFY2(onOneLine(lines, u"Counted cash"_qs, money(*counted)), qPrintable(all));
        QVERIFY2(onOneLine(lines, u"Difference"_qs, difference), qPrintable(all));
        QCOMPARE(*document.difference(), *counted - 80.0);
    }
}

void TstShiftReportDocument::endIsTheStoredClose_data() {
    QTest::addColumn<bool>("close");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("length");
    // Opened at 12:00, closed (or not) at 13:30, printed at 16:00.
    QTest::newRow("closed, printed later") << true << u"07.03.2026 13:30"_qs << u"01:30:00"_qs;
    QTest::newRow("still open") << false << u"Still open (figures as of 07.03.2026 16:00)"_qs
                                << u"04:00:00"_qs;
}

void TstShiftReportDocument::endIsTheStoredClose() {
    QFETCH(bool, close);
    QFETCH(QString, end);
    QFETCH(QString, length);

    ShiftVenue venue;
    if (close) await(venue.repo->closeShift(venue.shiftId, 80.0));
    venue.clock.advance(150 * 60);
    const ShiftReport report = await(venue.repo->shiftReportFor(venue.shiftId));
    const ShiftReportDocument document(report, std::nullopt, u"Cue"_qs,
                                       lookupAppLocalizations(u"en"_qs));

    QTemporaryDir dir;
    const QStringList lines = linesOf(document, dir.filePath(u"shift.pdf"_qs));
    const QString all = lines.join(u'\n');
    QVERIFY2(onOneLine(lines, u"End time"_qs, end), qPrintable(all));
    QVERIFY2(onOneLine(lines, u"Duration"_qs, length), qPrintable(all));
    if (close) QVERIFY2(!all.contains(u"16:00"_qs), qPrintable(all));
    // The figures are those of the shift either way.
    QVERIFY2(onOneLine(lines, u"Expected cash"_qs, u"₺80,00"_qs), qPrintable(all));
}

// Cash paid out and a wallet top-up paid in cash are on paper, and in the expected cash; what
// never happened in the shift has no line.
void TstShiftReportDocument::cashInAndOutArePrinted() {
    ShiftVenue venue;
    const QString member = await(venue.repo->createMember(u"Ada"_qs, 0.0));
    await(venue.repo->adjustWallet(member, std::nullopt, 40.0, Tender::cash));
    await(venue.repo->payOut(12.0, u"Ice from the shop"_qs, std::nullopt, venue.shiftId));
    const ShiftReport report = await(venue.repo->shiftReportFor(venue.shiftId));
    const ShiftReportDocument document(report, std::nullopt, u"Cue"_qs,
                                       lookupAppLocalizations(u"en"_qs));

    QTemporaryDir dir;
    const QStringList lines = linesOf(document, dir.filePath(u"shift.pdf"_qs));
    const QString all = lines.join(u'\n');
    QVERIFY2(onOneLine(lines, u"Top-ups paid in cash"_qs, u"1 · ₺40,00"_qs), qPrintable(all));
    QVERIFY2(onOneLine(lines, u"Cash paid out"_qs, u"1 · ₺12,00"_qs), qPrintable(all));
    QVERIFY2(onOneLine(lines, u"Cash taken"_qs, u"₺58,00"_qs), qPrintable(all));
    QVERIFY2(onOneLine(lines, u"Expected cash"_qs, u"₺108,00"_qs), qPrintable(all));
    QVERIFY2(!all.contains(u"Cash paid in"_qs), qPrintable(all));
    QVERIFY2(!all.contains(u"Method not recorded"_qs), qPrintable(all));
}

QTEST_MAIN(TstShiftReportDocument)
#include "tst_shift_report_document.moc"
