#include "pdf_text.h"
#include "ui/receipts/document_output.h"
#include "ui/receipts/document_preview_model.h"
#include "ui/receipts/receipt_printer.h"
#include "ui_driver.h"
#include "ui_fixture.h"
#include "util/csv_export.h"
#include "util/formatting.h"

#include <QDesktopServices>
#include <QDir>
#include <QPrintEngine>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <functional>

#include <sys/stat.h>

namespace {

void unlockedAtStart(SettingsStore &s) {
    s.setBool(QStringLiteral("start_locked"), false);
}

// Takes the desktop's "open this file" requests instead of starting a viewer.
class FileOpener : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened.append(url); }
};

// A queue on this computer, stood in for by a PDF file: the job the queue would have taken.
// A queue whose name says "gone" was deleted since it was chosen: the printer keeps its
// name, which CUPS no longer knows.
QueueOpener pdfQueue(const QString &file) {
    return [file](QPrinter &printer, const QString &queue) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        if (queue.contains(u"gone"))
            printer.printEngine()->setProperty(QPrintEngine::PPK_PrinterName, queue);
    };
}

// A walk-in on "PS5 One" at 60 an hour with a Cola at 2.50, played for 30 minutes: 32.50.
struct FlowVenue {
    UiVenue venue;
    UiDriver ui{venue};
    QString sessionId;

    explicit FlowVenue(int width, const std::function<void(SettingsStore &)> &prepare = {})
        : venue(
              [&](SettingsStore &s) {
                  unlockedAtStart(s);
                  if (prepare) prepare(s);
              },
              width) {
        AppRepository &repo = venue.repo();
        venue.openShift();  // the counter's shift: money taken has one
        const QString station =
            await(repo.createStation(StationKind::playstation, u"PS5 One"_qs, 60.0));
        sessionId = await(repo.startSession(station, std::nullopt, std::nullopt, false, 0.0));
        await(repo.addOrderItem(sessionId, u"Cola"_qs, 1, 2.5));
        venue.clock.advance(30 * 60);
    }

    // The preview's model once it has read its document, or null.
    DocumentPreviewModel *previewModel() {
        QQuickItem *preview = venue.waitFor(u"receiptPreview"_qs);
        if (!preview) return nullptr;
        auto *model =
            qobject_cast<DocumentPreviewModel *>(preview->property("model").value<QObject *>());
        if (!model || !QTest::qWaitFor([&] { return model->ready(); })) return nullptr;
        return model;
    }

    // Saves the previewed document through the save dialog, which proposes the document's
    // name in the visible exports folder and is accepted as it stands; the path written.
    QString savePdf(const QString &prefix = u"receipt"_qs) {
        if (!previewModel()) return {};
        // A toast may lie over the button on a handset.
        if (!ui.toastGone() || !ui.clickWhenShown(u"receiptSavePdf"_qs)) return {};
        QQuickItem *preview = venue.find(u"receiptPreview"_qs);
        auto *dialog = preview ? preview->findChild<QObject *>(u"receiptSaveDialog"_qs) : nullptr;
        if (!dialog || !QTest::qWaitFor([&] { return dialog->property("visible").toBool(); }))
            return {};
        const QString path = QDir(exportsFolder()).filePath(pdfFileName(prefix, venue.clock.now()));
        if (dialog->property("currentFolder").toUrl() != QUrl::fromLocalFile(exportsFolder()) ||
            dialog->property("selectedFile").toUrl() != QUrl::fromLocalFile(path)) {
            qWarning() << "the save dialog proposed" << dialog->property("currentFolder")
                       << dialog->property("selectedFile");
            return {};
        }
        QMetaObject::invokeMethod(dialog, "accept");
        return QTest::qWaitFor([&] { return QFile::exists(path); }) ? path : QString();
    }
};

