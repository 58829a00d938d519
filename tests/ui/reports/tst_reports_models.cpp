#include "l10n/app_localizations.h"
#include "l10n/elapsed_text.h"
#include "live_settle.h"
#include "played_sessions.h"
#include "providers/derived/members_by_id.h"
#include "providers/models/cashiers_model.h"
#include "providers/models/stations_model.h"
#include "providers/ranges/report_summary_value.h"
#include "providers/ranges/sessions_of_range.h"
#include "screen_venue.h"
#include "ui/reports/bar_chart_painter.h"
#include "ui/reports/recent_sessions_model.h"
#include "ui/reports/report_rows.h"
#include "ui/reports/reports_page_model.h"
#include "util/formatting.h"
#include "view_model_inputs.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Built on first use and kept until the program ends, so callers may hold the reference.
const AppLocalizations &english() {
    static const AppLocalizations l10n = lookupAppLocalizations(u"en"_s);
    return l10n;
}

// Collects one text column of the rows through a member pointer, so a test can compare a whole
// column, order included, in one check.
QStringList field(const QList<ReportRow> &rows, QString ReportRow::*member) {
    QStringList out;
    for (const ReportRow &row : rows) out << row.*member;
    return out;
}

Cashier cashier(const QString &id, const QString &name) {
    Cashier c;
    c.id = id;
    c.name = name;
    return c;
}

// The sessions a page of the table holds.
constexpr qint64 kPage = 100;

// The reports' range with its figures and closed sessions as the application makes them, and
// the lists the rows take their names from.
struct ReportsVenue : ScreenVenue {
    ReportRange range{clock.clock()};
    ReportSummaryValue summary{*repo, range};
    SessionsOfRange sessions{range, *repo, kPage};
    StationsModel stations{repo->watchStations()};
    CashiersModel cashiers{repo->watchCashiers()};
    MembersById membersById{repo->watchMembers()};

    // The page, handed what the reports page hands it.
    ReportsPageModel &open(ReportsPageModel &page) {
        return withInputs(page, {{"summaryValue", &summary},
                                 {"sessionsOfRange", &sessions},
                                 {"stationList", &stations},
                                 {"cashierList", &cashiers},
                                 {"membersById", &membersById},
                                 {"language", &language}});
    }
};

// Defaults for a known station and a total of 42.50, with no member, cashier or payment method;
// each test row then sets or clears what it is about.
Session closedSession(const QDateTime &start, qint64 seconds) {
    Session s;
    s.id = u"s1"_s;
    s.stationId = u"st1"_s;
    s.startedAt = start;
    s.endedAt = start.addSecs(seconds);
    s.status = SessionStatus::closed;
    s.totalCost = 42.5;
    return s;
}

}  // namespace

Q_DECLARE_METATYPE(ReportMethodTotal)
Q_DECLARE_METATYPE(ReportKindTotal)
Q_DECLARE_METATYPE(Session)
Q_DECLARE_METATYPE(SessionRowTexts)
Q_DECLARE_METATYPE(PlayedCase)

class TstReportsModels : public QObject {
    Q_OBJECT
private slots:
    // The symbol is shared by the whole process and appears in the expected texts below, so it is
    // set before the first test runs.
    void initTestCase() { setCurrencySymbol(u"₺"_s); }

    void averageDuration_data();
    void averageDuration();
    void methodRowsAlwaysShowAllThree_data();
    void methodRowsAlwaysShowAllThree();
    void methodRowsShowWhatOlderRecordsDidNotSay();
    void moneyTakenRowsByPurposeThenMethod();
    void kindRowsSortedAsPartsOfTheLargest_data();
    void kindRowsSortedAsPartsOfTheLargest();
    void topProductsAreTheFirstFive();
    void cashierRowsByTakingsWithNames();
    void gridLabels_data();
    void gridLabels();
    void gridOfATopBucketOf1250();
    void barGeometry_data();
    void barGeometry();
    void sessionRowTexts_data();
    void sessionRowTexts();
    void sessionRowShowsTheTimePlayed_data();
    void sessionRowShowsTheTimePlayed();
    void pageFollowsTheRangeNamesAndLanguage();
    void sessionTableReadsMoreOnRequest();
};

