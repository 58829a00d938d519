#include "field_messages.h"
#include "live_settle.h"
#include "stdout_capture.h"
#include "ui/base/app_theme.h"
#include "ui/base/second_ticker.h"
#include "ui_driver.h"
#include "ui_fixture.h"
#include "util/formatting.h"

#include <QtQuickTest/quicktest.h>
#include <QPointer>
#include <QQmlComponent>
#include <QtTest>

#include <memory>

namespace {

// Handed to UiVenue as its settings step, so the flag is off from the outset and the tests need no
// unlocking.
void unlockedAtStart(SettingsStore &s) {
    s.setBool(QStringLiteral("start_locked"), false);
}

// An admin PIN exists, so the run starts locked.
void withAdminPin(SettingsStore &s) {
    s.setString(QStringLiteral("app_pin"), QStringLiteral("1234"));
}

// A venue at the counter with one running walk-in session on "PS5 One" (60/hr), a member
// with 30 in the wallet, an available product and one taken off the menu, and Sam's shift
// open, so money taken has its shift.
struct SessionVenue {
    // Declared before the driver, which is built from it, and so also destroyed after it.
    UiVenue venue;
    QString stationId;
    QString memberId;
    QString sessionId;

    explicit SessionVenue(int width, const QString &language = QStringLiteral("en"))
        : SessionVenue(width, true, [language](SettingsStore &s) {
              unlockedAtStart(s);
              s.setString(QStringLiteral("locale"), language);
          }) {}
    SessionVenue(int width, bool shiftOpen,
                 const std::function<void(SettingsStore &)> &prepare = unlockedAtStart)
        : venue(prepare, width) {
        AppRepository &repo = venue.repo();
        if (shiftOpen) venue.openShift();
        stationId =
            await(repo.createStation(StationKind::playstation, QStringLiteral("PS5 One"), 60.0));
        memberId = await(repo.createMember(QStringLiteral("Ada Lovelace"), 30.0));
        await(repo.createProduct(QStringLiteral("Cola"), 2.5, QStringLiteral("Drinks"),
                                 std::nullopt));
        await(repo.createProduct(QStringLiteral("Old Pie"), 4.0, std::nullopt, std::nullopt,
                                 std::nullopt, false));
        sessionId = startWalkIn();
    }

    // The first nullopt is the booked length, so the session is open-ended; the second leaves it
    // without a member.
    QString startWalkIn() {
        return await(venue.repo().startSession(stationId, std::nullopt, std::nullopt, false, 0.0));
    }

    UiDriver ui{venue};

    // Opens the session the way the floor does, through the launcher singleton.
    QQuickItem *open(const QString &id) {
        // Null if the launcher does not open the session or the page is not found, so callers
        // check the result before going on.
        return ui.openSession(id) ? venue.find(QStringLiteral("sessionPage")) : nullptr;
    }
    QString text(const QString &name) const { return ui.text(name); }
    bool clickWhenShown(const QString &name) { return ui.clickWhenShown(name); }

    // Asks the database directly, so a test can tell a stored change from one that merely shows on
    // screen.
    qint64 count(const QString &sql) { return venue.count(sql.toStdString()); }
};

}  // namespace

class TstSessionPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void opensAsDialogOrFullPage_data();
    void opensAsDialogOrFullPage();
    void memberIsAssignedAndRemovedThroughThePicker_data();
    void memberIsAssignedAndRemovedThroughThePicker();
    void ordersAreAddedAndRemoved_data();
    void ordersAreAddedAndRemoved();
    void walletShortChoosesCardInstead_data();
    void walletShortChoosesCardInstead();
    void walletShortPaysFromWalletAnyway_data();
    void walletShortPaysFromWalletAnyway();
    void missingSessionShowsTheTitleOnly();
    void limitLineWarnsThenStopsTheTimer();
    void closedElsewhereClosesThePage_data();
    void closedElsewhereClosesThePage();
    void ownCheckoutToastsOnce_data();
    void ownCheckoutToastsOnce();
    void customItemButtonsStandAsInTheOtherDialogs_data();
    void customItemButtonsStandAsInTheOtherDialogs();
    void closingShowsNoPlaceholder_data();
    void closingShowsNoPlaceholder();
    void orderLineGoesOnlyOnceAsked_data();
    void orderLineGoesOnlyOnceAsked();
    void orderLineQuestionGoesWithThePage();
    void orderLineLowersByOne_data();
    void orderLineLowersByOne();
    void prepaidCheckoutCollectsWhatIsLeft_data();
    void prepaidCheckoutCollectsWhatIsLeft();
    void walletShortfallShowsTheWholeBill();
    void sheetFollowsTheClockAndTakesTheConfirmedAmount_data();
    void sheetFollowsTheClockAndTakesTheConfirmedAmount();
    void adminWithoutShiftIsAskedForAFloat_data();
    void adminWithoutShiftIsAskedForAFloat();

private:
    // Not a slot, because QtTest would run a private slot as a test of its own.
    void widths();
};

void TstSessionPage::initTestCase() {
    setCurrencySymbol(QStringLiteral("₺"));
}

// One row on each side of the 640 limit at which the page changes its form.
void TstSessionPage::widths() {
    QTest::addColumn<int>("width");
    QTest::newRow("dialog on a wide window") << 1280;
    QTest::newRow("full page on a handset") << 420;
}

void TstSessionPage::opensAsDialogOrFullPage_data() {
    widths();
}

