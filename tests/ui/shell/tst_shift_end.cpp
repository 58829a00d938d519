#include "ui/base/app_theme.h"
#include "ui_driver.h"
#include "ui_fixture.h"
#include "util/formatting.h"

#include <QtQuickTest/quicktest.h>
#include <QtTest>

namespace {

// An admin PIN exists, so the run starts locked.
void withAdminPin(SettingsStore &s) {
    s.setString(QStringLiteral("app_pin"), QStringLiteral("1234"));
}

// The text of the named item inside `row`.
QString textIn(QQuickItem *row, const QString &name) {
    // A missing row or item gives a text such as "<missing shiftCounted>", so a failed comparison
    // names what was not found instead of crashing on a null pointer.
    QQuickItem *item = row ? UiVenue::findIn(row, name) : nullptr;
    return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
}

}  // namespace

// A cashier's whole shift at the counter, by clicks: signing in with a float, a cash checkout,
// "End shift" with a short count, and the shift in the reports.
class TstShiftEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void wholeShift_data();
    void wholeShift();
    void cancelLeavesTheShiftOpen();
    void walletMoneyAndCashOutReachTheDrawer();
};

void TstShiftEnd::initTestCase() {
    // Runs once before the first test. The expected amounts are built with money(), so the symbol
    // has to be settled before any text is made.
    setCurrencySymbol(QStringLiteral("₺"));
}

void TstShiftEnd::wholeShift_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("desktop") << 1280;
    QTest::newRow("handset") << 400;
}

void TstShiftEnd::wholeShift() {
    QFETCH(int, width);
    UiVenue venue(withAdminPin, width, 800);
    UiDriver ui{venue};
    AppRepository &repo = venue.repo();
    QVERIFY(venue.waitFor(QStringLiteral("lockScreen")));
    const QString mia = await(repo.createCashier(QStringLiteral("Mia"), std::nullopt));
    const QString station =
        await(repo.createStation(StationKind::billiards, QStringLiteral("Table 1"), 60.0));

    // Signing in opens Mia's shift with 50.50 in the drawer.
    QQuickItem *chooser = venue.waitFor(QStringLiteral("cashierChooser"));
    QVERIFY(chooser);
    QTRY_COMPARE(chooser->property("count").toInt(), 3);
    auto *popup = chooser->property("popup").value<QObject *>();
    QVERIFY(popup);
    QVERIFY(ui.clickWhenShown(QStringLiteral("cashierChooser")));
    QTRY_VERIFY(popup->property("opened").toBool());
    QVERIFY(ui.clickWhenShown(QStringLiteral("chooserEntry:") + mia));
    // The list must be gone before the field under it takes a click.
    QTRY_VERIFY(!popup->property("visible").toBool());
    QVERIFY(ui.typeInto(QStringLiteral("openingFloatField"), QStringLiteral("50,50")));
    QVERIFY(ui.clickWhenShown(QStringLiteral("signInButton")));
    QVERIFY(venue.waitFor(QStringLiteral("homeShell")));
    QTRY_VERIFY(venue.state->activeShiftProvider()->exists());
    const Shift opened = *venue.state->activeShiftProvider()->value();
    QCOMPARE(opened.cashierName, QStringLiteral("Mia"));
    QCOMPARE(opened.openingFloat, 50.5);

    // An hour at 60 paid in cash.
    const QString session =
        await(repo.startSession(station, std::nullopt, std::nullopt, false, 0.0));
    venue.clock.advance(3600);
    QVERIFY(ui.openSession(session));
    QVERIFY(ui.clickWhenShown(QStringLiteral("checkoutButton")));
    QVERIFY(ui.clickWhenShown(QStringLiteral("checkoutConfirm")));
    QTRY_VERIFY(!venue.find(QStringLiteral("sessionPage")));
    QVERIFY(ui.toastGone());

    // "End shift" shows the report; 100 counted against 110.50 expected is 10.50 short.
    QVERIFY(ui.clickWhenShown(QStringLiteral("cashierChip")));
    QVERIFY(ui.clickWhenShown(QStringLiteral("endShift")));
    QVERIFY(ui.waitStill(QStringLiteral("shiftReport")));
    // After the money taken and the sales.
    QTRY_VERIFY(venue.find(QStringLiteral("shiftLine_23")));
    QQuickItem *expectedLine = venue.find(QStringLiteral("shiftLine_23"));
    QStringList expectedTexts;
    for (QQuickItem *child : expectedLine->childItems())
        expectedTexts << child->property("text").toString();
    QCOMPARE(expectedTexts, QStringList({QStringLiteral("Expected cash"), money(110.5)}));
    QCOMPARE(ui.text(QStringLiteral("shiftDifference")), QStringLiteral("—"));
    QVERIFY(ui.typeInto(QStringLiteral("shiftCountedField"), QStringLiteral("100")));
    QTRY_COMPARE(ui.text(QStringLiteral("shiftDifference")), money(10.5) + " short");
    const AppStatusColors colors = venue.ui->scope().theme()->status();
    QCOMPARE(venue.find(QStringLiteral("shiftDifference"))->property("color").value<QColor>(),
             colors.warning);
    QVERIFY(ui.typeInto(QStringLiteral("shiftCountedField"), QStringLiteral("110,5")));
    QTRY_COMPARE(ui.text(QStringLiteral("shiftDifference")), QStringLiteral("No difference"));
    QVERIFY(venue.find(QStringLiteral("shiftDifference"))->property("color").value<QColor>() !=
            colors.warning);
    QVERIFY(ui.typeInto(QStringLiteral("shiftCountedField"), QStringLiteral("100")));
    QTRY_COMPARE(ui.text(QStringLiteral("shiftDifference")), money(10.5) + " short");

    // Closing stores the count and locks; the cashier is forgotten.
    QVERIFY(ui.clickWhenShown(QStringLiteral("shiftClose")));
    QTRY_VERIFY(venue.state->appLockedProvider()->locked());
    QTRY_VERIFY(!venue.state->activeShiftProvider()->exists());
    QVERIFY(!venue.state->currentCashierProvider()->value().has_value());
    const ShiftReport stored = await(repo.shiftReportFor(opened.id));
    QVERIFY(stored.shift.closedAt.has_value());
    QCOMPARE(stored.shift.expectedCash, std::optional(110.5));
    QCOMPARE(stored.shift.countedCash, std::optional(100.0));

    // The admin finds it among the reports' shifts.
    QVERIFY(venue.waitFor(QStringLiteral("lockScreen")));
    QVERIFY(venue.state->appLockedProvider()->unlock(QStringLiteral("1234")));
    QVERIFY(ui.openPage(QStringLiteral("navReports")));
    QVERIFY(venue.waitFor(QStringLiteral("shiftsPanel")));
    QQuickItem *row = venue.waitFor(QStringLiteral("shiftRow_0"));
    QVERIFY(row);
    QCOMPARE(textIn(row, QStringLiteral("shiftExpected")), money(110.5));
    QCOMPARE(textIn(row, QStringLiteral("shiftCounted")), money(100.0));
    QCOMPARE(textIn(row, QStringLiteral("shiftRowDifference")), "−" + money(10.5));
    QVERIFY(!venue.find(QStringLiteral("shiftRow_1")));
}

