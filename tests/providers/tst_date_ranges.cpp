#include "live_settle.h"
#include "providers/ranges/date_range.h"
#include "providers/ranges/logs_of_range.h"
#include "providers/ranges/range_holder.h"
#include "state_fixture.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// A bare std::nullopt has a type of its own and would not match the std::optional<QDateTime>
// column.
std::optional<QDateTime> none() {
    return std::nullopt;
}

}  // namespace

class TstDateRanges : public QObject {
    Q_OBJECT
private slots:
    // A preset counts the current day as one of its days: "7d" on 10 March starts on the 4th, six
    // midnights back, and covers the 4th to the 10th.
    void presetsCountWholeDaysBackFromMidnight_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<std::optional<QDateTime>>("from");
        QTest::addColumn<QString>("resultKey");
        QTest::newRow("today") << "today" << at(2026, 3, 10, 15) << std::optional(at(2026, 3, 10))
                               << "today";
        QTest::newRow("7d on 10 March 15:00")
            << "7d" << at(2026, 3, 10, 15) << std::optional(at(2026, 3, 4)) << "7d";
        // 9 to 28 February is 20 days, and 1 to 10 March makes 30.
        QTest::newRow("30d") << "30d" << at(2026, 3, 10, 15) << std::optional(at(2026, 2, 9))
                             << "30d";
        QTest::newRow("just before midnight")
            << "today" << at(2026, 3, 10, 23, 59) << std::optional(at(2026, 3, 10)) << "today";
        QTest::newRow("all") << "all" << at(2026, 3, 10, 15) << none() << "all";
        QTest::newRow("unknown key is all") << "90d" << at(2026, 3, 10, 15) << none() << "all";
    }
    void presetsCountWholeDaysBackFromMidnight() {
        QFETCH(QString, key);
        QFETCH(QDateTime, now);
        QFETCH(std::optional<QDateTime>, from);
        QFETCH(QString, resultKey);
        const DateRangeSelection range = DateRangeSelection::preset(key, now);
        QCOMPARE(range.from(), from);
        QCOMPARE(range.to(), none());
        QCOMPARE(range.key(), resultKey);
    }

    void presetStepsAreExactDaysAcrossADaylightSavingChange() {
        // 29 March 2026 has 23 hours in Berlin: a 24-hour step back from 30 March midnight
        // lands at 23:00 on the 28th, not at a calendar midnight.
        qputenv("TZ", "Europe/Berlin");
        // The C library may keep the zone it read earlier, so it has to read TZ again before at()
        // builds local times.
        tzset();
        const DateRangeSelection range = DateRangeSelection::preset(u"7d"_qs, at(2026, 4, 3, 10));
        QVERIFY(range.from());
        QCOMPARE(range.from()->msecsTo(at(2026, 4, 3)), qint64(6) * 24 * 3600 * 1000);
        // 3 April 00:00 in summer time is 22:00 UTC on the 2nd. Six times 24 hours earlier is
        // 22:00 UTC on 27 March, which is 23:00 in winter time.
        QCOMPARE(*range.from(), at(2026, 3, 27, 23));
        qunsetenv("TZ");
        tzset();
    }

    // The end is the midnight after the last day: 1 to 3 May ends at 4 May 00:00, so the whole of
    // the 3rd lies before it.
    void customRangeIncludesBothDays() {
        const DateRangeSelection range =
            DateRangeSelection::custom(QDate(2026, 5, 1), QDate(2026, 5, 3));
        QCOMPARE(range.from(), std::optional(at(2026, 5, 1)));
        QCOMPARE(range.to(), std::optional(at(2026, 5, 4)));
        QCOMPARE(range.key(), u"custom"_qs);
    }

    void reportsStartIn2000() { QCOMPARE(reportingEpoch(), at(2000, 1, 1)); }

    void holdersStartOnTheirPresetAtFirstRead() {
        StateVenue venue;
        venue.clock.set(at(2026, 3, 10, 15));
        // Read first at 15:00; the clock moving on does not move the start.
        QCOMPARE(venue.state->reportRangeProvider()->value().from(), std::optional(at(2026, 3, 4)));
        QCOMPARE(venue.state->txnRangeProvider()->value().from(), std::optional(at(2026, 3, 10)));
        QCOMPARE(venue.state->logRangeProvider()->value().key(), u"all"_qs);
        venue.clock.set(at(2026, 3, 11, 9));
        QCOMPARE(venue.state->txnRangeProvider()->value().from(), std::optional(at(2026, 3, 10)));
    }

    void choosingAPresetAgainCountsFromNow() {
        StateVenue venue;
        venue.clock.set(at(2026, 3, 10, 23, 30));
        RangeHolder *range = venue.state->txnRangeProvider();
        QCOMPARE(range->value().from(), std::optional(at(2026, 3, 10)));
        // Attached after the first read, so it counts changes made by the choices below and not
        // the initial range.
        QSignalSpy changed(range, &RangeHolder::valueChanged);
        range->choosePreset(u"today"_qs);  // same day: same range, nothing to re-read
        QCOMPARE(changed.count(), 0);
        // One hour later but past midnight: the key is the same as before, yet the start moves
        // from the 10th to the 11th, and that difference is what gets signalled.
        venue.clock.set(at(2026, 3, 11, 0, 30));
        range->choosePreset(u"today"_qs);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(range->value().from(), std::optional(at(2026, 3, 11)));
    }

    // The two days may come in either order; the earlier one becomes the start.
    void customChoiceOrdersItsDays() {
        StateVenue venue;
        RangeHolder *range = venue.state->reportRangeProvider();
        range->chooseCustom(QDate(2026, 5, 3), QDate(2026, 5, 1));
        QCOMPARE(range->value(), DateRangeSelection::custom(QDate(2026, 5, 1), QDate(2026, 5, 3)));
        range->chooseCustom(QDate(), QDate(2026, 5, 1));  // nothing picked: nothing changes
        QCOMPARE(range->key(), u"custom"_qs);
    }

    void logListFollowsItsRange() {
        StateVenue venue;
        venue.clock.set(at(2026, 3, 9, 12));
        AppRepository &repo = venue.repo();
        await(repo.createMember(u"Ada"_qs, 0.0));
        venue.clock.set(at(2026, 3, 10, 12));
        await(repo.createMember(u"Bo"_qs, 0.0));

        LogsOfRange *logs = venue.state->activityLogsProvider();
        QVERIFY(settle(venue.state->database()));
        QCOMPARE(logs->model()->items().size(), 2);  // "all"

        QSignalSpy remade(logs, &LogsOfRange::modelChanged);
        // What QML binds to: the property tells of the new list too.
        const QMetaProperty property =
            logs->metaObject()->property(logs->metaObject()->indexOfProperty("model"));
        QVERIFY(property.hasNotifySignal());
        QSignalSpy told(logs, property.notifySignal());
        const QObject *before = logs->model();
        venue.state->logRangeProvider()->choosePreset(u"today"_qs);
        QCOMPARE(remade.count(), 1);
        QCOMPARE(told.count(), 1);
        QVERIFY(property.read(logs).value<QObject *>() != before);
        QCOMPARE(property.read(logs).value<QObject *>(), logs->model());
        QVERIFY(settle(venue.state->database()));
        QCOMPARE(logs->model()->items().size(), 1);
        QCOMPARE(logs->model()->items().front().detail.contains(u"Bo"_qs), true);
    }

    // The wallet adjustment is older than the updates that follow it. If a page of the newest
    // entries were cut first and filtered by type afterwards, the adjustment would fall outside it
    // and the list would be empty.
    void transactionsSkipOtherEntriesBeforeTheirPage() {
        StateVenue venue;
        venue.clock.set(at(2026, 3, 10, 9));
        AppRepository &repo = venue.repo();
        const QString member = await(repo.createMember(u"Ada"_qs, 0.0));
        await(repo.adjustWallet(member, std::nullopt, 5.0));
        // A busy day: far more other entries than a page of transactions.
        for (int i = 0; i < AppState::kTransactionsPage + 20; ++i) {
            // Gives each update a later time than the adjustment and the update before it.
            venue.clock.advance(1);
            await(repo.updateMember(member, u"Ada"_qs, QString::number(i)));
        }
        TransactionsOfRange *txns = venue.state->transactionsProvider();
        QVERIFY(settle(venue.state->database()));
        QCOMPARE(txns->model()->items().size(), 1);
        QCOMPARE(txns->model()->items().front().type, LogType::walletAdjust);
        QCOMPARE(txns->model()->items().front().amount, std::optional(5.0));
    }
};

QTEST_GUILESS_MAIN(TstDateRanges)
#include "tst_date_ranges.moc"