void TstReportsModels::averageDuration_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<qint64>("minutes");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << u"en"_s << qint64(0) << u"0 h 0 min"_s;
    QTest::newRow("under an hour") << u"en"_s << qint64(11) << u"0 h 11 min"_s;
    QTest::newRow("hour and a bit") << u"en"_s << qint64(85) << u"1 h 25 min"_s;
    QTest::newRow("whole hours") << u"en"_s << qint64(600) << u"10 h 0 min"_s;
    // Each number with its unit, apart and in the form the number asks for.
    QTest::newRow("german") << u"de"_s << qint64(85) << u"1 Std. 25 Min."_s;
    QTest::newRow("hindi") << u"hi"_s << qint64(125) << u"2 घंटे 5 मिनट"_s;
    QTest::newRow("arabic two hours")
        << u"ar"_s << qint64(125) << u"\u200F\u2068ساعتان\u2069 و\u20685 دقائق\u2069"_s;
    QTest::newRow("persian") << u"fa"_s << qint64(89)
                             << u"\u200F\u20681 ساعت\u2069 و \u206829 دقیقه\u2069"_s;
}

void TstReportsModels::averageDuration() {
    QFETCH(QString, language);
    QFETCH(qint64, minutes);
    QFETCH(QString, text);
    QCOMPARE(averageDurationText(lookupAppLocalizations(language), minutes), text);
}

void TstReportsModels::methodRowsAlwaysShowAllThree_data() {
    QTest::addColumn<QList<ReportMethodTotal>>("totals");
    QTest::addColumn<QStringList>("counts");
    QTest::addColumn<QStringList>("amounts");
    // Methods without a payment still get a row with a zero count and amount. The two trailing
    // spaces belong to the count text and are compared too.
    QTest::newRow("nothing paid") << QList<ReportMethodTotal>{}
                                  << QStringList{u"0×  "_s, u"0×  "_s, u"0×  "_s}
                                  << QStringList{u"₺0,00"_s, u"₺0,00"_s, u"₺0,00"_s};
    QTest::newRow("wallet only") << QList<ReportMethodTotal>{{PaymentMethod::wallet, 2, 30.5}}
                                 << QStringList{u"0×  "_s, u"0×  "_s, u"2×  "_s}
                                 << QStringList{u"₺0,00"_s, u"₺0,00"_s, u"₺30,50"_s};
    // The input has card before cash, yet the rows come out as cash, card, wallet: the order is
    // fixed and does not follow the input or the amounts.
    QTest::newRow("out of order") << QList<ReportMethodTotal>{{PaymentMethod::card, 1, 1200},
                                                              {PaymentMethod::cash, 3, 45}}
                                  << QStringList{u"3×  "_s, u"1×  "_s, u"0×  "_s}
                                  << QStringList{u"₺45,00"_s, u"₺1.200,00"_s, u"₺0,00"_s};
}

void TstReportsModels::methodRowsAlwaysShowAllThree() {
    QFETCH(QList<ReportMethodTotal>, totals);
    QFETCH(QStringList, counts);
    QFETCH(QStringList, amounts);
    const QList<ReportRow> rows = methodRows(english(), totals);
    QCOMPARE(field(rows, &ReportRow::key), (QStringList{u"cash"_s, u"card"_s, u"wallet"_s}));
    QCOMPARE(field(rows, &ReportRow::name), (QStringList{u"Cash"_s, u"Card"_s, u"Wallet"_s}));
    QCOMPARE(field(rows, &ReportRow::countText), counts);
    QCOMPARE(field(rows, &ReportRow::amountText), amounts);
}

void TstReportsModels::methodRowsShowWhatOlderRecordsDidNotSay() {
    Sales sales;
    sales.unknown = 12.5;
    sales.unknownCount = 2;
    const QList<ReportRow> rows = methodRows(english(), {{PaymentMethod::cash, 1, 10.0}}, sales);
    QCOMPARE(field(rows, &ReportRow::key),
             (QStringList{u"cash"_s, u"card"_s, u"wallet"_s, u"unknown"_s}));
    QCOMPARE(rows.last().name, u"Method not recorded"_s);
    QCOMPARE(rows.last().countText, u"2×  "_s);
    QCOMPARE(rows.last().amountText, u"₺12,50"_s);
}