// The dialog is capped at 460 by 640, while the full page takes the whole window width.
void TstSessionPage::opensAsDialogOrFullPage() {
    QFETCH(int, width);
    SessionVenue v(width);
    QVERIFY(v.venue.waitFor("homeShell"));
    QQuickItem *page = v.open(v.sessionId);
    QVERIFY(page);
    QTRY_COMPARE(v.text("sessionTitle"), QStringLiteral("PS5 One"));
    QCOMPARE(v.text("heroTimer"), QStringLiteral("00:00:00"));
    QCOMPARE(page->property("asDialog").toBool(), width >= 640);
    if (width >= 640) {
        QVERIFY(page->width() <= 460);
        QVERIFY(page->height() <= 640);
    } else {
        QCOMPARE(page->width(), qreal(width));
    }
    // A walk-in session.
    QCOMPARE(v.text("sessionMemberName"), QStringLiteral("Walk-in"));
    QVERIFY(!v.venue.find("sessionMemberBalance"));
    QCOMPARE(v.text("assignMemberButton"), QStringLiteral("Assign member"));

    // The timer follows the shared clock.
    v.venue.clock.advance(65);
    QTRY_COMPARE(v.text("heroTimer"), QStringLiteral("00:01:05"));
    QTRY_COMPARE(v.text("amountDue"), money(1.08));

    // Closing lets go of the session's live values.
    QPointer<QObject> session =
        page->property("pageModel").value<QObject *>()->property("session").value<QObject *>();
    QVERIFY(session);
    QVERIFY(v.clickWhenShown("sessionClose"));
    QTRY_VERIFY(!v.venue.find("sessionPage"));
    QTRY_VERIFY(session.isNull());
}

void TstSessionPage::memberIsAssignedAndRemovedThroughThePicker_data() {
    widths();
}

// Goes from walk-in to member and back, checking the label, the button text and the stored
// member_id each way.
void TstSessionPage::memberIsAssignedAndRemovedThroughThePicker() {
    QFETCH(int, width);
    SessionVenue v(width);
    QVERIFY(v.open(v.sessionId));

    QVERIFY(v.clickWhenShown("assignMemberButton"));
    // Rows in the picker are named after the member, so this must match the name given in
    // SessionVenue.
    QVERIFY(v.clickWhenShown("memberPick_Ada Lovelace"));
    QTRY_COMPARE(v.text("sessionMemberName"), QStringLiteral("Ada Lovelace"));
    QTRY_COMPARE(v.text("sessionMemberBalance"), "Balance: " + money(30.0));
    QCOMPARE(v.text("assignMemberButton"), QStringLiteral("Change member"));
    QCOMPARE(v.count("SELECT COUNT(*) FROM sessions WHERE member_id = '" + v.memberId + "'"), 1);
    // The picker must be gone before it is opened again; otherwise the next steps could hit the
    // one still closing.
    QTRY_VERIFY(!v.venue.find("memberPickerWalkIn"));

    QVERIFY(v.clickWhenShown("assignMemberButton"));
    QVERIFY(v.clickWhenShown("memberPickerWalkIn"));
    QTRY_COMPARE(v.text("sessionMemberName"), QStringLiteral("Walk-in"));
    // The balance is removed from the page for a walk-in, not just emptied.
    QTRY_VERIFY(!v.venue.find("sessionMemberBalance"));
    QCOMPARE(v.text("assignMemberButton"), QStringLiteral("Assign member"));
    QCOMPARE(v.count("SELECT COUNT(*) FROM sessions WHERE member_id IS NOT NULL"), 0);
}

void TstSessionPage::ordersAreAddedAndRemoved_data() {
    widths();
}

void TstSessionPage::ordersAreAddedAndRemoved() {
    QFETCH(int, width);
    SessionVenue v(width);
    QVERIFY(v.open(v.sessionId));
    QVERIFY(v.venue.find("ordersEmpty"));

    // A product twice through the quantity dialog.
    QVERIFY(v.clickWhenShown("orderAddButton"));
    QVERIFY(v.venue.waitFor("productRow_Cola"));
    QVERIFY(!v.venue.find("productRow_Old Pie"));
    QVERIFY(v.clickWhenShown("productRow_Cola"));
    QQuickItem *minus = v.venue.waitFor("quantityMinus");
    QVERIFY(minus);
    QVERIFY(!minus->isEnabled());
    QVERIFY(v.clickWhenShown("quantityPlus"));
    QTRY_COMPARE(v.text("quantityValue"), QStringLiteral("2"));
    QVERIFY(minus->isEnabled());
    QVERIFY(v.clickWhenShown("quantityAdd"));
    QTRY_COMPARE(v.count("SELECT COUNT(*) FROM order_items WHERE quantity = 2 AND "
                         "name_snapshot = 'Cola' AND unit_price = 2.5 AND product_id IS NOT NULL"),
                 1);
    QTRY_VERIFY(!v.venue.find("productRow_Cola"));  // the sheet closed
    QVERIFY(v.venue.waitFor("orderLine_0"));
    QCOMPARE(v.text("orderLineText_0"), QStringLiteral("2 × Cola"));
    QCOMPARE(v.text("orderLineAmount_0"), money(5.0));
    QVERIFY(!v.venue.find("ordersEmpty"));

    // Cancelling the quantity keeps the sheet; the next Add closes it.
    QVERIFY(v.clickWhenShown("orderAddButton"));
    QVERIFY(v.clickWhenShown("productRow_Cola"));
    QVERIFY(v.clickWhenShown("quantityCancel"));
    QTRY_VERIFY(!v.venue.find("quantityCancel"));
    QVERIFY(v.venue.find("productRow_Cola"));
    QCOMPARE(v.count("SELECT COUNT(*) FROM order_items"), 1);
    QVERIFY(v.clickWhenShown("productRow_Cola"));
    QVERIFY(v.clickWhenShown("quantityAdd"));
    // The same product again raises its line.
    QTRY_COMPARE(v.count("SELECT COUNT(*) FROM order_items WHERE quantity = 3"), 1);
    QCOMPARE(v.count("SELECT COUNT(*) FROM order_items"), 1);
    QTRY_COMPARE(v.text("orderLineText_0"), QStringLiteral("3 × Cola"));
    QTRY_VERIFY(!v.venue.find("productRow_Cola"));

    // A custom item: refused, with what is wrong under each field, while its price is no
    // number and its quantity none; a quantity of 0 is no 1.
    QVERIFY(v.clickWhenShown("orderAddButton"));
    QVERIFY(v.clickWhenShown("orderCustomRow"));
    QQuickItem *name = v.venue.waitFor("customName");
    QVERIFY(name);
    name->setProperty("text", QStringLiteral("Chips"));
    v.venue.find("customPrice")->setProperty("text", QStringLiteral("inf"));
    v.venue.find("customQuantity")->setProperty("text", QStringLiteral("0"));
    QVERIFY(v.clickWhenShown("customAdd"));
    QTRY_COMPARE(v.text("customPriceError"), fieldText::notNumber);
    QCOMPARE(v.text("customQuantityError"), fieldText::atLeastOne);
    QVERIFY(!v.venue.find("customNameError"));
    QVERIFY(v.venue.find("customName"));
    QCOMPARE(v.count("SELECT COUNT(*) FROM order_items"), 1);
    v.venue.find("customPrice")->setProperty("text", QStringLiteral("3,5"));
    v.venue.find("customQuantity")->setProperty("text", QStringLiteral("abc"));
    QVERIFY(v.clickWhenShown("customAdd"));
    QTRY_COMPARE(v.text("customQuantityError"), fieldText::notNumber);
    QVERIFY(!v.venue.find("customPriceError"));
    QVERIFY(settle(v.venue.state->database()));
    QCOMPARE(v.count("SELECT COUNT(*) FROM order_items"), 1);
    v.venue.find("customQuantity")->setProperty("text", QStringLiteral("1"));
    QVERIFY(v.clickWhenShown("customAdd"));
    QTRY_COMPARE(v.count("SELECT COUNT(*) FROM order_items WHERE name_snapshot = 'Chips' AND "
                         "quantity = 1 AND unit_price = 3.5 AND product_id IS NULL"),
                 1);
    QTRY_VERIFY(!v.venue.find("customName"));
    QTRY_VERIFY(v.venue.find("orderLine_1"));
    QCOMPARE(v.text("orderLineText_1"), QStringLiteral("1 × Chips"));
    QTRY_COMPARE(v.text("checkoutBarTotal"), money(11.0));

    // Lines go once confirmed; the empty box comes back after the last.
    for (int left = 1; left >= 0; --left) {
        QVERIFY(v.ui.clickToOpen(QStringLiteral("orderRemove_0"), QStringLiteral("confirmAccept")));
        QVERIFY(v.clickWhenShown("confirmAccept"));
        // The question fades out over the page and takes clicks until it is gone: a busy
        // machine removes the line sooner than that.
        QTRY_VERIFY(!v.venue.find("confirmAccept"));
        QTRY_COMPARE(v.count("SELECT COUNT(*) FROM order_items"), qint64(left));
        QTRY_VERIFY(!v.venue.find("orderLine_" + QString::number(left)));
    }
    QTRY_VERIFY(v.venue.find("ordersEmpty"));
    QVERIFY(!v.venue.find("orderLine_0"));
}

