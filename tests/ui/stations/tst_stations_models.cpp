#include "field_messages.h"
#include "live_settle.h"
#include "live_venue.h"
#include "ui/base/second_ticker.h"
#include "ui/stations/new_session_model.h"
#include "ui/stations/station_cards.h"
#include "ui/stations/station_form_model.h"
#include "ui/stations/stations_page_model.h"
#include "util/formatting.h"

#include <QAbstractItemModelTester>
#include <QUuid>
#include <QtTest>

#include <cmath>

namespace {

// The station form over what it takes from a venue.
StationFormModel &stationForm(LiveVenue &venue, const QString &stationId) {
    return venue.viewModel<StationFormModel>({{"repository", venue.repository()},
                                              {"stations", venue.stations()},
                                              {"defaultRate", venue.defaultRate()},
                                              {"stationId", stationId}});
}

// A venue over a real database, with the floor's models on its clock.
struct Floor : LiveVenue {
    // Reads the venue's hand-moved clock, so a tick reports test time and not wall time. The clock
    // belongs to the base class and is therefore constructed before this member uses it.
    SecondTicker ticker{clock.clock()};

    // The lists the floor observes, observed from the start as on the running floor.
    Floor() {
        stations();
        members();
    }

    QString addStation(const QString &name, StationKind kind, double rate = 10.0) {
        return await(repo().createStation(kind, name, rate));
    }
    QString start(const QString &stationId, std::optional<qint64> limit = std::nullopt,
                  double prepaid = 0.0, std::optional<QString> member = std::nullopt) {
        return await(repo().startSession(stationId, limit, member, false, prepaid));
    }
    void settle() { QVERIFY(settled()); }

    StationsPageModel &page() {
        return viewModel<StationsPageModel>({{"repository", repository()},
                                             {"stations", stations()},
                                             {"activeSessions", activeSessions()},
                                             {"inUse", inUse()},
                                             {"families", families()},
                                             {"membersById", membersById()},
                                             {"todayRevenue", todayRevenue()},
                                             {"currency", currency()},
                                             {"language", language()},
                                             {"ticker", &ticker}});
    }
    StationFormModel &stationForm(const QString &stationId) {
        return ::stationForm(*this, stationId);
    }
    NewSessionModel &newSession(const QString &stationId) {
        return viewModel<NewSessionModel>({{"repository", repository()},
                                           {"stations", stations()},
                                           {"members", members()},
                                           {"stationId", stationId}});
    }
};

// Keeps the order of the cards, so comparing the result checks the sorting as well as the
// filtering.
QStringList names(const StationCardsModel &cards) {
    QStringList list;
    for (const StationCard &card : cards.cards()) list << card.name;
    return list;
}

// An entry without a "count" key would read as 0 here, not as an error.
QList<int> counts(const QVariantList &entries) {
    QList<int> list;
    for (const QVariant &entry : entries) list << entry.toMap().value("count").toInt();
    return list;
}

QStringList values(const QVariantList &entries) {
    QStringList list;
    for (const QVariant &entry : entries) list << entry.toMap().value("value").toString();
    return list;
}

// Each session gets a fresh id because figuresAddUpRounded looks up the order totals by it; with
// equal ids one total would overwrite another. The rate is the session's own snapshot, independent
// of a station.
Session session(double rate, std::optional<qint64> limit, double prepaid,
                const QDateTime &startedAt) {
    Session s;
    s.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    s.startedAt = startedAt;
    s.hourlyRateSnapshot = rate;
    s.limitMinutes = limit;
    s.prepaidAmount = prepaid;
    return s;
}

}  // namespace

class TstStationsModels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Some expected figures, such as ₺12,50/hr, spell the symbol out, so it has to be set
        // before a test formats money.
        setCurrencySymbol(QStringLiteral("₺"));
        // The texts the models write, in English, for the whole run.
        m_language.setLanguage(QStringLiteral("en"));
    }

    void filtersAndCounts_data();
    void filtersAndCounts();
    void staleKindFilterShowsAllButKeepsFiltering();
    void sectionsAreOrdered();
    void occupancy_data();
    void occupancy();
    void figuresAddUpRounded_data();
    void figuresAddUpRounded();
    void figuresFollowOrdersAndLetEndedSessionsGo();
    void cardMovesWhenASessionStartsAnywhere();
    void idleRateFigure_data();
    void idleRateFigure();
    void runningCard_data();
    void runningCard();

    void prefill_data();
    void prefill();
    void formRefusesInvalidFields_data();
    void formRefusesInvalidFields();
    void formSavesNewAndEditedStations();
    void formFillsOnceTheStationArrives();

    void prepaidAmount_data();
    void prepaidAmount();
    void minutesFieldKeepsLastValidLimit_data();
    void minutesFieldKeepsLastValidLimit();
    void chipReplacesTypedMinutes();
    void chipsReadAsMinutesOrHours_data();
    void chipsReadAsMinutesOrHours();
    void walkInClearsTheWallet();
    void memberEntriesFilterWithWalkInFirst();
    void startSendsTheChoices();
    void refusedPrepaidDoesNotStart();

