// A session as a timeline, by clicks and keys on the real root window: started from its card,
// paused and resumed (from its page and from its card's menu), moved to another station,
// extended and checked out, with its bill line by line on the checkout sheet and the receipt;
// a paused card's label, filter and figures; adjusting time offered only to whom it is allowed.

#include "floor/clock_watch.h"
#include "l10n/app_localizations.h"
#include "providers/access_control.h"
#include "ui/base/app_theme.h"
#include "ui/base/second_ticker.h"
#include "ui/receipts/receipt_document.h"
#include "ui_driver.h"
#include "ui_fixture.h"
#include "util/formatting.h"

#include <QtQuickTest/quicktest.h>
#include <QtTest>

#include <atomic>

namespace {

void openFloor(SettingsStore &s) {
    s.setBool(QStringLiteral("start_locked"), false);
}

// Without the isolates that keep each name and figure in its own direction.
QString plain(QString text) {
    return text.remove(QChar(0x2068)).remove(QChar(0x2069));
}

// A floor of three stations: PS5 One (60/hr) and Table 2 (30/hr) idle, Table 3 (40/hr) busy
// with a walk-in; Sam's shift open.
struct TimelineVenue {
    UiVenue venue;
    UiDriver ui{venue};
    QString samId;
    QString table2;
    QString busySession;

    explicit TimelineVenue(const std::function<void(SettingsStore &)> &prepare = openFloor)
        : venue(prepare, 1280) {
        AppRepository &repo = venue.repo();
        samId = await(repo.createCashier(QStringLiteral("Sam"), std::nullopt));
        await(repo.openShift(Cashier{.id = samId, .name = QStringLiteral("Sam")}));
        await(repo.createStation(StationKind::playstation, QStringLiteral("PS5 One"), 60.0));
        table2 = await(repo.createStation(StationKind::billiards, QStringLiteral("Table 2"), 30.0));
        const QString table3 =
            await(repo.createStation(StationKind::billiards, QStringLiteral("Table 3"), 40.0));
        busySession = await(repo.startSession(table3, std::nullopt, std::nullopt, false, 0.0));
    }

    // The clock moves on and the screens read it at once.
    void advanceMinutes(int minutes) {
        venue.clock.advance(qint64(minutes) * 60);
        venue.ui->scope().ticker()->tick();
    }
    QString text(const QString &name) { return plain(ui.text(name)); }
    bool click(const QString &name) { return ui.clickWhenShown(name); }
    // A text read straight from the database, for checks.
    QString textOf(const std::string &sqlText) {
        return await(venue.state->database().run([sqlText](Connection &c) -> QString {
            return QString::fromStdString(c.database().execAndGet(sqlText).getString());
        }));
    }
};

}  // namespace

class TstTimelineVisit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setCurrencySymbol(QStringLiteral("₺")); }
    void wholeTimeline();
    void adjustIsOfferedToWhomItIsAllowed_data();
    void adjustIsOfferedToWhomItIsAllowed();
    void moveDialogFollowsTheFloor();
    void timeUpStaysUntilExtended();
    void clockJumpIsToldUntilClosed();
};

