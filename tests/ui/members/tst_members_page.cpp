#include "field_messages.h"
#include "live_settle.h"
#include "ui_driver.h"
#include "ui_fixture.h"
#include "util/formatting.h"

#include <QtQuickTest/quicktest.h>
#include <QtTest>

namespace {

// Passed to each UiVenue here. With start_locked off, the tests go straight to the navigation
// without an unlocking step.
void unlockedAtStart(SettingsStore &s) {
    s.setBool(QStringLiteral("start_locked"), false);
}

}  // namespace

class TstMembersPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setCurrencySymbol(QStringLiteral("₺")); }
    void registerFindTopUpAndOverdraw_data();
    void registerFindTopUpAndOverdraw();
    void detailBesideTheListFrom820_data();
    void detailBesideTheListFrom820();
    void zeroAmountIsRefused();
    void balanceColumnFitsOnFirstDisplay_data();
    void balanceColumnFitsOnFirstDisplay();
};

void TstMembersPage::registerFindTopUpAndOverdraw_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("desktop, detail beside the list") << 1280;
    QTest::newRow("handset, detail as a page") << 420;
}

void TstMembersPage::registerFindTopUpAndOverdraw() {
    QFETCH(int, width);
    UiVenue venue(unlockedAtStart, width);
    venue.openShift();  // the counter's shift: money taken has one
    UiDriver ui{venue};
    await(venue.repo().createMember(QStringLiteral("Bob"), 0));
    QVERIFY(ui.openPage(QStringLiteral("navMembers")));
    QVERIFY(venue.waitFor(QStringLiteral("memberRow_Bob")));

    // Register a member with a phone and an opening balance.
    QVERIFY(ui.clickWhenShown(QStringLiteral("memberAddButton")));
    QVERIFY(ui.typeInto(QStringLiteral("memberFormName"), QStringLiteral("Ada")));
    QVERIFY(ui.typeInto(QStringLiteral("memberFormPhone"), QStringLiteral("0555123")));
    QVERIFY(ui.typeInto(QStringLiteral("memberFormBalance"), QStringLiteral("20")));
    QVERIFY(ui.clickWhenShown(QStringLiteral("memberFormSave")));
    QTRY_VERIFY(!venue.find(QStringLiteral("memberFormName")));
    QCOMPARE(venue.count("SELECT COUNT(*) FROM members WHERE name = 'Ada' AND phone = '0555123' "
                         "AND wallet_balance = 20"),
             1);

    // Find her by phone.
    QVERIFY(ui.typeInto(QStringLiteral("memberSearch"), QStringLiteral("555")));
    QTRY_VERIFY(venue.find(QStringLiteral("memberRow_Ada")));
    QTRY_VERIFY(!venue.find(QStringLiteral("memberRow_Bob")));
    QVERIFY(ui.clickWhenShown(QStringLiteral("memberRow_Ada")));
    QTRY_COMPARE(ui.text(QStringLiteral("memberDetailName")), QStringLiteral("Ada"));
    QCOMPARE(venue.find(QStringLiteral("memberDetailBack")) != nullptr, width < 820);
    QCOMPARE(ui.text(QStringLiteral("memberWalletBalance")), money(20));

    // Add funds, then deduct more than there is.
    QVERIFY(ui.clickWhenShown(QStringLiteral("walletAddButton")));
    QVERIFY(ui.typeInto(QStringLiteral("walletAmount"), QStringLiteral("15")));
    QVERIFY(ui.clickWhenShown(QStringLiteral("walletSave")));
    QTRY_VERIFY(!venue.find(QStringLiteral("walletAmount")));
    QTRY_COMPARE(ui.text(QStringLiteral("memberWalletBalance")), money(35));

    QVERIFY(ui.clickWhenShown(QStringLiteral("walletDeductButton")));
    QVERIFY(ui.typeInto(QStringLiteral("walletAmount"), QStringLiteral("50,5")));
    QVERIFY(ui.clickWhenShown(QStringLiteral("walletSave")));
    QTRY_VERIFY(!venue.find(QStringLiteral("walletAmount")));
    QTRY_COMPARE(ui.text(QStringLiteral("memberWalletBalance")), money(-15.5));

    // The ledger, newest first, with the balance after each movement.
    QVERIFY(ui.clickWhenShown(QStringLiteral("tabTransactions")));
    QTRY_COMPARE(ui.text(QStringLiteral("ledgerTitle_0")), QStringLiteral("Deduction"));
    QVERIFY(ui.text(QStringLiteral("ledgerSubtitle_0"))
                .endsWith(QStringLiteral("Balance: ") + money(-15.5)));
    QCOMPARE(ui.text(QStringLiteral("ledgerAmount_0")), money(-50.5));
    QCOMPARE(ui.text(QStringLiteral("ledgerTitle_1")), QStringLiteral("Top-up"));
    QVERIFY(ui.text(QStringLiteral("ledgerSubtitle_1"))
                .endsWith(QStringLiteral("Balance: ") + money(35)));
    QCOMPARE(ui.text(QStringLiteral("ledgerAmount_1")), QStringLiteral("+") + money(15));
    QCOMPARE(venue.count("SELECT COUNT(*) FROM wallet_transactions"), 2);
    QCOMPARE(venue.count("SELECT COUNT(*) FROM members WHERE wallet_balance = -15.5"), 1);

    // Sell her a package by card: the credit shows in the balance, the ledger and the toast.
    await(venue.repo().createCampaign(QStringLiteral("Gold"), 100, 20));
    QVERIFY(ui.clickWhenShown(QStringLiteral("packageBuyButton")));
    QVERIFY(ui.clickWhenShown(QStringLiteral("campaignOffer_Gold")));
    QVERIFY(ui.clickWhenShown(QStringLiteral("campaignPayCard")));
    QVERIFY(ui.clickWhenShown(QStringLiteral("campaignBuyConfirm")));
    QTRY_COMPARE(ui.text(QStringLiteral("toastMessage")),
                 QStringLiteral("Package loaded: ") + money(120));
    QTRY_VERIFY(!venue.find(QStringLiteral("campaignBuyConfirm")));
    QTRY_COMPARE(ui.text(QStringLiteral("memberWalletBalance")), money(104.5));
    QTRY_COMPARE(ui.text(QStringLiteral("ledgerTitle_0")), QStringLiteral("Package sale  ·  Gold"));
    QCOMPARE(ui.text(QStringLiteral("ledgerAmount_0")), QStringLiteral("+") + money(120));
    QCOMPARE(venue.count("SELECT COUNT(*) FROM campaign_purchases WHERE payment_method = 'card'"),
             1);
}

