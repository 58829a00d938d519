/*
 * Opens the transactions page in a real window, clicks through the range dropdown and its day
 * picker, and compares the range holder with what is shown. UiVenue supplies the app state and the
 * window, and UiDriver opens pages and clicks entries once they appear. Items are found by object
 * name, so renaming one in the interface breaks these tests. Effects that arrive through the event
 * loop are polled with the QTRY macros.
 */
#include "ui_driver.h"
#include "ui_fixture.h"

#include <QtQuickTest/quicktest.h>
#include <QtTest>

namespace {

// Handed to UiVenue as its settings step, so that the tests begin on the pages and not on the lock
// screen.
void unlockedAtStart(SettingsStore &s) {
    s.setBool(QStringLiteral("start_locked"), false);
}

}  // namespace

// The range bar as the transactions page shows it, driven by clicks on the real root.
class TstDateRangeBarClicks : public QObject {
    Q_OBJECT
private slots:
    void presetsAndACustomRangeByClicks_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("desktop: the picker is a dialog") << 1280;
        QTest::newRow("handset: the picker fills the window") << 420;
    }

    void presetsAndACustomRangeByClicks() {
        QFETCH(int, width);
        UiVenue venue(unlockedAtStart, width);  // the clock stands at 7 March 2026, 12:00
        UiDriver ui{venue};
        // Taken from the app state and not from the page, so the checks below see whether clicks
        // reach the shared range.
        RangeHolder *range = venue.state->txnRangeProvider();
        QVERIFY(ui.openPage(QStringLiteral("navTransactions")));
        QQuickItem *page = venue.find(QStringLiteral("page_navTransactions"));
        // Searched within the page, so that a range bar of the same name elsewhere cannot be
        // picked up.
        QQuickItem *bar = UiVenue::findIn(page, QStringLiteral("dateRangeBar"));
        QVERIFY(bar);
        QTRY_COMPARE(
            UiVenue::findIn(bar, QStringLiteral("miniDropdownLabel"))->property("text").toString(),
            QStringLiteral("Today"));

        // All, Today, 7 days, 30 days, custom.
        venue.click(bar);
        // Entries count from 0 in the order listed above, which makes 7 days number 2 and custom
        // number 4.
        QVERIFY(ui.clickWhenShown(QStringLiteral("miniDropdownEntry2")));
        QTRY_COMPARE(range->key(), QStringLiteral("7d"));
        // Today, 7 March, is the seventh day, so the range starts six days earlier at midnight.
        QCOMPARE(range->from(), QDateTime(QDate(2026, 3, 1), QTime(0, 0)));

        venue.click(bar);
        QVERIFY(ui.clickWhenShown(QStringLiteral("miniDropdownEntry4")));
        // Waits until the cell stands still, since a click aimed at a moving cell could miss it.
        QQuickItem *firstDay = ui.waitStill(QStringLiteral("dateRangeDay_2026-03-02"));
        QVERIFY(firstDay);
        venue.click(firstDay);
        QVERIFY(ui.clickWhenShown(QStringLiteral("dateRangeDay_2026-03-05")));
        QTRY_COMPARE(ui.text(QStringLiteral("dateRangeTitle")),
                     QStringLiteral("02.03.2026 \u2013 05.03.2026"));
        // Days after today cannot be picked.
        venue.click(venue.find(QStringLiteral("dateRangeDay_2026-03-09")));
        // The tap on 9 March, two days after today, must neither extend the range nor start a new
        // one.
        QCOMPARE(ui.text(QStringLiteral("dateRangeTitle")),
                 QStringLiteral("02.03.2026 \u2013 05.03.2026"));
        QVERIFY(ui.clickWhenShown(QStringLiteral("dateRangeOk")));
        QTRY_COMPARE(range->key(), QStringLiteral("custom"));
        QCOMPARE(range->from(), QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
        // The end is exclusive: 5 March as the last day is held as midnight on 6 March.
        QCOMPARE(range->to(), QDateTime(QDate(2026, 3, 6), QTime(0, 0)));
        QTRY_COMPARE(
            UiVenue::findIn(bar, QStringLiteral("miniDropdownLabel"))->property("text").toString(),
            QStringLiteral("02.03.2026 \u2013 05.03.2026"));
        // The picker has to be gone before the bar is clicked again, as it could still cover it.
        QTRY_VERIFY(!venue.find(QStringLiteral("dateRangeOk")));

        // Cancelling the picker keeps the range.
        venue.click(bar);
        QVERIFY(ui.clickWhenShown(QStringLiteral("miniDropdownEntry4")));
        QVERIFY(ui.clickWhenShown(QStringLiteral("dateRangeDay_2026-03-01")));
        QVERIFY(ui.clickWhenShown(QStringLiteral("dateRangeCancel")));
        QTRY_VERIFY(!venue.find(QStringLiteral("dateRangeCancel")));
        // A tap changes only the picker's own choice; had it reached the holder before OK, the
        // start would now be 1 March.
        QCOMPARE(range->from(), QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
    }

    void pickerSizeFollowsTheWindow_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("fullWindow");
        QTest::newRow("handset") << 420 << true;
        QTest::newRow("desktop") << 1280 << false;
    }

    void pickerSizeFollowsTheWindow() {
        QFETCH(int, width);
        QFETCH(bool, fullWindow);
        UiVenue venue(unlockedAtStart, width);
        UiDriver ui{venue};
        QVERIFY(ui.openPage(QStringLiteral("navTransactions")));
        QQuickItem *bar = UiVenue::findIn(venue.find(QStringLiteral("page_navTransactions")),
                                          QStringLiteral("dateRangeBar"));
        QVERIFY(bar);
        venue.click(bar);
        QVERIFY(ui.clickWhenShown(QStringLiteral("miniDropdownEntry4")));
        // Once the button stands still the picker has its final size, so the measurements below
        // are not taken halfway through opening.
        QVERIFY(ui.waitStill(QStringLiteral("dateRangeOk")));
        // Fetched as a plain QObject, because a Qt Quick Controls popup is not a QQuickItem; its
        // size is read through properties.
        auto *picker = venue.window()->findChild<QObject *>(QStringLiteral("dateRangePicker"));
        QVERIFY(picker);
        const double w = picker->property("width").toDouble();
        const double h = picker->property("height").toDouble();
        if (fullWindow) {
            QCOMPARE(w, double(venue.window()->width()));
            QCOMPARE(h, double(venue.window()->height()));
        } else {
            QVERIFY2(w <= 440 && h <= 620, qPrintable(QStringLiteral("%1 x %2").arg(w).arg(h)));
        }
    }
};

QTEST_MAIN(TstDateRangeBarClicks)
#include "tst_date_range_bar_clicks.moc"
