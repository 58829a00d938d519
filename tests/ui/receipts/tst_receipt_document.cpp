#include "l10n/app_localizations.h"
#include "pdf_text.h"
#include "receipt_venue.h"
#include "ui/receipts/document_output.h"
#include "ui/receipts/receipt_document.h"
#include "util/formatting.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

#include <algorithm>
#include <optional>

namespace {

using Lines = QList<std::pair<QString, QString>>;

// Whether one line of the text holds both the label and the value. pdftotext writes a
// right-to-left line in logical order but wrapped in directional embeddings, and a
// left-to-right run inside it ("07.03.2026 12:00", "2 × Cola") with its words in visual
// order; there each word is looked for on its own.
bool onOneLine(const QStringList &lines, const QString &label, const QString &value,
               bool rightToLeft) {
    // Invisible direction marks, embeddings and isolates can fall inside a label or value, where
    // they would make contains() miss it.
    static const QRegularExpression bidiControls(
        u"[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]"_qs);
    // Left to right, label and value are kept whole, spaces included. Right to left, "07.03.2026
    // 12:00" becomes two words that may stand anywhere on the line, which is a looser test.
    const QStringList words = rightToLeft ? (label + u' ' + value).split(u' ', Qt::SkipEmptyParts)
                                          : QStringList{label, value};
    for (QString line : lines) {
        line.remove(bidiControls);
        if (std::all_of(words.begin(), words.end(),
                        [&](const QString &word) { return line.contains(word); }))
            return true;
    }
    return false;
}

// Half an hour of a walk-in guest at billiards table "Table 2", paid in cash.
QString walkInAtTable(TestVenue &venue) {
    const QString station =
        await(venue.repo->createStation(StationKind::billiards, u"Table 2"_qs, 12.0));
    const QString session =
        await(venue.repo->startSession(station, std::nullopt, std::nullopt, false, 0.0));
    venue.clock.advance(30 * 60);
    await(venue.repo->checkout(session, PaymentMethod::cash, std::nullopt));
    return session;
}

QPageSize mmPage(double width, double height) {
    return QPageSize(QSizeF(width, height), QPageSize::Millimeter, {}, QPageSize::ExactMatch);
}

// The queues the print dialog may hand over, as CUPS describes their drivers.
QueuePaper queueOf(const QString &kind) {
    QueuePaper queue;
    if (kind == u"office") {
        // An office printer: sheets only.
        queue.sizes = {QPageSize(QPageSize::A4), QPageSize(QPageSize::Letter),
                       QPageSize(QPageSize::A5)};
        queue.defaultSize = QPageSize(QPageSize::A4);
        queue.anySize = false;
    } else if (kind == u"fixed roll") {
        // A receipt printer whose driver lists two 80 mm lengths and takes nothing else.
        queue.sizes = {mmPage(80, 297), mmPage(80, 3276)};
        queue.defaultSize = mmPage(80, 297);
        queue.anySize = false;
    } else if (kind == u"custom roll") {
        // A receipt printer whose driver takes any length up to the roll's.
        queue.sizes = {mmPage(80, 297), mmPage(58, 297)};
        queue.defaultSize = mmPage(80, 297);
        queue.anySize = true;
        queue.largestMm = QSizeF(80, 3276);
    }
    return queue;
}

// Returns the path, or an empty string if the file cannot be opened. QFile closes in its
// destructor on return, so the data is written out before a reader opens the path.
QString writePdfFile(const PrintableDocument &document, const QPageSize &paper,
                     const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    writePdf(document, paper, file);
    return path;
}

}  // namespace

class TstReceiptDocument : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setCurrencySymbol(QStringLiteral("₺")); }
    void receiptReadsBackFromThePdf_data();
    void receiptReadsBackFromThePdf();
    void walkInReceiptLeavesOutTheMemberLines();
    void receiptShowsItsNumber_data();
    void receiptShowsItsNumber();
    void bookingAndPrepaymentArePrinted_data();
    void bookingAndPrepaymentArePrinted();
    void valuesKeepTheirOrderInRightToLeft_data();
    void valuesKeepTheirOrderInRightToLeft();
    void layoutFollowsThePaperWidth_data();
    void layoutFollowsThePaperWidth();
    void printerGetsTheLayoutOfItsPaper_data();
    void printerGetsTheLayoutOfItsPaper();
    void printerQueueDecidesThePage_data();
    void printerQueueDecidesThePage();
};