private:
    // A member and not a local of initTestCase, so that it is still there when later tests compare
    // texts such as "Required" or "Walk-in".
    LanguageManager m_language;
};

void TstStationsModels::filtersAndCounts_data() {
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("inUse");
    QTest::addColumn<QStringList>("idle");
    QTest::newRow("all") << "all"
                         << "all" << QStringList{"P1", "X1"} << QStringList{"P2", "B1"};
    QTest::newRow("in use") << "inUse"
                            << "all" << QStringList{"P1", "X1"} << QStringList{};
    QTest::newRow("idle") << "idle"
                          << "all" << QStringList{} << QStringList{"P2", "B1"};
    QTest::newRow("playstation") << "all"
                                 << "playstation" << QStringList{"P1"} << QStringList{"P2"};
    QTest::newRow("idle billiards") << "idle"
                                    << "billiards" << QStringList{} << QStringList{"B1"};
    QTest::newRow("in use billiards") << "inUse"
                                      << "billiards" << QStringList{} << QStringList{};
    // X1 is paused: in use still, and in a filter of its own.
    QTest::newRow("paused") << "paused"
                            << "all" << QStringList{"X1"} << QStringList{};
    QTest::newRow("paused playstation") << "paused"
                                        << "playstation" << QStringList{} << QStringList{};
}

void TstStationsModels::filtersAndCounts() {
    QFETCH(QString, status);
    QFETCH(QString, kind);
    QFETCH(QStringList, inUse);
    QFETCH(QStringList, idle);
    Floor floor;
    const QString p1 = floor.addStation("P1", StationKind::playstation);
    floor.addStation("P2", StationKind::playstation);
    const QString x1 = floor.addStation("X1", StationKind::xbox);
    floor.addStation("B1", StationKind::billiards);
    const QString x1Session = floor.start(x1);
    floor.clock.advance(60);
    floor.start(p1);  // the latest start comes first
    await(floor.repo().pauseSession(x1Session));
    StationsPageModel &page = floor.page();
    QAbstractItemModelTester inUseTester(page.inUseCards());
    QAbstractItemModelTester idleTester(page.idleCards());
    floor.settle();

    page.setStatusFilter(status);
    page.setKindFilter(kind);
    QCOMPARE(names(*page.inUseCards()), inUse);
    QCOMPARE(names(*page.idleCards()), idle);
    // The counts ignore the other filter.
    QCOMPARE(values(page.statusTabs()), (QStringList{"all", "inUse", "paused", "idle"}));
    QCOMPARE(counts(page.statusTabs()), (QList<int>{4, 2, 1, 2}));
    QCOMPARE(values(page.kindEntries()), (QStringList{"all", "playstation", "xbox", "billiards"}));
    QCOMPARE(counts(page.kindEntries()), (QList<int>{4, 2, 1, 1}));
    QCOMPARE(page.shownKind(), kind);
}

void TstStationsModels::staleKindFilterShowsAllButKeepsFiltering() {
    Floor floor;
    floor.addStation("P1", StationKind::playstation);
    const QString b1 = floor.addStation("B1", StationKind::billiards);
    StationsPageModel &page = floor.page();
    floor.settle();
    page.setKindFilter("billiards");
    QCOMPARE(names(*page.idleCards()), QStringList{"B1"});

    await(floor.repo().deleteStation(b1));
    floor.settle();
    QCOMPARE(page.kindFilter(), QStringLiteral("billiards"));
    QCOMPARE(page.shownKind(), QStringLiteral("all"));
    QVERIFY(page.idleCards()->cards().isEmpty());
    QVERIFY(!page.noStations());

    page.setKindFilter("all");
    QCOMPARE(names(*page.idleCards()), QStringList{"P1"});
}

void TstStationsModels::sectionsAreOrdered() {
    Floor floor;
    // Idle: kind order first, then names by code unit (upper case before lower case).
    floor.addStation("other", StationKind::other);
    floor.addStation("alpha", StationKind::playstation);
    floor.addStation("Zeta", StationKind::playstation);
    floor.addStation("Box", StationKind::xbox);
    floor.addStation("Pool", StationKind::billiards);
    const QString early = floor.addStation("Early", StationKind::xbox);
    const QString late = floor.addStation("Late", StationKind::other);
    const QString middle = floor.addStation("Middle", StationKind::playstation);
    floor.start(early);
    floor.clock.advance(120);
    floor.start(middle);
    floor.clock.advance(120);
    floor.start(late);
    StationsPageModel &page = floor.page();
    floor.settle();
    QCOMPARE(names(*page.inUseCards()), (QStringList{"Late", "Middle", "Early"}));
    QCOMPARE(names(*page.idleCards()), (QStringList{"Zeta", "alpha", "Box", "Pool", "other"}));
}