void TstMembersPage::detailBesideTheListFrom820_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("page 819 wide: the detail is a page of its own") << 819;
    QTest::newRow("page 820 wide: the detail beside the list") << 820;
}

void TstMembersPage::detailBesideTheListFrom820() {
    QFETCH(int, width);
    // The width here is only a start; the test resizes the window once the page exists and can be
    // measured.
    UiVenue venue(unlockedAtStart, 1100);
    UiDriver ui{venue};
    await(venue.repo().createMember(QStringLiteral("Ada"), 5));
    QVERIFY(ui.openPage(QStringLiteral("navMembers")));
    // The page's own width counts, beside the navigation.
    QQuickItem *page = venue.find(QStringLiteral("page_navMembers"));
    // Adds the missing page width to the window. If the page took 900 of 1100, a target of 819
    // would give 1100 + 819 - 900 = 1019. This holds while the navigation keeps its width, which
    // the next line confirms.
    venue.resize(venue.window()->width() + width - int(page->width()), 800);
    QTRY_COMPARE(int(page->width()), width);
    QVERIFY(ui.clickWhenShown(QStringLiteral("memberRow_Ada")));
    QTRY_COMPARE(ui.text(QStringLiteral("memberDetailName")), QStringLiteral("Ada"));
    QCOMPARE(venue.find(QStringLiteral("memberDetailBack")) != nullptr, width < 820);
    QCOMPARE(venue.find(QStringLiteral("memberDetailClose")) != nullptr, width >= 820);
    // Each layout has its own way out: closing beside the list brings up the prompt to select a
    // member, going back removes the detail page. Both must end with no member name shown.
    if (width >= 820) {
        QVERIFY(ui.clickWhenShown(QStringLiteral("memberDetailClose")));
        QTRY_VERIFY(venue.find(QStringLiteral("memberSelectPrompt")));
    } else {
        QVERIFY(ui.clickWhenShown(QStringLiteral("memberDetailBack")));
        QTRY_VERIFY(!venue.find(QStringLiteral("memberDetailBack")));
    }
    QVERIFY(!venue.find(QStringLiteral("memberDetailName")));
}