void TstReceiptDocument::receiptReadsBackFromThePdf_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<Lines>("expected");

    const Lines english{
        {u"Station"_qs, u"PS5 #1 · PlayStation"_qs},
        {u"Start time"_qs, u"07.03.2026 12:00"_qs},
        {u"End time"_qs, u"07.03.2026 13:15"_qs},
        {u"Used time"_qs, u"01:00:00"_qs},
        {u"Hourly rate"_qs, u"₺27,30"_qs},
        {u"Time"_qs, u"₺27,30"_qs},
        {u"2 × Cola"_qs, u"₺5,50"_qs},
        {u"1 × Nachos"_qs, u"₺4,25"_qs},
        {u"Orders"_qs, u"₺9,75"_qs},
        {u"Total"_qs, u"₺37,05"_qs},
        {u"Prepaid"_qs, u"₺15,00"_qs},
        {u"Collected"_qs, u"₺22,05"_qs},
        {u"Payment method"_qs, u"Wallet"_qs},
        {u"Cashier"_qs, u"Omar"_qs},
        {u"Member"_qs, u"Layla Haddad"_qs},
        {u"Wallet balance after payment"_qs, u"₺62,95"_qs},
    };
    const Lines arabic{
        {u"المحطة"_qs, u"PS5 #1"_qs},
        {u"وقت البدء"_qs, u"07.03.2026 12:00"_qs},
        {u"وقت الانتهاء"_qs, u"07.03.2026 13:15"_qs},
        {u"الوقت المستخدم"_qs, u"01:00:00"_qs},
        {u"السعر بالساعة"_qs, u"₺27,30"_qs},
        {u"Cola"_qs, u"₺5,50"_qs},
        {u"Nachos"_qs, u"₺4,25"_qs},
        {u"الطلبات"_qs, u"₺9,75"_qs},
        {u"الإجمالي"_qs, u"₺37,05"_qs},
        {u"دفع مسبق"_qs, u"₺15,00"_qs},
        {u"المبلغ المحصل"_qs, u"₺22,05"_qs},
        {u"طريقة الدفع"_qs, u"المحفظة"_qs},
        {u"أمين الصندوق"_qs, u"Omar"_qs},
        {u"العضو"_qs, u"Layla Haddad"_qs},
        {u"رصيد المحفظة بعد الدفع"_qs, u"₺62,95"_qs},
    };
    QTest::newRow("english, A4") << u"en"_qs << u"a4"_qs << english;
    QTest::newRow("english, 80 mm roll") << u"en"_qs << u"roll"_qs << english;
    QTest::newRow("arabic, A4") << u"ar"_qs << u"a4"_qs << arabic;
    QTest::newRow("arabic, 80 mm roll") << u"ar"_qs << u"roll"_qs << arabic;
}

void TstReceiptDocument::receiptReadsBackFromThePdf() {
    QFETCH(QString, language);
    QFETCH(QString, paper);
    QFETCH(Lines, expected);

    ReceiptVenue venue;
    const Receipt receipt = await(venue.repo->receiptFor(venue.sessionId));
    const ReceiptDocument document(receipt, u"Cue & Console"_qs, lookupAppLocalizations(language));

    QTemporaryDir dir;
    // The 200 mm given for the roll does not fix the page length, which comes from the content.
    const QPageSize size = paper == u"roll" ? QPageSize(QSizeF(80, 200), QPageSize::Millimeter)
                                            : QPageSize(QPageSize::A4);
    const QString path = writePdfFile(document, size, dir.filePath(u"receipt.pdf"_qs));
    QVERIFY(!path.isEmpty());
    const QStringList lines = pdfLines(path);
    QVERIFY2(!lines.isEmpty(), "pdftotext read nothing");
    const QString all = lines.join(u'\n');

    QVERIFY2(all.contains(u"Cue & Console"_qs), qPrintable(all));
    for (const auto &[label, value] : expected)
        QVERIFY2(onOneLine(lines, label, value, language == u"ar"),
                 qPrintable(u"no line with \"%1\" and \"%2\" in:\n%3"_qs.arg(label, value, all)));
    // One page, whatever the paper: the roll grows with the content.
    QCOMPARE(pdfPageSizes(path).size(), 1);
}