void TstSessionPage::walletShortChoosesCardInstead_data() {
    widths();
}

void TstSessionPage::walletShortChoosesCardInstead() {
    QFETCH(int, width);
    SessionVenue v(width);
    await(v.venue.repo().assignMember(v.sessionId, v.memberId));
    await(v.venue.repo().addOrderItem(v.sessionId, QStringLiteral("Platter"), 1, 50.0));
    QVERIFY(v.open(v.sessionId));
    QTRY_COMPARE(v.text("checkoutBarTotal"), money(50.0));

    QVERIFY(v.clickWhenShown("checkoutButton"));
    QVERIFY(v.venue.waitFor("payCard"));
    QVERIFY(!v.venue.find("walletShortBanner"));
    QVERIFY(v.clickWhenShown("payWallet"));
    QQuickItem *banner = v.venue.waitFor("walletShortBanner");
    QVERIFY(banner);
    QCOMPARE(banner->property("text").toString(),
             "Paying from wallet leaves the balance at " + money(-20.0) + ".");
    QVERIFY(v.clickWhenShown("checkoutConfirm"));
    QVERIFY(v.clickWhenShown("insufficientCard"));

    QTRY_COMPARE(v.count("SELECT COUNT(*) FROM sessions WHERE status = 'closed' AND "
                         "payment_method = 'card'"),
                 1);
    QTRY_VERIFY(v.venue.find("toastMessage"));
    QCOMPARE(v.text("toastMessage"), "Collected " + money(50.0) + " by card");
    QTRY_VERIFY(!v.venue.find("sessionPage"));
    QCOMPARE(v.count("SELECT COUNT(*) FROM members WHERE wallet_balance = 30"), 1);
}

void TstSessionPage::walletShortPaysFromWalletAnyway_data() {
    widths();
}

// The member is assigned on the open page this time, so checkout has to pick up a balance that
// arrived after the page was opened.
void TstSessionPage::walletShortPaysFromWalletAnyway() {
    QFETCH(int, width);
    SessionVenue v(width);
    await(v.venue.repo().addOrderItem(v.sessionId, QStringLiteral("Platter"), 1, 50.0));
    QVERIFY(v.open(v.sessionId));
    QVERIFY(v.clickWhenShown("assignMemberButton"));
    QVERIFY(v.clickWhenShown("memberPick_Ada Lovelace"));
    QTRY_COMPARE(v.text("sessionMemberName"), QStringLiteral("Ada Lovelace"));

    QVERIFY(v.clickWhenShown("checkoutButton"));
    QVERIFY(v.clickWhenShown("payWallet"));
    QVERIFY(v.venue.waitFor("walletShortBanner"));
    QVERIFY(v.clickWhenShown("checkoutConfirm"));
    // Cancelling the dialog leaves the sheet open with its choice.
    QVERIFY(v.clickWhenShown("insufficientCancel"));
    QTRY_VERIFY(!v.venue.find("insufficientCancel"));
    // The banner shows just for a short wallet, so its presence proves the wallet is still
    // selected.
    QVERIFY(v.venue.find("walletShortBanner"));
    QVERIFY(v.clickWhenShown("checkoutConfirm"));
    QVERIFY(v.clickWhenShown("insufficientWallet"));

    QTRY_COMPARE(v.count("SELECT COUNT(*) FROM sessions WHERE status = 'closed' AND "
                         "payment_method = 'wallet'"),
                 1);
    // 30 - 50 = -20: the wallet may go below zero once the user agrees. The charge is also
    // recorded as its own transaction, with the balance it led to.
    QCOMPARE(v.count("SELECT COUNT(*) FROM members WHERE wallet_balance = -20"), 1);
    QCOMPARE(v.count("SELECT COUNT(*) FROM wallet_transactions WHERE kind = 'sessionCharge' "
                     "AND amount = -50 AND balance_after = -20"),
             1);
    QTRY_VERIFY(!v.venue.find("sessionPage"));
}

