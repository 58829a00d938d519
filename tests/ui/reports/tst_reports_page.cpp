#include "live_settle.h"
#include "ui_driver.h"
#include "ui_fixture.h"
#include "util/formatting.h"

#include <QtQuickTest/quicktest.h>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

void unlockedAtStart(SettingsStore &s) {
    s.setBool(u"start_locked"_s, false);
}

// A missing card yields a text that names it, so a failed comparison tells which item was not
// found instead of crashing on a null pointer.
QString cardValue(UiVenue &venue, const QString &name) {
    QQuickItem *card = venue.find(name);
    return card ? card->property("value").toString() : u"<missing %1>"_s.arg(name);
}

// The text of the first label named `name` inside the item named `within`.
QString textIn(UiVenue &venue, const QString &within, const QString &name) {
    QQuickItem *item = UiVenue::findIn(venue.find(within), name);
    return item ? item->property("text").toString() : u"<missing %1/%2>"_s.arg(within, name);
}

}  // namespace

class TstReportsPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setCurrencySymbol(u"₺"_s); }
    void checkedOutSessionsShowOnToday_data();
    void checkedOutSessionsShowOnToday();
};

void TstReportsPage::checkedOutSessionsShowOnToday_data() {
    QTest::addColumn<int>("width");
    // Tells which layout the width should lead to; the geometry checks near the end branch on it.
    QTest::addColumn<bool>("wide");
    QTest::newRow("desktop, panels in pairs") << 1280 << true;
    QTest::newRow("handset, panels stacked") << 420 << false;
}

