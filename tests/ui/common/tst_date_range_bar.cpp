/*
 * Checks the range bar's model against a clock held by the test, and the range picker's model on
 * its own. Choosing a preset or custom days on the bar changes the range holder it was given, so
 * the tests read the result from both the bar and the holder. The holder's end is exclusive: a
 * custom range up to 3 May ends at midnight on 4 May, while the bar still names 3 May.
 */
#include "providers/ranges/range_holder.h"
#include "ui/common/date_range_bar_model.h"
#include "ui/common/date_range_picker_model.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

QDateTime at(int y, int m, int d, int h = 0, int min = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

// A holder on a clock the test sets; the reports' holder starts on "7d".
struct BarOnClock {
    // Set to 15:00 so that a range start at midnight can be told apart from one that merely counts
    // back from now.
    QDateTime now = at(2026, 3, 10, 15);
    // The holder's clock reads `now` through this object's address, so the struct must stay where
    // it was built; a copied holder would go on reading the original's time.
    ReportRange range{[this] { return now; }};
    // Declared after `range`, so it is destroyed first and its pointer to the holder stays valid
    // for its whole life.
    DateRangeBarModel bar;
    BarOnClock() { bar.setRange(&range); }
};

}  // namespace

class TstDateRangeBar : public QObject {
    Q_OBJECT
private slots:
    void showsTheRangesKey() {
        BarOnClock venue;
        QCOMPARE(venue.bar.key(), u"7d"_qs);
        QSignalSpy changed(&venue.bar, &DateRangeBarModel::rangeChanged);
        venue.bar.choosePreset(u"30d"_qs);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(venue.bar.key(), u"30d"_qs);
        // Today counts as one of the 30 days: 29 days back from 10 March is 9 February.
        QCOMPARE(venue.range.value().from(), std::optional(at(2026, 2, 9)));
    }

    void customEntryNamesItsDays() {
        BarOnClock venue;
        QCOMPARE(venue.bar.customDates(), QString());  // a preset: the entry says "Custom"
        venue.bar.chooseCustom(u"2026-05-01"_qs, u"2026-05-03"_qs);
        QCOMPARE(venue.bar.key(), u"custom"_qs);
        QCOMPARE(venue.bar.customDates(), u"01.05.2026 \u2013 03.05.2026"_qs);
        QCOMPARE(venue.range.value().to(), std::optional(at(2026, 5, 4)));
    }

    void pickerOffersThreeYearsBackToToday() {
        BarOnClock venue;
        // The first day is 1 January of the year three before the clock's: 2026 - 3 = 2023.
        QCOMPARE(venue.bar.firstDay(), u"2023-01-01"_qs);
        QCOMPARE(venue.bar.lastDay(), u"2026-03-10"_qs);
    }

    // An expected empty text means that the picker gets no initial day. For "7d" on 10 March the
    // start is 4 March, six days back, since today is the seventh day.
    void pickerStartsOnTheCurrentRange_data() {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        // Open ranges end a day before now, as the bar hands them to the picker.
        QTest::newRow("7 days") << "7d"
                                << "2026-03-04"
                                << "2026-03-09";
        QTest::newRow("30 days") << "30d"
                                 << "2026-02-09"
                                 << "2026-03-09";
        // Today alone would end before it starts: no initial range.
        QTest::newRow("today") << "today"
                               << ""
                               << "";
        QTest::newRow("all") << "all"
                             << ""
                             << "";
    }
    void pickerStartsOnTheCurrentRange() {
        QFETCH(QString, preset);
        QFETCH(QString, start);
        QFETCH(QString, end);
        BarOnClock venue;
        venue.bar.choosePreset(preset);
        QCOMPARE(venue.bar.initialStart(), start);
        QCOMPARE(venue.bar.initialEnd(), end);
    }

    // The holder keeps 4 May as the exclusive end, so the bar has to step back one day to give the
    // picker 3 May again.
    void pickerStartsOnACustomRangesOwnDays() {
        BarOnClock venue;
        venue.bar.chooseCustom(u"2026-05-01"_qs, u"2026-05-03"_qs);
        QCOMPARE(venue.bar.initialStart(), u"2026-05-01"_qs);
        QCOMPARE(venue.bar.initialEnd(), u"2026-05-03"_qs);
    }

    void tapsChooseStartThenEnd_data() {
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("confirmedEnd");
        // A single tap leaves the end empty, yet the range can be confirmed: confirmedEnd() then
        // falls back to the start.
        QTest::newRow("one day") << QStringList{"2026-05-01"} << "2026-05-01"
                                 << ""
                                 << "2026-05-01";
        QTest::newRow("start then end") << QStringList{"2026-05-01", "2026-05-03"} << "2026-05-01"
                                        << "2026-05-03"
                                        << "2026-05-03";
        QTest::newRow("earlier second tap starts again")
            << QStringList{"2026-05-03", "2026-05-01"} << "2026-05-01"
            << ""
            << "2026-05-01";
        QTest::newRow("third tap starts a new range")
            << QStringList{"2026-05-01", "2026-05-03", "2026-05-20"} << "2026-05-20"
            << ""
            << "2026-05-20";
        // Unlike a single tap, a second tap on the same day sets the end itself, so end() is no
        // longer empty.
        QTest::newRow("same day twice") << QStringList{"2026-05-01", "2026-05-01"} << "2026-05-01"
                                        << "2026-05-01"
                                        << "2026-05-01";
    }
    void tapsChooseStartThenEnd() {
        QFETCH(QStringList, taps);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, confirmedEnd);
        DateRangePickerModel picker;
        QVERIFY(!picker.complete());
        for (const QString &day : taps) picker.pick(day);
        QCOMPARE(picker.start(), start);
        QCOMPARE(picker.end(), end);
        QCOMPARE(picker.confirmedEnd(), confirmedEnd);
        QVERIFY(picker.complete());
    }

    void coversTheDaysBetween() {
        DateRangePickerModel picker;
        picker.setStart(u"2026-05-01"_qs);
        picker.setEnd(u"2026-05-03"_qs);
        // Both the start and the end day belong to the covered range.
        QVERIFY(picker.covers(u"2026-05-01"_qs));
        QVERIFY(picker.covers(u"2026-05-02"_qs));
        QVERIFY(picker.covers(u"2026-05-03"_qs));
        QVERIFY(!picker.covers(u"2026-05-04"_qs));
        QVERIFY(!picker.covers(u"2026-04-30"_qs));
        QCOMPARE(picker.title(), u"01.05.2026 \u2013 03.05.2026"_qs);
        // An end before the start is refused.
        picker.setEnd(u"2026-04-01"_qs);
        // The refused call leaves the earlier end in place instead of clearing it.
        QCOMPARE(picker.end(), u"2026-05-03"_qs);
    }
};

QTEST_GUILESS_MAIN(TstDateRangeBar)
#include "tst_date_range_bar.moc"
