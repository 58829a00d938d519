#include "field_messages.h"
#include "live_settle.h"
#include "stdout_capture.h"
#include "ui/base/app_theme.h"
#include "ui_driver.h"
#include "ui_fixture.h"
#include "util/formatting.h"

#include <QtQuickTest/quicktest.h>
#include <QPointer>
#include <QQmlComponent>
#include <QtTest>

#include <memory>

namespace {

void unlockedAtStart(SettingsStore &s) {
    s.setBool(QStringLiteral("start_locked"), false);
}

// A venue at the counter with one running walk-in session on "PS5 One" (60/hr), a member
// with 30 in the wallet, an available product and one taken off the menu.
struct SessionVenue {
    UiVenue venue;
    QString stationId;
    QString memberId;
    QString sessionId;

    explicit SessionVenue(int width, const QString &language = QStringLiteral("en"))
        : venue(
              [&](SettingsStore &s) {
                  unlockedAtStart(s);
                  s.setString(QStringLiteral("locale"), language);
              },
              width) {
        AppRepository &repo = venue.repo();
        stationId =
            await(repo.createStation(StationKind::playstation, QStringLiteral("PS5 One"), 60.0));
        memberId = await(repo.createMember(QStringLiteral("Ada Lovelace"), 30.0));
        await(repo.createProduct(QStringLiteral("Cola"), 2.5, QStringLiteral("Drinks"),
                                 std::nullopt));
        await(repo.createProduct(QStringLiteral("Old Pie"), 4.0, std::nullopt, std::nullopt,
                                 std::nullopt, false));
        sessionId = startWalkIn();
    }

    QString startWalkIn() {
        return await(venue.repo().startSession(stationId, std::nullopt, std::nullopt, false, 0.0));
    }

    UiDriver ui{venue};

    // Opens the session the way the floor does, through the launcher singleton.
    QQuickItem *open(const QString &id) {
        return ui.openSession(id) ? venue.find(QStringLiteral("sessionPage")) : nullptr;
    }
    QString text(const QString &name) const { return ui.text(name); }
    bool clickWhenShown(const QString &name) { return ui.clickWhenShown(name); }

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

private:
    void widths();
};

void TstSessionPage::initTestCase() {
    setCurrencySymbol(QStringLiteral("₺"));
}

void TstSessionPage::widths() {
    QTest::addColumn<int>("width");
    QTest::newRow("dialog on a wide window") << 1280;
    QTest::newRow("full page on a handset") << 420;
}

void TstSessionPage::opensAsDialogOrFullPage_data() {
    widths();
}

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

void TstSessionPage::memberIsAssignedAndRemovedThroughThePicker() {
    QFETCH(int, width);
    SessionVenue v(width);
    QVERIFY(v.open(v.sessionId));

    QVERIFY(v.clickWhenShown("assignMemberButton"));
    QVERIFY(v.clickWhenShown("memberPick_Ada Lovelace"));
    QTRY_COMPARE(v.text("sessionMemberName"), QStringLiteral("Ada Lovelace"));
    QTRY_COMPARE(v.text("sessionMemberBalance"), "Balance: " + money(30.0));
    QCOMPARE(v.text("assignMemberButton"), QStringLiteral("Change member"));
    QCOMPARE(v.count("SELECT COUNT(*) FROM sessions WHERE member_id = '" + v.memberId + "'"), 1);
    QTRY_VERIFY(!v.venue.find("memberPickerWalkIn"));

    QVERIFY(v.clickWhenShown("assignMemberButton"));
    QVERIFY(v.clickWhenShown("memberPickerWalkIn"));
    QTRY_COMPARE(v.text("sessionMemberName"), QStringLiteral("Walk-in"));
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
        QVERIFY(v.clickWhenShown("orderRemove_0"));
        QVERIFY(v.clickWhenShown("confirmAccept"));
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
    QCOMPARE(v.text("toastMessage"), "Collected " + money(50.0));
    QTRY_VERIFY(!v.venue.find("sessionPage"));
    QCOMPARE(v.count("SELECT COUNT(*) FROM members WHERE wallet_balance = 30"), 1);
}

void TstSessionPage::walletShortPaysFromWalletAnyway_data() {
    widths();
}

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
    QVERIFY(v.venue.find("walletShortBanner"));
    QVERIFY(v.clickWhenShown("checkoutConfirm"));
    QVERIFY(v.clickWhenShown("insufficientWallet"));

    QTRY_COMPARE(v.count("SELECT COUNT(*) FROM sessions WHERE status = 'closed' AND "
                         "payment_method = 'wallet'"),
                 1);
    QCOMPARE(v.count("SELECT COUNT(*) FROM members WHERE wallet_balance = -20"), 1);
    QCOMPARE(v.count("SELECT COUNT(*) FROM wallet_transactions WHERE kind = 'sessionCharge' "
                     "AND amount = -50 AND balance_after = -20"),
             1);
    QTRY_VERIFY(!v.venue.find("sessionPage"));
}

void TstSessionPage::missingSessionShowsTheTitleOnly() {
    SessionVenue v(1280);
    QVariant shown;
    QQmlComponent component(&v.venue.ui->engine());
    component.setData(
        "import QtQuick\nimport Parlorbox.Session\n"
        "QtObject { function open(host, id) {"
        " return SessionLauncher.openSession(host, id) } }",
        QUrl());
    std::unique_ptr<QObject> launcher(component.create());
    QVERIFY2(launcher, qPrintable(component.errorString()));
    QMetaObject::invokeMethod(
        launcher.get(), "open", Q_RETURN_ARG(QVariant, shown),
        Q_ARG(QVariant, QVariant::fromValue<QObject *>(v.venue.window()->contentItem())),
        Q_ARG(QVariant, QStringLiteral("no-such-session")));
    QVERIFY(v.venue.waitFor("sessionPage"));
    QTRY_VERIFY(v.venue.find("sessionClose"));
    QVERIFY(!v.venue.find("heroTimer"));
    QVERIFY(!v.venue.find("checkoutButton"));
    QVERIFY(!v.venue.find("sessionTitle"));
    QTRY_COMPARE(v.text("sessionMissing"), QStringLiteral("Session"));
}

void TstSessionPage::limitLineWarnsThenStopsTheTimer() {
    SessionVenue v(1280);
    const QString table = await(
        v.venue.repo().createStation(StationKind::billiards, QStringLiteral("Table 2"), 60.0));
    const QString booked = await(v.venue.repo().startSession(table, 60, std::nullopt, false, 0.0));
    v.venue.clock.advance(54 * 60);
    QVERIFY(v.open(booked));
    const AppStatusColors colors = v.venue.ui->scope().theme()->status();
    QQuickItem *line = v.venue.find("heroLimitLine");
    QVERIFY(line);
    QTRY_COMPARE(v.text("heroTimer"), QStringLiteral("00:54:00"));
    QCOMPARE(line->property("color").value<QColor>(), colors.progressHigh);
    QCOMPARE(v.text("amountDue"), money(60.0));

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
    QCOMPARE(toasts, QStringList{"Collected " + money(12.0)});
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

QTEST_MAIN(TstSessionPage)
#include "tst_session_page.moc"
