#include "ui/common/date_picker_model.h"

#include <QSignalSpy>
#include <QtTest>

class TstDatePicker : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheChosenDaysMonth_data();
    void opensOnTheChosenDaysMonth();
    void monthsStopAtTheBounds_data();
    void monthsStopAtTheBounds();
    void onlyDaysWithinTheBoundsArePicked_data();
    void onlyDaysWithinTheBoundsArePicked();
    void monthTitleFollowsTheLanguage_data();
    void monthTitleFollowsTheLanguage();
};

void TstDatePicker::opensOnTheChosenDaysMonth_data() {
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");  // from 0
    QTest::newRow("April") << "2026-04-06" << 2026 << 3;
    QTest::newRow("January") << "2027-01-19" << 2027 << 0;
    // December is index 11, the top of the range; the year has to stay 2026 rather than roll over.
    QTest::newRow("December") << "2026-12-31" << 2026 << 11;
}

void TstDatePicker::opensOnTheChosenDaysMonth() {
    QFETCH(QString, selected);
    QFETCH(int, year);
    QFETCH(int, month);
    DatePickerModel picker;
    picker.setFirstDay(QStringLiteral("2026-03-07"));
    picker.setLastDay(QStringLiteral("2029-01-01"));
    picker.setSelectedDay(selected);
    QCOMPARE(picker.selectedDay(), selected);
    QCOMPARE(picker.year(), year);
    QCOMPARE(picker.month(), month);
}

void TstDatePicker::monthsStopAtTheBounds_data() {
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("backSteps");
    QTest::addColumn<int>("forwardSteps");
    // Bounds 2026-03-07 … 2026-06-01.
    QTest::newRow("first month") << "2026-03-20" << 0 << 3;
    // From April one step back reaches March, and two steps forward (May, June) reach the last
    // month.
    QTest::newRow("in between") << "2026-04-30" << 1 << 2;
    QTest::newRow("last month") << "2026-06-01" << 3 << 0;
}

void TstDatePicker::monthsStopAtTheBounds() {
    QFETCH(QString, selected);
    QFETCH(int, backSteps);
    QFETCH(int, forwardSteps);
    DatePickerModel picker;
    picker.setFirstDay(QStringLiteral("2026-03-07"));
    picker.setLastDay(QStringLiteral("2026-06-01"));
    picker.setSelectedDay(selected);

    int back = 0;
    // The cap of 10 ends the loop even if canGoBack() stays true, so such a failure shows up as a
    // wrong count and not as a hanging test.
    while (picker.canGoBack() && back < 10) {
        picker.previousMonth();
        ++back;
    }
    QCOMPARE(back, backSteps);
    QCOMPARE(picker.month(), 2);  // March
    picker.previousMonth();       // refused at the first month
    QCOMPARE(picker.month(), 2);
    QCOMPARE(picker.year(), 2026);

    int forward = 0;
    while (picker.canGoForward() && forward < 10) {
        picker.nextMonth();
        ++forward;
    }
    // The way forward starts in March, where the first loop ended, not in the chosen month. For
    // "in between" that is 1 + 2 = 3 steps to June.
    QCOMPARE(forward, backSteps + forwardSteps);
    QCOMPARE(picker.month(), 5);  // June
    picker.nextMonth();
    QCOMPARE(picker.month(), 5);
    // Browsing chooses nothing.
    QCOMPARE(picker.selectedDay(), selected);
}

void TstDatePicker::onlyDaysWithinTheBoundsArePicked_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");  // from 0
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("the day before the first") << 2026 << 2 << 6 << false;
    QTest::newRow("the first day") << 2026 << 2 << 7 << true;
    QTest::newRow("the last day") << 2029 << 0 << 1 << true;
    QTest::newRow("the day after the last") << 2029 << 0 << 2 << false;
    // Month 1 is February, so this row asks for 30 February, which no calendar has.
    QTest::newRow("no such day") << 2026 << 1 << 30 << false;
}

void TstDatePicker::onlyDaysWithinTheBoundsArePicked() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(bool, allowed);
    DatePickerModel picker;
    picker.setFirstDay(QStringLiteral("2026-03-07"));
    picker.setLastDay(QStringLiteral("2029-01-01"));
    picker.setSelectedDay(QStringLiteral("2026-04-06"));
    QCOMPARE(picker.selectable(year, month, day), allowed);
    // The spy starts after setSelectedDay(), so only a change made by select() is counted.
    QSignalSpy changed(&picker, &DatePickerModel::selectionChanged);
    picker.select(year, month, day);
    QCOMPARE(changed.count(), allowed ? 1 : 0);
    QCOMPARE(picker.selectedDay(),
             allowed ? picker.dayKey(year, month, day) : QStringLiteral("2026-04-06"));
    // The line above takes its expected text from the model itself; this one checks it against
    // QDate. Month 2 with day 7 becomes QDate(2026, 3, 7), hence "2026-03-07".
    if (allowed) QCOMPARE(picker.selectedDay(), QDate(year, month + 1, day).toString(Qt::ISODate));
}

void TstDatePicker::monthTitleFollowsTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << "en"
                             << "March 2026";
    QTest::newRow("German") << "de"
                            << "März 2026";
    QTest::newRow("French") << "fr"
                            << "mars 2026";
    // The year in Western digits, as every figure: Persian writes no ۲۰۲۶ beside amounts.
    QTest::newRow("Persian") << "fa"
                             << QStringLiteral("%1 2026").arg(
                                    QLocale(QStringLiteral("fa")).standaloneMonthName(3));
    QTest::newRow("Arabic") << "ar"
                            << QStringLiteral("%1 2026").arg(
                                   QLocale(QStringLiteral("ar")).standaloneMonthName(3));
}

void TstDatePicker::monthTitleFollowsTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, title);
    DatePickerModel picker;
    picker.setSelectedDay(QStringLiteral("2026-03-07"));
    // The language is set after the day, so the title has to be right for a month that was already
    // chosen.
    picker.setLanguage(language);
    QCOMPARE(picker.monthTitle(), title);
}

QTEST_MAIN(TstDatePicker)
#include "tst_date_picker.moc"