// What the money paid for (play always, the rest when it happened), then where it is: the
// drawer, the terminal and, when there is any, what the upgrade of an older file could not
// place.
void TstReportsModels::moneyTakenRowsByPurposeThenMethod() {
    MoneyTaken taken;
    taken.playAndOrders = {3, 55.0, 51.75, 0.0, 106.75};
    taken.refunds = {1, -15.0, 0.0, 0.0, -15.0};
    taken.all = {5, 40.0, 51.75, -4.0, 87.75};
    const QList<ReportRow> rows = moneyTakenRows(english(), taken);
    QCOMPARE(field(rows, &ReportRow::key),
             (QStringList{u"play"_s, u"refunds"_s, u"cash"_s, u"card"_s, u"unknown"_s}));
    QCOMPARE(field(rows, &ReportRow::name),
             (QStringList{u"Play and orders"_s, u"Wallet refunds"_s, u"Cash"_s, u"Card"_s,
                          u"Method not recorded"_s}));
    QCOMPARE(field(rows, &ReportRow::amountText),
             (QStringList{u"₺106,75"_s, u"-₺15,00"_s, u"₺40,00"_s, u"₺51,75"_s, u"-₺4,00"_s}));
    QCOMPARE(rows.first().countText, u"3×  "_s);
    QCOMPARE(field(moneyTakenRows(english(), {}), &ReportRow::key),
             (QStringList{u"play"_s, u"cash"_s, u"card"_s}));
}

void TstReportsModels::kindRowsSortedAsPartsOfTheLargest_data() {
    QTest::addColumn<QList<ReportKindTotal>>("totals");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QList<double>>("fractions");
    QTest::newRow("none") << QList<ReportKindTotal>{} << QStringList{} << QList<double>{};
    // Each fraction is the kind's amount over the largest one: 200 / 200 = 1, 100 / 200 = 0.5 and
    // 50 / 200 = 0.25.
    QTest::newRow("sorted highest first")
        << QList<ReportKindTotal>{{StationKind::xbox, 50},
                                  {StationKind::billiards, 200},
                                  {StationKind::other, 100}}
        << QStringList{u"billiards"_s, u"other"_s, u"xbox"_s} << QList<double>{1.0, 0.5, 0.25};
    // With a largest amount of zero the fraction must be 0, not the NaN that 0 / 0 would give.
    QTest::newRow("all zero") << QList<ReportKindTotal>{{StationKind::playstation, 0}}
                              << QStringList{u"playstation"_s} << QList<double>{0.0};
}

void TstReportsModels::kindRowsSortedAsPartsOfTheLargest() {
    QFETCH(QList<ReportKindTotal>, totals);
    QFETCH(QStringList, keys);
    QFETCH(QList<double>, fractions);
    const QList<ReportRow> rows = kindRows(english(), totals);
    QCOMPARE(field(rows, &ReportRow::key), keys);
    QList<double> got;
    for (const ReportRow &row : rows) got << row.fraction;
    QCOMPARE(got, fractions);
    // Only the sorted data row starts with billiards, so the name and amount are checked for that
    // case alone.
    if (!rows.isEmpty() && keys.first() == u"billiards"_s) {
        QCOMPARE(rows.first().name, u"Billiards"_s);
        QCOMPARE(rows.first().amountText, u"₺200,00"_s);
    }
}

void TstReportsModels::topProductsAreTheFirstFive() {
    QList<ReportProductSale> sales;
    // Seven sales, already ordered by amount from 100 down to 94, with counts 1 to 7. Item 2
    // therefore has count 3 and amount 98, and items 5 and 6 must be dropped.
    for (int i = 0; i < 7; ++i) sales.append({u"Item %1"_s.arg(i), i + 1, 100.0 - i});
    const QList<ReportRow> rows = topProductRows(sales);
    QCOMPARE(field(rows, &ReportRow::name),
             (QStringList{u"Item 0"_s, u"Item 1"_s, u"Item 2"_s, u"Item 3"_s, u"Item 4"_s}));
    QCOMPARE(rows.at(2).countText, u"3×  "_s);
    QCOMPARE(rows.at(2).amountText, u"₺98,00"_s);
    QVERIFY(topProductRows({}).isEmpty());
}

