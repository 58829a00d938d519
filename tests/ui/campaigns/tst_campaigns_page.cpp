#include "field_messages.h"
#include "live_settle.h"
#include "stdout_capture.h"
#include "ui_driver.h"
#include "ui_fixture.h"
#include "util/formatting.h"

#include <QtQuickTest/quicktest.h>
#include <QPointer>
#include <QQmlComponent>
#include <QtTest>

#include <memory>

namespace {

// Passed to the UiVenue constructor below. No test here does anything to unlock the program, so
// they all rely on this setting being false.
void unlockedAtStart(SettingsStore &s) {
    s.setBool(QStringLiteral("start_locked"), false);
}

// The venue at the counter, on the campaigns page or selling from a member.
struct CampaignsVenue {
    UiVenue venue;
    // Owns the small QML object that creates sale dialogs. It is declared after venue so that it
    // is destroyed first, while the QML engine it came from still exists.
    std::unique_ptr<QObject> launcher;

    // The counter's shift is open: a package sold has one.
    explicit CampaignsVenue(int width) : venue(unlockedAtStart, width) { venue.openShift(); }

    AppRepository &repo() { return venue.repo(); }

    // A campaign made one second after the previous one, so the list's order is certain.
    QString addCampaign(const QString &name, double pay, double bonus,
                        std::optional<QDateTime> validUntil = std::nullopt, bool active = true) {
        // The clock moves after the arguments were worked out, so an expiry of "now minus 1
        // second" is already 2 seconds old when the row is made.
        venue.clock.advance(1);
        return await(repo().createCampaign(name, pay, bonus, validUntil, active));
    }

    // Built from venue, so it must stay declared after it: members are initialised in declaration
    // order.
    UiDriver ui{venue};

    bool openPage() { return ui.openPage(QStringLiteral("navCampaigns")); }

    // Opens the sale dialog the way the members page does.
    bool openSale(const QString &memberId) {
        // The QML is compiled on the first call only, in the engine of the running window, and
        // reused afterwards. If that failed, launcher is still null and the next call tries again.
        if (!launcher) {
            QQmlComponent component(&venue.ui->engine());
            component.setData(
                "import QtQuick\nimport Parlorbox.Campaigns\n"
                "QtObject {\n"
                " property Component dialog: Component { CampaignBuyDialog {} }\n"
                " function open(host, id) {\n"
                "  const shown = dialog.createObject(host, { memberId: id })\n"
                "  shown.open()\n"
                "  return shown } }",
                QUrl());
            launcher.reset(component.create());
            // A QML error makes create() return null. The reason goes to the log and the function
            // returns false, so the caller's QVERIFY fails instead of a null object being invoked.
            if (!launcher) qWarning() << component.errorString();
        }
        if (!launcher) return false;
        QVariant shown;
        // Untyped QML function parameters and results are seen from C++ as QVariant, so each
        // argument is wrapped in one; other types would not match the function and shown would
        // stay empty. The window's content item becomes the dialog's parent, which is where
        // saleDialog() searches.
        QMetaObject::invokeMethod(
            launcher.get(), "open", Q_RETURN_ARG(QVariant, shown),
            Q_ARG(QVariant, QVariant::fromValue<QObject *>(venue.window()->contentItem())),
            Q_ARG(QVariant, memberId));
        return shown.value<QObject *>() != nullptr;
    }

    // Gives null when no dialog with this name exists below the content item. Tests use that to
    // see that a dialog is gone, so one that was merely hidden would still count as present.
    QObject *saleDialog() const {
        return venue.window()->contentItem()->findChild<QObject *>(
            QStringLiteral("campaignBuyDialog"));
    }

    QString text(const QString &name) const { return ui.text(name); }
    bool clickWhenShown(const QString &name) { return ui.clickWhenShown(name); }
    bool typeInto(const QString &name, const QString &text) { return ui.typeInto(name, text); }