void TstReceiptDocument::walkInReceiptLeavesOutTheMemberLines() {
    TestVenue venue;
    const QString session = walkInAtTable(venue);

    const ReceiptDocument document(await(venue.repo->receiptFor(session)), u"Cue"_qs,
                                   lookupAppLocalizations(u"en"_qs));
    QTextDocument text;
    text.setHtml(document.html(PaperLayout::sheet));
    const QString plain = text.toPlainText();
    QVERIFY2(plain.contains(u"Table 2 · Billiards"_qs), qPrintable(plain));
    QVERIFY(plain.contains(money(6.0)));
    QVERIFY(plain.contains(u"Cash"_qs));
    QVERIFY(!plain.contains(u"Member"_qs));
    QVERIFY(!plain.contains(u"Wallet balance after"_qs));
    QVERIFY(!plain.contains(u"Prepaid"_qs));
    QVERIFY(!plain.contains(u"Cashier"_qs));
}

void TstReceiptDocument::receiptShowsItsNumber_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("second");  // the line of the venue's second checkout
    QTest::newRow("english") << u"en"_qs << u"Receipt No. 000002"_qs;
    QTest::newRow("german") << u"de"_qs << u"Beleg Nr. 000002"_qs;
    QTest::newRow("arabic") << u"ar"_qs << u"إيصال رقم 000002"_qs;
}

void TstReceiptDocument::receiptShowsItsNumber() {
    QFETCH(QString, language);
    QFETCH(QString, second);
    TestVenue venue;
    walkInAtTable(venue);
    const QString session = walkInAtTable(venue);
    const ReceiptDocument document(await(venue.repo->receiptFor(session)), u"Cue"_qs,
                                   lookupAppLocalizations(language));
    QTextDocument text;
    text.setHtml(document.html(PaperLayout::roll));
    const QString plain = text.toPlainText();
    QVERIFY2(plain.contains(second), qPrintable(plain));

    // A session that lost its number (a file mended by hand) prints without the line.
    venue.onConnection([session](Connection &c) {
        c.execute("UPDATE sessions SET receipt_no = NULL WHERE id = '" + session.toStdString() +
                  "'");
    });
    const ReceiptDocument unnumbered(await(venue.repo->receiptFor(session)), u"Cue"_qs,
                                     lookupAppLocalizations(language));
    text.setHtml(unnumbered.html(PaperLayout::roll));
    QVERIFY(!text.toPlainText().contains(u"000002"_qs));
}

void TstReceiptDocument::bookingAndPrepaymentArePrinted_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("visit");
    QTest::addColumn<Lines>("expected");
    QTest::addColumn<QStringList>("absent");

    // Layla's hour, 15.00 of it prepaid from her wallet (ReceiptVenue).
    QTest::newRow("booked, prepaid from the wallet")
        << u"en"_qs << u"wallet booking"_qs
        << Lines{{u"Booked time"_qs, u"01:00:00"_qs},
                 {u"Used time"_qs, u"01:00:00"_qs},
                 {u"Prepaid"_qs, u"₺15,00"_qs},
                 {u"Prepayment method"_qs, u"Wallet"_qs},
                 {u"Payment method"_qs, u"Wallet"_qs}}
        << QStringList();
    // Two hours booked and paid in cash at the start, left after 47 minutes: the booking is
    // what was charged.
    QTest::newRow("booked, prepaid in cash, left early")
        << u"en"_qs << u"cash booking"_qs
        << Lines{{u"Booked time"_qs, u"02:00:00"_qs},
                 {u"Used time"_qs, u"00:47:00"_qs},
                 {u"Time"_qs, u"₺24,00"_qs},
                 {u"Prepaid"_qs, u"₺24,00"_qs},
                 {u"Prepayment method"_qs, u"Cash"_qs},
                 {u"Collected"_qs, u"₺0,00"_qs}}
        << QStringList();
    QTest::newRow("open-ended, nothing prepaid")
        << u"en"_qs << u"open"_qs << Lines{{u"Used time"_qs, u"00:30:00"_qs}}
        << QStringList{u"Booked time"_qs, u"Prepaid"_qs, u"Prepayment method"_qs};
    QTest::newRow("arabic, booked, prepaid from the wallet")
        << u"ar"_qs << u"wallet booking"_qs
        << Lines{{u"الوقت المحجوز"_qs, u"01:00:00"_qs}, {u"طريقة الدفع المسبق"_qs, u"المحفظة"_qs}}
        << QStringList();
}