void TstSessionPage::missingSessionShowsTheTitleOnly() {
    SessionVenue v(1280);
    QVariant shown;
    // A small QML object, built in the venue's own engine, passes an unknown id to the launcher.
    QQmlComponent component(&v.venue.ui->engine());
    component.setData(
        "import QtQuick\nimport Parlorbox.Session\n"
        "QtObject { function open(host, id) {"
        " return SessionLauncher.openSession(host, id) } }",
        QUrl());
    // create() hands the object to the caller. It is declared after the venue, so it is destroyed
    // while the engine still exists.
    std::unique_ptr<QObject> launcher(component.create());
    QVERIFY2(launcher, qPrintable(component.errorString()));
    // Untyped QML functions take and return QVariant, so arguments and result must be wrapped as
    // such for the call to match.
    QMetaObject::invokeMethod(
        launcher.get(), "open", Q_RETURN_ARG(QVariant, shown),
        Q_ARG(QVariant, QVariant::fromValue<QObject *>(v.venue.window()->contentItem())),
        Q_ARG(QVariant, QStringLiteral("no-such-session")));
    QVERIFY(v.venue.waitFor("sessionPage"));
    // Once the close button is there the page is built, so the absences checked next mean
    // something.
    QTRY_VERIFY(v.venue.find("sessionClose"));
    QVERIFY(!v.venue.find("heroTimer"));
    QVERIFY(!v.venue.find("checkoutButton"));
    QVERIFY(!v.venue.find("sessionTitle"));
    QTRY_COMPARE(v.text("sessionMissing"), QStringLiteral("Session"));
}

void TstSessionPage::limitLineWarnsThenStopsTheTimer() {
    SessionVenue v(1280);
    // A second station, as the first already has the walk-in session running.
    const QString table = await(
        v.venue.repo().createStation(StationKind::billiards, QStringLiteral("Table 2"), 60.0));
    const QString booked = await(v.venue.repo().startSession(table, 60, std::nullopt, false, 0.0));
    // 54 of the 60 booked minutes is 90 %, the point where the line changes colour. Moved before
    // opening, so the page starts out in that state.
    v.venue.clock.advance(54 * 60);
    QVERIFY(v.open(booked));
    const AppStatusColors colors = v.venue.ui->scope().theme()->status();
    QQuickItem *line = v.venue.find("heroLimitLine");
    QVERIFY(line);
    QTRY_COMPARE(v.text("heroTimer"), QStringLiteral("00:54:00"));
    QCOMPARE(line->property("color").value<QColor>(), colors.progressHigh);
    // The booked hour is due in full, not the 54 minutes used.
    QCOMPARE(v.text("amountDue"), money(60.0));

    // Now 75 minutes in. The line turns to the danger colour, while timer and amount stay at the
    // booked hour.
    v.venue.clock.advance(21 * 60);
    QTRY_COMPARE(line->property("color").value<QColor>(), colors.danger);
    QCOMPARE(v.text("heroTimer"), QStringLiteral("01:00:00"));
    QCOMPARE(v.text("checkoutBarTotal"), money(60.0));
}

void TstSessionPage::closedElsewhereClosesThePage_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("closedBy");  // "anotherTill" or "itself" (settled when time is up)
    QTest::addColumn<bool>("sheetOpen");    // the page's checkout sheet is open meanwhile

    QTest::newRow("another till, dialog") << 1280 << QStringLiteral("anotherTill") << false;
    QTest::newRow("another till, full page") << 420 << QStringLiteral("anotherTill") << false;
    QTest::newRow("another till, checkout sheet open")
        << 1280 << QStringLiteral("anotherTill") << true;
    QTest::newRow("another till, handset checkout sheet open")
        << 420 << QStringLiteral("anotherTill") << true;
    QTest::newRow("closed by itself when time is up") << 1280 << QStringLiteral("itself") << false;
}

void TstSessionPage::closedElsewhereClosesThePage() {
    QFETCH(int, width);
    QFETCH(QString, closedBy);
    QFETCH(bool, sheetOpen);
    // A sheet that calls back into the page once it is gone is a fault too.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Session/\\w+\\.qml")));
    SessionVenue v(width);
    QVERIFY(v.venue.waitFor("homeShell"));
    // Booked for an hour and paid for in advance: when the hour is up it settles by itself.
    const QString table = await(
        v.venue.repo().createStation(StationKind::billiards, QStringLiteral("Table 2"), 60.0));
    const QString session = await(v.venue.repo().startSession(table, 60, std::nullopt, true, 60.0));
    QVERIFY(v.open(session));
    QTRY_COMPARE(v.text("sessionTitle"), QStringLiteral("Table 2"));
    if (sheetOpen) {
        QVERIFY(v.clickWhenShown("checkoutButton"));
        QVERIFY(v.venue.waitFor("checkoutConfirm"));
    }

    if (closedBy == u"itself") {
        v.venue.clock.advance(61 * 60);
    } else {
        await(v.venue.repo().checkout(session, PaymentMethod::card, std::nullopt));
    }

    QTRY_VERIFY_WITH_TIMEOUT(!v.venue.find("sessionPage"), 8000);
    QTRY_VERIFY(!v.venue.find("checkoutConfirm"));
    QTRY_VERIFY(v.venue.find("toastMessage"));
    QCOMPARE(v.text("toastMessage"),
             QStringLiteral("The session on \u2068Table 2\u2069 was checked out meanwhile"));
    // Closed once, by whoever closed it.
    QCOMPARE(v.count("SELECT COUNT(*) FROM activity_logs WHERE type = 'sessionCheckout'"), 1);
    QCOMPARE(v.count("SELECT COUNT(*) FROM sessions WHERE status = 'active'"), 1);  // the walk-in
}

