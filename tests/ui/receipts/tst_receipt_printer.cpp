#include "l10n/language_manager.h"
#include "pdf_text.h"
#include "providers/settings.h"
#include "providers/settings_store.h"
#include "providers/venue_clock.h"
#include "receipt_venue.h"
#include "ui/receipts/checkout_receipt_model.h"
#include "ui/receipts/document_preview_model.h"
#include "ui/receipts/receipt_printer.h"
#include "util/formatting.h"
#include "view_model_inputs.h"

#include <QDesktopServices>
#include <QPrintEngine>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The receipt printer's settings over a store in a temporary folder, and the rest of what a
// receipt's preview is handed.
struct PrinterSettings {
    QTemporaryDir dir;
    std::shared_ptr<SettingsStore> store =
        await(SettingsStore::load(dir.filePath(u"settings.json"_qs)));
    VenueNameSetting venueName{store, settings::keys::venueName};
    CurrencySetting currency{store, settings::keys::currency};
    OptionalTextSetting printer{store, settings::keys::receiptPrinter};
    TextSetting paper{store, settings::keys::receiptPaper};
    BoolSetting autoPrint{store, settings::keys::receiptAutoPrint};
    LanguageManager language;

    PrinterSettings() { language.setLanguage(u"en"_qs); }
};

// A queue on this computer, stood in for by a PDF file: the job the queue would have taken.
// A name with "gone" is a queue deleted since it was chosen (the printer keeps its name, and
// CUPS knows none of it).
QueueOpener pdfQueue(const QString &file) {
    return [file](QPrinter &printer, const QString &queue) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        if (queue.contains(u"gone"))
            printer.printEngine()->setProperty(QPrintEngine::PPK_PrinterName, queue);
    };
}

double mmOf(const QString &size, int part) {
    return size.section(u" x "_qs, part, part).toDouble() * 25.4 / 72.0;
}

// Takes the desktop's "open this file" requests instead of starting a viewer.
class FileOpener : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl &) {}
};

}  // namespace

class TstReceiptPrinter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        setCurrencySymbol(u"₺"_qs);
        QDesktopServices::setUrlHandler(u"file"_qs, &m_opener, "open");
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(u"file"_qs); }
    void cleanup() { setReceiptQueueOpener(nullptr); }

    void paperNamesReadBack_data();
    void paperNamesReadBack();
    void paperOfferedForAQueue_data();
    void paperOfferedForAQueue();
    void paperSettingDecidesThePage_data();
    void paperSettingDecidesThePage();
    void goneReceiptPrinterIsToldWithARetry();
    void checkoutPrintsOnlyWhenAsked_data();
    void checkoutPrintsOnlyWhenAsked();

private:
    FileOpener m_opener;
};

void TstReceiptPrinter::paperNamesReadBack_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<ReceiptPaper>("paper");
    QTest::addColumn<QString>("written");
    QTest::newRow("58 mm") << u"58mm"_qs << ReceiptPaper::roll58 << u"58mm"_qs;
    QTest::newRow("80 mm") << u"80mm"_qs << ReceiptPaper::roll80 << u"80mm"_qs;
    QTest::newRow("A4") << u"a4"_qs << ReceiptPaper::a4 << u"a4"_qs;
    // A hand-edited file: printed as the default.
    QTest::newRow("unknown") << u"76mm"_qs << ReceiptPaper::a4 << u"a4"_qs;
}

void TstReceiptPrinter::paperNamesReadBack() {
    QFETCH(QString, stored);
    QFETCH(ReceiptPaper, paper);
    QFETCH(QString, written);
    QCOMPARE(receiptPaperNamed(stored), paper);
    QCOMPARE(receiptPaperName(paper), written);
}

void TstReceiptPrinter::paperOfferedForAQueue_data() {
    QTest::addColumn<QSizeF>("defaultMm");  // empty: the driver names none
    QTest::addColumn<ReceiptPaper>("offered");
    QTest::newRow("80 mm roll") << QSizeF(80, 297) << ReceiptPaper::roll80;
    QTest::newRow("80 mm as the driver rounds it") << QSizeF(79.5, 3276) << ReceiptPaper::roll80;
    QTest::newRow("58 mm roll") << QSizeF(58, 210) << ReceiptPaper::roll58;
    QTest::newRow("A4 office printer") << QSizeF(210, 297) << ReceiptPaper::a4;
    QTest::newRow("Letter office printer") << QSizeF(215.9, 279.4) << ReceiptPaper::a4;
    QTest::newRow("no default paper") << QSizeF() << ReceiptPaper::a4;
}