// The booked length and where the prepayment came from, as the guest reads them on a roll.
void TstReceiptDocument::bookingAndPrepaymentArePrinted() {
    QFETCH(QString, language);
    QFETCH(QString, visit);
    QFETCH(Lines, expected);
    QFETCH(QStringList, absent);

    ReceiptVenue venue;
    QString session = venue.sessionId;
    if (visit == u"cash booking") {
        const QString table =
            await(venue.repo->createStation(StationKind::billiards, u"Table 2"_qs, 12.0));
        session = await(venue.repo->startSession(table, 120, std::nullopt, false, 24.0));
        venue.clock.advance(47 * 60);
        await(venue.repo->checkout(session, PaymentMethod::cash, std::nullopt));
    } else if (visit == u"open") {
        session = walkInAtTable(venue);
    }
    const ReceiptDocument document(await(venue.repo->receiptFor(session)), u"Cue"_qs,
                                   lookupAppLocalizations(language));
    QTemporaryDir dir;
    const QString path = writePdfFile(document, mmPage(80, 297), dir.filePath(u"receipt.pdf"_qs));
    const QStringList lines = pdfLines(path);
    const QString all = lines.join(u'\n');
    QVERIFY2(!lines.isEmpty(), "pdftotext read nothing");
    for (const auto &[label, value] : expected)
        QVERIFY2(onOneLine(lines, label, value, language == u"ar"),
                 qPrintable(u"no line with \"%1\" and \"%2\" in:\n%3"_qs.arg(label, value, all)));
    for (const QString &label : absent) {
        // "Prepaid" alone, not inside another label.
        const QRegularExpression word(u"(^|\\s)"_qs + QRegularExpression::escape(label) +
                                      u"\\s"_qs);
        QVERIFY2(!all.contains(word), qPrintable(all));
    }
}

void TstReceiptDocument::valuesKeepTheirOrderInRightToLeft_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("english date, time") << u"en"_qs << u"07.03.2026"_qs << u"12:00"_qs;
    QTest::newRow("arabic date, time") << u"ar"_qs << u"07.03.2026"_qs << u"12:00"_qs;
    QTest::newRow("arabic station, kind") << u"ar"_qs << u"Table 2"_qs << u"بلياردو"_qs;
}

// On the laid-out page, where `first` starts against where `second` starts, in reading order:
// left to right for figures and Latin text, right to left where the value holds Arabic.
void TstReceiptDocument::valuesKeepTheirOrderInRightToLeft() {
    QFETCH(QString, language);
    QFETCH(QString, first);
    QFETCH(QString, second);

    TestVenue venue;
    venue.clock.set(QDateTime(QDate(2026, 3, 7), QTime(12, 0)));
    const QString session = walkInAtTable(venue);
    const ReceiptDocument document(await(venue.repo->receiptFor(session)), u"Cue"_qs,
                                   lookupAppLocalizations(language));
    QTextDocument text;
    text.setHtml(document.html(PaperLayout::roll));
    text.setTextWidth(300);
    text.documentLayout();  // lays the text out

    const auto xOf = [&](const QString &word) -> std::optional<qreal> {
        const QTextCursor found = text.find(word);
        if (found.isNull()) return std::nullopt;
        const int at = found.selectionStart() - found.block().position();
        const QTextLine line = found.block().layout()->lineForTextPosition(at);
        if (!line.isValid()) return std::nullopt;
        return line.cursorToX(at);
    };
    const auto a = xOf(first);
    const auto b = xOf(second);
    QVERIFY2(a && b, qPrintable(text.toPlainText()));
    const QString where = u"%1 at %2, %3 at %4"_qs.arg(first).arg(*a).arg(second).arg(*b);
    if (second.front().direction() == QChar::DirAL)
        QVERIFY2(*a > *b, qPrintable(where));
    else
        QVERIFY2(*a < *b, qPrintable(where));
}