// By the money each took, which holds their package sales already: the sales beside it are
// no money of their own when a wallet paid them.
void TstReportsModels::cashierRowsByTakingsWithNames() {
    const QList<Cashier> cashiers{cashier(u"c1"_s, u"Ayla"_s), cashier(u"c2"_s, u"Berk"_s)};
    const QList<ReportCashierTotal> totals{
        {u"c1"_s, 2, 40, 0, 40},       // all of it taken at the counter
        {std::nullopt, 1, 10, 5, 15},  // no cashier
        {u"c2"_s, 1, 100, 120, 120},   // a package, then play paid from its wallet
        {u"gone"_s, 3, 60, 0, 60},     // deleted since
    };
    const QList<ReportRow> rows = cashierRows(totals, cashiers);
    QCOMPARE(field(rows, &ReportRow::name), (QStringList{u"Berk"_s, u"—"_s, u"Ayla"_s, u"—"_s}));
    QCOMPARE(field(rows, &ReportRow::countText), (QStringList{u"1×"_s, u"3×"_s, u"2×"_s, u"1×"_s}));
    QCOMPARE(rows.first().sessionsText, u"₺100,00"_s);
    QCOMPARE(rows.first().packagesText, u"₺120,00"_s);
    // Not 220: the package's money paid the play.
    QCOMPARE(rows.first().amountText, u"₺120,00"_s);
    QCOMPARE(rows.last().amountText, u"₺15,00"_s);
}

void TstReportsModels::gridLabels_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    QTest::newRow("zero") << 0.0 << u"₺0"_s;
    // Below a thousand the label is a whole number, and a half goes up: 687.5 becomes 688.
    QTest::newRow("rounded half up") << 687.5 << u"₺688"_s;
    QTest::newRow("just under a thousand") << 999.4 << u"₺999"_s;
    QTest::newRow("a thousand") << 1000.0 << u"₺1.0K"_s;
    // From a thousand the value is divided by 1000 and keeps one decimal while below ten: 1375
    // gives 1.375, shown as 1.4K. From ten on the decimal goes, so 12345 is 12K.
    QTest::newRow("one decimal below ten") << 1375.0 << u"₺1.4K"_s;
    QTest::newRow("nine and a half") << 9540.0 << u"₺9.5K"_s;
    QTest::newRow("no decimal from ten") << 12345.0 << u"₺12K"_s;
    QTest::newRow("large") << 250000.0 << u"₺250K"_s;
}

void TstReportsModels::gridLabels() {
    QFETCH(double, value);
    QFETCH(QString, label);
    QCOMPARE(BarChartPainter::gridLabel(value), label);
}

void TstReportsModels::gridOfATopBucketOf1250() {
    const QList<qreal> values{300, 1250, 0, 80};
    const double scale = BarChartPainter::scaleFor(values);
    // The scale leaves a tenth of headroom above the tallest bar: 1250 * 1.1 = 1375. The grid
    // lines then sit at 0, 687.5 and 1375.
    QCOMPARE(scale, 1375.0);
    QStringList labels;
    for (int i = 0; i < 3; ++i) labels << BarChartPainter::gridLabel(i * scale / 2);
    QCOMPARE(labels, (QStringList{u"₺0"_s, u"₺688"_s, u"₺1.4K"_s}));
    // Without a positive value the scale falls back to 1, so that dividing a bar's value by it
    // stays defined.
    QCOMPARE(BarChartPainter::scaleFor({0, 0}), 1.0);
    QCOMPARE(BarChartPainter::scaleFor({}), 1.0);
}