// Scrolls the reports page until the named item stands inside the window; the item or null.
QQuickItem *scrolledTo(UiVenue &venue, UiDriver &ui, const QString &name) {
    QQuickItem *page = venue.waitFor(u"reportsPage"_qs);
    if (!page) return nullptr;
    QQuickItem *item = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        item = venue.find(name);
        if (!item) {
            QMetaObject::invokeMethod(page, "positionViewAtEnd");
            return false;
        }
        const QPointF inContent =
            item->mapToItem(page->property("contentItem").value<QQuickItem *>(), QPointF());
        page->setProperty("contentY", inContent.y() - 100);
        item = ui.waitStill(name);
        if (!item) return false;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        return venue.window()->contentItem()->contains(centre);
    });
    return shown ? item : nullptr;
}

}  // namespace

class TstReceiptFlow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QDesktopServices::setUrlHandler(u"file"_qs, &m_opener, "open");
        setCurrencySymbol(u"$"_qs);
        m_umask = ::umask(022);
    }
    void cleanupTestCase() {
        ::umask(m_umask);
        QDesktopServices::unsetUrlHandler(u"file"_qs);
        QDir(exportsFolder()).removeRecursively();
    }
    void init() {
        QDir(exportsFolder()).removeRecursively();
        m_opener.opened.clear();
    }
    void cleanup() { setReceiptQueueOpener(nullptr); }

    void checkoutToastOpensTheReceipt_data();
    void checkoutToastOpensTheReceipt();
    void reportsRowOpensTheReceipt();
    void failedPrintIsToldWithARetry_data();
    void failedPrintIsToldWithARetry();
    void closedShiftPrintsAgainFromTheShifts();
    void checkoutPrintsOnTheReceiptPrinter_data();
    void checkoutPrintsOnTheReceiptPrinter();
    void reprintFromTheRecentCheckouts_data();
    void reprintFromTheRecentCheckouts();

private:
    FileOpener m_opener;
    mode_t m_umask = 022;
};

void TstReceiptFlow::checkoutToastOpensTheReceipt_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("desktop") << 1280;
    QTest::newRow("handset") << 400;
}