    qint64 count(const QString &sql) { return venue.count(sql.toStdString()); }
    // Matters most before a count expected to be zero: taken too early, it would pass simply
    // because a write had not landed yet.
    bool settled() { return settle(venue.state->database()); }
};

}  // namespace

class TstCampaignsPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void createWithAPickedDate_data();
    void createWithAPickedDate();
    void cardMenuTogglesAndDeletes_data();
    void cardMenuTogglesAndDeletes();
    void sellByCard_data();
    void sellByCard();
    void saleOfferFollowsTheList_data();
    void saleOfferFollowsTheList();
    void failedSaleKeepsTheDialogOpen();

private:
    // Kept out of the private slots section, because Qt Test would otherwise run it as a test of
    // its own.
    void widths();
};

// Qt Test calls this once, before the first test. Expected amounts are built with money() rather
// than spelled out, so the tests check that the screen agrees with that function, not what its
// format is.
void TstCampaignsPage::initTestCase() {
    setCurrencySymbol(QStringLiteral("₺"));
}

// Each row makes the test run again with a fresh venue. The tests branch at 640 and 1024, and the
// two widths lie on opposite sides of both.
void TstCampaignsPage::widths() {
    QTest::addColumn<int>("width");
    QTest::newRow("desktop") << 1280;
    QTest::newRow("handset") << 420;
}

void TstCampaignsPage::createWithAPickedDate_data() {
    widths();
}

void TstCampaignsPage::createWithAPickedDate() {
    QFETCH(int, width);
    CampaignsVenue v(width);  // the clock reads 7 March 2026, noon
    QVERIFY(v.openPage());
    QVERIFY(v.venue.waitFor("campaignAddButton"));
    QQuickItem *empty = v.venue.waitFor("campaignEmptyAdd");
    QVERIFY(empty);
    QCOMPARE(v.text("emptyStateMessage"),
             QStringLiteral("Create a top-up package, e.g. pay 1000 get 200 bonus."));
    QVERIFY(v.clickWhenShown("campaignEmptyAdd"));
    QQuickItem *form = v.venue.waitFor("campaignForm");
    QVERIFY(form);
    if (width >= 640) QCOMPARE(form->width(), 380.0);
    QCOMPARE(v.text("campaignFormExpiry"), QStringLiteral("No expiry"));
    QVERIFY(!v.venue.find("campaignFormClearDate"));
    QCOMPARE(v.venue.find("campaignFormActive")->property("checked").toBool(), true);

    // Invalid fields show their messages and nothing is written.
    QVERIFY(v.typeInto("campaignFormPay", "0"));
    QVERIFY(v.clickWhenShown("campaignFormSave"));
    QTRY_COMPARE(v.text("campaignFormNameError"), QStringLiteral("Required"));
    QCOMPARE(v.text("campaignFormPayError"), fieldText::aboveZero);
    QVERIFY(!v.venue.find("campaignFormBonusError"));
    QVERIFY(v.settled());
    QCOMPARE(v.count("SELECT COUNT(*) FROM campaigns"), 0);

    QVERIFY(v.typeInto("campaignFormName", "Gold"));
    QVERIFY(v.typeInto("campaignFormPay", "1000"));
    QVERIFY(v.typeInto("campaignFormBonus", "200,5"));

    // The picker opens 30 days on; a day in the next month is picked.
    QVERIFY(v.clickWhenShown("campaignFormValidUntil"));
    QQuickItem *initial = v.venue.waitFor("datePickerDay_2026-04-06");
    QVERIFY(initial);
    QCOMPARE(v.text("datePickerTitle"), QStringLiteral("April 2026"));
    QVERIFY(v.clickWhenShown("datePickerNext"));
    QTRY_COMPARE(v.text("datePickerTitle"), QStringLiteral("May 2026"));
    QVERIFY(v.clickWhenShown("datePickerDay_2026-05-15"));
    QVERIFY(v.clickWhenShown("datePickerOk"));
    QTRY_COMPARE(v.text("campaignFormExpiry"), QStringLiteral("Valid until: 15.05.2026"));
    QTRY_VERIFY(!v.venue.find("datePickerTitle"));
    QVERIFY(v.venue.find("campaignFormClearDate"));

    // Cancelling the picker changes nothing; days before today are not taken.
    QVERIFY(v.clickWhenShown("campaignFormValidUntil"));
    QVERIFY(v.venue.waitFor("datePickerDay_2026-05-15"));
    QVERIFY(v.clickWhenShown("datePickerPrev"));
    QTRY_COMPARE(v.text("datePickerTitle"), QStringLiteral("April 2026"));
    QVERIFY(v.clickWhenShown("datePickerPrev"));
    QTRY_COMPARE(v.text("datePickerTitle"), QStringLiteral("March 2026"));
    QVERIFY(!v.venue.find("datePickerPrev")->isEnabled());
    QVERIFY(v.clickWhenShown("datePickerDay_2026-03-20"));
    QVERIFY(v.clickWhenShown("datePickerCancel"));
    QTRY_VERIFY(!v.venue.find("datePickerTitle"));
    QCOMPARE(v.text("campaignFormExpiry"), QStringLiteral("Valid until: 15.05.2026"));

    QVERIFY(v.clickWhenShown("campaignFormSave"));
    QTRY_VERIFY(!v.venue.find("campaignForm"));
    const QDateTime end(QDate(2026, 5, 15), QTime(23, 59), Qt::LocalTime);
    QCOMPARE(v.count(QStringLiteral("SELECT COUNT(*) FROM campaigns WHERE name = 'Gold' AND "
                                    "pay_amount = 1000 AND bonus_amount = 200.5 AND active = 1 "
                                    "AND valid_until = %1")
                         .arg(end.toSecsSinceEpoch())),
             1);
    QQuickItem *card = v.venue.waitFor("campaignCard_Gold");
    QVERIFY(card);
    QVERIFY(QQuickTest::qWaitForPolish(v.venue.window()));
    QVERIFY(card->width() <= 340);
    QCOMPARE(card->height(), 116.0);
    QCOMPARE(v.text("campaignStatus_Gold"), QStringLiteral("Active"));
    QCOMPARE(v.text("campaignPay_Gold"), money(1000));
    QCOMPARE(v.text("campaignBonus_Gold"), "+ " + money(200.5) + " bonus");
    QCOMPARE(v.text("campaignExpiry_Gold"), QStringLiteral("Valid until: 15.05.2026"));
    QVERIFY(!v.venue.find("campaignEmptyAdd"));
}