void TstReportsModels::barGeometry_data() {
    QTest::addColumn<QList<qreal>>("values");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QList<QRectF>>("bars");
    // 400 wide plot in 4 slots of 100: bars clamped to 26, centred 37 into each slot; plot
    // 200 high under a scale of 1210.
    QTest::newRow("wide slots")
        << QList<qreal>{0, 550, 1100, 275} << QSizeF(444, 216)
        << QList<QRectF>{QRectF(81, 200, 26, 0),
                         QRectF(181, 200 - 550.0 / 1210 * 200, 26, 550.0 / 1210 * 200),
                         QRectF(281, 200 - 1100.0 / 1210 * 200, 26, 1100.0 / 1210 * 200),
                         QRectF(381, 200 - 275.0 / 1210 * 200, 26, 275.0 / 1210 * 200)};
    // 24 hourly slots of 10: 0.62 of the slot.
    QList<qreal> hourly(24, 0.0);
    // The plot is 284 - 44 = 240 wide and 190 - 16 = 174 high. A slot of 10 gives a bar of 6.2,
    // which leaves (10 - 6.2) / 2 = 1.9 on either side. The single value of 10 under a scale of 11
    // fills 10 / 11 of the height.
    hourly[5] = 10;
    QList<QRectF> hourlyBars;
    for (int k = 0; k < 24; ++k) {
        const double height = k == 5 ? 10 / 11.0 * 174 : 0;
        hourlyBars << QRectF(44 + k * 10 + 1.9, 174 - height, 6.2, height);
    }
    QTest::newRow("hourly") << hourly << QSizeF(284, 190) << hourlyBars;
    // 100 slots of 1: bars at their narrowest, 2 wide.
    QList<qreal> narrow(100, 1.0);
    QList<QRectF> narrowBars;
    // 0.62 of a slot of 1 would be too thin, so the width is held at 2. Centring that in the slot
    // puts the left edge at (1 - 2) / 2 = -0.5, so neighbouring bars overlap.
    for (int k = 0; k < 100; ++k) narrowBars << QRectF(44 + k - 0.5, 0, 2, 100 / 1.1);
    // The loop above sets only the heights; this puts the foot of each bar on the baseline at 100.
    for (QRectF &r : narrowBars) r.moveTop(100 - r.height());
    QTest::newRow("narrow slots") << narrow << QSizeF(144, 116) << narrowBars;
    QTest::newRow("no buckets") << QList<qreal>{} << QSizeF(300, 190) << QList<QRectF>{};
}

void TstReportsModels::barGeometry() {
    QFETCH(QList<qreal>, values);
    QFETCH(QSizeF, size);
    QFETCH(QList<QRectF>, bars);
    const QList<QRectF> got = BarChartPainter::barRects(values, size);
    QCOMPARE(got.size(), bars.size());
    for (qsizetype k = 0; k < got.size(); ++k) {
        const QRectF &a = got.at(k);
        const QRectF &b = bars.at(k);
        // The expected values are computed in a different order than the painter may use, so tiny
        // rounding differences are allowed.
        QVERIFY2(qAbs(a.left() - b.left()) < 1e-9 && qAbs(a.top() - b.top()) < 1e-9 &&
                     qAbs(a.width() - b.width()) < 1e-9 && qAbs(a.height() - b.height()) < 1e-9,
                 qPrintable(u"bar %1"_s.arg(k)));
    }
}