void TstStationsModels::occupancy_data() {
    QTest::addColumn<int>("stations");
    QTest::addColumn<int>("inUse");
    QTest::addColumn<QString>("occupancy");
    QTest::addColumn<QString>("inUseText");
    // With no stations there is nothing to divide by, and the share reads 0%.
    QTest::newRow("no stations") << 0 << 0 << "0%"
                                 << "0 / 0";
    QTest::newRow("1 of 3") << 3 << 1 << "33%"
                            << "1 / 3";
    // Rounded to the nearest whole percent and not cut off: 66.67 becomes 67, while 33.33 in the
    // row above becomes 33.
    QTest::newRow("2 of 3") << 3 << 2 << "67%"
                            << "2 / 3";
    QTest::newRow("3 of 3") << 3 << 3 << "100%"
                            << "3 / 3";
}

void TstStationsModels::occupancy() {
    QFETCH(int, stations);
    QFETCH(int, inUse);
    QFETCH(QString, occupancy);
    QFETCH(QString, inUseText);
    Floor floor;
    for (int i = 0; i < stations; ++i) {
        const QString id = floor.addStation(QStringLiteral("S%1").arg(i), StationKind::other);
        if (i < inUse) floor.start(id);
    }
    StationsPageModel &page = floor.page();
    floor.settle();
    QCOMPARE(page.occupancyText(), occupancy);
    QCOMPARE(page.inUseText(), inUseText);
    QCOMPARE(page.noStations(), stations == 0);
}

// A session's total is its time plus its orders, paid is what was prepaid, and pending is the
// remainder, with an overpayment counting as zero. So paid and pending need not add up to the
// total: a session costing 10 with 50 prepaid, beside an unpaid one of 30 + 4.50, gives 50 paid,
// 34.50 pending and 44.50 in total.
void TstStationsModels::figuresAddUpRounded_data() {
    QTest::addColumn<QList<Session>>("sessions");
    QTest::addColumn<QList<double>>("orders");
    QTest::addColumn<double>("paid");
    QTest::addColumn<double>("pending");
    QTest::addColumn<double>("total");
    // Must be the same instant as `now` in figuresAddUpRounded, since the sessions' starts are
    // counted back from it.
    const QDateTime now(QDate(2026, 3, 7), QTime(12, 0, 0));
    QTest::newRow("none") << QList<Session>{} << QList<double>{} << 0.0 << 0.0 << 0.0;
    // 45 min booked at 25 = 18.75, orders 10: total 28.75, 20 prepaid.
    QTest::newRow("booked, partly prepaid") << QList<Session>{session(25, 45, 20, now.addSecs(-60))}
                                            << QList<double>{10.0} << 20.0 << 8.75 << 28.75;
    // Open 1 s at 30 = 0.01 (0.00833 rounded); prepaid 0.005 counts as 0.01.
    QTest::newRow("cents rounded half away from zero")
        << QList<Session>{session(30, std::nullopt, 0.005, now.addSecs(-1))} << QList<double>{0.0}
        << 0.01 << 0.0 << 0.01;
    // Overpaid: nothing pending for it; the other owes all of its 90 minutes at 20.
    QTest::newRow("overpaid and unpaid")
        << QList<Session>{session(10, 60, 50, now.addSecs(-600)),
                          session(20, std::nullopt, 0, now.addSecs(-5400))}
        << QList<double>{0.0, 4.5} << 50.0 << 34.5 << 44.5;
}

void TstStationsModels::figuresAddUpRounded() {
    QFETCH(QList<Session>, sessions);
    QFETCH(QList<double>, orders);
    QFETCH(double, paid);
    QFETCH(double, pending);
    QFETCH(double, total);
    // Each session's orders as one line of their total.
    QHash<QString, QList<OrderItem>> lines;
    for (int i = 0; i < sessions.size(); ++i) {
        OrderItem item;
        item.quantity = 1;
        item.unitPrice = orders.at(i);
        lines.insert(sessions.at(i).id, {item});
    }
    const QDateTime now(QDate(2026, 3, 7), QTime(12, 0, 0));
    const FloorFigures f = StationsPageModel::figures(3, sessions, lines, 12.0, now);
    QCOMPARE(f.paid, paid);
    QCOMPARE(f.pending, pending);
    QCOMPARE(f.total, total);
    QCOMPARE(f.revenue, 12.0);
}

