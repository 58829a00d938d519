// The transactions page on the real root, driven by clicks and keys: money taken at the
// counter is listed, searched, totalled and exported to a file that is read back.

#include "live_settle.h"
#include "stdout_capture.h"
#include "ui/base/app_theme.h"
#include "ui/transactions/transactions_page_model.h"
#include "ui_driver.h"
#include "ui_fixture.h"
#include "util/csv_export.h"
#include "util/formatting.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

namespace {

// Passed to UiVenue as its prepare hook, so it runs before the app state is made. Without it the
// lock screen would come up and openTransactions() would wait in vain for homeShell.
void unlockedAtStart(SettingsStore &s) {
    s.setBool(QStringLiteral("start_locked"), false);
}

// The desktop's file opener, replaced so that no program is launched.
class FileOpener : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Called by name through the meta-object, as initTestCase() registers it as "open"; renaming
    // it or making it a plain method would break the hand-over.
    void open(const QUrl &url) { opened.append(url); }
};

// A session of 30.00 checked out in cash, a top-up of 20 and a deduction of 7.50; the
// member's creation and the session's start are no transactions.
struct Takings {
    double checkoutTotal = 0;
};

Takings takeMoney(UiVenue &venue) {
    AppRepository &repo = venue.repo();
    const QString station = await(repo.createStation(StationKind::billiards, u"Table 1"_qs, 60));
    const QString session = await(repo.startSession(station, std::nullopt, std::nullopt, false, 0));
    venue.clock.advance(30 * 60);
    const Charge charge = await(repo.checkout(session, PaymentMethod::cash, std::nullopt));
    venue.clock.advance(60);
    const QString member = await(repo.createMember(u"Ada"_qs, 0));
    // Paid in cash, and handed back in cash.
    await(repo.adjustWallet(member, std::nullopt, 20, Tender::cash));
    venue.clock.advance(60);
    await(repo.adjustWallet(member, std::nullopt, -7.5, Tender::cash));
    return {charge.total};
}

}  // namespace

class TstTransactionsPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Test mode sends the writable standard locations to a test folder, so it is switched on
        // before a test resolves a path.
        QStandardPaths::setTestModeEnabled(true);
        QDesktopServices::setUrlHandler(u"file"_qs, &m_opener, "open");
        setCurrencySymbol(u"$"_qs);
    }
    void cleanupTestCase() {
        QDesktopServices::unsetUrlHandler(u"file"_qs);
        QDir(exportsFolder()).removeRecursively();
        QFile::remove(exportsFolder());
    }
    // The exports path may hold a folder from an export or a plain file from the blocked one. Each
    // of the two removals deals with one kind and leaves the other alone. The opener lives as long
    // as the test object, so its list is emptied here too.
    void init() {
        QDir(exportsFolder()).removeRecursively();
        QFile::remove(exportsFolder());
        m_opener.opened.clear();
    }

    void listSearchAndExport_data();
    void listSearchAndExport();
    void nothingToExportWritesNoFile();
    void unwritableFolderShowsNoSuccess();

private:
    // Ends at the first step that fails. With no visible sidebar the menu button is clicked first
    // to bring the navigation up; then the list has to stand still, not merely exist, before a
    // test reads or clicks it.
    bool openTransactions(UiDriver &ui) {
        if (!ui.venue.waitFor(u"homeShell"_qs)) return false;
        if (!ui.venue.find(u"sidebar"_qs) && !ui.clickWhenShown(u"menuButton"_qs)) return false;
        if (!ui.clickWhenShown(u"nav_navTransactions"_qs)) return false;
        return ui.waitStill(u"txnList"_qs) != nullptr;
    }

    // Rows are numbered from 0 at the top. A row or cell that is absent or hidden gives
    // "<missing>" instead of a null access, so a QTRY_COMPARE can go on polling while the list is
    // being rebuilt.
    static QString rowText(UiVenue &venue, int row, const char *cell) {
        QQuickItem *item = venue.find(u"txnRow_"_qs + QString::number(row));
        QQuickItem *label = item ? UiVenue::findIn(item, QString::fromLatin1(cell)) : nullptr;
        return label ? label->property("text").toString() : u"<missing>"_qs;
    }

    FileOpener m_opener;
};

// The wide window reaches the page by the sidebar, the narrow one by the menu button; both run the
// whole test on a venue of their own.
void TstTransactionsPage::listSearchAndExport_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("desktop") << 1280;
    QTest::newRow("handset") << 420;
}