void TstReportsPage::checkedOutSessionsShowOnToday() {
    QFETCH(int, width);
    QFETCH(bool, wide);
    UiVenue venue(unlockedAtStart, width);
    venue.openShift();  // the counter's shift: money taken has one
    UiDriver ui{venue};
    AppRepository &repo = venue.repo();
    const QString ps = await(repo.createStation(StationKind::playstation, u"PS 1"_s, 60));
    const QString pool = await(repo.createStation(StationKind::billiards, u"Pool"_s, 90));

    // Yesterday's session: inside "7 days", outside "Today".
    const QString yesterday = await(repo.startSession(ps, std::nullopt, std::nullopt, false, 0));
    venue.clock.advance(60 * 60);
    await(repo.checkout(yesterday, PaymentMethod::wallet, std::nullopt));

    // Today two sessions, 30 and 60 minutes long, checked out at the counter.
    venue.clock.set(QDateTime(QDate(2026, 3, 8), QTime(10, 0)));
    const QString first = await(repo.startSession(ps, std::nullopt, std::nullopt, false, 0));
    const QString second = await(repo.startSession(pool, std::nullopt, std::nullopt, false, 0));
    venue.clock.advance(30 * 60);
    QVERIFY(ui.openSession(first));
    QVERIFY(ui.clickWhenShown(u"checkoutButton"_s));
    QVERIFY(ui.clickWhenShown(u"payCash"_s));
    QVERIFY(ui.clickWhenShown(u"checkoutConfirm"_s));
    QTRY_VERIFY(!venue.find(u"sessionPage"_s));
    QVERIFY(ui.toastGone());
    venue.clock.advance(30 * 60);
    QVERIFY(ui.openSession(second));
    QVERIFY(ui.clickWhenShown(u"checkoutButton"_s));
    QVERIFY(ui.clickWhenShown(u"payCard"_s));
    QVERIFY(ui.clickWhenShown(u"checkoutConfirm"_s));
    QTRY_VERIFY(!venue.find(u"sessionPage"_s));
    QVERIFY(ui.toastGone());
    QCOMPARE(venue.count("SELECT COUNT(*) FROM sessions WHERE status = 'closed'"), 3);
    const double firstTotal = venue.count(
                                  "SELECT CAST(total_cost * 100 AS INTEGER) FROM sessions "
                                  "WHERE payment_method = 'cash'") /
                              100.0;
    const double secondTotal = venue.count(
                                   "SELECT CAST(total_cost * 100 AS INTEGER) FROM "
                                   "sessions WHERE payment_method = 'card'") /
                               100.0;

    // Reports open on "7 days": all three sessions.
    QVERIFY(ui.openPage(u"navReports"_s));
    QVERIFY(venue.waitFor(u"reportsPage"_s));
    QTRY_COMPARE(cardValue(venue, u"reportKpi_sessions"_s), u"3"_s);

    // "Today": the two of today.
    QVERIFY(ui.clickWhenShown(u"dateRangeBar"_s));
    QVERIFY(ui.clickWhenShown(u"miniDropdownEntry0"_s));
    QTRY_COMPARE(cardValue(venue, u"reportKpi_sessions"_s), u"2"_s);
    QCOMPARE(venue.state->reportRangeProvider()->value().key(), u"today"_s);
    QCOMPARE(cardValue(venue, u"reportKpi_revenue"_s), money(firstTotal + secondTotal));
    QCOMPARE(cardValue(venue, u"reportKpi_avgDuration"_s), u"0 h 45 min"_s);
    QCOMPARE(cardValue(venue, u"reportKpi_orders"_s), money(0));
    QCOMPARE(cardValue(venue, u"reportKpi_packages"_s), money(0));
    QVERIFY(!venue.find(u"reportNoData"_s));
    QVERIFY(venue.find(u"reportChart"_s));

    QCOMPARE(textIn(venue, u"reportMethod_cash"_s, u"reportMethodCount"_s), u"1×  "_s);
    QCOMPARE(textIn(venue, u"reportMethod_cash"_s, u"reportMethodAmount"_s), money(firstTotal));
    QCOMPARE(textIn(venue, u"reportMethod_card"_s, u"reportMethodAmount"_s), money(secondTotal));
    QCOMPARE(textIn(venue, u"reportMethod_wallet"_s, u"reportMethodCount"_s), u"0×  "_s);
    QVERIFY(venue.find(u"reportKind_billiards"_s));
    QVERIFY(venue.find(u"reportKind_playstation"_s));
    QCOMPARE(textIn(venue, u"reportCashier_0"_s, u"reportCashierTotal"_s),
             money(firstTotal + secondTotal));

    // Wide: chart and methods side by side, 3 : 2; narrow: one above the other.
    QQuickItem *chartPanel = venue.find(u"reportChartPanel"_s);
    QQuickItem *methodPanel = venue.find(u"reportMethodPanel"_s);
    QVERIFY(chartPanel && methodPanel);
    QVERIFY(QQuickTest::qWaitForPolish(venue.window()));
    const QPointF chartAt = chartPanel->mapToScene(QPointF());
    const QPointF methodAt = methodPanel->mapToScene(QPointF());
    if (wide) {
        QCOMPARE(chartAt.y(), methodAt.y());
        QVERIFY(qAbs(chartPanel->width() / methodPanel->width() - 1.5) < 0.01);
    } else {
        QCOMPARE(chartAt.x(), methodAt.x());
        QVERIFY(methodAt.y() > chartAt.y() + chartPanel->height());
        QCOMPARE(chartPanel->width(), methodPanel->width());
    }

    // The session table, newest end first; scrolled to when the window is short.
    auto *list = qobject_cast<QQuickItem *>(venue.find(u"reportsPage"_s));
    QVERIFY(list);
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    QTRY_VERIFY(venue.find(u"reportSessionRow_1"_s));
    QVERIFY(!venue.find(u"reportSessionRow_2"_s));
    QCOMPARE(textIn(venue, u"reportSessionRow_0"_s, u"sessionStation"_s), u"Pool"_s);
    QCOMPARE(textIn(venue, u"reportSessionRow_0"_s, u"sessionMember"_s), u"Walk-in"_s);
    QCOMPARE(textIn(venue, u"reportSessionRow_0"_s, u"sessionPayment"_s), u"Card"_s);
    QCOMPARE(textIn(venue, u"reportSessionRow_0"_s, u"sessionDate"_s), u"08.03.2026 11:00"_s);
    QCOMPARE(textIn(venue, u"reportSessionRow_0"_s, u"sessionTotal"_s), money(secondTotal));
    QCOMPARE(textIn(venue, u"reportSessionRow_1"_s, u"sessionStation"_s), u"PS 1"_s);
    QCOMPARE(textIn(venue, u"reportSessionRow_1"_s, u"sessionCashier"_s), u"—"_s);
}

QTEST_MAIN(TstReportsPage)
#include "tst_reports_page.moc"