void TstSessionPage::ownCheckoutToastsOnce_data() {
    widths();
}

void TstSessionPage::ownCheckoutToastsOnce() {
    QFETCH(int, width);
    SessionVenue v(width);
    await(v.venue.repo().addOrderItem(v.sessionId, QStringLiteral("Platter"), 1, 12.0));
    QVERIFY(v.open(v.sessionId));
    QTRY_COMPARE(v.text("checkoutBarTotal"), money(12.0));
    QVERIFY(v.clickWhenShown("checkoutButton"));
    QVERIFY(v.clickWhenShown("payCash"));
    QVERIFY(v.clickWhenShown("checkoutConfirm"));

    QTRY_VERIFY(!v.venue.find("sessionPage"));
    QTRY_VERIFY(v.venue.find("toastMessage"));
    // The session's live value turns closed after the checkout has answered: by then nothing
    // of the page is left to tell of it a second time.
    QVERIFY(settle(v.venue.state->database()));
    QTest::qWait(300);
    QStringList toasts;
    std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        if (!item || !item->isVisible()) return;
        if (item->objectName() == u"toastMessage") toasts << item->property("text").toString();
        for (QQuickItem *child : item->childItems()) collect(child);
    };
    collect(v.venue.window()->contentItem());
    QCOMPARE(toasts, QStringList{"Collected " + money(12.0) + " in cash"});
}

void TstSessionPage::customItemButtonsStandAsInTheOtherDialogs_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("left to right") << QStringLiteral("en");
    QTest::newRow("right to left") << QStringLiteral("ar");
}

// Cancel first, the filled confirmation last, as the quantity dialog and every other dialog
// of the application (and Material) order them; mirrored right to left.
void TstSessionPage::customItemButtonsStandAsInTheOtherDialogs() {
    QFETCH(QString, language);
    SessionVenue v(1280, language);
    QVERIFY(v.open(v.sessionId));
    const auto leading = [&](const QString &first, const QString &second) {
        const qreal a = v.venue.find(first)->mapToScene(QPointF(0, 0)).x();
        const qreal b = v.venue.find(second)->mapToScene(QPointF(0, 0)).x();
        return language == QLatin1String("ar") ? a > b : a < b;
    };

    QVERIFY(v.clickWhenShown("orderAddButton"));
    QVERIFY(v.clickWhenShown("productRow_Cola"));
    QVERIFY(v.ui.waitStill("quantityAdd"));
    QVERIFY(leading("quantityCancel", "quantityAdd"));
    QVERIFY(v.clickWhenShown("quantityCancel"));
    QTRY_VERIFY(!v.venue.find("quantityCancel"));

    QVERIFY(v.clickWhenShown("orderCustomRow"));
    QVERIFY(v.ui.waitStill("customAdd"));
    QVERIFY(leading("customCancel", "customAdd"));
    // Level with each other at the dialog's end.
    QCOMPARE(v.venue.find("customCancel")->mapToScene(QPointF(0, 0)).y(),
             v.venue.find("customAdd")->mapToScene(QPointF(0, 0)).y());
    QVERIFY(v.clickWhenShown("customCancel"));
    QTRY_VERIFY(!v.venue.find("customName"));
    QCOMPARE(v.count("SELECT COUNT(*) FROM order_items"), 0);
}

void TstSessionPage::closingShowsNoPlaceholder_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("checkout");
    QTest::newRow("dialog, closed") << 1280 << false;
    QTest::newRow("dialog, checked out") << 1280 << true;
    QTest::newRow("full page, closed") << 420 << false;
    QTest::newRow("full page, checked out") << 420 << true;
}

// While the dialog or page fades out it keeps showing the session: the placeholder of a
// missing session ("Session", in a box shrunk to 320) flashed in its place.
void TstSessionPage::closingShowsNoPlaceholder() {
    QFETCH(int, width);
    QFETCH(bool, checkout);
    SessionVenue v(width);
    QVERIFY(v.open(v.sessionId));
    QVERIFY(v.ui.waitStill("heroTimer"));
    QQuickItem *page = v.venue.find("sessionPage");
    const qreal height = page->height();
    if (checkout) {
        QVERIFY(v.clickWhenShown("checkoutButton"));
        QVERIFY(v.clickWhenShown("payCash"));
        QVERIFY(v.clickWhenShown("checkoutConfirm"));
    } else {
        QVERIFY(v.clickWhenShown("sessionClose"));
    }
    // Every frame until it is gone.
    QPointer<QQuickItem> watched(page);
    int frames = 0;
    QString seen;
    const auto look = [&] {
        if (!watched || !watched->isVisible()) return;
        ++frames;
        if (UiVenue::findIn(watched, QStringLiteral("sessionMissing")))
            seen = QStringLiteral("the placeholder");
        else if (watched->height() < height)
            seen = QStringLiteral("the page shrunk to %1").arg(watched->height());
    };
    QMetaObject::Connection each =
        connect(v.venue.window(), &QQuickWindow::afterAnimating, this, look);
    QTRY_VERIFY(!watched || !watched->isVisible());
    disconnect(each);
    QVERIFY2(seen.isEmpty(), qPrintable(seen + QStringLiteral(" showed while closing")));
    QVERIFY(frames > 0);
    QTRY_VERIFY(!v.venue.find("sessionPage"));
    QCOMPARE(v.count("SELECT COUNT(*) FROM sessions WHERE status = 'closed'"), checkout ? 1 : 0);
}

void TstSessionPage::orderLineGoesOnlyOnceAsked_data() {
    widths();
}

