#include "live_settle.h"
#include "providers/ranges/report_summary_value.h"
#include "providers/ranges/sessions_of_range.h"
#include "state_fixture.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Plays one hour on a new station at 10 per hour and checks it out in cash at the clock's
// current time plus an hour.
void playAnHour(StateVenue &venue, const QString &name) {
    // The clock moves between start and checkout, so the price comes from the clock alone: 3600
    // seconds at 10 per hour gives 10.0.
    AppRepository &repo = venue.repo();
    const QString station = await(repo.createStation(StationKind::billiards, name, 10.0));
    const QString session = await(repo.startSession(station, std::nullopt, std::nullopt, false, 0));
    venue.clock.advance(3600);
    await(repo.checkout(session, PaymentMethod::cash, std::nullopt));
}

}  // namespace

class TstReportSummaryValue : public QObject {
    Q_OBJECT
private slots:
    void followsTheRangeAndEveryCheckout() {
        StateVenue venue;
        venue.clock.set(at(2026, 3, 1, 10));
        playAnHour(venue, u"Old table"_qs);  // closed on 1 March, outside the first 7 days
        // With today at 10 March, the 7-day range starts on 4 March and leaves out the session of
        // 1 March.
        venue.clock.set(at(2026, 3, 10, 12));

        ReportSummaryValue *summary = venue.state->reportSummaryProvider();
        QCOMPARE(summary->value(), ReportSummary{});  // loading
        QVERIFY(settle(venue.state->database()));
        QCOMPARE(summary->value().sessionCount, 0);
        QCOMPARE(summary->value().buckets.size(), 7);  // 4 … 10 March

        QSignalSpy changed(summary, &ReportSummaryValue::valueChanged);
        playAnHour(venue, u"Table 1"_qs);
        QVERIFY(settle(venue.state->database()));
        QVERIFY(changed.count() > 0);
        QCOMPARE(summary->value().sessionCount, 1);
        QCOMPARE(summary->value().revenue, 10.0);
        QCOMPARE(summary->value().averageMinutes, 60);
        // The checkout falls at 13:00 on 10 March, the last day of the range, so its 10.0 lands in
        // the last bucket.
        QCOMPARE(summary->value().buckets.last().value, 10.0);
        QCOMPARE(summary->value().byMethod,
                 QList<ReportMethodTotal>({{PaymentMethod::cash, 1, 10.0}}));

        venue.state->reportRangeProvider()->chooseCustom(QDate(2026, 3, 1), QDate(2026, 3, 1));
        QCOMPARE(summary->value(), ReportSummary{});  // the new range is loading
        QVERIFY(settle(venue.state->database()));
        QCOMPARE(summary->value().sessionCount, 1);
        QCOMPARE(summary->value().buckets.size(), 24);  // one day: by the hour
        // The old session ran from 10:00 to 11:00 and is counted at its checkout, hence bucket 11
        // and not 10.
        QCOMPARE(summary->value().buckets[11].value, 10.0);

        venue.state->reportRangeProvider()->choosePreset(u"all"_qs);
        QVERIFY(settle(venue.state->database()));
        QCOMPARE(summary->value().sessionCount, 2);
        QCOMPARE(summary->value().revenue, 20.0);
    }

    void sessionsTableFollowsTheRangeNewestFirst() {
        StateVenue venue;
        venue.clock.set(at(2026, 3, 1, 10));
        playAnHour(venue, u"Old table"_qs);
        venue.clock.set(at(2026, 3, 10, 12));
        playAnHour(venue, u"Table 1"_qs);
        playAnHour(venue, u"Table 2"_qs);

        SessionsOfRange *sessions = venue.state->reportSessionsProvider();
        QVERIFY(settle(venue.state->database()));
        const QList<Session> week = sessions->model()->items();
        QCOMPARE(week.size(), 2);
        // Table 2 ended at 14:00 and Table 1 at 13:00, so Table 2 comes first.
        QVERIFY(*week[0].endedAt > *week[1].endedAt);

        QSignalSpy remade(sessions, &SessionsOfRange::modelChanged);
        venue.state->reportRangeProvider()->choosePreset(u"all"_qs);
        // The model is replaced once, at the moment the range changes, before any rows have
        // loaded.
        QCOMPARE(remade.count(), 1);
        QVERIFY(settle(venue.state->database()));
        QCOMPARE(sessions->model()->items().size(), 3);
        QCOMPARE(sessions->model()->items().last().endedAt, std::optional(at(2026, 3, 1, 11)));
    }
};

QTEST_GUILESS_MAIN(TstReportSummaryValue)
#include "tst_report_summary_value.moc"
