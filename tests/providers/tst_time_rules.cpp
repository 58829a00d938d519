// The venue's time rules as its settings hold them reach the repository's bills and its time
// adjustments, now and after every change.

#include "test_support.h"

#include "providers/settings.h"
#include "providers/settings_store.h"
#include "providers/time_rules_setting.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

class TestTimeRules : public QObject {
    Q_OBJECT
private slots:
    void settingsReachTheBill();
};

void TestTimeRules::settingsReachTheBill() {
    TestVenue venue;
    QTemporaryDir dir;
    auto store = std::make_shared<SettingsStore>(dir.filePath(u"settings.json"_s));
    TextSetting overtime(store, settings::keys::bookedOvertime);
    BoolSetting cashiersAdjust(store, settings::keys::cashiersAdjustTime);
    // The defaults: today's rule, and admins alone adjust time.
    QCOMPARE(timeRulesOf(overtime, cashiersAdjust), TimeRules{});
    followTimeRules(*venue.repo, overtime, cashiersAdjust);

    const QString table =
        await(venue.repo->createStation(StationKind::billiards, u"Table 1"_s, 60.0));
    const QString id = await(venue.repo->startSession(table, 60, std::nullopt, false, 0));
    venue.clock.advance(3600 + 600);
    QCOMPARE(await(venue.repo->billFor(id)).charge.timeCost, 60.0);

    overtime.set(kBillExtra.toString());
    QCOMPARE(timeRulesOf(overtime, cashiersAdjust).overtime, OvertimeRule::billExtra);
    // Ten minutes past the hour at 60.
    QCOMPARE(await(venue.repo->billFor(id)).charge.timeCost, 70.0);
    QCOMPARE(await(venue.repo->checkout(id, PaymentMethod::cash, std::nullopt)).timeCost, 70.0);

    cashiersAdjust.set(true);
    // In its turn behind the writes already asked for.
    QTRY_COMPARE(venue.repo->timeRules(),
                 (TimeRules{.overtime = OvertimeRule::billExtra, .cashiersMayAdjust = true}));
    // A choice this release does not know reads as the default.
    overtime.set(u"whatever"_s);
    QCOMPARE(timeRulesOf(overtime, cashiersAdjust).overtime, OvertimeRule::bookedOnly);
    store->flush();
}

QTEST_GUILESS_MAIN(TestTimeRules)
#include "tst_time_rules.moc"