void TstStationsModels::figuresFollowOrdersAndLetEndedSessionsGo() {
    Floor floor;
    const QString id = floor.addStation("P1", StationKind::playstation, 60);
    const QString sessionId = floor.start(id, 60);
    StationsPageModel &page = floor.page();
    floor.settle();
    QCOMPARE(page.followedSessions(), QStringList{sessionId});
    QCOMPARE(page.totalText(), money(60));
    QCOMPARE(page.inUseCards()->cards().at(0).figure, money(60));

    await(floor.repo().addOrderItem(sessionId, "Tea", 2, 2.25, std::nullopt));
    floor.settle();
    QCOMPARE(page.totalText(), money(64.5));
    QCOMPARE(page.pendingText(), money(64.5));
    QVERIFY(page.pendingDue());
    QCOMPARE(page.inUseCards()->cards().at(0).figure, money(64.5));

    await(floor.repo().checkout(sessionId, PaymentMethod::cash, std::nullopt));
    floor.settle();
    QVERIFY(page.followedSessions().isEmpty());
    QCOMPARE(page.totalText(), money(0));
    QCOMPARE(page.revenueText(), money(64.5));
    QCOMPARE(names(*page.idleCards()), QStringList{"P1"});
}

void TstStationsModels::cardMovesWhenASessionStartsAnywhere() {
    Floor floor;
    const QString id = floor.addStation("P1", StationKind::playstation, 60);
    StationsPageModel &page = floor.page();
    floor.settle();
    QCOMPARE(names(*page.idleCards()), QStringList{"P1"});
    floor.start(id);
    floor.settle();
    QVERIFY(page.idleCards()->cards().isEmpty());
    QCOMPARE(names(*page.inUseCards()), QStringList{"P1"});
    // The running card moves on with the ticker.
    QCOMPARE(page.inUseCards()->cards().at(0).usedText, QStringLiteral("0s"));
    floor.clock.advance(65);
    floor.ticker.tick();
    QCOMPARE(page.inUseCards()->cards().at(0).usedText, QStringLiteral("1m 5s"));
}

void TstStationsModels::idleRateFigure_data() {
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("figure");
    // The figure on the card drops the decimals of a whole rate but keeps both digits otherwise,
    // so 50 is ₺50 and 12.5 is ₺12,50. The comma marks decimals and the point thousands.
    QTest::newRow("whole") << 50.0 << QStringLiteral("₺50/hr");
    QTest::newRow("cents kept") << 12.5 << QStringLiteral("₺12,50/hr");
    QTest::newRow("thousands") << 1000.0 << QStringLiteral("₺1.000/hr");
    QTest::newRow("zero") << 0.0 << QStringLiteral("₺0/hr");
}

void TstStationsModels::idleRateFigure() {
    QFETCH(double, rate);
    QFETCH(QString, figure);
    Station station;
    station.name = "P1";
    station.hourlyRate = rate;
    const StationCard card = StationCards::idle(station);
    QCOMPARE(card.figure, figure);
    // The card carries the rate a second time in the usual money format, apart from the shortened
    // figure above.
    QCOMPARE(card.hourlyRateText, money(rate));
    QVERIFY(!card.running);
}

void TstStationsModels::runningCard_data() {
    QTest::addColumn<std::optional<qint64>>("limit");
    QTest::addColumn<qint64>("elapsedSeconds");
    QTest::addColumn<QString>("used");
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<QString>("end");
    QTest::addColumn<double>("progress");
    QTest::addColumn<double>("barFill");
    QTest::addColumn<bool>("high");
    QTest::addColumn<QString>("figure");
    using L = std::optional<qint64>;
    // Without a limit there is no end, no remaining time and no bar, and the price grows with the
    // time: 3725 s at 12 per hour is 12.4167, shown as 12.42.
    QTest::newRow("open-ended") << L() << qint64(3725) << "1h 2m 5s"
                                << "--:--:--"
                                << "--:--:--" << 0.0 << 0.0 << false
                                << money(round2(3725 / 3600.0 * 12));
    // The bar gets a minimum of 0.02 so that a session just started is visible, while progress
    // itself stays at 0. An open-ended session keeps an empty bar.
    QTest::newRow("booked, just started") << L(60) << qint64(0) << "0s"
                                          << "1h 0m 0s"
                                          << "11:00:00" << 0.0 << 0.02 << false << money(12);
    QTest::newRow("booked, half") << L(60) << qint64(1800) << "30m 0s"
                                  << "30m 0s"
                                  << "11:00:00" << 0.5 << 0.5 << false << money(12);
    // 3240 of 3600 seconds is 0.9, which is above the 85 % mark and turns the warning flag on.
    QTest::newRow("booked, past 85 %") << L(60) << qint64(3240) << "54m 0s"
                                       << "6m 0s"
                                       << "11:00:00" << 0.9 << 0.9 << true << money(12);
    // Time past the limit is neither shown nor charged: after 5000 s the card stops at one hour
    // used, none remaining and a price of 12, where running on would give 16.67.
    QTest::newRow("past the limit") << L(60) << qint64(5000) << "1h 0m 0s"
                                    << "0s"
                                    << "11:00:00" << 1.0 << 1.0 << true << money(12);
}

