// A whole visit at the counter, by clicks and keys on the real root window: a station added,
// a booked session prepaid from a member's wallet, orders added and removed, and checkout
// when the wallet does not cover what is due, once by card and once from the wallet anyway.

#include "live_settle.h"
#include "ui/base/second_ticker.h"
#include "ui_fixture.h"
#include "util/formatting.h"

#include <QtQuickTest/quicktest.h>
#include <QtTest>

namespace {

void openFloorAt50(SettingsStore &s) {
    s.setBool(QStringLiteral("start_locked"), false);
    s.setDouble(QStringLiteral("default_hourly_rate"), 50.0);
}

QString textOf(QQuickItem *item) {
    return item ? item->property("text").toString() : QString();
}

// Types `text` into whatever has the focus, key by key.
void typeKeys(UiVenue &venue, const QString &text) {
    for (const QChar c : text) QTest::keyClick(venue.window(), c.toLatin1());
}

// Replaces the text of a field by `text`, typed key by key.
void typeInto(UiVenue &venue, const QString &fieldName, const QString &text) {
    QQuickItem *field = venue.waitFor(fieldName);
    QVERIFY2(field, qPrintable(fieldName));
    venue.click(field);
    QTRY_VERIFY(field->hasActiveFocus());
    QTest::keySequence(venue.window(), QKeySequence::SelectAll);
    QTest::keyClick(venue.window(), Qt::Key_Backspace);
    typeKeys(venue, text);
}

void clickName(UiVenue &venue, const QString &name) {
    QQuickItem *item = venue.waitFor(name);
    QVERIFY2(item, qPrintable(name + " did not appear"));
    // Sheets and dialogs slide and fade in, lists move as lines come: click once the item has
    // stayed in one place for a few frames.
    QPointF last(-1e9, -1e9);
    int still = 0;
    QVERIFY(QTest::qWaitFor([&] {
        QTest::qWait(40);
        const QPointF now = item->mapToScene(QPointF(0, 0));
        still = now == last && item->opacity() == 1.0 ? still + 1 : 0;
        last = now;
        return still >= 3;
    }));
    venue.click(item);
}

// Adds `product` through the add-order sheet, raising the quantity to `quantity`.
void addProduct(UiVenue &venue, const QString &product, int quantity) {
    clickName(venue, "orderAddButton");
    clickName(venue, "productRow_" + product);
    QVERIFY(venue.waitFor("quantityValue"));
    for (int i = 1; i < quantity; ++i) clickName(venue, "quantityPlus");
    QTRY_COMPARE(textOf(venue.find("quantityValue")), QString::number(quantity));
    clickName(venue, "quantityAdd");
    QTRY_VERIFY(!venue.find("quantityValue"));
    QTRY_VERIFY(!venue.find("productRow_" + product));
}

qint64 orderLines(UiVenue &venue) {
    return venue.count("SELECT COUNT(*) FROM order_items");
}

}  // namespace

class TstFloorVisit : public QObject {
    Q_OBJECT
private slots:
    void wholeVisit();
};