void TstReceiptDocument::layoutFollowsThePaperWidth_data() {
    QTest::addColumn<QSizeF>("paperMm");
    QTest::addColumn<bool>("roll");
    QTest::addColumn<int>("pages");

    // Widths up to 80.4 mm must give the roll, and 105 mm or more the sheet. The heights vary too:
    // even the 3276 mm roll has to come out as one page of receipt length.
    QTest::newRow("57 mm roll") << QSizeF(57, 150) << true << 1;
    QTest::newRow("58 mm roll") << QSizeF(58, 3276) << true << 1;
    QTest::newRow("80 mm roll") << QSizeF(80, 297) << true << 1;
    QTest::newRow("80 mm as the driver rounds it") << QSizeF(80.4, 297) << true << 1;
    QTest::newRow("A6, two pages") << QSizeF(105, 148) << false << 2;
    QTest::newRow("A4") << QSizeF(210, 297) << false << 1;
    QTest::newRow("Letter") << QSizeF(215.9, 279.4) << false << 1;
}

void TstReceiptDocument::layoutFollowsThePaperWidth() {
    QFETCH(QSizeF, paperMm);
    QFETCH(bool, roll);
    QFETCH(int, pages);
    QCOMPARE(layoutForPaperWidth(paperMm.width()) == PaperLayout::roll, roll);

    ReceiptVenue venue;
    const ReceiptDocument document(await(venue.repo->receiptFor(venue.sessionId)), u"Cue"_qs,
                                   lookupAppLocalizations(u"en"_qs));
    // The roll's rich text is one full-width column of small type; the sheet's a centred
    // column of larger type.
    const QString html = document.html(layoutForPaperWidth(paperMm.width()));
    // Both marks must be there for the roll and both missing for the sheet, so comparing with the
    // flag covers the two cases.
    QCOMPARE(html.contains(u"width=\"100%\""_qs), roll);
    QCOMPARE(html.contains(u"font-size:8pt"_qs), roll);

    QTemporaryDir dir;
    // ExactMatch keeps a size such as 80.4 x 297 mm as given instead of snapping it to a standard
    // one nearby.
    const QString path =
        writePdfFile(document, QPageSize(paperMm, QPageSize::Millimeter, {}, QPageSize::ExactMatch),
                     dir.filePath(u"receipt.pdf"_qs));
    // A roll is one page however long; a small sheet breaks the receipt over two.
    const QStringList sizes = pdfPageSizes(path);
    // Has to come before sizes.first(): a failed QCOMPARE leaves the test, so an empty list is not
    // read.
    QCOMPARE(sizes.size(), pages);
    // A point is 1/72 inch: 226.77 pt x 25.4 / 72 is 80.0 mm. A size like "226.77 x 300.12" splits
    // at " x " into width and height.
    const double mmPerPoint = 25.4 / 72.0;
    const double width = sizes.first().section(u" x "_qs, 0, 0).toDouble() * mmPerPoint;
    const double height = sizes.first().section(u" x "_qs, 1, 1).toDouble() * mmPerPoint;
    QVERIFY2(qAbs(width - paperMm.width()) < 0.5, qPrintable(sizes.first()));
    // The shortest roll paper in the table is 150 mm, so a page left at paper length would fail
    // the upper limit of 140.
    if (roll) {
        // As long as the receipt, not the paper.
        QVERIFY2(height > 40 && height < 140, qPrintable(sizes.first()));
        QVERIFY(!pdfLines(path).filter(u"Wallet balance after"_qs).isEmpty());
    } else {
        QVERIFY2(qAbs(height - paperMm.height()) < 0.5, qPrintable(sizes.first()));
    }
}