void TstTimelineVisit::wholeTimeline() {
    TimelineVenue v;
    QVERIFY(v.venue.waitFor("homeShell"));

    // Booked for an hour from PS5 One's card, at 12:00.
    QVERIFY(v.click("stationStart_PS5 One"));
    QVERIFY(v.venue.waitFor("newSessionDialog"));
    QVERIFY(v.click("durationTimed"));
    QVERIFY(v.click("durationChip_60"));
    QVERIFY(v.click("newSessionStart"));
    QTRY_VERIFY(!v.venue.find("newSessionDialog"));
    QTRY_VERIFY(!v.venue.find("stationStart_PS5 One"));

    // Five minutes on, paused from its page: the badge says so and the timer stands still.
    v.advanceMinutes(5);
    QVERIFY(v.click("stationCard_PS5 One"));
    QVERIFY(v.venue.waitFor("sessionPage"));
    QTRY_COMPARE(v.text("heroTimer"), QStringLiteral("00:05:00"));
    QVERIFY(v.click("sessionPause"));
    QTRY_COMPARE(v.text("sessionStateBadge"), QStringLiteral("PAUSED"));
    QVERIFY(v.venue.waitFor("sessionResume"));
    v.advanceMinutes(10);
    QCOMPARE(v.text("heroTimer"), QStringLiteral("00:05:00"));
    QVERIFY(v.ui.toastGone());
    QVERIFY(v.click("sessionClose"));
    QTRY_VERIFY(!v.venue.find("sessionPage"));

    // On the floor: its own label, its own filter, in use but earning nothing.
    QTRY_COMPARE(v.text("stationState_PS5 One"), QStringLiteral("Paused"));
    QTRY_COMPARE(plain(v.venue.find("kpi_inUse")->property("value").toString()),
                 QStringLiteral("2 / 3 · 1 paused"));
    QVERIFY(v.click("filterTab_paused"));
    QTRY_VERIFY(!v.venue.find("stationCard_Table 3"));
    QVERIFY(v.venue.find("stationCard_PS5 One"));
    QVERIFY(!v.venue.find("stationCard_Table 2"));
    QVERIFY(v.click("filterTab_all"));
    QTRY_VERIFY(v.venue.find("stationCard_Table 3"));

    // Resumed from the card's menu.
    QVERIFY(v.click("stationMenu_PS5 One"));
    QVERIFY(v.click("stationMenuResume"));
    QTRY_VERIFY(!v.venue.find("stationState_PS5 One"));
    QVERIFY(v.ui.toastGone());

    // Ten minutes on, moved: the dialog offers the idle station alone, with its rate.
    v.advanceMinutes(10);
    QVERIFY(v.click("stationCard_PS5 One"));
    QVERIFY(v.venue.waitFor("sessionPage"));
    QVERIFY(v.click("sessionMove"));
    QVERIFY(v.ui.waitStill("moveTarget_Table 2"));
    QCOMPARE(v.text("moveTargetRate_Table 2"), money(30) + QStringLiteral("/hr"));
    QVERIFY(!v.venue.find("moveTarget_Table 3"));
    QVERIFY(!v.venue.find("moveTarget_PS5 One"));
    QVERIFY(v.click("moveTarget_Table 2"));
    QTRY_VERIFY(!v.venue.find("moveDialog"));
    QTRY_COMPARE(v.text("sessionTitle"), QStringLiteral("Table 2"));

    // Ten minutes on, extended by half an hour, paid at checkout.
    v.advanceMinutes(10);
    QVERIFY(v.click("sessionExtend"));
    QVERIFY(v.click("extend30"));
    QVERIFY(v.click("extendConfirm"));
    QTRY_VERIFY(!v.venue.find("extendDialog"));
    QVERIFY(v.ui.toastGone());

    // Five minutes on, the checkout sheet shows each stretch, the pause and the extension.
    v.advanceMinutes(5);
    QVERIFY(v.click("checkoutButton"));
    QVERIFY(v.venue.waitFor("checkoutConfirm"));
    const QStringList expected{
        QStringLiteral("12:00–12:05 · PS5 One · 5m 0s × ₺60,00 = ₺5,00"),
        QStringLiteral("12:05–12:15 · Paused · 10m 0s"),
        QStringLiteral("12:15–12:25 · PS5 One · 10m 0s × ₺60,00 = ₺10,00"),
        QStringLiteral("12:25–12:40 · Table 2 · 45m 0s × ₺30,00 = ₺22,50"),
        QStringLiteral("Extension +30m 0s × ₺30,00 = ₺15,00"),
    };
    for (int i = 0; i < expected.size(); ++i)
        QTRY_COMPARE(v.text(QStringLiteral("checkoutLine_%1").arg(i)), expected.at(i));
    QVERIFY(!v.venue.find(QStringLiteral("checkoutLine_%1").arg(expected.size())));
    QCOMPARE(v.text("checkoutSheetTotal"), money(52.5));
    QVERIFY(v.click("payCash"));
    QVERIFY(v.click("checkoutConfirm"));
    QTRY_VERIFY(!v.venue.find("sessionPage"));

    // The receipt prints the same lines, and the station is free again.
    QTRY_COMPARE(v.venue.count("SELECT COUNT(*) FROM sessions WHERE status = 'closed' AND "
                               "total_cost = 52.5"),
                 1);
    const QString closed = v.textOf("SELECT id FROM sessions WHERE status = 'closed'");
    const Receipt receipt = await(v.venue.repo().receiptFor(closed));
    const ReceiptDocument document(receipt, QStringLiteral("Hall"),
                                   lookupAppLocalizations(QStringLiteral("en")));
    const QString html = plain(document.html(PaperLayout::sheet));
    for (const QString &line : expected)
        QVERIFY2(html.contains(line.toHtmlEscaped()), qPrintable(line));
    QVERIFY(v.venue.waitFor("stationStart_PS5 One"));
}

void TstTimelineVisit::adjustIsOfferedToWhomItIsAllowed_data() {
    QTest::addColumn<bool>("cashier");
    QTest::addColumn<bool>("cashiersMayAdjust");
    QTest::addColumn<bool>("offered");
    QTest::newRow("admin") << false << false << true;
    QTest::newRow("cashier") << true << false << false;
    QTest::newRow("cashier allowed by the setting") << true << true << true;
}