// Removing a line asks, naming it, as the other deletions do; Cancel keeps it.
void TstSessionPage::orderLineGoesOnlyOnceAsked() {
    QFETCH(int, width);
    SessionVenue v(width);
    await(v.venue.repo().addOrderItem(v.sessionId, QStringLiteral("Cola"), 2, 2.5));
    QVERIFY(v.open(v.sessionId));
    QVERIFY(v.venue.waitFor("orderLine_0"));

    QVERIFY(v.clickWhenShown("orderRemove_0"));
    QVERIFY(v.ui.waitStill("confirmAccept"));
    QCOMPARE(v.text("confirmQuestion"), QStringLiteral("Remove \"\u2068"
                                                       "2 × Cola\u2069\" from the orders?"));
    QCOMPARE(v.text("confirmAccept"), QStringLiteral("Remove"));
    QVERIFY(v.clickWhenShown("confirmCancel"));
    QTRY_VERIFY(!v.venue.find("confirmCancel"));
    QVERIFY(settle(v.venue.state->database()));
    QCOMPARE(v.count("SELECT quantity FROM order_items"), 2);
    QVERIFY(v.venue.find("orderLine_0"));

    QVERIFY(v.clickWhenShown("orderRemove_0"));
    QVERIFY(v.clickWhenShown("confirmAccept"));
    QTRY_COMPARE(v.count("SELECT COUNT(*) FROM order_items"), 0);
    QTRY_VERIFY(v.venue.find("ordersEmpty"));
    QVERIFY(v.venue.find("sessionPage"));  // the page stays
}

// A question still open when the session is checked out elsewhere goes with the page, and
// the closed bill keeps its line.
void TstSessionPage::orderLineQuestionGoesWithThePage() {
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Session/\\w+\\.qml")));
    SessionVenue v(1280);
    await(v.venue.repo().addOrderItem(v.sessionId, QStringLiteral("Cola"), 2, 2.5));
    QVERIFY(v.open(v.sessionId));
    QVERIFY(v.clickWhenShown("orderRemove_0"));
    QVERIFY(v.ui.waitStill("confirmAccept"));

    await(v.venue.repo().checkout(v.sessionId, PaymentMethod::card, std::nullopt));
    QTRY_VERIFY_WITH_TIMEOUT(!v.venue.find("sessionPage"), 8000);
    QTRY_VERIFY(!v.venue.find("confirmAccept"));
    QCOMPARE(v.count("SELECT quantity FROM order_items"), 2);
}

void TstSessionPage::orderLineLowersByOne_data() {
    widths();
}

// "−" takes one off at once, logged; the last one asks first, as a removal.
void TstSessionPage::orderLineLowersByOne() {
    QFETCH(int, width);
    SessionVenue v(width);
    await(v.venue.repo().addOrderItem(v.sessionId, QStringLiteral("Cola"), 2, 2.5));
    QVERIFY(v.open(v.sessionId));
    QVERIFY(v.venue.waitFor("orderLine_0"));
    QTRY_COMPARE(v.text("checkoutBarTotal"), money(5.0));

    QVERIFY(v.clickWhenShown("orderLower_0"));
    QTRY_COMPARE(v.text("orderLineText_0"), QStringLiteral("1 × Cola"));
    QCOMPARE(v.text("orderLineAmount_0"), money(2.5));
    QTRY_COMPARE(v.text("checkoutBarTotal"), money(2.5));
    QVERIFY(!v.venue.find("confirmDialog"));
    QCOMPARE(v.count("SELECT COUNT(*) FROM activity_logs WHERE type = 'orderRemove' AND "
                     "detail = '1 × Cola · PS5 One' AND amount = 2.5"),
             1);

    // At one: asked; cancelled, the line stays.
    QVERIFY(v.clickWhenShown("orderLower_0"));
    QVERIFY(v.ui.waitStill("confirmCancel"));
    QCOMPARE(v.text("confirmQuestion"), QStringLiteral("Remove \"\u2068"
                                                       "1 × Cola\u2069\" from the orders?"));
    QVERIFY(v.clickWhenShown("confirmCancel"));
    QTRY_VERIFY(!v.venue.find("confirmCancel"));
    QVERIFY(settle(v.venue.state->database()));
    QCOMPARE(v.count("SELECT quantity FROM order_items"), 1);

    QVERIFY(v.clickWhenShown("orderLower_0"));
    QVERIFY(v.clickWhenShown("confirmAccept"));
    QTRY_COMPARE(v.count("SELECT COUNT(*) FROM order_items"), 0);
    QTRY_VERIFY(v.venue.find("ordersEmpty"));
    QCOMPARE(v.count("SELECT COUNT(*) FROM activity_logs WHERE type = 'orderRemove'"), 2);
}

void TstSessionPage::prepaidCheckoutCollectsWhatIsLeft_data() {
    QTest::addColumn<double>("prepaid");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("toCollect");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("toast");
    // Half an hour of pool at 15/hr (7.50) prepaid in cash, then 6.75 of orders.
    QTest::newRow("cash") << 7.5 << "payCash" << money(6.75) << "Collect " + money(6.75)
                          << "Collected " + money(6.75) + " in cash";
    QTest::newRow("card") << 7.5 << "payCard" << money(6.75) << "Collect " + money(6.75)
                          << "Collected " + money(6.75) + " by card";
    // Prepaid beyond the bill: nothing is left, and nothing is taken.
    QTest::newRow("prepaid in full")
        << 20.0 << "payCash" << money(0) << QStringLiteral("Close · nothing to collect")
        << QStringLiteral("Session closed · nothing to collect");
}