void TstReceiptDocument::printerGetsTheLayoutOfItsPaper_data() {
    QTest::addColumn<QSizeF>("paperMm");
    QTest::addColumn<bool>("roll");
    // Both papers are 297 mm long, so the width alone decides the layout.
    QTest::newRow("80 mm receipt printer") << QSizeF(80, 297) << true;
    QTest::newRow("A4 office printer") << QSizeF(210, 297) << false;
}

// What Print hands over once the desktop's dialog is accepted: a printer with the paper of the
// chosen queue. Printed to a file here, so that the pages can be read back.
void TstReceiptDocument::printerGetsTheLayoutOfItsPaper() {
    QFETCH(QSizeF, paperMm);
    QFETCH(bool, roll);
    ReceiptVenue venue;
    const ReceiptDocument document(await(venue.repo->receiptFor(venue.sessionId)), u"Cue"_qs,
                                   lookupAppLocalizations(u"en"_qs));
    QTemporaryDir dir;
    const QString path = dir.filePath(u"printed.pdf"_qs);
    {
        // The inner scope destroys the printer before pdfinfo opens the file, so the PDF is
        // finished by then.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        // Set before painting, because paintDocument is passed no layout or paper size, just the
        // document and the printer.
        printer.setPageSize(QPageSize(paperMm, QPageSize::Millimeter, {}, QPageSize::ExactMatch));
        paintDocument(document, printer);
    }
    const QStringList sizes = pdfPageSizes(path);
    QCOMPARE(sizes.size(), 1);
    const double mmPerPoint = 25.4 / 72.0;
    const double width = sizes.first().section(u" x "_qs, 0, 0).toDouble() * mmPerPoint;
    // On 297 mm paper the limit below is 247 mm: the roll must come out shorter, and the A4 sheet
    // must not.
    const double height = sizes.first().section(u" x "_qs, 1, 1).toDouble() * mmPerPoint;
    QVERIFY2(qAbs(width - paperMm.width()) < 0.5, qPrintable(sizes.first()));
    // A roll is cut where the receipt ends; a sheet keeps its length.
    QCOMPARE(height < paperMm.height() - 50, roll);
    QVERIFY(!pdfLines(path).filter(u"Wallet balance after"_qs).isEmpty());
}

void TstReceiptDocument::printerQueueDecidesThePage_data() {
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QSizeF>("printerPageMm");  // what the printer holds after the dialog
    QTest::addColumn<double>("widthMm");        // the page that goes to the queue
    QTest::addColumn<double>("heightMm");       // 0: as long as the receipt
    QTest::addColumn<bool>("roll");

    QTest::newRow("A4 office printer")
        << u"office"_qs << QSizeF(210, 297) << 210.0 << 297.0 << false;
    // Qt keeps the page of the queue before when the dialog switches queues, and the dialog's
    // paper choice does not reach a driver of fixed sizes.
    QTest::newRow("fixed 80 mm driver, A4 left from the queue before")
        << u"fixed roll"_qs << QSizeF(210, 297) << 80.0 << 297.0 << true;
    QTest::newRow("fixed 80 mm driver, 80 mm chosen")
        << u"fixed roll"_qs << QSizeF(80, 297) << 80.0 << 297.0 << true;
    QTest::newRow("fixed 80 mm driver, the long roll chosen")
        << u"fixed roll"_qs << QSizeF(80, 3276) << 80.0 << 297.0 << true;
    QTest::newRow("fixed 80 mm driver, as the driver rounds it")
        << u"fixed roll"_qs << QSizeF(79.6, 297.2) << 80.0 << 297.0 << true;
    QTest::newRow("custom-size roll driver, 80 mm")
        << u"custom roll"_qs << QSizeF(80, 297) << 80.0 << 0.0 << true;
    QTest::newRow("custom-size roll driver, 58 mm")
        << u"custom roll"_qs << QSizeF(58, 297) << 58.0 << 0.0 << true;
    QTest::newRow("custom-size roll driver, A4 left from the queue before")
        << u"custom roll"_qs << QSizeF(210, 297) << 80.0 << 0.0 << true;
}