void TstShiftEnd::cancelLeavesTheShiftOpen() {
    UiVenue venue(withAdminPin);
    UiDriver ui{venue};
    AppRepository &repo = venue.repo();
    QVERIFY(venue.waitFor(QStringLiteral("lockScreen")));
    const QString id = await(repo.createCashier(QStringLiteral("Mia"), std::nullopt));
    // Filled by hand with the id from the repository and the name; the other fields keep their
    // defaults, which is enough to open a shift and sign in.
    Cashier mia;
    mia.id = id;
    mia.name = QStringLiteral("Mia");
    await(repo.openShift(mia, 5.0));
    venue.state->appLockedProvider()->unlockAsCashier(mia);
    QVERIFY(venue.waitFor(QStringLiteral("homeShell")));
    QTRY_VERIFY(venue.state->activeShiftProvider()->exists());

    QVERIFY(ui.clickWhenShown(QStringLiteral("cashierChip")));
    QVERIFY(ui.clickWhenShown(QStringLiteral("endShift")));
    // Nothing is sold in this shift, so the expected cash is just the float of 5, and 3 counted
    // leaves it 2 short.
    QVERIFY(ui.typeInto(QStringLiteral("shiftCountedField"), QStringLiteral("3")));
    QTRY_COMPARE(ui.text(QStringLiteral("shiftDifference")), money(2.0) + " short");
    QVERIFY(ui.clickWhenShown(QStringLiteral("shiftCancel")));
    QTRY_VERIFY(!venue.find(QStringLiteral("shiftReport")));

    // Read after the report has gone, so these checks see what cancelling led to: still unlocked,
    // the shift open in both provider and table, and Mia still signed in. The typed count of 3
    // must not have closed anything.
    QVERIFY(!venue.state->appLockedProvider()->locked());
    QVERIFY(venue.state->activeShiftProvider()->exists());
    QCOMPARE(venue.count("SELECT COUNT(*) FROM shifts WHERE closed_at IS NULL"), qint64(1));
    QCOMPARE(venue.state->currentCashierProvider()->value(), std::optional<QString>(id));
}

// The lines of the open shift report, "label = value" each.
QStringList shiftLines(UiVenue &venue) {
    QStringList lines;
    for (int i = 0;; ++i) {
        QQuickItem *line = venue.find(QStringLiteral("shiftLine_%1").arg(i));
        if (!line) break;
        QStringList texts;
        for (QQuickItem *child : line->childItems()) texts << child->property("text").toString();
        lines << texts.join(QStringLiteral(" = "));
    }
    return lines;
}