// The bar, the sheet and the confirmation all speak of what is left once the prepayment is
// counted, as the receipt does.
void TstSessionPage::prepaidCheckoutCollectsWhatIsLeft() {
    QFETCH(double, prepaid);
    QFETCH(QString, method);
    QFETCH(QString, toCollect);
    QFETCH(QString, button);
    QFETCH(QString, toast);
    SessionVenue v(1280);
    AppRepository &repo = v.venue.repo();
    const QString pool =
        await(repo.createStation(StationKind::billiards, QStringLiteral("Pool table"), 15.0));
    const QString booked = await(repo.startSession(pool, 30, std::nullopt, false, prepaid));
    await(repo.addOrderItem(booked, QStringLiteral("Lemonade"), 3, 2.25));
    v.venue.clock.advance(20 * 60);
    QVERIFY(v.open(booked));

    // Paid in full, nothing is left to collect before the orders are read as after: wait for
    // the whole bill.
    QTRY_COMPARE(v.text("checkoutBarTotal"), money(14.25));
    QTRY_COMPARE(v.text("checkoutBarToCollect"), toCollect);
    QCOMPARE(v.text("checkoutBarPrepaid"), money(prepaid));
    QCOMPARE(v.text("checkoutButtonText"), button);
    QCOMPARE(v.text("amountDue"), toCollect);

    QVERIFY(v.clickWhenShown("checkoutButton"));
    QVERIFY(v.venue.waitFor("checkoutConfirm"));
    QCOMPARE(v.text("checkoutSheetTotal"), money(14.25));
    QCOMPARE(v.text("checkoutSheetPrepaid"), money(prepaid));
    QCOMPARE(v.text("checkoutSheetToCollect"), toCollect);
    QCOMPARE(v.text("checkoutConfirm"), button);
    QVERIFY(v.clickWhenShown(method));
    QVERIFY(v.clickWhenShown("checkoutConfirm"));

    QTRY_VERIFY(v.venue.find("toastMessage"));
    QCOMPARE(v.text("toastMessage"), toast);
    QTRY_VERIFY(!v.venue.find("sessionPage"));
    const Receipt receipt = await(repo.receiptFor(booked));
    QCOMPARE(money(receipt.collected), toCollect);
    QCOMPARE(receipt.total, 14.25);
}

// A member who prepaid 37 from the wallet, 27 of orders to pay and 23 left in it: the bill,
// the warning and the question agree, and the wallet pays the 27.
void TstSessionPage::walletShortfallShowsTheWholeBill() {
    SessionVenue v(1280);
    AppRepository &repo = v.venue.repo();
    const QString member = await(repo.createMember(QStringLiteral("Grace Hopper"), 60.0));
    const QString table =
        await(repo.createStation(StationKind::billiards, QStringLiteral("Table 4"), 37.0));
    const QString booked = await(repo.startSession(table, 60, member, true, 37.0));
    await(repo.addOrderItem(booked, QStringLiteral("Platter"), 1, 27.0));
    QVERIFY(v.open(booked));
    QTRY_COMPARE(v.text("checkoutBarToCollect"), money(27));

    QVERIFY(v.clickWhenShown("checkoutButton"));
    QVERIFY(v.clickWhenShown("payWallet"));
    QQuickItem *banner = v.venue.waitFor("walletShortBanner");
    QVERIFY(banner);
    QCOMPARE(banner->property("text").toString(),
             "Paying from wallet leaves the balance at " + money(-4) + ".");
    QCOMPARE(v.text("checkoutSheetTotal"), money(64));
    QCOMPARE(v.text("checkoutSheetPrepaid"), money(37));
    QCOMPARE(v.text("checkoutSheetToCollect"), money(27));
    QVERIFY(v.clickWhenShown("checkoutConfirm"));

    QVERIFY(v.ui.waitStill("insufficientWallet"));
    QCOMPARE(v.text("insufficientTotal"), money(64));
    QCOMPARE(v.text("insufficientPrepaid"), money(37));
    QCOMPARE(v.text("insufficientToCollect"), money(27));
    QCOMPARE(v.text("insufficientText"), "Balance " + money(23) + ", due " + money(27) +
                                             ". How do you want to proceed?\n"
                                             "Paying from wallet leaves the balance at " +
                                             money(-4) + ".");
    QVERIFY(v.clickWhenShown("insufficientWallet"));

    QTRY_VERIFY(v.venue.find("toastMessage"));
    QCOMPARE(v.text("toastMessage"), "Collected " + money(27) + " from the wallet");
    QTRY_COMPARE(v.count("SELECT COUNT(*) FROM members WHERE wallet_balance = -4"), 1);
    QCOMPARE(await(repo.receiptFor(booked)).collected, 27.0);
}

void TstSessionPage::sheetFollowsTheClockAndTakesTheConfirmedAmount_data() {
    QTest::addColumn<int>("unshownSeconds");
    QTest::addColumn<QString>("taken");
    // 60/hr is a cent every 0.6 seconds: 1.50 after 90 s, 1.70 after 102 s.
    QTest::newRow("confirmed in the second shown") << 0 << money(1.5);
    QTest::newRow("confirmed before the next tick") << 12 << money(1.7);
}

// The sheet's amount runs on with the clock while it is open; a confirmation takes the amount
// of its own moment, which the sheet then shows, and says that amount.
void TstSessionPage::sheetFollowsTheClockAndTakesTheConfirmedAmount() {
    QFETCH(int, unshownSeconds);
    QFETCH(QString, taken);
    SessionVenue v(1280);
    v.venue.clock.advance(60);
    QVERIFY(v.open(v.sessionId));
    QVERIFY(v.clickWhenShown("checkoutButton"));
    QVERIFY(v.ui.waitStill("checkoutConfirm"));
    QTRY_COMPARE(v.text("checkoutSheetToCollect"), money(1.0));

    v.venue.clock.advance(30);
    v.venue.ui->scope().ticker()->tick();
    QTRY_COMPARE(v.text("checkoutSheetToCollect"), money(1.5));
    QCOMPARE(v.text("checkoutSheetTotal"), money(1.5));
    QCOMPARE(v.text("checkoutConfirm"), "Collect " + money(1.5));

    // Time the screen has not shown yet.
    v.venue.clock.advance(unshownSeconds);
    QPointer<QQuickItem> shown = v.venue.find("checkoutSheetToCollect");
    QVERIFY(v.clickWhenShown("checkoutConfirm"));
    QVERIFY(shown);
    const QString atConfirm = shown->property("text").toString();
    QCOMPARE(atConfirm, taken);

    QTRY_VERIFY(v.venue.find("toastMessage"));
    QCOMPARE(v.text("toastMessage"), "Collected " + taken + " in cash");
    const Receipt receipt = await(v.venue.repo().receiptFor(v.sessionId));
    QCOMPARE(money(receipt.collected), taken);
    QCOMPARE(money(receipt.total), taken);
}