void TstMembersPage::balanceColumnFitsOnFirstDisplay_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("desktop") << 1366;
    QTest::newRow("tablet") << 900;
    QTest::newRow("handset") << 420;
}

// The first member of a new venue, registered through the form: the row is the list's first,
// and its balance stood past the list's edge, cut to "₺0,(".
void TstMembersPage::balanceColumnFitsOnFirstDisplay() {
    QFETCH(int, width);
    UiVenue venue(unlockedAtStart, width);
    UiDriver ui{venue};
    QVERIFY(ui.openPage(QStringLiteral("navMembers")));
    QVERIFY(venue.waitFor(QStringLiteral("membersEmpty")));
    QVERIFY(ui.clickWhenShown(QStringLiteral("memberAddButton")));
    QVERIFY(ui.typeInto(QStringLiteral("memberFormName"), QStringLiteral("Ada")));
    QVERIFY(ui.clickWhenShown(QStringLiteral("memberFormSave")));
    QTRY_VERIFY(!venue.find(QStringLiteral("memberFormName")));

    QQuickItem *balance = ui.waitStill(QStringLiteral("memberBalance_Ada"));
    QVERIFY(balance);
    QQuickItem *view = venue.find(QStringLiteral("memberListView"));
    QQuickItem *header = venue.find(QStringLiteral("memberBalanceHeader"));
    QVERIFY(view && header);
    QCOMPARE(balance->property("text").toString(), money(0));
    QVERIFY2(
        balance->implicitWidth() <= balance->width(),
        qPrintable(
            QStringLiteral("%1 wide for %2").arg(balance->width()).arg(balance->implicitWidth())));
    // Inside the list, which clips what stands out, and under its heading.
    const qreal end = balance->mapToItem(view, QPointF(balance->width(), 0)).x();
    QVERIFY2(end <= view->width(),
             qPrintable(QStringLiteral("ends at %1 of %2").arg(end).arg(view->width())));
    const qreal headerEnd = header->mapToScene(QPointF(header->width(), 0)).x();
    QVERIFY(qAbs(balance->mapToScene(QPointF(balance->width(), 0)).x() - headerEnd) < 1);
}

void TstMembersPage::zeroAmountIsRefused() {
    UiVenue venue(unlockedAtStart, 1280);
    UiDriver ui{venue};
    await(venue.repo().createMember(QStringLiteral("Ada"), 5));
    QVERIFY(ui.openPage(QStringLiteral("navMembers")));
    QVERIFY(ui.clickWhenShown(QStringLiteral("memberRow_Ada")));
    QVERIFY(ui.clickWhenShown(QStringLiteral("walletAddButton")));
    QVERIFY(ui.typeInto(QStringLiteral("walletAmount"), QStringLiteral("0")));
    QVERIFY(ui.clickWhenShown(QStringLiteral("walletSave")));
    QTRY_COMPARE(ui.text(QStringLiteral("walletAmountError")), fieldText::aboveZero);
    QVERIFY(venue.find(QStringLiteral("walletAmount")));  // still open
    // A number past what any wallet takes says so, instead of "Required".
    QVERIFY(ui.typeInto(QStringLiteral("walletAmount"), QStringLiteral("1e308")));
    QVERIFY(ui.clickWhenShown(QStringLiteral("walletSave")));
    QTRY_COMPARE(ui.text(QStringLiteral("walletAmountError")), fieldText::tooLargeAmount());
    QVERIFY(ui.typeInto(QStringLiteral("walletAmount"), QStringLiteral("abc")));
    QVERIFY(ui.clickWhenShown(QStringLiteral("walletSave")));
    QTRY_COMPARE(ui.text(QStringLiteral("walletAmountError")), fieldText::notNumber);
    QVERIFY(ui.clickWhenShown(QStringLiteral("walletCancel")));
    QTRY_VERIFY(!venue.find(QStringLiteral("walletAmount")));
    QCOMPARE(venue.count("SELECT COUNT(*) FROM wallet_transactions"), 0);
}

QTEST_MAIN(TstMembersPage)
#include "tst_members_page.moc"