void TstReceiptFlow::checkoutToastOpensTheReceipt() {
    QFETCH(int, width);
    FlowVenue v(width);
    QVERIFY(v.ui.openSession(v.sessionId));
    QTRY_COMPARE(v.ui.text(u"checkoutBarTotal"_qs), money(32.5));

    QVERIFY(v.ui.clickWhenShown(u"checkoutButton"_qs));
    QVERIFY(v.ui.clickWhenShown(u"payCash"_qs));
    QVERIFY(v.ui.clickWhenShown(u"checkoutConfirm"_qs));
    QTRY_VERIFY(!v.venue.find(u"sessionPage"_qs));
    QCOMPARE(v.ui.text(u"toastMessage"_qs), "Collected " + money(32.5) + " in cash");

    QVERIFY(v.ui.clickWhenShown(u"receiptAction"_qs));
    const QString path = v.savePdf();
    QVERIFY2(!path.isEmpty(), "no PDF was written");
    const QStringList lines = pdfLines(path);
    QVERIFY2(!lines.filter(u"Total"_qs).filter(money(32.5)).isEmpty(),
             qPrintable(lines.join(u'\n')));
    // Inter's alternates for "×" and ":" do not read back from the PDF; the words do.
    QVERIFY2(!lines.filter(u"Cola"_qs).filter(money(2.5)).isEmpty(), qPrintable(lines.join(u'\n')));
    QCOMPARE(m_opener.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
    // The user's document in the user's documents folder, made as the umask (022) says.
    // Owner, group and others; the "user" flags say what this process may do.
    const auto mode = [](const QString &of) { return int(QFile::permissions(of)) & 0x7077; };
    QCOMPARE(
        QFileInfo(path).absolutePath(),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u"/Parlorbox"_qs);
    QCOMPARE(mode(path),
             int(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    QCOMPARE(mode(QFileInfo(path).absolutePath()),
             int(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                 QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));

    // Saving tells where the file went; the preview stays until it is closed.
    QTRY_VERIFY(v.ui.text(u"toastMessage"_qs).contains(path));
    QVERIFY(v.ui.clickWhenShown(u"receiptClose"_qs));
    QTRY_VERIFY(!v.venue.find(u"receiptPreview"_qs));
}

void TstReceiptFlow::reportsRowOpensTheReceipt() {
    FlowVenue v(1280);
    await(v.venue.repo().checkout(v.sessionId, PaymentMethod::card, std::nullopt));

    QVERIFY(v.ui.openPage(u"navReports"_qs));
    // The sessions table comes after every panel: scroll down to its rows.
    QQuickItem *page = v.venue.waitFor(u"reportsPage"_qs);
    QVERIFY(page);
    QTRY_VERIFY(page->property("count").toInt() > 0);
    // Panels above it still grow as their figures arrive: keep the row in view until they stop.
    QQuickItem *button = nullptr;
    QTRY_VERIFY([&] {
        QMetaObject::invokeMethod(page, "positionViewAtEnd");
        button = v.ui.waitStill(u"sessionReceipt_0"_qs);
        if (!button) return false;
        const QPointF centre =
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
        return v.venue.window()->contentItem()->contains(centre);
    }());
    QVERIFY(v.ui.clickWhenShown(u"sessionReceipt_0"_qs));
    QVERIFY(v.venue.waitFor(u"receiptPreview"_qs));
    const QString path = v.savePdf();
    QVERIFY2(!path.isEmpty(), "no PDF was written");
    const QStringList lines = pdfLines(path);
    QVERIFY2(!lines.filter(u"Payment method"_qs).filter(u"Card"_qs).isEmpty(),
             qPrintable(lines.join(u'\n')));
    QVERIFY(!lines.filter(u"Total"_qs).filter(money(32.5)).isEmpty());
}

void TstReceiptFlow::failedPrintIsToldWithARetry_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("told");
    QTest::newRow("no printer on this computer")
        << u"none"_qs << u"No printer is set up on this computer."_qs;
    QTest::newRow("the chosen queue is gone")
        << u"gone"_qs << u"The printer “\u2068parlorbox-gone-queue\u2069” is not available"_qs;
    QTest::newRow("the printer does not start") << u"refuses"_qs << u"Printing did not start."_qs;
}

// The print dialog's part is played by a chooser that sets the printer up as the dialog
// would have; the rest is the preview's own: the failure on screen, the retry, and the
// print once the printer is back.
void TstReceiptFlow::failedPrintIsToldWithARetry() {
    QFETCH(QString, fault);
    QFETCH(QString, told);
    FlowVenue v(1280);
    await(v.venue.repo().checkout(v.sessionId, PaymentMethod::cash, std::nullopt));
    QVERIFY(v.ui.openPage(u"navReports"_qs));
    QQuickItem *receipt = scrolledTo(v.venue, v.ui, u"sessionReceipt_0"_qs);
    QVERIFY(receipt);
    v.venue.click(receipt);
    DocumentPreviewModel *model = v.previewModel();
    QVERIFY(model);

    QTemporaryDir dir;
    const QString printed = dir.filePath(u"printed.pdf"_qs);
    int asked = 0;
    QPrinter *kept = nullptr;
    model->setPrinterChooser([&](QPrinter &printer, const QString &) {
        ++asked;
        kept = &printer;
        if (fault == u"none") return PrinterChoice::noPrinter;
        // Never a real queue: the job, if it went anywhere, would be a file.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fault == u"refuses" ? dir.path() : printed);
        // What the printer keeps of a queue that was deleted since it was chosen.
        if (fault == u"gone")
            printer.printEngine()->setProperty(QPrintEngine::PPK_PrinterName,
                                               u"parlorbox-gone-queue"_qs);
        return PrinterChoice::chosen;
    });
    QSignalSpy printedSpy(model, &DocumentPreviewModel::printed);

    QVERIFY(v.ui.toastGone());
    QVERIFY(v.ui.clickWhenShown(u"receiptPrint"_qs));
    QVERIFY(v.venue.waitFor(u"receiptFailure"_qs));
    QVERIFY2(model->failure().startsWith(told), qPrintable(model->failure()));
    QVERIFY(!QFile::exists(printed));
    QVERIFY(!QFile::exists(QDir::home().filePath(u"Receipt.pdf"_qs)));
    // Still failing: the same printer again, or the chooser again when there was none.
    QVERIFY(v.ui.clickWhenShown(u"receiptPrintRetry"_qs));
    QTRY_COMPARE(asked, fault == u"none" ? 2 : 1);
    QVERIFY(v.venue.find(u"receiptFailure"_qs));
    QCOMPARE(printedSpy.count(), 0);

    // The printer is back: the retry prints, says so, and the failure goes.
    if (fault == u"none") {
        model->setPrinterChooser([&](QPrinter &printer, const QString &) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            return PrinterChoice::chosen;
        });
    } else {
        QVERIFY(kept);
        kept->printEngine()->setProperty(QPrintEngine::PPK_PrinterName, QString());
        kept->setOutputFileName(printed);
    }
    QVERIFY(v.ui.clickWhenShown(u"receiptPrintRetry"_qs));
    QTRY_COMPARE(printedSpy.count(), 1);
    QTRY_VERIFY(!v.venue.find(u"receiptFailure"_qs));
    QVERIFY(!v.venue.find(u"receiptPrintRetry"_qs));
    QTRY_COMPARE(v.ui.text(u"toastMessage"_qs),
                 u"Sent to the printer “\u2068printed.pdf\u2069”"_qs);
    QVERIFY(!pdfLines(printed).filter(u"Total"_qs).filter(money(32.5)).isEmpty());
}

// The admin reprints a shift closed hours ago from the reports' shifts: its end is where it
// was closed, not when it is printed.
void TstReceiptFlow::closedShiftPrintsAgainFromTheShifts() {
    FlowVenue v(1280);
    AppRepository &repo = v.venue.repo();
    const QString omar = await(repo.createCashier(u"Omar"_qs, std::nullopt));
    Cashier cashier;
    cashier.id = omar;
    cashier.name = u"Omar"_qs;
    // Opened at 12:30 with 50.00, the walk-in's 32.50 taken in cash, closed at 13:10.
    const QString shift = await(repo.openShift(cashier, 50.0));
    await(repo.checkout(v.sessionId, PaymentMethod::cash, omar));
    v.venue.clock.set(QDateTime(QDate(2026, 3, 7), QTime(13, 10)));
    await(repo.closeShift(shift, 82.5));
    // An open shift has no report to print again yet: only the closed one has the button.
    Cashier mia;
    mia.id = await(repo.createCashier(u"Mia"_qs, std::nullopt));
    mia.name = u"Mia"_qs;
    v.venue.clock.set(QDateTime(QDate(2026, 3, 7), QTime(15, 30)));
    await(repo.openShift(mia, 20.0));
    v.venue.clock.set(QDateTime(QDate(2026, 3, 7), QTime(16, 45)));

    QVERIFY(v.ui.openPage(u"navReports"_qs));
    QVERIFY(scrolledTo(v.venue, v.ui, u"shiftRow_1"_qs));
    QVERIFY(!v.venue.find(u"shiftReprint_0"_qs));  // Mia's, still open
    QQuickItem *reprint = scrolledTo(v.venue, v.ui, u"shiftReprint_1"_qs);
    QVERIFY(reprint);
    v.venue.click(reprint);

    DocumentPreviewModel *model = v.previewModel();
    QVERIFY(model);
    QTextDocument shown;
    shown.setHtml(model->html());
    const QString text = shown.toPlainText();
    QVERIFY2(text.contains(u"Omar"_qs), qPrintable(text));
    QVERIFY2(text.contains(u"07.03.2026 13:10"_qs), qPrintable(text));
    QVERIFY2(!text.contains(u"16:45"_qs), qPrintable(text));

    const QString path = v.savePdf(u"shift"_qs);
    QVERIFY2(!path.isEmpty(), "no PDF was written");
    const QStringList lines = pdfLines(path);
    const QString all = lines.join(u'\n');
    // Inter's alternate for ":" reads back as a space.
    QVERIFY2(!lines.filter(u"End time"_qs)
                  .filter(QRegularExpression(u"07\\.03\\.2026 13.10"_qs))
                  .isEmpty(),
             qPrintable(all));
    QVERIFY2(!lines.filter(u"Duration"_qs).filter(QRegularExpression(u"00.40.00"_qs)).isEmpty(),
             qPrintable(all));
    QVERIFY2(!lines.filter(u"Expected cash"_qs).filter(money(82.5)).isEmpty(), qPrintable(all));
    QVERIFY2(!lines.filter(u"Counted cash"_qs).filter(money(82.5)).isEmpty(), qPrintable(all));
}

void TstReceiptFlow::checkoutPrintsOnTheReceiptPrinter_data() {
    QTest::addColumn<QString>("queue");
    QTest::addColumn<int>("width");
    QTest::newRow("the receipt printer is there") << u"counter-roll"_qs << 1280;
    QTest::newRow("the receipt printer is there, handset") << u"counter-roll"_qs << 400;
    QTest::newRow("the receipt printer is gone") << u"gone-roll"_qs << 1280;
    QTest::newRow("the receipt printer is gone, handset") << u"gone-roll"_qs << 400;
}

// "Print receipt after checkout" with the 80 mm receipt printer remembered: the checkout by
// clicks sends the receipt there without a dialog. A printer that is gone opens the preview,
// which says so and prints once it is back.
void TstReceiptFlow::checkoutPrintsOnTheReceiptPrinter() {
    QFETCH(QString, queue);
    QFETCH(int, width);
    FlowVenue v(width, [&](SettingsStore &s) {
        s.setString(u"receipt_printer"_qs, queue);
        s.setString(u"receipt_paper"_qs, u"80mm"_qs);
        s.setBool(u"receipt_print_after_checkout"_qs, true);
    });
    QTemporaryDir dir;
    const QString printed = dir.filePath(u"receipt.pdf"_qs);
    setReceiptQueueOpener(pdfQueue(printed));

    QVERIFY(v.ui.openSession(v.sessionId));
    QTRY_COMPARE(v.ui.text(u"checkoutBarTotal"_qs), money(32.5));
    QVERIFY(v.ui.clickWhenShown(u"checkoutButton"_qs));
    QVERIFY(v.ui.clickWhenShown(u"payCash"_qs));
    QVERIFY(v.ui.clickWhenShown(u"checkoutConfirm"_qs));
    QTRY_VERIFY(!v.venue.find(u"sessionPage"_qs));
    const auto job = [&] {
        return v.venue.window()->contentItem()->findChild<QQuickItem *>(u"checkoutReceiptJob"_qs);
    };

    if (queue == u"counter-roll") {
        QTRY_VERIFY(QFile::exists(printed));
        QTRY_VERIFY(!job());
        const QStringList sizes = pdfPageSizes(printed);
        QCOMPARE(sizes.size(), 1);
        const double widthMm = sizes.first().section(u" x "_qs, 0, 0).toDouble() * 25.4 / 72;
        QVERIFY2(qAbs(widthMm - 80) < 1.0, qPrintable(sizes.first()));
        const QStringList lines = pdfLines(printed);
        QVERIFY2(!lines.filter(u"Total"_qs).filter(money(32.5)).isEmpty(),
                 qPrintable(lines.join(u'\n')));
        // Nothing to look at: no preview, and the checkout's own toast still reads.
        QVERIFY(!v.venue.find(u"receiptPreview"_qs));
        QCOMPARE(v.ui.text(u"toastMessage"_qs), "Collected " + money(32.5) + " in cash");
        return;
    }

    QVERIFY(v.venue.waitFor(u"receiptPreview"_qs));
    QVERIFY(v.venue.waitFor(u"receiptFailure"_qs));
    DocumentPreviewModel *model = v.previewModel();
    QVERIFY(model);
    QVERIFY2(
        model->failure().startsWith(u"The printer “\u2068gone-roll\u2069” is not available"_qs),
        qPrintable(model->failure()));
    QVERIFY(!QFile::exists(printed));
    QVERIFY(!QFile::exists(QDir::home().filePath(u"Receipt.pdf"_qs)));
    QTextDocument shown;
    shown.setHtml(model->html());
    QVERIFY2(shown.toPlainText().contains(money(32.5)), qPrintable(shown.toPlainText()));

    // The printer is back: "Try again" prints the receipt there and says so.
    setReceiptQueueOpener([&](QPrinter &printer, const QString &) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
    });
    QVERIFY(v.ui.toastGone());
    QVERIFY(v.ui.clickWhenShown(u"receiptPrintRetry"_qs));
    QTRY_VERIFY(QFile::exists(printed));
    QTRY_VERIFY(!v.venue.find(u"receiptFailure"_qs));
    QTRY_COMPARE(v.ui.text(u"toastMessage"_qs),
                 u"Sent to the printer “\u2068receipt.pdf\u2069”"_qs);
    QVERIFY(!pdfLines(printed).filter(u"Total"_qs).filter(money(32.5)).isEmpty());
    QVERIFY(v.ui.toastGone());
    QVERIFY(v.ui.clickWhenShown(u"receiptClose"_qs));
    QTRY_VERIFY(!v.venue.find(u"receiptPreview"_qs));
    QTRY_VERIFY(!job());
}