void TstReceiptPrinter::paperOfferedForAQueue() {
    QFETCH(QSizeF, defaultMm);
    QFETCH(ReceiptPaper, offered);
    QueuePaper queue;
    if (!defaultMm.isEmpty())
        queue.defaultSize =
            QPageSize(defaultMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    QCOMPARE(suggestedPaper(queue), offered);
}

void TstReceiptPrinter::paperSettingDecidesThePage_data() {
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QString>("route");  // "printer": the receipt printer; "pdf": Save PDF
    QTest::addColumn<double>("widthMm");
    QTest::addColumn<bool>("roll");
    for (const QString route : {u"printer"_qs, u"pdf"_qs}) {
        QTest::addRow("58 mm, %s", qPrintable(route)) << u"58mm"_qs << route << 58.0 << true;
        QTest::addRow("80 mm, %s", qPrintable(route)) << u"80mm"_qs << route << 80.0 << true;
        QTest::addRow("A4, %s", qPrintable(route)) << u"a4"_qs << route << 210.0 << false;
    }
}

// The paper of the settings is the page of a receipt printed on the receipt printer (a PDF
// file stands in for its queue, which takes any size like a roll driver of custom sizes) and
// of a receipt saved as PDF: a roll as wide as the paper and as long as the receipt, in one
// column of small type, or a sheet.
void TstReceiptPrinter::paperSettingDecidesThePage() {
    QFETCH(QString, paper);
    QFETCH(QString, route);
    QFETCH(double, widthMm);
    QFETCH(bool, roll);

    ReceiptVenue venue;
    PrinterSettings settings;
    settings.paper.set(paper);
    settings.printer.set(u"counter-roll"_qs);
    VenueClock clock(venue.clock.clock());
    const auto model = madeAsQml<DocumentPreviewModel>({{"repository", venue.repo.get()},
                                                        {"venueName", &settings.venueName},
                                                        {"language", &settings.language},
                                                        {"currency", &settings.currency},
                                                        {"clock", &clock},
                                                        {"receiptPrinter", &settings.printer},
                                                        {"receiptPaper", &settings.paper}});
    QTemporaryDir out;
    const QString path = out.filePath(u"receipt.pdf"_qs);
    setReceiptQueueOpener(pdfQueue(path));
    model->showReceipt(venue.sessionId);
    QTRY_VERIFY(model->ready());

    if (route == u"printer") {
        QSignalSpy printed(model.get(), &DocumentPreviewModel::printed);
        model->printOnReceiptPrinter();
        QCOMPARE(printed.count(), 1);
        QCOMPARE(model->failure(), QString());
    } else {
        QSignalSpy saved(model.get(), &DocumentPreviewModel::saved);
        model->savePdf(QUrl::fromLocalFile(path));
        QCOMPARE(saved.count(), 1);
    }

    const QStringList sizes = pdfPageSizes(path);
    QCOMPARE(sizes.size(), 1);
    QVERIFY2(qAbs(mmOf(sizes.first(), 0) - widthMm) < 1.0, qPrintable(sizes.first()));
    if (roll)
        QVERIFY2(mmOf(sizes.first(), 1) < 150, qPrintable(sizes.first()));  // cut after the text
    else
        QVERIFY2(qAbs(mmOf(sizes.first(), 1) - 297) < 1.0, qPrintable(sizes.first()));
    // Rolls print 8 pt type (boxes about 10 pt tall), sheets 10.5 pt.
    const QList<PdfWord> words = pdfWords(path);
    qreal tallest = 0;
    for (const PdfWord &word : words)
        if (word.text == u"Layla") tallest = word.box.height();
    QVERIFY2(roll ? tallest > 8.0 && tallest < 12.0 : tallest > 12.0,
             qPrintable(QString::number(tallest)));
}

// The remembered queue was deleted: the print says so, offers a retry, writes nothing, and
// prints once the queue is back.
void TstReceiptPrinter::goneReceiptPrinterIsToldWithARetry() {
    ReceiptVenue venue;
    PrinterSettings settings;
    settings.paper.set(u"80mm"_qs);
    settings.printer.set(u"gone-roll"_qs);
    VenueClock clock(venue.clock.clock());
    const auto model = madeAsQml<DocumentPreviewModel>({{"repository", venue.repo.get()},
                                                        {"venueName", &settings.venueName},
                                                        {"language", &settings.language},
                                                        {"currency", &settings.currency},
                                                        {"clock", &clock},
                                                        {"receiptPrinter", &settings.printer},
                                                        {"receiptPaper", &settings.paper}});
    QTemporaryDir out;
    const QString path = out.filePath(u"receipt.pdf"_qs);
    setReceiptQueueOpener(pdfQueue(path));
    model->showReceipt(venue.sessionId);
    QTRY_VERIFY(model->ready());
    QSignalSpy printed(model.get(), &DocumentPreviewModel::printed);

    model->printOnReceiptPrinter();
    QVERIFY2(
        model->failure().startsWith(u"The printer “\u2068gone-roll\u2069” is not available"_qs),
        qPrintable(model->failure()));
    QVERIFY(model->canRetry());
    QVERIFY(!QFile::exists(path));
    model->retry();
    QVERIFY(model->canRetry());
    QCOMPARE(printed.count(), 0);

    // Another queue chosen in the settings meanwhile: the retry takes it.
    settings.printer.set(u"counter-roll"_qs);
    model->retry();
    QCOMPARE(printed.count(), 1);
    QVERIFY(!model->canRetry());
    QCOMPARE(model->failure(), QString());
    QCOMPARE(pdfPageSizes(path).size(), 1);
    QVERIFY2(qAbs(mmOf(pdfPageSizes(path).first(), 0) - 80) < 1.0, "not on the 80 mm roll");
}

void TstReceiptPrinter::checkoutPrintsOnlyWhenAsked_data() {
    QTest::addColumn<QString>("printer");  // "" for none chosen
    QTest::addColumn<bool>("autoPrint");
    QTest::addColumn<QString>("outcome");  // "nothing", "printed", "failed"
    QTest::newRow("switched on, a printer chosen") << u"counter-roll"_qs << true << u"printed"_qs;
    QTest::newRow("switched off") << u"counter-roll"_qs << false << u"nothing"_qs;
    QTest::newRow("switched on, no printer chosen") << QString() << true << u"nothing"_qs;
    QTest::newRow("switched on, the printer gone") << u"gone-roll"_qs << true << u"failed"_qs;
}

void TstReceiptPrinter::checkoutPrintsOnlyWhenAsked() {
    QFETCH(QString, printer);
    QFETCH(bool, autoPrint);
    QFETCH(QString, outcome);

    ReceiptVenue venue;
    PrinterSettings settings;
    if (!printer.isEmpty()) settings.printer.set(printer);
    settings.paper.set(u"58mm"_qs);
    settings.autoPrint.set(autoPrint);
    VenueClock clock(venue.clock.clock());
    const auto model =
        madeAsQml<CheckoutReceiptModel>({{"repository", venue.repo.get()},
                                         {"venueName", &settings.venueName},
                                         {"language", &settings.language},
                                         {"currency", &settings.currency},
                                         {"clock", &clock},
                                         {"receiptPrinter", &settings.printer},
                                         {"receiptPaper", &settings.paper},
                                         {"printAfterCheckout", &settings.autoPrint}});
    QTemporaryDir out;
    const QString path = out.filePath(u"receipt.pdf"_qs);
    setReceiptQueueOpener(pdfQueue(path));
    QSignalSpy done(model.get(), &CheckoutReceiptModel::done);
    QSignalSpy failed(model.get(), &CheckoutReceiptModel::failed);
    QSignalSpy printed(model.get(), &DocumentPreviewModel::printed);

    QCOMPARE(model->printReceiptOf(venue.sessionId), outcome != u"nothing");
    if (outcome == u"nothing") {
        QTest::qWait(50);
        QVERIFY(!model->ready());
        QCOMPARE(done.count() + failed.count(), 0);
        QVERIFY(!QFile::exists(path));
        return;
    }
    QTRY_COMPARE(done.count() + failed.count(), 1);
    if (outcome == u"printed") {
        QCOMPARE(done.count(), 1);
        QVERIFY2(qAbs(mmOf(pdfPageSizes(path).value(0), 0) - 58) < 1.0, "not on the 58 mm roll");
        QVERIFY(!pdfLines(path).filter(u"Layla Haddad"_qs).isEmpty());
    } else {
        QCOMPARE(failed.count(), 1);
        QVERIFY(model->canRetry());
        QVERIFY(!QFile::exists(path));
    }
    // The document made again in another language is not printed again.
    settings.language.setLanguage(u"de"_qs);
    QTRY_VERIFY(model->html().contains(u"Zahlungsart"_qs));
    QCOMPARE(printed.count(), outcome == u"printed" ? 1 : 0);
    QCOMPARE(done.count() + failed.count(), 1);
}

QTEST_MAIN(TstReceiptPrinter)
#include "tst_receipt_printer.moc"