void TstReportsModels::sessionRowTexts_data() {
    const QDateTime start(QDate(2026, 3, 7), QTime(14, 0));
    QTest::addColumn<Session>("session");
    QTest::addColumn<SessionRowTexts>("texts");

    // 3600 + 300 + 30 = 3930 seconds from 14:00 ends at 15:05:30. The date column shows that end,
    // not the start, and drops the seconds.
    Session full = closedSession(start, 3600 + 5 * 60 + 30);
    full.memberId = u"m1"_s;
    full.cashierId = u"c1"_s;
    full.paymentMethod = PaymentMethod::card;
    QTest::newRow("everything known")
        << full << SessionRowTexts{u"PS 1"_s,  u"Deniz"_s,
                                   u"Ayla"_s,  elapsedText(english(), std::chrono::seconds(3930)),
                                   u"Card"_s,  u"07.03.2026 15:05"_s,
                                   u"₺42,50"_s};

    // No member id means a walk-in and is shown by that word, whereas a station id without a name
    // gives a dash.
    Session walkIn = closedSession(start, 600);
    walkIn.stationId = u"gone"_s;
    QTest::newRow("walk-in, station gone, no cashier or payment")
        << walkIn << SessionRowTexts{u"—"_s,     u"Walk-in"_s,
                                     u"—"_s,     elapsedText(english(), std::chrono::minutes(10)),
                                     u"—"_s,     u"07.03.2026 14:10"_s,
                                     u"₺42,50"_s};

    Session deleted = closedSession(start, 60);
    deleted.memberId = u"m-gone"_s;
    deleted.cashierId = u"c-gone"_s;
    deleted.paymentMethod = PaymentMethod::wallet;
    // Without an end both the duration and the date become dashes, while a missing total still
    // reads as zero money. A member id that has no name gives a dash, not "Walk-in".
    deleted.endedAt.reset();
    deleted.totalCost.reset();
    QTest::newRow("member and cashier deleted, no end, no total")
        << deleted
        << SessionRowTexts{u"PS 1"_s, u"—"_s, u"—"_s, u"—"_s, u"Wallet"_s, u"—"_s, u"₺0,00"_s};
}

void TstReportsModels::sessionRowTexts() {
    QFETCH(Session, session);
    QFETCH(SessionRowTexts, texts);
    const SessionNames names{
        {{u"st1"_s, u"PS 1"_s}}, {{u"m1"_s, u"Deniz"_s}}, {{u"c1"_s, u"Ayla"_s}}};
    // The leading :: is needed because the test slot of the same name hides the free function
    // inside this class.
    const SessionRowTexts got = ::sessionRowTexts(english(), session, names);
    QCOMPARE(got.station, texts.station);
    QCOMPARE(got.member, texts.member);
    QCOMPARE(got.cashier, texts.cashier);
    QCOMPARE(got.duration, texts.duration);
    QCOMPARE(got.payment, texts.payment);
    QCOMPARE(got.date, texts.date);
    QCOMPARE(got.total, texts.total);
}

void TstReportsModels::sessionRowShowsTheTimePlayed_data() {
    QTest::addColumn<PlayedCase>("how");
    QTest::newRow("paused twenty minutes") << PlayedCase::paused;
    QTest::newRow("clock set back, end before start") << PlayedCase::clockSetBack;
}

// The table's length of a session is its play, whatever its stored start and end say.
void TstReportsModels::sessionRowShowsTheTimePlayed() {
    QFETCH(PlayedCase, how);
    ReportsVenue venue;
    const QString ps = await(venue.repo->createStation(StationKind::playstation, u"PS 1"_s, 60));
    playedSession(*venue.repo, venue.clock, ps, std::nullopt, how);
    ReportsPageModel page;
    venue.open(page);
    QVERIFY(settle(*venue.db));
    QTRY_COMPARE(page.sessions()->count(), 1);
    QCOMPARE(page.sessions()->texts(0).duration, elapsedText(english(), std::chrono::minutes(15)));
}