// By clicks during Mia's shift: a wallet top-up in cash, one by card, a bonus, a wallet refund
// handed back in cash and cash paid out for ice. Only the cash reaches the expected cash.
void TstShiftEnd::walletMoneyAndCashOutReachTheDrawer() {
    UiVenue venue(withAdminPin);
    UiDriver ui{venue};
    AppRepository &repo = venue.repo();
    QVERIFY(venue.waitFor(QStringLiteral("lockScreen")));
    const QString id = await(repo.createCashier(QStringLiteral("Mia"), std::nullopt));
    await(repo.createMember(QStringLiteral("Ada"), 0.0));
    Cashier mia;
    mia.id = id;
    mia.name = QStringLiteral("Mia");
    const QString shift = await(repo.openShift(mia, 20.0));
    venue.state->appLockedProvider()->unlockAsCashier(mia);
    QVERIFY(venue.waitFor(QStringLiteral("homeShell")));
    QTRY_VERIFY(venue.state->activeShiftProvider()->exists());

    QVERIFY(ui.openPage(QStringLiteral("navMembers")));
    QVERIFY(ui.clickWhenShown(QStringLiteral("memberRow_Ada")));
    QTRY_COMPARE(ui.text(QStringLiteral("memberDetailName")), QStringLiteral("Ada"));
    const auto move = [&](const char *button, const char *amount, const char *tender,
                          double balance) {
        return ui.clickWhenShown(QLatin1String(button)) &&
               ui.typeInto(QStringLiteral("walletAmount"), QLatin1String(amount)) &&
               ui.clickWhenShown(QLatin1String(tender)) &&
               ui.clickWhenShown(QStringLiteral("walletSave")) &&
               QTest::qWaitFor([&] { return !venue.find(QStringLiteral("walletAmount")); }) &&
               QTest::qWaitFor([&] {
                   return ui.text(QStringLiteral("memberWalletBalance")) == money(balance);
               });
    };
    QVERIFY(move("walletAddButton", "100", "walletTenderCash", 100.0));
    QVERIFY(move("walletAddButton", "50", "walletTenderCard", 150.0));
    QVERIFY(move("walletAddButton", "15", "walletTenderNone", 165.0));
    QVERIFY(move("walletDeductButton", "30", "walletTenderCash", 135.0));

    // Ice bought at the shop, from the drawer.
    QVERIFY(ui.clickWhenShown(QStringLiteral("cashierChip")));
    QVERIFY(ui.clickWhenShown(QStringLiteral("cashInOut")));
    QVERIFY(ui.clickWhenShown(QStringLiteral("cashMoveOut")));
    QVERIFY(ui.typeInto(QStringLiteral("cashMoveAmount"), QStringLiteral("12")));
    QVERIFY(ui.typeInto(QStringLiteral("cashMoveReason"), QStringLiteral("Ice from the shop")));
    QVERIFY(ui.clickWhenShown(QStringLiteral("cashMoveSave")));
    QTRY_VERIFY(!venue.find(QStringLiteral("cashMoveAmount")));
    QTRY_COMPARE(venue.count("SELECT COUNT(*) FROM payments WHERE purpose = 'paid-out'"),
                 qint64(1));

    // 20 + 100 − 30 − 12.
    QVERIFY(ui.clickWhenShown(QStringLiteral("cashierChip")));
    QVERIFY(ui.clickWhenShown(QStringLiteral("endShift")));
    QVERIFY(ui.waitStill(QStringLiteral("shiftReport")));
    QTRY_VERIFY(shiftLines(venue).contains(QStringLiteral("Expected cash = ") + money(78.0)));
    const QStringList lines = shiftLines(venue);
    for (const QString &line : {QStringLiteral("Wallet top-ups = 3 · ") + money(165.0),
                                QStringLiteral("Top-ups paid in cash = 1 · ") + money(100.0),
                                QStringLiteral("Top-ups paid by card = 1 · ") + money(50.0),
                                QStringLiteral("Wallet refunds in cash = 1 · ") + money(30.0),
                                QStringLiteral("Cash paid out = 1 · ") + money(12.0),
                                QStringLiteral("Opening float = ") + money(20.0)}) {
        QVERIFY2(lines.contains(line), qPrintable(lines.join(u'\n')));
    }
    QVERIFY(ui.typeInto(QStringLiteral("shiftCountedField"), QStringLiteral("78")));
    QTRY_COMPARE(ui.text(QStringLiteral("shiftDifference")), QStringLiteral("No difference"));

    // The log says who paid it out and why.
    QCOMPARE(venue.count("SELECT COUNT(*) FROM activity_logs WHERE type = 'cashPaidOut' AND "
                         "detail = 'Ice from the shop' AND amount = -12 AND cashier_id = '" +
                         id.toStdString() + "'"),
             qint64(1));
    QCOMPARE(
        venue.count("SELECT COUNT(*) FROM payments WHERE shift_id = '" + shift.toStdString() + "'"),
        qint64(4));
}

QTEST_MAIN(TstShiftEnd)
#include "tst_shift_end.moc"
