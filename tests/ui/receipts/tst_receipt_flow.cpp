#include "pdf_text.h"
#include "ui/receipts/document_output.h"
#include "ui/receipts/document_preview_model.h"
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

// A walk-in on "PS5 One" at 60 an hour with a Cola at 2.50, played for 30 minutes: 32.50.
struct FlowVenue {
    UiVenue venue;
    UiDriver ui{venue};
    QString sessionId;

    explicit FlowVenue(int width) : venue(unlockedAtStart, width) {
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

    void checkoutToastOpensTheReceipt_data();
    void checkoutToastOpensTheReceipt();
    void reportsRowOpensTheReceipt();
    void failedPrintIsToldWithARetry_data();
    void failedPrintIsToldWithARetry();
    void closedShiftPrintsAgainFromTheShifts();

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

QTEST_MAIN(TstReceiptFlow)
#include "tst_receipt_flow.moc"