void TstStationsModels::runningCard() {
    QFETCH(std::optional<qint64>, limit);
    QFETCH(qint64, elapsedSeconds);
    QFETCH(QString, used);
    QFETCH(QString, remaining);
    QFETCH(QString, end);
    QFETCH(double, progress);
    QFETCH(double, barFill);
    QFETCH(bool, high);
    QFETCH(QString, figure);
    Station station;
    station.id = "s";
    station.name = "P1";
    station.hourlyRate = 99;  // the session keeps its own rate
    const QDateTime started(QDate(2026, 3, 7), QTime(10, 0, 0));
    const Session s = session(12, limit, 0, started);
    const AppLocalizations l10n = lookupAppLocalizations(QStringLiteral("en"));
    const StationCard card =
        StationCards::running(station, s, {}, started.addSecs(elapsedSeconds), "", l10n);
    QVERIFY(card.running);
    QCOMPARE(card.limited, limit.has_value());
    QCOMPARE(card.usedText, used);
    QCOMPARE(card.remainingText, remaining);
    QCOMPARE(card.startText, QStringLiteral("10:00:00"));
    QCOMPARE(card.endText, end);
    QCOMPARE(card.progress, progress);
    QCOMPARE(card.barFill, barFill);
    QCOMPARE(card.progressHigh, high);
    QCOMPARE(card.figure, figure);
    QCOMPARE(card.memberText, QStringLiteral("Walk-in"));
}

void TstStationsModels::prefill_data() {
    QTest::addColumn<double>("defaultRate");
    QTest::addColumn<QString>("text");
    // The field shows a plain number with a point and at least one decimal, unlike the money
    // format. A default rate of 0 counts as not set and leaves the field empty.
    QTest::newRow("whole") << 50.0 << "50.0";
    QTest::newRow("half") << 12.5 << "12.5";
    QTest::newRow("cents") << 33.33 << "33.33";
    QTest::newRow("none") << 0.0 << "";
}

void TstStationsModels::prefill() {
    QFETCH(double, defaultRate);
    QFETCH(QString, text);
    Floor floor;
    floor.defaultRate()->set(defaultRate);
    StationFormModel &fresh = floor.stationForm(QString());
    QVERIFY(!fresh.editing());
    QCOMPARE(fresh.title(), QStringLiteral("Add station"));
    QCOMPARE(fresh.rateText(), text);
    QCOMPARE(fresh.kind(), QStringLiteral("playstation"));
    QVERIFY(fresh.name().isEmpty());

    // An existing station shows its own rate the same way.
    if (defaultRate > 0) {
        const QString id = floor.addStation("P1", StationKind::billiards, defaultRate);
        floor.settle();
        StationFormModel &editing = floor.stationForm(id);
        QVERIFY(editing.editing());
        QCOMPARE(editing.title(), QStringLiteral("Edit station"));
        QCOMPARE(editing.rateText(), text);
        QCOMPARE(editing.name(), QStringLiteral("P1"));
        QCOMPARE(editing.kind(), QStringLiteral("billiards"));
    }
}

// Each field says what is wrong with what was typed; "Required" only for an empty one.
void TstStationsModels::formRefusesInvalidFields_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("nameError");
    QTest::addColumn<QString>("rateError");
    const QString ok;
    QTest::newRow("valid, comma") << "P1"
                                  << "12,5" << ok << ok;
    QTest::newRow("the longest name, the largest rate")
        << QString(100, u'p') << "10000000" << ok << ok;
    QTest::newRow("blank name") << "   "
                                << "10" << fieldText::required << ok;
    QTest::newRow("name too long") << QString(101, u'p') << "10" << fieldText::tooLong(100) << ok;
    QTest::newRow("10,000 characters")
        << QString(10000, u'p') << "10" << fieldText::tooLong(100) << ok;
    QTest::newRow("name with a line break") << "P\n1"
                                            << "10" << fieldText::badCharacters << ok;
    QTest::newRow("negative rate") << "P1"
                                   << "-1" << ok << fieldText::notNegative;
    QTest::newRow("letters") << "P1"
                             << "abc" << ok << fieldText::notNumber;
    QTest::newRow("inf") << "P1"
                         << "inf" << ok << fieldText::notNumber;
    QTest::newRow("nan") << "P1"
                         << "nan" << ok << fieldText::notNumber;
    QTest::newRow("1e308") << "P1"
                           << "1e308" << ok << fieldText::tooLargeAmount();
    QTest::newRow("too large to hold") << "P1"
                                       << "1e999" << ok << fieldText::tooLargeAmount();
    QTest::newRow("a cent past the ceiling") << "P1"
                                             << "10000000.01" << ok << fieldText::tooLargeAmount();
    QTest::newRow("both") << ""
                          << "" << fieldText::required << fieldText::required;
}