// What Print sends to the queue the dialog chose, read back from the page the printer
// wrote: its size, the size of the type and the width of the column.
void TstReceiptDocument::printerQueueDecidesThePage() {
    QFETCH(QString, queue);
    QFETCH(QSizeF, printerPageMm);
    QFETCH(double, widthMm);
    QFETCH(double, heightMm);
    QFETCH(bool, roll);

    ReceiptVenue venue;
    const ReceiptDocument document(await(venue.repo->receiptFor(venue.sessionId)), u"Cue"_qs,
                                   lookupAppLocalizations(u"en"_qs));
    QTemporaryDir dir;
    const QString path = dir.filePath(u"printed.pdf"_qs);
    // The printable margins a driver gives: a few millimetres on a roll, more on a sheet.
    const double marginMm = queue == u"office" ? 6.0 : 4.0;
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(mmPage(printerPageMm.width(), printerPageMm.height()));
        printer.setPageMargins(QMarginsF(marginMm, marginMm, marginMm, marginMm),
                               QPageLayout::Millimeter);
        paintDocument(document, printer, queueOf(queue));
    }

    const QStringList sizes = pdfPageSizes(path);
    QCOMPARE(sizes.size(), 1);
    const double mmPerPoint = 25.4 / 72.0;
    const double width = sizes.first().section(u" x "_qs, 0, 0).toDouble() * mmPerPoint;
    const double height = sizes.first().section(u" x "_qs, 1, 1).toDouble() * mmPerPoint;
    QVERIFY2(qAbs(width - widthMm) < 1.0, qPrintable(sizes.first()));
    if (heightMm > 0)
        QVERIFY2(qAbs(height - heightMm) < 1.0, qPrintable(sizes.first()));
    else
        QVERIFY2(height > 40 && height < 150, qPrintable(sizes.first()));  // cut after the text

    // The last line, "Wallet balance after payment   ₺62,95": its first word and its amount.
    const QList<PdfWord> words = pdfWords(path);
    std::optional<PdfWord> value;
    for (const PdfWord &word : words)
        if (word.text == u"₺62,95") value = word;
    QVERIFY2(value, "the wallet line is not on the first page");
    std::optional<PdfWord> label;
    for (const PdfWord &word : words) {
        if (qAbs(word.box.top() - value->box.top()) > 1.0) continue;
        if (!label || word.box.left() < label->box.left()) label = word;
    }
    QCOMPARE(label->text, u"Wallet"_qs);
    // Rolls print 8 pt type, sheets 10.5 pt; a sheet shrunk onto a roll came out near 4 pt.
    const double typeHeight = label->box.height();
    if (roll)
        QVERIFY2(typeHeight > 8.0 && typeHeight < 12.0, qPrintable(QString::number(typeHeight)));
    else
        QVERIFY2(typeHeight > 11.0, qPrintable(QString::number(typeHeight)));
    // A roll's one column spans the printable width; a sheet's stays at receipt width.
    const double printableMm = widthMm - 2 * marginMm;
    const double columnMm = (value->box.right() - label->box.left()) * mmPerPoint;
    const QString column = u"%1 mm of %2"_qs.arg(columnMm).arg(printableMm);
    if (roll)
        QVERIFY2(columnMm > 0.9 * printableMm && columnMm <= printableMm + 0.5, qPrintable(column));
    else
        QVERIFY2(columnMm > 0.45 * printableMm && columnMm < 0.75 * printableMm,
                 qPrintable(column));
}

// Makes main() with the application object that painting text needs. The .moc include below is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstReceiptDocument)
#include "tst_receipt_document.moc"