void TstCampaignsPage::cardMenuTogglesAndDeletes_data() {
    widths();
}

void TstCampaignsPage::cardMenuTogglesAndDeletes() {
    QFETCH(int, width);
    CampaignsVenue v(width);
    v.addCampaign(QStringLiteral("Gold"), 1000, 200);
    v.addCampaign(QStringLiteral("Silver"), 500, 0);
    // Added last, so it comes first in the list and serves as the reference for the positions
    // below.
    v.addCampaign(QStringLiteral("Old"), 50, 0, v.venue.clock.now().addDays(-1));
    QVERIFY(v.openPage());
    QVERIFY(v.venue.waitFor("campaignCard_Gold"));
    QCOMPARE(v.text("campaignStatus_Old"), QStringLiteral("Expired"));
    QCOMPARE(v.text("campaignStatus_Silver"), QStringLiteral("Active"));
    // No bonus: no bonus line.
    QVERIFY(!v.venue.find("campaignBonus_Silver"));
    QCOMPARE(v.text("campaignExpiry_Silver"), QStringLiteral("No expiry"));
    // Newest first, ten apart: three in a row on a desktop, one whole card per row on a handset.
    QVERIFY(QQuickTest::qWaitForPolish(v.venue.window()));
    QQuickItem *old = v.venue.find("campaignCard_Old");
    QQuickItem *silver = v.venue.find("campaignCard_Silver");
    QQuickItem *gold = v.venue.find("campaignCard_Gold");
    QVERIFY(old->width() <= 340);
    if (width >= 1024) {
        QCOMPARE(silver->y(), old->y());
        QCOMPARE(silver->x() - old->x(), old->width() + 10);
        QCOMPARE(gold->y(), old->y());
        QCOMPARE(gold->x() - old->x(), old->width() * 2 + 20);
    } else {
        // A card is 116 high with a gap of 10, so Silver starts 126 below Old and Gold 252 below.
        QCOMPARE(old->width(), 340.0);
        QCOMPARE(silver->x(), old->x());
        QCOMPARE(silver->y() - old->y(), 116.0 + 10);
        QCOMPARE(gold->y() - old->y(), 2 * (116.0 + 10));
    }

    QVERIFY(v.clickWhenShown("campaignMenu_Gold"));
    QVERIFY(v.venue.waitFor("campaignMenuToggle"));
    // The entry names the state it switches to, not the current one: an active card offers
    // "Disabled".
    QCOMPARE(v.text("campaignMenuToggle"), QStringLiteral("Disabled"));
    QVERIFY(v.clickWhenShown("campaignMenuToggle"));
    QTRY_COMPARE(v.text("campaignStatus_Gold"), QStringLiteral("Disabled"));
    QCOMPARE(v.count("SELECT COUNT(*) FROM campaigns WHERE name = 'Gold' AND active = 0"), 1);
    // The next menu uses the same object names, so this one must be gone first or the lookups
    // below could find its entries.
    QTRY_VERIFY(!v.venue.find("campaignMenuToggle"));

    QVERIFY(v.clickWhenShown("campaignMenu_Gold"));
    QVERIFY(v.venue.waitFor("campaignMenuToggle"));
    QCOMPARE(v.text("campaignMenuToggle"), QStringLiteral("Active"));
    QVERIFY(v.clickWhenShown("campaignMenuToggle"));
    QTRY_COMPARE(v.text("campaignStatus_Gold"), QStringLiteral("Active"));
    QCOMPARE(v.count("SELECT COUNT(*) FROM campaigns WHERE name = 'Gold' AND active = 1"), 1);
    QTRY_VERIFY(!v.venue.find("campaignMenuToggle"));

    // Delete goes at once, without a question.
    QVERIFY(v.clickWhenShown("campaignMenu_Silver"));
    QVERIFY(v.clickWhenShown("campaignMenuDelete"));
    QTRY_VERIFY(!v.venue.find("campaignCard_Silver"));
    QCOMPARE(v.count("SELECT COUNT(*) FROM campaigns WHERE name = 'Silver'"), 0);
    // Gold and Old remain, so the delete took Silver's row and no other.
    QCOMPARE(v.count("SELECT COUNT(*) FROM campaigns"), 2);
    QVERIFY(v.venue.find("campaignCard_Gold"));

    // The card's menu edits as a tap on the card does.
    QTRY_VERIFY(!v.venue.find("campaignMenuDelete"));
    QVERIFY(v.clickWhenShown("campaignMenu_Gold"));
    QVERIFY(v.clickWhenShown("campaignMenuEdit"));
    QVERIFY(v.venue.waitFor("campaignForm"));
    // Polled because the fields may be filled after the form appears. Whole amounts are shown with
    // one decimal.
    QTRY_COMPARE(v.text("campaignFormPay"), QStringLiteral("1000.0"));
    QCOMPARE(v.text("campaignFormBonus"), QStringLiteral("200.0"));
    QCOMPARE(v.text("campaignFormName"), QStringLiteral("Gold"));
    QVERIFY(v.clickWhenShown("campaignFormCancel"));
    QTRY_VERIFY(!v.venue.find("campaignForm"));
    QCOMPARE(v.count("SELECT COUNT(*) FROM campaigns WHERE name = 'Gold'"), 1);
}