void TstStationsModels::formRefusesInvalidFields() {
    QFETCH(QString, name);
    QFETCH(QString, rate);
    QFETCH(QString, nameError);
    QFETCH(QString, rateError);
    const bool valid = nameError.isEmpty() && rateError.isEmpty();
    Floor floor;
    StationFormModel &form = floor.stationForm(QString());
    QSignalSpy saved(&form, &StationFormModel::saved);
    form.setName(name);
    form.setRateText(rate);
    QCOMPARE(form.save(), valid);
    QCOMPARE(form.nameError(), nameError);
    QCOMPARE(form.rateError(), rateError);
    if (valid) {
        QVERIFY(saved.wait());
    } else {
        floor.settle();
        QCOMPARE(saved.count(), 0);
        QCOMPARE(floor.stations()->count(), 0);
    }
}

void TstStationsModels::formSavesNewAndEditedStations() {
    Floor floor;
    StationFormModel &form = floor.stationForm(QString());
    QSignalSpy saved(&form, &StationFormModel::saved);
    form.setName("  Pool 1 ");
    form.setKind("billiards");
    form.setRateText("12,5");
    QVERIFY(form.save());
    QVERIFY(saved.wait());
    floor.settle();
    const QList<Station> stations = floor.stations()->items();
    QCOMPARE(stations.size(), 1);
    QCOMPARE(stations.at(0).name, QStringLiteral("Pool 1"));
    QCOMPARE(stations.at(0).kind, StationKind::billiards);
    QCOMPARE(stations.at(0).hourlyRate, 12.5);

    StationFormModel &edit = floor.stationForm(stations.at(0).id);
    QSignalSpy edited(&edit, &StationFormModel::saved);
    edit.setName("Pool A");
    edit.setKind("other");
    edit.setRateText("20");
    QVERIFY(edit.save());
    QVERIFY(edited.wait());
    floor.settle();
    const Station changed = floor.stations()->items().at(0);
    QCOMPARE(changed.id, stations.at(0).id);
    QCOMPARE(changed.name, QStringLiteral("Pool A"));
    QCOMPARE(changed.kind, StationKind::other);
    QCOMPARE(changed.hourlyRate, 20.0);

    QSignalSpy deleted(&edit, &StationFormModel::deleted);
    edit.deleteStation();
    QVERIFY(deleted.wait());
    floor.settle();
    QCOMPARE(floor.stations()->count(), 0);
}

void TstStationsModels::formFillsOnceTheStationArrives() {
    LiveVenue venue;  // nothing observes the station list yet
    const QString id = await(venue.repo().createStation(StationKind::xbox, "Box", 12.5));
    StationFormModel &form = stationForm(venue, id);
    QSignalSpy loaded(&form, &StationFormModel::loaded);
    QTRY_VERIFY(form.editing());
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(form.name(), QStringLiteral("Box"));
    QCOMPARE(form.kind(), QStringLiteral("xbox"));
    QCOMPARE(form.rateText(), QStringLiteral("12.5"));
}

void TstStationsModels::prepaidAmount_data() {
    QTest::addColumn<bool>("timed");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");
    QTest::addColumn<double>("amount");
    const QString ok;
    QTest::newRow("90 min at 50") << true << "90" << 50.0 << "" << ok << 75.0;
    QTest::newRow("45 min at 33.33") << true << "45" << 33.33 << "" << ok << 25.0;
    QTest::newRow("open, comma") << false << "60" << 50.0 << "20,5" << ok << 20.5;
    QTest::newRow("open, empty") << false << "60" << 50.0 << "" << ok << 0.0;
    QTest::newRow("open, letters") << false << "60" << 50.0 << "abc" << fieldText::notNumber << 0.0;
    QTest::newRow("open, negative")
        << false << "60" << 50.0 << "-50" << fieldText::notNegative << 0.0;
    QTest::newRow("open, inf") << false << "60" << 50.0 << "inf" << fieldText::notNumber << 0.0;
    QTest::newRow("open, nan") << false << "60" << 50.0 << "nan" << fieldText::notNumber << 0.0;
    QTest::newRow("open, too large")
        << false << "60" << 50.0 << "1e999" << fieldText::tooLargeAmount() << 0.0;
    QTest::newRow("open, 1e308") << false << "60" << 50.0 << "1e308" << fieldText::tooLargeAmount()
                                 << 0.0;
    // The typed amount only counts for an open-ended session.
    QTest::newRow("timed ignores the typed amount") << true << "60" << 50.0 << "-50" << ok << 50.0;
    // A day at the largest rate is past the ceiling: said, not sent.
    QTest::newRow("timed past the ceiling")
        << true << "1440" << 10'000'000.0 << "" << fieldText::tooLargeAmount() << 0.0;
}