void TstFloorVisit::wholeVisit() {
    UiVenue venue(openFloorAt50);
    venue.openShift();  // the counter's shift: money taken has one
    await(venue.repo().createMember(QStringLiteral("Maya Chen"), 30.0));
    await(venue.repo().createProduct(QStringLiteral("Cola"), 3.5, QStringLiteral("Drinks"),
                                     std::nullopt));

    // A station through the form, at the default rate.
    clickName(venue, "stationsEmptyAdd");
    QVERIFY(venue.waitFor("stationForm"));
    typeInto(venue, "stationFormName", QStringLiteral("Table nine"));
    clickName(venue, "stationFormSave");
    QVERIFY(venue.waitFor("stationCard_Table nine"));
    QTRY_VERIFY(!venue.find("stationForm"));
    QCOMPARE(venue.count("SELECT COUNT(*) FROM stations WHERE hourly_rate = 50"), 1);

    // Booked for 30 minutes, prepaid from Maya's wallet: 25 of her 30.
    clickName(venue, "stationStart_Table nine");
    QVERIFY(venue.waitFor("newSessionDialog"));
    clickName(venue, "durationTimed");
    clickName(venue, "durationChip_30");
    clickName(venue, "payUpfront");
    clickName(venue, "memberField");
    typeKeys(venue, QStringLiteral("may"));
    clickName(venue, "memberEntry_Maya Chen");
    clickName(venue, "walletSwitch");
    QTRY_VERIFY(venue.find("walletSwitch")->property("checked").toBool());
    QTRY_COMPARE(textOf(venue.find("newSessionSummary")), money(25));
    clickName(venue, "newSessionStart");
    QTRY_VERIFY(!venue.find("newSessionDialog"));
    QCOMPARE(venue.count("SELECT COUNT(*) FROM sessions WHERE status = 'active' AND "
                         "limit_minutes = 30 AND prepaid_amount = 25 AND member_id IS NOT NULL"),
             1);
    QTRY_COMPARE(venue.count("SELECT COUNT(*) FROM members WHERE wallet_balance = 5"), 1);
    QVERIFY(venue.waitFor("section_inUse"));
    QTRY_VERIFY(!venue.find("stationStart_Table nine"));

    // The session: Cola twice (two, then one more on the same line), a custom item, then the
    // custom item removed.
    venue.clock.advance(10 * 60);
    clickName(venue, "stationCard_Table nine");
    QVERIFY(venue.waitFor("sessionPage"));
    QTRY_COMPARE(textOf(venue.find("sessionMemberName")), QStringLiteral("Maya Chen"));
    addProduct(venue, QStringLiteral("Cola"), 2);
    QTRY_VERIFY(venue.find("orderLine_0"));
    addProduct(venue, QStringLiteral("Cola"), 1);
    QTRY_COMPARE(venue.count("SELECT quantity FROM order_items WHERE name_snapshot = 'Cola'"), 3);
    clickName(venue, "orderAddButton");
    clickName(venue, "orderCustomRow");
    typeInto(venue, "customName", QStringLiteral("Cake"));
    typeInto(venue, "customPrice", QStringLiteral("6,5"));
    clickName(venue, "customAdd");
    QTRY_VERIFY(!venue.find("customName"));
    QTRY_VERIFY(venue.find("orderLine_1"));
    QCOMPARE(venue.count("SELECT COUNT(*) FROM order_items WHERE name_snapshot = 'Cake' AND "
                         "unit_price = 6.5 AND quantity = 1 AND product_id IS NULL"),
             1);
    clickName(venue, "orderRemove_1");
    clickName(venue, "confirmAccept");
    QTRY_VERIFY(!venue.find("orderLine_1"));
    QCOMPARE(orderLines(venue), 1);
    QVERIFY(venue.find("orderLine_0"));

    // Due 10.50 (the orders; the booking was prepaid) with 5 in the wallet: the banner, then
    // the question; card takes the 10.50.
    clickName(venue, "checkoutButton");
    clickName(venue, "payWallet");
    QQuickItem *banner = venue.waitFor("walletShortBanner");
    QVERIFY(banner);
    clickName(venue, "checkoutConfirm");
    clickName(venue, "insufficientCard");
    QTRY_VERIFY(!venue.find("sessionPage"));
    QCOMPARE(venue.count("SELECT COUNT(*) FROM sessions WHERE status = 'closed' AND "
                         "payment_method = 'card' AND total_cost = 35.5"),
             1);
    QCOMPARE(venue.count("SELECT COUNT(*) FROM members WHERE wallet_balance = 5"), 1);
    QVERIFY(venue.waitFor("toastMessage"));
    QCOMPARE(textOf(venue.find("toastMessage")),
             QStringLiteral("Collected ") + money(10.5) + QStringLiteral(" by card"));
    QVERIFY(venue.waitFor("stationStart_Table nine"));
    QTRY_VERIFY(!venue.find("section_inUse"));
    QQuickItem *revenue = venue.waitFor("kpi_revenue");
    QVERIFY(revenue);
    QTRY_COMPARE(textOf(UiVenue::findIn(revenue, "kpiCardValue")), money(35.5));

    // Once more, open-ended and paid later: an hour later 50 is due against 5; wallet anyway.
    // The toast goes first: it sits over the lower part of the window.
    QTRY_VERIFY_WITH_TIMEOUT(!venue.find("toastMessage"), 10000);
    clickName(venue, "stationStart_Table nine");
    QVERIFY(venue.waitFor("newSessionDialog"));
    clickName(venue, "memberField");
    typeKeys(venue, QStringLiteral("Maya"));
    clickName(venue, "memberEntry_Maya Chen");
    clickName(venue, "newSessionStart");
    QTRY_VERIFY(!venue.find("newSessionDialog"));
    QTRY_VERIFY(!venue.find("stationStart_Table nine"));
    QCOMPARE(venue.count("SELECT COUNT(*) FROM sessions WHERE status = 'active' AND "
                         "limit_minutes IS NULL AND prepaid_amount = 0 AND member_id IS NOT NULL"),
             1);
    venue.clock.advance(3600);
    venue.ui->scope().ticker()->tick();  // the screens read the hour at once, not a second later
    clickName(venue, "stationCard_Table nine");
    QVERIFY(venue.waitFor("sessionPage"));
    clickName(venue, "checkoutButton");
    clickName(venue, "payWallet");
    QTRY_VERIFY(venue.find("payWallet")->property("checked").toBool());
    QVERIFY(venue.waitFor("walletShortBanner"));
    clickName(venue, "checkoutConfirm");
    clickName(venue, "insufficientWallet");
    QTRY_VERIFY(!venue.find("sessionPage"));
    QTRY_COMPARE(venue.count("SELECT COUNT(*) FROM members WHERE wallet_balance = -45"), 1);
    QCOMPARE(venue.count("SELECT COUNT(*) FROM sessions WHERE status = 'closed' AND "
                         "payment_method = 'wallet' AND total_cost = 50"),
             1);
    QCOMPARE(venue.count("SELECT COUNT(*) FROM wallet_transactions WHERE member_id = "
                         "(SELECT id FROM members WHERE name = 'Maya Chen') AND "
                         "kind = 'sessionCharge' AND amount = -50 AND balance_after = -45"),
             1);
}

QTEST_MAIN(TstFloorVisit)
#include "tst_floor_visit.moc"