// Adjusting time is an admin's, or a cashier's once the settings say cashiers may; the others
// see neither the button nor the card's entry.
void TstTimelineVisit::adjustIsOfferedToWhomItIsAllowed() {
    QFETCH(bool, cashier);
    QFETCH(bool, cashiersMayAdjust);
    QFETCH(bool, offered);
    TimelineVenue v([&](SettingsStore &s) {
        openFloor(s);
        s.setBool(QStringLiteral("cashiers_adjust_time"), cashiersMayAdjust);
        if (cashier) s.setString(QStringLiteral("app_pin"), QStringLiteral("1234"));
    });
    if (cashier) {
        v.venue.state->appLockedProvider()->unlockAsCashier(
            Cashier{.id = v.samId, .name = QStringLiteral("Sam")});
    }
    QVERIFY(v.venue.waitFor("homeShell"));
    QTRY_COMPARE(v.venue.state->isAdminProvider()->isAdmin(), !cashier);

    QVERIFY(v.click("stationMenu_Table 3"));
    QVERIFY(v.ui.waitStill("stationMenuMove"));
    QCOMPARE(v.venue.find("stationMenuAdjust") != nullptr, offered);
    QTest::keyClick(v.venue.window(), Qt::Key_Escape);
    QTRY_VERIFY(!v.venue.find("stationMenuMove"));

    QVERIFY(v.ui.openSession(v.busySession));
    QVERIFY(v.venue.waitFor("sessionMove"));
    QCOMPARE(v.venue.find("sessionAdjust") != nullptr, offered);
}

// A station taken from another till while the move dialog is open leaves its list.
void TstTimelineVisit::moveDialogFollowsTheFloor() {
    TimelineVenue v;
    QVERIFY(v.venue.waitFor("homeShell"));
    QVERIFY(v.ui.openSession(v.busySession));
    QVERIFY(v.click("sessionMove"));
    QVERIFY(v.ui.waitStill("moveTarget_Table 2"));
    // Table 2 is taken from another till while the dialog is open: the list follows.
    await(v.venue.repo().startSession(v.table2, std::nullopt, std::nullopt, false, 0.0));
    QTRY_VERIFY(!v.venue.find("moveTarget_Table 2"));
    QVERIFY(v.venue.find("moveTarget_PS5 One"));
    QVERIFY(!v.venue.find("moveNoIdle"));
    // And once the last idle one is taken too, the dialog says none is free.
    const QString ps5 = v.textOf("SELECT id FROM stations WHERE name = 'PS5 One'");
    await(v.venue.repo().startSession(ps5, std::nullopt, std::nullopt, false, 0.0));
    QTRY_VERIFY(v.venue.find("moveNoIdle"));
    QVERIFY(!v.venue.find("moveTarget_PS5 One"));
}

// A booked session past its time keeps saying so on its card, in its own colour, until it is
// extended.
void TstTimelineVisit::timeUpStaysUntilExtended() {
    TimelineVenue v;
    QVERIFY(v.venue.waitFor("homeShell"));
    await(v.venue.repo().startSession(v.table2, 30, std::nullopt, false, 0.0));
    QVERIFY(v.venue.waitFor("stationCard_Table 2"));
    QVERIFY(!v.venue.find("stationState_Table 2"));
    v.advanceMinutes(31);
    QTRY_COMPARE(v.text("stationState_Table 2"), QStringLiteral("Time up"));
    const QColor danger = v.venue.ui->scope().theme()->status().danger;
    QCOMPARE(v.venue.find("stationState_Table 2")->property("color").value<QColor>(), danger);
    v.advanceMinutes(20);
    QCOMPARE(v.text("stationState_Table 2"), QStringLiteral("Time up"));

    QVERIFY(v.click("stationMenu_Table 2"));
    QVERIFY(v.click("stationMenuExtend"));
    QVERIFY(v.click("extend60"));
    QVERIFY(v.click("extendConfirm"));
    QTRY_VERIFY(!v.venue.find("extendDialog"));
    QTRY_VERIFY(!v.venue.find("stationState_Table 2"));
}

// The computer's clock set back an hour while a session runs: the shell says so under its top
// panel until the counter closes the strip.
void TstTimelineVisit::clockJumpIsToldUntilClosed() {
    std::atomic<qint64> monotonic{1'000'000};
    UiVenue venue(openFloor, 1280, 800, {}, [&monotonic] { return monotonic.load(); });
    QVERIFY(venue.waitFor("homeShell"));
    const QString table =
        await(venue.repo().createStation(StationKind::billiards, QStringLiteral("Table"), 30.0));
    await(venue.repo().startSession(table, std::nullopt, std::nullopt, false, 0.0));
    QTRY_VERIFY(venue.state->clockWatchProvider());
    ClockWatch *watch = venue.state->clockWatchProvider();
    watch->check();
    QVERIFY(!venue.find("clockJumpBanner"));

    venue.clock.advance(-3600);
    monotonic += 1000;
    watch->check();
    QTRY_VERIFY(venue.find("clockJumpNotice"));
    QVERIFY2(plain(venue.find("clockJumpNotice")->property("text").toString())
                 .startsWith(QStringLiteral("The computer's clock changed by")),
             qPrintable(venue.find("clockJumpNotice")->property("text").toString()));
    UiDriver ui{venue};
    QVERIFY(ui.clickWhenShown("clockJumpDismiss"));
    QTRY_VERIFY(!venue.find("clockJumpBanner"));
}

QTEST_MAIN(TstTimelineVisit)
#include "tst_timeline_visit.moc"