void TstStationsModels::prepaidAmount() {
    QFETCH(bool, timed);
    QFETCH(QString, minutes);
    QFETCH(double, rate);
    QFETCH(QString, typed);
    QFETCH(QString, error);
    QFETCH(double, amount);
    const bool valid = error.isEmpty();
    Floor floor;
    const QString id = floor.addStation("P1", StationKind::playstation, rate);
    floor.settle();
    NewSessionModel &dialog = floor.newSession(id);
    QCOMPARE(dialog.prepaidAmount(), std::optional<double>(0.0));  // paid later
    QCOMPARE(dialog.summaryLabel(), QStringLiteral("Hourly rate"));
    QCOMPARE(dialog.summaryText(), money(rate) + "/hr");
    dialog.setTimed(timed);
    dialog.setMinutesText(minutes);
    dialog.setPayUpfront(true);
    dialog.setPrepaidText(typed);
    QCOMPARE(dialog.prepaidFieldShown(), !timed);
    QCOMPARE(dialog.prepaidAmount().has_value(), valid);
    QCOMPARE(dialog.prepaidError(), error);
    QCOMPARE(dialog.summaryLabel(), QStringLiteral("Collect now"));
    if (valid) {
        QCOMPARE(*dialog.prepaidAmount(), amount);
        QCOMPARE(dialog.summaryText(), money(amount));
    }
}

void TstStationsModels::minutesFieldKeepsLastValidLimit_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");
    QTest::newRow("zero") << "0" << fieldText::atLeastOne;
    QTest::newRow("negative") << "-5" << fieldText::atLeastOne;
    QTest::newRow("letters") << "abc" << fieldText::notNumber;
    QTest::newRow("empty") << "" << fieldText::required;
    QTest::newRow("fraction") << "1.5" << fieldText::wholeNumber;
    QTest::newRow("past a day") << "1441" << fieldText::tooLargeCount(1440);
}

void TstStationsModels::minutesFieldKeepsLastValidLimit() {
    QFETCH(QString, typed);
    QFETCH(QString, error);
    Floor floor;
    const QString id = floor.addStation("P1", StationKind::playstation);
    floor.settle();
    NewSessionModel &dialog = floor.newSession(id);
    QCOMPARE(dialog.limitMinutes(), 60);
    QCOMPARE(dialog.minutesText(), QStringLiteral("60"));
    dialog.setMinutesText(" 45 ");
    QCOMPARE(dialog.limitMinutes(), 45);
    dialog.setMinutesText(typed);
    QCOMPARE(dialog.limitMinutes(), 45);
    QCOMPARE(dialog.minutesText(), typed);
    // Said only for a timed session, and then Start waits for a limit it can send.
    QCOMPARE(dialog.minutesError(), QString());
    dialog.setTimed(true);
    QCOMPARE(dialog.minutesError(), error);
    QSignalSpy started(&dialog, &NewSessionModel::started);
    dialog.startSession();
    floor.settle();
    QCOMPARE(started.count(), 0);
    QCOMPARE(floor.count("SELECT COUNT(*) FROM sessions"), 0);
    // A chip writes a limit the field can hold.
    dialog.setLimit(90);
    QCOMPARE(dialog.minutesError(), QString());
}

void TstStationsModels::chipReplacesTypedMinutes() {
    Floor floor;
    const QString id = floor.addStation("P1", StationKind::playstation);
    floor.settle();
    NewSessionModel &dialog = floor.newSession(id);
    dialog.setTimed(true);
    dialog.setMinutesText("45");
    dialog.setLimit(90);
    QCOMPARE(dialog.limitMinutes(), 90);
    QCOMPARE(dialog.minutesText(), QStringLiteral("90"));
}

void TstStationsModels::chipsReadAsMinutesOrHours_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("en") << "en" << QStringList{"30 min", "1 h", "90 min", "2 h"};
    // The unit agrees with its number: Hindi's plural, Arabic's dual.
    QTest::newRow("hi") << "hi"
                        << QStringList{QStringLiteral("30 मिनट"), QStringLiteral("1 घंटा"),
                                       QStringLiteral("90 मिनट"), QStringLiteral("2 घंटे")};
    QTest::newRow("ar") << "ar"
                        << QStringList{QStringLiteral("30 دقيقة"), QStringLiteral("ساعة واحدة"),
                                       QStringLiteral("90 دقيقة"), QStringLiteral("ساعتان")};
}