void TstCampaignsPage::sellByCard_data() {
    widths();
}

void TstCampaignsPage::sellByCard() {
    QFETCH(int, width);
    CampaignsVenue v(width);
    // The opening balance of 30 is not zero, so the final balance shows that the credit is added
    // to it: 30 + 1200 = 1230.
    const QString memberId = await(v.repo().createMember(QStringLiteral("Ada Lovelace"), 30.0));
    v.addCampaign(QStringLiteral("Small"), 100, 0);
    v.addCampaign(QStringLiteral("Off"), 10, 10, std::nullopt, false);
    // Added last and checked when the dialog opens. Its credit is pay plus bonus, 1000 + 200 =
    // 1200.
    v.addCampaign(QStringLiteral("Gold"), 1000, 200);
    QVERIFY(v.venue.waitFor("homeShell"));
    QVERIFY(v.settled());
    QVERIFY(v.openSale(memberId));
    QQuickItem *gold = v.venue.waitFor("campaignOffer_Gold");
    QVERIFY(gold);
    QObject *dialog = v.saleDialog();
    QVERIFY(dialog);
    // Polled because the dialog is given only the member id and has to obtain the name itself.
    QTRY_COMPARE(dialog->property("title").toString(),
                 QStringLiteral("Buy package · Ada Lovelace"));
    QVERIFY(dialog->property("width").toReal() <= 400);
    QVERIFY(v.venue.find("campaignOffer_Small"));
    QVERIFY(!v.venue.find("campaignOffer_Off"));
    QVERIFY(!v.venue.find("campaignNoneOffered"));
    QVERIFY(gold->property("checked").toBool());
    QCOMPARE(v.text("campaignCredit"), "Wallet credit: " + money(1200));

    QVERIFY(v.clickWhenShown("campaignOffer_Small"));
    QTRY_COMPARE(v.text("campaignCredit"), "Wallet credit: " + money(100));
    QVERIFY(v.clickWhenShown("campaignOffer_Gold"));
    QTRY_COMPARE(v.text("campaignCredit"), "Wallet credit: " + money(1200));
    QVERIFY(v.clickWhenShown("campaignPayCard"));
    QTRY_VERIFY(v.venue.find("campaignPayCard")->property("checked").toBool());
    QVERIFY(!v.venue.find("campaignPayCash")->property("checked").toBool());

    // A second press while the sale runs books nothing more.
    QQuickItem *buy = v.venue.find("campaignBuyConfirm");
    QVERIFY(buy->isEnabled());
    // The two clicks follow each other with no wait between them. The total count of one wallet
    // transaction below is what shows that the second had no effect.
    v.venue.click(buy);
    v.venue.click(buy);
    QTRY_VERIFY(v.venue.find("toastMessage"));
    QCOMPARE(v.text("toastMessage"), "Package loaded: " + money(1200));
    QTRY_VERIFY(!v.saleDialog());
    QVERIFY(v.settled());
    QCOMPARE(v.count("SELECT COUNT(*) FROM members WHERE wallet_balance = 1230"), 1);
    QCOMPARE(v.count("SELECT COUNT(*) FROM wallet_transactions"), 1);
    QCOMPARE(v.count("SELECT COUNT(*) FROM wallet_transactions WHERE kind = 'campaign' AND "
                     "amount = 1200 AND balance_after = 1230 AND description = 'Gold' AND "
                     "member_id = '" +
                     memberId + "'"),
             1);
    // The purchase row keeps pay and bonus apart, while the wallet transaction holds only their
    // sum.
    QCOMPARE(v.count("SELECT COUNT(*) FROM campaign_purchases WHERE payment_method = 'card' AND "
                     "pay_amount = 1000 AND bonus_amount = 200"),
             1);
}