void TstSessionPage::adminWithoutShiftIsAskedForAFloat_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("dialog on a wide window") << 1280;
    QTest::newRow("full page on a handset") << 420;
}

// The admin signs in with the admin PIN, which opens no shift. A cash checkout asks for the
// drawer's cash first; cancelling leaves the session running and writes nothing, opening
// puts the checkout on the new shift. The wallet takes no money at the counter: no question.
void TstSessionPage::adminWithoutShiftIsAskedForAFloat() {
    QFETCH(int, width);
    SessionVenue v(width, false, withAdminPin);
    AppRepository &repo = v.venue.repo();
    await(repo.addOrderItem(v.sessionId, QStringLiteral("Platter"), 1, 5.0));
    const QString ada = await(repo.startSession(
        await(repo.createStation(StationKind::xbox, QStringLiteral("Xbox"), 60.0)), std::nullopt,
        v.memberId, false, 0.0));
    await(repo.addOrderItem(ada, QStringLiteral("Cola"), 2, 2.5));

    QQuickItem *chooser = v.venue.waitFor("cashierChooser");
    QVERIFY(chooser);
    auto *popup = chooser->property("popup").value<QObject *>();
    QVERIFY(popup);
    QVERIFY(v.clickWhenShown("cashierChooser"));
    QTRY_VERIFY(popup->property("opened").toBool());
    QVERIFY(v.clickWhenShown("chooserEntry:__admin"));
    QTRY_VERIFY(!popup->property("visible").toBool());
    QVERIFY(v.ui.typeInto("pinField", QStringLiteral("1234")));
    QVERIFY(v.clickWhenShown("signInButton"));
    QVERIFY(v.venue.waitFor("homeShell"));
    QCOMPARE(v.count("SELECT COUNT(*) FROM shifts"), 0);

    // From the wallet: nothing to ask.
    QVERIFY(v.open(ada));
    QVERIFY(v.clickWhenShown("checkoutButton"));
    QVERIFY(v.clickWhenShown("payWallet"));
    QVERIFY(v.clickWhenShown("checkoutConfirm"));
    QTRY_COMPARE(v.count("SELECT COUNT(*) FROM sessions WHERE status = 'closed' AND "
                         "payment_method = 'wallet'"),
                 1);
    QVERIFY(!v.venue.find("shiftGateMessage"));
    QCOMPARE(v.count("SELECT COUNT(*) FROM shifts"), 0);
    QTRY_VERIFY(!v.venue.find("sessionPage"));
    QVERIFY(v.ui.toastGone());

    // In cash: asked, and cancelled.
    QVERIFY(v.open(v.sessionId));
    QVERIFY(v.clickWhenShown("checkoutButton"));
    QVERIFY(v.clickWhenShown("checkoutConfirm"));
    QVERIFY(v.ui.waitStill("shiftGateOpen"));
    QCOMPARE(v.text("shiftGateMessage"),
             QStringLiteral("No shift is open, and money taken at the counter belongs to one. "
                            "Count the cash in the drawer to open a shift for \u2068Admin\u2069."));
    QVERIFY(v.clickWhenShown("shiftGateCancel"));
    QTRY_VERIFY(!v.venue.find("shiftGateMessage"));
    QVERIFY(settle(v.venue.state->database()));
    QCOMPARE(v.count("SELECT COUNT(*) FROM shifts"), 0);
    QCOMPARE(v.count("SELECT COUNT(*) FROM sessions WHERE id = '" + v.sessionId +
                     "' AND status = 'active'"),
             1);
    QVERIFY(v.venue.find("checkoutConfirm"));

    // Asked again: a float refused, then 40 opens the shift and the checkout goes on it.
    QVERIFY(v.clickWhenShown("checkoutConfirm"));
    QVERIFY(v.ui.waitStill("shiftGateOpen"));
    QVERIFY(v.venue.find("shiftGateFloat"));
    QVERIFY(v.ui.typeInto("shiftGateFloat", QStringLiteral("-5")));
    QTRY_VERIFY(v.venue.find("shiftGateFloatError"));
    QVERIFY(!v.venue.find("shiftGateOpen")->isEnabled());
    QVERIFY(v.ui.typeInto("shiftGateFloat", QStringLiteral("40")));
    QVERIFY(v.clickWhenShown("shiftGateOpen"));
    QTRY_VERIFY(v.venue.find("toastMessage"));
    QCOMPARE(v.text("toastMessage"), "Collected " + money(5) + " in cash");
    QTRY_VERIFY(!v.venue.find("sessionPage"));
    QCOMPARE(v.count("SELECT COUNT(*) FROM shifts WHERE closed_at IS NULL AND "
                     "cashier_id IS NULL AND cashier_name = 'Admin' AND opening_float = 40"),
             1);
    QCOMPARE(v.count("SELECT COUNT(*) FROM sessions s JOIN shifts h ON s.ended_at >= h.opened_at "
                     "WHERE s.id = '" +
                     v.sessionId + "' AND s.payment_method = 'cash'"),
             1);
    QTRY_VERIFY(!v.venue.state->activeShiftProvider()->shiftId().isEmpty());
    const ShiftReport report =
        await(repo.shiftReportFor(v.venue.state->activeShiftProvider()->shiftId()));
    QCOMPARE(report.cashCheckouts.count, 1);
    QCOMPARE(report.cashCheckouts.total, 5.0);
    QCOMPARE(report.expectedCash, 45.0);
    QCOMPARE(v.text("cashierChipLabel"), QStringLiteral("Admin"));
}

// These tests open a window, so they need more than the core application that a guiless main
// gives.
QTEST_MAIN(TstSessionPage)
#include "tst_session_page.moc"
