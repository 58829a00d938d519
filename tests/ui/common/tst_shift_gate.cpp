#include "live_settle.h"
#include "ui_driver.h"
#include "ui_fixture.h"
#include "util/formatting.h"

#include <QtQuickTest/quicktest.h>
#include <QtTest>

namespace {

void unlockedAtStart(SettingsStore &s) {
    s.setBool(QStringLiteral("start_locked"), false);
}

// The ways money reaches the counter besides a checkout, and one that takes none.
enum class Flow { cashPrepayment, topUp, deduction, cashRefund, packageSale };

// Where each flow's row lands and when it was written.
struct Written {
    const char *count;
    const char *atOrAfterShift;  // the rows written no earlier than the open shift
};

Written writtenBy(Flow flow) {
    switch (flow) {
        case Flow::cashPrepayment:
            return {"SELECT COUNT(*) FROM sessions",
                    "SELECT COUNT(*) FROM sessions s, shifts h WHERE h.closed_at IS NULL AND "
                    "s.started_at >= h.opened_at AND s.prepaid_amount = 25"};
        case Flow::topUp:
        case Flow::deduction:
        case Flow::cashRefund:
            return {"SELECT COUNT(*) FROM wallet_transactions",
                    "SELECT COUNT(*) FROM wallet_transactions w, shifts h WHERE "
                    "h.closed_at IS NULL AND w.created_at >= h.opened_at"};
        case Flow::packageSale:
            return {"SELECT COUNT(*) FROM campaign_purchases",
                    "SELECT COUNT(*) FROM campaign_purchases p, shifts h WHERE "
                    "h.closed_at IS NULL AND p.created_at >= h.opened_at"};
    }
    return {};
}

}  // namespace

Q_DECLARE_METATYPE(Flow)

// With no shift open, money taken at the counter asks for the drawer's cash and opens a shift
// first, in every flow that takes money; giving up writes nothing.
class TstShiftGate : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setCurrencySymbol(QStringLiteral("₺")); }
    void moneyWaitsForAShift_data();
    void moneyWaitsForAShift();

private:
    // Opens the flow's dialog and fills it in; the name of its confirm button.
    static QString openFlow(UiVenue &venue, UiDriver &ui, Flow flow);
};

QString TstShiftGate::openFlow(UiVenue &venue, UiDriver &ui, Flow flow) {
    if (flow == Flow::cashPrepayment) {
        await(venue.repo().createStation(StationKind::playstation, QStringLiteral("PS 1"), 50));
        if (!ui.clickWhenShown(QStringLiteral("stationStart_PS 1"))) return {};
        if (!ui.waitStill(QStringLiteral("payUpfront"))) return {};
        venue.click(venue.find(QStringLiteral("payUpfront")));
        if (!ui.typeInto(QStringLiteral("prepaidField"), QStringLiteral("25"))) return {};
        return QStringLiteral("newSessionStart");
    }
    await(venue.repo().createMember(QStringLiteral("Ada"), 10));
    await(venue.repo().createCampaign(QStringLiteral("Gold"), 100, 20));
    if (!ui.openPage(QStringLiteral("navMembers"))) return {};
    if (!ui.clickWhenShown(QStringLiteral("memberRow_Ada"))) return {};
    if (flow == Flow::packageSale) {
        if (!ui.clickWhenShown(QStringLiteral("packageBuyButton"))) return {};
        if (!ui.clickWhenShown(QStringLiteral("campaignOffer_Gold"))) return {};
        return QStringLiteral("campaignBuyConfirm");
    }
    const QString button = flow == Flow::topUp ? QStringLiteral("walletAddButton")
                                               : QStringLiteral("walletDeductButton");
    if (!ui.clickWhenShown(button)) return {};
    if (!ui.typeInto(QStringLiteral("walletAmount"), QStringLiteral("15"))) return {};
    if (flow == Flow::cashRefund && !ui.clickWhenShown(QStringLiteral("walletTenderCash")))
        return {};
    return QStringLiteral("walletSave");
}

void TstShiftGate::moneyWaitsForAShift_data() {
    QTest::addColumn<Flow>("flow");
    QTest::addColumn<bool>("asked");
    QTest::newRow("prepaid start in cash") << Flow::cashPrepayment << true;
    QTest::newRow("wallet top-up") << Flow::topUp << true;
    QTest::newRow("package sale") << Flow::packageSale << true;
    // Money leaving a wallet by hand is no takings at the counter, unless it is handed back
    // from the drawer.
    QTest::newRow("wallet deduction") << Flow::deduction << false;
    QTest::newRow("wallet refund in cash") << Flow::cashRefund << true;
}

void TstShiftGate::moneyWaitsForAShift() {
    QFETCH(Flow, flow);
    QFETCH(bool, asked);
    UiVenue venue(unlockedAtStart);
    UiDriver ui{venue};
    const Written written = writtenBy(flow);
    const QString confirm = openFlow(venue, ui, flow);
    QVERIFY(!confirm.isEmpty());
    const qint64 before = venue.count(written.count);

    QVERIFY(ui.clickWhenShown(confirm));
    if (!asked) {
        QTRY_COMPARE(venue.count(written.count), before + 1);
        QVERIFY(!venue.find(QStringLiteral("shiftGateMessage")));
        QCOMPARE(venue.count("SELECT COUNT(*) FROM shifts"), 0);
        return;
    }

    // Cancelled: nothing written, the flow's own dialog still open.
    QVERIFY(ui.waitStill(QStringLiteral("shiftGateOpen")));
    QVERIFY(ui.text(QStringLiteral("shiftGateMessage")).contains(QStringLiteral("Admin")));
    QVERIFY(ui.clickWhenShown(QStringLiteral("shiftGateCancel")));
    QTRY_VERIFY(!venue.find(QStringLiteral("shiftGateMessage")));
    QVERIFY(settle(venue.state->database()));
    QCOMPARE(venue.count(written.count), before);
    QCOMPARE(venue.count("SELECT COUNT(*) FROM shifts"), 0);
    QVERIFY(venue.find(confirm));

    // Opened with 25 in the drawer: the movement follows, on the new shift.
    QVERIFY(ui.clickWhenShown(confirm));
    QVERIFY(ui.waitStill(QStringLiteral("shiftGateOpen")));
    QVERIFY(ui.typeInto(QStringLiteral("shiftGateFloat"), QStringLiteral("25")));
    QVERIFY(ui.clickWhenShown(QStringLiteral("shiftGateOpen")));
    QTRY_COMPARE(venue.count(written.count), before + 1);
    QCOMPARE(venue.count("SELECT COUNT(*) FROM shifts WHERE closed_at IS NULL AND "
                         "opening_float = 25 AND cashier_name = 'Admin'"),
             1);
    QCOMPARE(venue.count(written.atOrAfterShift), 1);
    QTRY_VERIFY(!venue.find(confirm));
}

QTEST_MAIN(TstShiftGate)
#include "tst_shift_gate.moc"