void TstCampaignsPage::saleOfferFollowsTheList_data() {
    widths();
}

void TstCampaignsPage::saleOfferFollowsTheList() {
    QFETCH(int, width);
    CampaignsVenue v(width);
    const QString memberId = await(v.repo().createMember(QStringLiteral("Bob"), 0.0));
    v.addCampaign(QStringLiteral("Off"), 10, 0, std::nullopt, false);
    // Active but past its expiry, whereas Off is unexpired but inactive; each is kept out of the
    // offer for a different reason.
    v.addCampaign(QStringLiteral("Old"), 10, 0, v.venue.clock.now().addSecs(-1));
    QVERIFY(v.venue.waitFor("homeShell"));
    QVERIFY(v.settled());
    QVERIFY(v.openSale(memberId));
    QQuickItem *none = v.venue.waitFor("campaignNoneOffered");
    QVERIFY(none);
    QCOMPARE(none->property("text").toString(), QStringLiteral("No active campaigns."));
    QVERIFY(!v.venue.find("campaignCredit"));
    QQuickItem *buy = v.venue.find("campaignBuyConfirm");
    QVERIFY(buy);
    QVERIFY(!buy->isEnabled());

    // A campaign put on sale while the dialog is open is offered and chosen.
    v.addCampaign(QStringLiteral("Fresh"), 50, 5);
    QQuickItem *fresh = v.venue.waitFor("campaignOffer_Fresh");
    QVERIFY(fresh);
    QTRY_VERIFY(fresh->property("checked").toBool());
    QTRY_VERIFY(buy->isEnabled());
    QVERIFY(!v.venue.find("campaignNoneOffered"));
    // The chosen campaign gives 50 + 5 = 55. The credit line was absent while nothing could be
    // chosen.
    QCOMPARE(v.text("campaignCredit"), "Wallet credit: " + money(55));

    QVERIFY(v.clickWhenShown("campaignBuyCancel"));
    QTRY_VERIFY(!v.saleDialog());
    QVERIFY(v.settled());
    QCOMPARE(v.count("SELECT COUNT(*) FROM campaign_purchases"), 0);
}