// The page model over a real venue: what the database sums, named from the live lists, in
// the chosen language.
void TstReportsModels::pageFollowsTheRangeNamesAndLanguage() {
    ReportsVenue venue;
    AppRepository &repo = *venue.repo;
    const QString ps = await(repo.createStation(StationKind::playstation, u"PS 1"_s, 60));
    const QString pool = await(repo.createStation(StationKind::billiards, u"Pool"_s, 90));
    const QString ayla = await(repo.createCashier(u"Ayla"_s, std::nullopt));

    const QString first = await(repo.startSession(ps, std::nullopt, std::nullopt, false, 0));
    venue.clock.advance(30 * 60);
    await(repo.checkout(first, PaymentMethod::cash, ayla));  // 30 min on 60/h: 30
    const QString second = await(repo.startSession(pool, std::nullopt, std::nullopt, false, 0));
    venue.clock.advance(60 * 60);
    await(repo.checkout(second, PaymentMethod::card, std::nullopt));  // 60 min on 90/h: 90

    ReportsPageModel page;
    venue.open(page);
    QAbstractItemModelTester sessionsTester(page.sessions());
    QSignalSpy changed(&page, &ReportsPageModel::summaryChanged);
    QVERIFY(settle(*venue.db));
    QTRY_VERIFY(!page.empty());
    QTRY_COMPARE(page.sessions()->count(), 2);

    QCOMPARE(page.revenueText(), u"₺120,00"_s);
    QCOMPARE(page.sessionsText(), u"2"_s);
    QCOMPARE(page.averageDurationText(), u"0 h 45 min"_s);
    QCOMPARE(page.ordersText(), u"₺0,00"_s);
    QCOMPARE(page.packagesText(), u"₺0,00"_s);
    QCOMPARE(field(page.methods()->rows(), &ReportRow::amountText),
             (QStringList{u"₺30,00"_s, u"₺90,00"_s, u"₺0,00"_s}));
    QCOMPARE(field(page.kinds()->rows(), &ReportRow::key),
             (QStringList{u"billiards"_s, u"playstation"_s}));
    QCOMPARE(field(page.cashiers()->rows(), &ReportRow::name), (QStringList{u"—"_s, u"Ayla"_s}));
    QCOMPARE(page.bucketValues().size(), 7);  // "7 days": one bar a day
    QCOMPARE(page.bucketValues().last(), 120.0);
    QCOMPARE(page.sessions()->texts(0).station, u"Pool"_s);
    QCOMPARE(page.sessions()->texts(1).cashier, u"Ayla"_s);

    // A renamed cashier is renamed in the table and the session rows.
    await(repo.updateCashier(ayla, u"Ayla K."_s));
    QVERIFY(settle(*venue.db));
    QTRY_COMPARE(page.sessions()->texts(1).cashier, u"Ayla K."_s);
    QCOMPARE(page.cashiers()->rows().last().name, u"Ayla K."_s);

    // Another language: every text made here follows.
    changed.clear();
    venue.language.setLanguage(u"de"_s);
    QTRY_VERIFY(!changed.isEmpty());
    const AppLocalizations german = lookupAppLocalizations(u"de"_s);
    QCOMPARE(page.averageDurationText(), u"0 Std. 45 Min."_s);
    QCOMPARE(page.methods()->rows().first().name, u"Bar"_s);
    QCOMPARE(page.sessions()->texts(0).payment, german.text("payCard"));

    // Today only, in a range where nothing closed: the page is empty again.
    venue.clock.advance(24 * 3600);
    venue.range.choosePreset(u"today"_s);
    QVERIFY(settle(*venue.db));
    QTRY_VERIFY(page.empty());
    QTRY_COMPARE(page.sessions()->count(), 0);
    QCOMPARE(page.revenueText(), u"₺0,00"_s);
}

// The table shows the first page of sessions and reads the next one when the view asks.
void TstReportsModels::sessionTableReadsMoreOnRequest() {
    ReportsVenue venue;
    AppRepository &repo = *venue.repo;
    const QString ps = await(repo.createStation(StationKind::playstation, u"PS 1"_s, 60));
    const int total = int(kPage) + 5;
    for (int i = 0; i < total; ++i) {
        const QString id = await(repo.startSession(ps, std::nullopt, std::nullopt, false, 0));
        venue.clock.advance(60);
        await(repo.checkout(id, PaymentMethod::cash, std::nullopt));
    }
    ReportsPageModel page;
    venue.open(page);
    QVERIFY(settle(*venue.db));
    QTRY_COMPARE(page.sessions()->count(), int(kPage));
    QVERIFY(page.sessions()->canFetchMore(QModelIndex()));
    QSignalSpy inserted(page.sessions(), &QAbstractItemModel::rowsInserted);
    page.sessions()->fetchMore(QModelIndex());
    QVERIFY(settle(*venue.db));
    QTRY_COMPARE(page.sessions()->count(), total);
    QCOMPARE(inserted.size(), 1);  // the older rows follow; the shown ones stay
    QCOMPARE(page.sessions()->texts(total - 1).station, u"PS 1"_s);
}

QTEST_MAIN(TstReportsModels)
#include "tst_reports_models.moc"