void TstReceiptFlow::reprintFromTheRecentCheckouts_data() {
    QTest::addColumn<bool>("shiftSinceYesterday");
    QTest::addColumn<int>("width");
    QTest::newRow("today's checkouts") << false << 1280;
    QTest::newRow("today's checkouts, handset") << false << 400;
    QTest::newRow("a shift open since yesterday") << true << 1280;
}

// On the floor, the recent checkouts list the day's closed sessions, latest first (and those
// of a shift open since the day before); a row opens its receipt, which prints again. The list
// follows a checkout made while it is open.
void TstReceiptFlow::reprintFromTheRecentCheckouts() {
    QFETCH(bool, shiftSinceYesterday);
    QFETCH(int, width);
    FlowVenue v(width);
    AppRepository &repo = v.venue.repo();
    FakeClock &clock = v.venue.clock;
    const QDateTime today = clock.now();  // 07.03.2026 12:30

    // Yesterday evening: a shift opens at 20:00, a session checked out at 21:30.
    clock.set(QDateTime(QDate(2026, 3, 6), QTime(20, 0)));
    if (shiftSinceYesterday) {
        Cashier omar;
        omar.id = await(repo.createCashier(u"Omar"_qs, std::nullopt));
        omar.name = u"Omar"_qs;
        await(repo.openShift(omar, 0.0));
    }
    const QString bar = await(repo.createStation(StationKind::billiards, u"Table 3"_qs, 12.0));
    clock.set(QDateTime(QDate(2026, 3, 6), QTime(21, 0)));
    const QString yesterday = await(repo.startSession(bar, std::nullopt, std::nullopt, false, 0.0));
    clock.set(QDateTime(QDate(2026, 3, 6), QTime(21, 30)));
    await(repo.checkout(yesterday, PaymentMethod::card, std::nullopt));

    // Today: the walk-in's 32.50 in cash at 12:30, Layla's table by card at 13:10, and a
    // session still running.
    clock.set(today);
    await(repo.checkout(v.sessionId, PaymentMethod::cash, std::nullopt));
    const QString layla = await(repo.createMember(u"Layla Haddad"_qs, 50.0));
    const QString hers = await(repo.startSession(bar, std::nullopt, layla, false, 0.0));
    clock.set(QDateTime(QDate(2026, 3, 7), QTime(13, 10)));
    await(repo.checkout(hers, PaymentMethod::card, std::nullopt));
    const QString xbox = await(repo.createStation(StationKind::xbox, u"Xbox 2"_qs, 30.0));
    const QString running = await(repo.startSession(xbox, std::nullopt, std::nullopt, false, 0.0));
    clock.set(QDateTime(QDate(2026, 3, 7), QTime(14, 0)));

    QVERIFY(v.ui.openPage(u"navStations"_qs));
    QVERIFY(v.ui.clickWhenShown(u"recentCheckoutsButton"_qs));
    QVERIFY(v.venue.waitFor(u"recentCheckouts"_qs));
    QTRY_VERIFY(v.venue.find(u"recentCheckout_1"_qs));
    QCOMPARE(v.ui.text(u"recentCheckoutsSince"_qs), shiftSinceYesterday
                                                        ? u"Since \u206806.03.2026 20:00\u2069"_qs
                                                        : u"Since \u206800:00\u2069"_qs);
    const QStringList expected = shiftSinceYesterday
                                     ? QStringList{u"13:10"_qs, u"12:30"_qs, u"06.03.2026 21:30"_qs}
                                     : QStringList{u"13:10"_qs, u"12:30"_qs};
    QStringList times;
    for (int i = 0; v.venue.find(u"recentCheckout_%1"_qs.arg(i)); ++i)
        times << v.ui.text(u"recentCheckoutTime_%1"_qs.arg(i));
    QCOMPARE(times, expected);
    QCOMPARE(v.ui.text(u"recentCheckoutStation_0"_qs), u"Table 3"_qs);
    QCOMPARE(v.ui.text(u"recentCheckoutMember_0"_qs), u"Layla Haddad"_qs);
    QCOMPARE(v.ui.text(u"recentCheckoutStation_1"_qs), u"PS5 One"_qs);
    QCOMPARE(v.ui.text(u"recentCheckoutMember_1"_qs), u"Walk-in"_qs);
    QCOMPARE(v.ui.text(u"recentCheckoutAmount_1"_qs), money(32.5));

    // A checkout made meanwhile comes in at the top.
    await(repo.checkout(running, PaymentMethod::cash, std::nullopt));
    QTRY_COMPARE(v.ui.text(u"recentCheckoutStation_0"_qs), u"Xbox 2"_qs);
    QTRY_COMPARE(v.ui.text(u"recentCheckoutStation_2"_qs), u"PS5 One"_qs);

    // The walk-in comes back for a receipt: its row opens it, and it prints again.
    QVERIFY(v.ui.clickWhenShown(u"recentCheckout_2"_qs));
    DocumentPreviewModel *model = v.previewModel();
    QVERIFY(model);
    QTemporaryDir dir;
    const QString printed = dir.filePath(u"reprint.pdf"_qs);
    model->setPrinterChooser([&](QPrinter &printer, const QString &) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return PrinterChoice::chosen;
    });
    QSignalSpy printedSpy(model, &DocumentPreviewModel::printed);
    QVERIFY(v.ui.clickWhenShown(u"receiptPrint"_qs));
    QTRY_COMPARE(printedSpy.count(), 1);
    const QStringList lines = pdfLines(printed);
    const QString all = lines.join(u'\n');
    QVERIFY2(!lines.filter(u"Station"_qs).filter(u"PS5 One"_qs).isEmpty(), qPrintable(all));
    QVERIFY2(!lines.filter(u"Total"_qs).filter(money(32.5)).isEmpty(), qPrintable(all));
    QVERIFY2(!lines.filter(u"Payment method"_qs).filter(u"Cash"_qs).isEmpty(), qPrintable(all));

    // Closing the receipt goes back to the list.
    QVERIFY(v.ui.toastGone());
    QVERIFY(v.ui.clickWhenShown(u"receiptClose"_qs));
    QTRY_VERIFY(!v.venue.find(u"receiptPreview"_qs));
    QVERIFY(v.venue.find(u"recentCheckouts"_qs));
    QVERIFY(v.ui.clickWhenShown(u"recentCheckoutsClose"_qs));
    QTRY_VERIFY(!v.venue.find(u"recentCheckouts"_qs));
}

QTEST_MAIN(TstReceiptFlow)
#include "tst_receipt_flow.moc"