void TstStationsModels::chipsReadAsMinutesOrHours() {
    QFETCH(QString, language);
    QFETCH(QStringList, expected);
    m_language.setLanguage(language);
    Floor floor;
    NewSessionModel &dialog = floor.newSession(QString());
    QStringList labels;
    QList<int> minutes;
    for (const QVariant &chip : dialog.chips()) {
        labels << chip.toMap().value("label").toString();
        minutes << chip.toMap().value("minutes").toInt();
    }
    m_language.setLanguage(QStringLiteral("en"));
    QCOMPARE(labels, expected);
    QCOMPARE(minutes, (QList<int>{30, 60, 90, 120}));
}

void TstStationsModels::walkInClearsTheWallet() {
    Floor floor;
    const QString id = floor.addStation("P1", StationKind::playstation);
    const QString member = await(floor.repo().createMember("Ada", 100, std::nullopt));
    floor.settle();
    NewSessionModel &dialog = floor.newSession(id);
    dialog.setPayUpfront(true);
    QVERIFY(!dialog.walletSwitchShown());
    dialog.chooseMember(member);
    QCOMPARE(dialog.memberName(), QStringLiteral("Ada"));
    QVERIFY(dialog.walletSwitchShown());
    dialog.setUseWallet(true);
    dialog.chooseMember(QString());
    QVERIFY(!dialog.useWallet());
    QVERIFY(!dialog.walletSwitchShown());
    QVERIFY(dialog.memberId().isEmpty());
}

void TstStationsModels::memberEntriesFilterWithWalkInFirst() {
    Floor floor;
    await(floor.repo().createMember("Ada", 0, std::nullopt));
    await(floor.repo().createMember("Bob", 0, std::nullopt));
    await(floor.repo().createMember("Adam", 0, std::nullopt));
    floor.settle();
    NewSessionModel &dialog = floor.newSession(QString());
    QStringList labels;
    for (const QVariant &e : dialog.memberEntries()) labels << e.toMap().value("label").toString();
    QCOMPARE(labels.first(), QStringLiteral("Walk-in"));
    QCOMPARE(labels.size(), 4);
    dialog.setMemberFilter("ad");
    labels.clear();
    for (const QVariant &e : dialog.memberEntries()) labels << e.toMap().value("label").toString();
    QCOMPARE(labels.size(), 3);
    QCOMPARE(labels.first(), QStringLiteral("Walk-in"));
    QVERIFY(labels.contains("Ada") && labels.contains("Adam") && !labels.contains("Bob"));
}

void TstStationsModels::startSendsTheChoices() {
    Floor floor;
    const QString id = floor.addStation("P1", StationKind::playstation, 50);
    const QString member = await(floor.repo().createMember("Ada", 100, std::nullopt));
    floor.settle();
    NewSessionModel &dialog = floor.newSession(id);
    QSignalSpy started(&dialog, &NewSessionModel::started);
    dialog.setTimed(true);
    dialog.setLimit(90);
    dialog.setPayUpfront(true);
    dialog.chooseMember(member);
    dialog.setUseWallet(true);
    dialog.startSession();
    QVERIFY(started.wait());
    const QString sessionId = started.at(0).at(0).toString();
    floor.settle();
    const std::optional<Session> s = await(floor.repo().activeSessionForStation(id));
    QVERIFY(s);
    QCOMPARE(s->id, sessionId);
    QCOMPARE(s->limitMinutes, std::optional<qint64>(90));
    QCOMPARE(s->prepaidAmount, 75.0);
    QCOMPARE(s->memberId, std::optional<QString>(member));
    QCOMPARE(floor.membersById()->find(member)->walletBalance, 25.0);
}

void TstStationsModels::refusedPrepaidDoesNotStart() {
    Floor floor;
    const QString id = floor.addStation("P1", StationKind::playstation, 50);
    floor.settle();
    NewSessionModel &dialog = floor.newSession(id);
    QSignalSpy started(&dialog, &NewSessionModel::started);
    dialog.setPayUpfront(true);
    dialog.setPrepaidText("-50");
    dialog.startSession();
    floor.settle();
    QCOMPARE(started.count(), 0);
    QVERIFY(!await(floor.repo().activeSessionForStation(id)));

    // Mended, it starts.
    dialog.setPrepaidText("20,5");
    dialog.startSession();
    QVERIFY(started.wait());
    QCOMPARE(await(floor.repo().activeSessionForStation(id))->prepaidAmount, 20.5);
}

QTEST_MAIN(TstStationsModels)
#include "tst_stations_models.moc"
