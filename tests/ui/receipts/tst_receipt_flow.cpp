#include "pdf_text.h"
#include "ui/receipts/document_output.h"
#include "ui_driver.h"
#include "ui_fixture.h"
#include "util/csv_export.h"
#include "util/formatting.h"

#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QtTest>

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
        const QString station =
            await(repo.createStation(StationKind::playstation, u"PS5 One"_qs, 60.0));
        sessionId = await(repo.startSession(station, std::nullopt, std::nullopt, false, 0.0));
        await(repo.addOrderItem(sessionId, u"Cola"_qs, 1, 2.5));
        venue.clock.advance(30 * 60);
    }

    // Waits for the preview to have read its document, then saves it; the path written.
    QString savePdf() {
        QQuickItem *preview = venue.waitFor(u"receiptPreview"_qs);
        if (!preview) return {};
        auto *model = preview->property("model").value<QObject *>();
        if (!model || !QTest::qWaitFor([&] { return model->property("ready").toBool(); }))
            return {};
        // A toast may lie over the button on a handset.
        if (!ui.toastGone() || !ui.clickWhenShown(u"receiptSavePdf"_qs)) return {};
        const QString path =
            QDir(exportsFolder()).filePath(pdfFileName(u"receipt"_qs, venue.clock.now()));
        return QTest::qWaitFor([&] { return QFile::exists(path); }) ? path : QString();
    }
};

}  // namespace

class TstReceiptFlow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QDesktopServices::setUrlHandler(u"file"_qs, &m_opener, "open");
        setCurrencySymbol(u"$"_qs);
    }
    void cleanupTestCase() {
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

private:
    FileOpener m_opener;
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
    QCOMPARE(v.ui.text(u"toastMessage"_qs), "Collected " + money(32.5));

    QVERIFY(v.ui.clickWhenShown(u"receiptAction"_qs));
    const QString path = v.savePdf();
    QVERIFY2(!path.isEmpty(), "no PDF was written");
    const QStringList lines = pdfLines(path);
    QVERIFY2(!lines.filter(u"Total"_qs).filter(money(32.5)).isEmpty(),
             qPrintable(lines.join(u'\n')));
    // Inter's alternates for "×" and ":" do not read back from the PDF; the words do.
    QVERIFY2(!lines.filter(u"Cola"_qs).filter(money(2.5)).isEmpty(), qPrintable(lines.join(u'\n')));
    QCOMPARE(m_opener.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
    // A member's name and what was paid: for the user alone, in a folder of the user's alone.
    // Owner, group and others; the "user" flags say what this process may do.
    const auto mode = [](const QString &of) { return int(QFile::permissions(of)) & 0x7077; };
    QCOMPARE(mode(path), int(QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(mode(QFileInfo(path).absolutePath()),
             int(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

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

QTEST_MAIN(TstReceiptFlow)
#include "tst_receipt_flow.moc"