// There is no matching _data function, so this runs once, at desktop width.
void TstCampaignsPage::failedSaleKeepsTheDialogOpen() {
    CampaignsVenue v(1280);
    const QString memberId = await(v.repo().createMember(QStringLiteral("Gone"), 0.0));
    v.addCampaign(QStringLiteral("Gold"), 1000, 200);
    QVERIFY(v.venue.waitFor("homeShell"));
    QVERIFY(v.settled());
    QVERIFY(v.openSale(memberId));
    QVERIFY(v.venue.waitFor("campaignOffer_Gold"));
    // Removed at another till meanwhile: the sale fails.
    await(v.repo().deleteMember(memberId));
    // The deletion has to be finished before the purchase is pressed, or the sale could still find
    // the member.
    QVERIFY(v.settled());
    // Started just before the click, so the text searched below comes from the sale attempt and
    // not from the setup.
    StdoutCapture capture;
    QVERIFY(v.clickWhenShown("campaignBuyConfirm"));
    QQuickItem *buy = v.venue.find("campaignBuyConfirm");
    QTRY_VERIFY(buy->isEnabled());
    QVERIFY(v.settled());
    // The checks below expect things not to happen, so this leaves time for a toast to appear or
    // the dialog to close before they look.
    QTest::qWait(300);
    const QString output = capture.finish();
    QVERIFY2(output.contains(QStringLiteral("campaigns: ")), qPrintable(output));
    QVERIFY(v.saleDialog());
    QVERIFY(v.venue.find("campaignOffer_Gold"));
    QVERIFY(!v.venue.find("toastMessage"));
    // Both tables must be empty: a failed sale may leave neither a purchase without a credit nor a
    // credit without a purchase.
    QCOMPARE(v.count("SELECT COUNT(*) FROM campaign_purchases"), 0);
    QCOMPARE(v.count("SELECT COUNT(*) FROM wallet_transactions"), 0);
}

// Generates main(). The .moc include after it is needed because the Q_OBJECT class is defined in a
// source file, not in a header.
QTEST_MAIN(TstCampaignsPage)
#include "tst_campaigns_page.moc"