void TstTransactionsPage::listSearchAndExport() {
    QFETCH(int, width);
    UiVenue venue(unlockedAtStart, width);
    UiDriver ui{venue};
    const Takings takings = takeMoney(venue);
    QVERIFY(openTransactions(ui));

    // Everything taken today, newest first, with the count and the money taken.
    QTRY_COMPARE(ui.text(u"txnCount"_qs), u"3"_qs);
    const QString taken = money(takings.checkoutTotal + 12.5);
    QCOMPARE(ui.text(u"txnTotal"_qs), u"Money taken: "_qs + taken);
    QCOMPARE(ui.text(u"txnTakenByMethod"_qs), u"Cash: "_qs + taken + u" · Card: "_qs + money(0));
    QTRY_COMPARE(rowText(venue, 0, "txnRowAmount"), money(-7.5));
    QCOMPARE(rowText(venue, 0, "txnRowType"), u"Wallet adjustment"_qs);
    QCOMPARE(rowText(venue, 2, "txnRowType"), u"Checkout"_qs);
    QCOMPARE(rowText(venue, 2, "txnRowAmount"), money(takings.checkoutTotal));

    // "wallet" is in the label, not in any detail: both adjustments, nothing else.
    QVERIFY(ui.typeInto(u"txnSearch"_qs, u"wallet"_qs));
    QTRY_COMPARE(ui.text(u"txnCount"_qs), u"2"_qs);
    // The money taken stays the range's: a search finds entries, not money.
    QCOMPARE(ui.text(u"txnTotal"_qs), u"Money taken: "_qs + taken);
    QTRY_VERIFY(!venue.find(u"txnRow_2"_qs));
    QTRY_COMPARE(rowText(venue, 1, "txnRowAmount"), money(20));
    QQuickItem *deduction = venue.find(u"txnRow_0"_qs);
    QVERIFY(deduction);
    QQuickItem *topUp = venue.find(u"txnRow_1"_qs);
    QVERIFY(topUp);
    // The default theme is the light one: a deduction in its danger colour, a top-up not.
    const QColor danger = AppTheme::lightTheme().status.danger;
    QCOMPARE(UiVenue::findIn(deduction, u"txnRowAmount"_qs)->property("color").value<QColor>(),
             danger);
    QVERIFY(UiVenue::findIn(topUp, u"txnRowAmount"_qs)->property("color").value<QColor>() !=
            danger);

    // The export holds what the list shows, and names the file by the venue's clock.
    // The save dialog opens in the exports folder with that name, and is taken as it is.
    const QDateTime exportedAt = venue.clock.now();
    QVERIFY(ui.clickWhenShown(u"txnExport"_qs));
    const QString path =
        QDir(exportsFolder()).filePath(csvFileName(u"parlorbox_transactions"_qs, exportedAt));
    QCOMPARE(ui.acceptSaveDialog(u"page_navTransactions"_qs, u"txnExportDialog"_qs),
             QUrl::fromLocalFile(path));
    QTRY_VERIFY(QFile::exists(path));
    QTRY_VERIFY(venue.find(u"toast"_qs));
    QCOMPARE(venue.find(u"toast"_qs)->property("message").toString(), u"Exported: "_qs + path);
    QCOMPARE(m_opener.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString rows =
        u"sep=,\r\nDate,Type,Detail,Amount\r\n"_qs + formatDateTime(exportedAt) +
        u",Wallet adjustment,Ada,-7.50\r\n"_qs + formatDateTime(exportedAt.addSecs(-60)) +
        u",Wallet adjustment,Ada,20.00\r\n"_qs +
        // The range's money taken after the entries the search kept.
        u",,,\r\n,Money taken,Play and orders,"_qs + transactionAmountCsv(takings.checkoutTotal) +
        u"\r\n,Money taken,Wallet top-ups,20.00\r\n"
        u",Money taken,Wallet refunds,-7.50\r\n"
        u",Money taken,Package sales,0.00\r\n"
        u",Money taken,Cash paid in,0.00\r\n"
        u",Money taken,Cash paid out,0.00\r\n,Money taken,Cash,"_qs +
        transactionAmountCsv(takings.checkoutTotal + 12.5) +
        u"\r\n,Money taken,Card,0.00\r\n,Money taken,Total,"_qs +
        transactionAmountCsv(takings.checkoutTotal + 12.5) + u"\r\n"_qs;
    QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBF") + rows.toUtf8());
    QVERIFY(ui.toastGone());
}

void TstTransactionsPage::nothingToExportWritesNoFile() {
    UiVenue venue(unlockedAtStart);
    UiDriver ui{venue};
    takeMoney(venue);
    QVERIFY(openTransactions(ui));
    // Three transactions exist, but none matches this search: the export has to go by the filtered
    // list, not by what is stored.
    QVERIFY(ui.typeInto(u"txnSearch"_qs, u"nobody"_qs));
    QVERIFY(ui.waitStill(u"txnEmpty"_qs));
    QVERIFY(ui.clickWhenShown(u"txnExport"_qs));
    QTRY_VERIFY(venue.find(u"toast"_qs));
    QCOMPARE(venue.find(u"toast"_qs)->property("message").toString(), u"No data in this range."_qs);
    // Not even the folder may be made; init() removed it, so its presence would come from this
    // click.
    QVERIFY(!QDir(exportsFolder()).exists());
    QVERIFY(ui.toastGone());
}

void TstTransactionsPage::unwritableFolderShowsNoSuccess() {
    UiVenue venue(unlockedAtStart);
    UiDriver ui{venue};
    takeMoney(venue);
    // A file where the folder should be: the folder cannot be made.
    QVERIFY(QDir().mkpath(QFileInfo(exportsFolder()).path()));
    QFile blocker(exportsFolder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QVERIFY(openTransactions(ui));
    QTRY_COMPARE(ui.text(u"txnCount"_qs), u"3"_qs);
    QQuickItem *page = venue.find(u"page_navTransactions"_qs);
    QVERIFY(page);
    auto *model = page->findChild<TransactionsPageModel *>();
    QVERIFY(model);
    QSignalSpy exported(model, &TransactionsPageModel::exported);
    StdoutCapture output;
    QVERIFY(ui.clickWhenShown(u"txnExport"_qs));
    QVERIFY(!ui.acceptSaveDialog(u"page_navTransactions"_qs, u"txnExportDialog"_qs).isEmpty());
    QTRY_VERIFY(model->exporting());
    QTRY_VERIFY(!model->exporting());
    QCoreApplication::processEvents();
    const QString diagnostics = output.finish();
    QVERIFY2(diagnostics.contains(u"transactions: "_qs), qPrintable(diagnostics));
    QCOMPARE(exported.count(), 0);
    QVERIFY(!venue.find(u"toast"_qs));
    QVERIFY(QFileInfo(exportsFolder()).isFile());
}

QTEST_MAIN(TstTransactionsPage)
#include "tst_transactions_page.moc"
