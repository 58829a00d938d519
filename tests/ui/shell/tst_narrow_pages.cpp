// The pages of a venue with large takings on narrow windows, by the real root: no figure, date
// or type is cut with an ellipsis where the issue saw them cut (the floor's and the reports'
// figure cards at tablet width, the reports' sessions and the transactions on a handset), the
// settings' titles wrap, and the shift report shows its expected cash beside the count
// instead of below the fold of a small list of its own.

#include "ui/base/second_ticker.h"
#include "ui_driver.h"
#include "ui_fixture.h"

#include <QtQuickTest/quicktest.h>
#include <QtTest>

namespace {

QRectF sceneRect(const QQuickItem *item) {
    return QRectF(item->mapToScene(QPointF(0, 0)), item->size());
}

// What of the item is not clipped away by the items around it (a list, a sheet).
QRectF shownPart(const QQuickItem *item) {
    QRectF shown = sceneRect(item);
    for (const QQuickItem *p = item->parentItem(); p; p = p->parentItem())
        if (p->clip()) shown = shown.intersected(sceneRect(p));
    return shown;
}

QString cutText(const QList<QQuickItem *> &labels) {
    QStringList cut;
    for (const QQuickItem *label : labels)
        if (label->property("truncated").toBool())
            cut << label->property("text").toString() + QStringLiteral(" (%1 of %2)")
                                                            .arg(label->width())
                                                            .arg(label->implicitWidth());
    return cut.join(QStringLiteral("; "));
}

void unlockedIn(SettingsStore &s, const QString &language) {
    s.setBool(QStringLiteral("start_locked"), false);
    s.setString(QStringLiteral("locale"), language);
    s.setString(QStringLiteral("currency_symbol"), QStringLiteral("$"));
}

// A day of tournament takings: two sessions checked out with orders past 100,000 between
// them, and one running with a bill of the same size.
void seed(UiVenue &venue) {
    AppRepository &repo = venue.repo();
    const QString table = await(
        repo.createStation(StationKind::billiards, QStringLiteral("Grand Tournament Table"), 70));
    const QString lounge =
        await(repo.createStation(StationKind::playstation, QStringLiteral("PS5 Lounge"), 60));
    const QString member =
        await(repo.createMember(QStringLiteral("Alexandria Konstantinopoulou"), 0.0));
    venue.clock.advance(-5 * 3600);
    for (const QString &station : {table, lounge}) {
        const QString id = await(repo.startSession(station, std::nullopt, member, false, 0.0));
        await(repo.addOrderItem(id, QStringLiteral("Championship catering"), 3, 41000.0));
        venue.clock.advance(89 * 60);
        await(repo.checkout(id, PaymentMethod::cash, std::nullopt));
    }
    const QString running = await(repo.startSession(table, std::nullopt, member, false, 0.0));
    await(repo.addOrderItem(running, QStringLiteral("Championship catering"), 3, 41000.0));
    venue.clock.set(venue.clock.now().addSecs(2 * 3600));
    venue.ui->scope().ticker()->tick();
}

}  // namespace

class TstNarrowPages : public QObject {
    Q_OBJECT
private slots:
    void figureCardsShowWhole_data();
    void figureCardsShowWhole();
    void sessionRowsShowTotalAndDate_data();
    void sessionRowsShowTotalAndDate();
    void transactionCellsShowWhole_data();
    void transactionCellsShowWhole();
    void settingsTitlesWrap_data();
    void settingsTitlesWrap();
    void expectedCashShowsBesideTheCount_data();
    void expectedCashShowsBesideTheCount();
};

void TstNarrowPages::figureCardsShowWhole_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("card");
    for (const char *language : {"en", "fa"}) {
        QTest::addRow("floor, %s", language)
            << QString::fromLatin1(language) << QStringLiteral("navStations")
            << QStringLiteral("kpi_total");
        QTest::addRow("reports, %s", language)
            << QString::fromLatin1(language) << QStringLiteral("navReports")
            << QStringLiteral("reportKpi_revenue");
    }
}

// At tablet width a figure card's large total (and a long average duration) shows whole.
void TstNarrowPages::figureCardsShowWhole() {
    QFETCH(QString, language);
    QFETCH(QString, page);
    QFETCH(QString, card);
    UiVenue venue([&](SettingsStore &s) { unlockedIn(s, language); }, 900, 700);
    seed(venue);
    UiDriver driver{venue};
    QVERIFY(driver.openPage(page));
    QQuickItem *shown = venue.waitFor(card);
    QVERIFY(shown);
    // Past 100,000: "$246.193,83".
    QTRY_VERIFY(UiVenue::findIn(shown, QStringLiteral("kpiCardValue"))
                    ->property("text")
                    .toString()
                    .size() >= 11);
    QVERIFY(QQuickTest::qWaitForPolish(venue.window()));
    const QList<QQuickItem *> values = UiVenue::findAllIn(
        venue.find(QStringLiteral("page_") + page), QStringLiteral("kpiCardValue"));
    QVERIFY(values.size() >= 5);
    QVERIFY2(cutText(values).isEmpty(), qPrintable(cutText(values)));
}

void TstNarrowPages::sessionRowsShowTotalAndDate_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    QTest::newRow("ar") << QStringLiteral("ar");
}

// The reports' sessions on a handset: every row's total and date whole.
void TstNarrowPages::sessionRowsShowTotalAndDate() {
    QFETCH(QString, language);
    UiVenue venue([&](SettingsStore &s) { unlockedIn(s, language); }, 420, 820);
    seed(venue);
    UiDriver driver{venue};
    QVERIFY(driver.openPage(QStringLiteral("navReports")));
    QQuickItem *list = venue.waitFor(QStringLiteral("reportsPage"));
    QVERIFY(list);
    list->setProperty("keepTop", false);
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 1), Q_ARG(int, 0));
    QQuickItem *row = venue.waitFor(QStringLiteral("reportSessionRow_1"));
    QVERIFY(row);
    QVERIFY(QQuickTest::qWaitForPolish(venue.window()));
    for (int i = 0; i < 2; ++i) {
        QQuickItem *shown = venue.find(QStringLiteral("reportSessionRow_%1").arg(i));
        QVERIFY(shown);
        const QList<QQuickItem *> cells =
            UiVenue::findAllIn(shown, QStringLiteral("sessionTotal")) +
            UiVenue::findAllIn(shown, QStringLiteral("sessionDate"));
        QCOMPARE(cells.size(), 2);
        QVERIFY2(cells.first()->property("text").toString().contains(QStringLiteral("123.")),
                 qPrintable(cells.first()->property("text").toString()));
        QVERIFY2(cutText(cells).isEmpty(), qPrintable(cutText(cells)));
    }
}

void TstNarrowPages::transactionCellsShowWhole_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    QTest::newRow("ar") << QStringLiteral("ar");
}

// The transactions on a handset: date, type and amount whole (the date wraps before its
// time), only the detail beside them cut; the columns of the header and the rows line up.
void TstNarrowPages::transactionCellsShowWhole() {
    QFETCH(QString, language);
    UiVenue venue([&](SettingsStore &s) { unlockedIn(s, language); }, 420, 820);
    seed(venue);
    UiDriver driver{venue};
    QVERIFY(driver.openPage(QStringLiteral("navTransactions")));
    QVERIFY(venue.waitFor(QStringLiteral("txnRow_1")));
    QVERIFY(QQuickTest::qWaitForPolish(venue.window()));
    QList<QQuickItem *> amounts;
    for (int i = 0; i < 2; ++i) {
        QQuickItem *row = venue.find(QStringLiteral("txnRow_%1").arg(i));
        QVERIFY(row);
        const QList<QQuickItem *> cells = UiVenue::findAllIn(row, QStringLiteral("txnRowDate")) +
                                          UiVenue::findAllIn(row, QStringLiteral("txnRowType")) +
                                          UiVenue::findAllIn(row, QStringLiteral("txnRowAmount"));
        QCOMPARE(cells.size(), 3);
        QVERIFY2(cells.last()->property("text").toString().contains(QStringLiteral("123.")),
                 qPrintable(cells.last()->property("text").toString()));
        QVERIFY2(cutText(cells).isEmpty(), qPrintable(cutText(cells)));
        for (const QQuickItem *cell : cells)
            QVERIFY2(cell->property("lineCount").toInt() <= 2 &&
                         cell->implicitHeight() <= cell->height() + 0.5,
                     qPrintable(cell->property("text").toString()));
        amounts << cells.last();
    }
    QCOMPARE(sceneRect(amounts[0]).left(), sceneRect(amounts[1]).left());
}

void TstNarrowPages::settingsTitlesWrap_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    QTest::newRow("ar") << QStringLiteral("ar");
}

// The settings on a handset: a long title takes a second line instead of an ellipsis.
void TstNarrowPages::settingsTitlesWrap() {
    QFETCH(QString, language);
    UiVenue venue([&](SettingsStore &s) { unlockedIn(s, language); }, 420, 820);
    UiDriver driver{venue};
    QVERIFY(venue.waitFor(QStringLiteral("homeShell")));
    QVERIFY(driver.clickWhenShown(QStringLiteral("menuButton")));
    QVERIFY(driver.clickWhenShown(QStringLiteral("nav_navSettings")));
    QVERIFY(driver.waitStill(QStringLiteral("settingsLanguage")));
    QVERIFY(QQuickTest::qWaitForPolish(venue.window()));
    const QList<QQuickItem *> titles =
        UiVenue::findAllIn(venue.window()->contentItem(), QStringLiteral("settingsRowTitle"));
    QVERIFY(titles.size() >= 5);
    QVERIFY2(cutText(titles).isEmpty(), qPrintable(cutText(titles)));
    int wrapped = 0;
    for (const QQuickItem *title : titles) wrapped += title->property("lineCount").toInt() > 1;
    QVERIFY2(wrapped > 0, "a title this long wraps on a handset");
}

void TstNarrowPages::expectedCashShowsBesideTheCount_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("height");
    QTest::newRow("en, 600") << QStringLiteral("en") << 600;
    QTest::newRow("ar, 600") << QStringLiteral("ar") << 600;
    QTest::newRow("en, 520") << QStringLiteral("en") << 520;
}

// The end-of-shift report on a small handset: the expected cash, the count under it and the
// button that closes the shift are in view when the report opens, none of them clipped away.
void TstNarrowPages::expectedCashShowsBesideTheCount() {
    QFETCH(QString, language);
    QFETCH(int, height);
    UiVenue venue([&](SettingsStore &s) { unlockedIn(s, language); }, 420, height);
    seed(venue);
    await(venue.repo().openShift(Cashier{.name = QStringLiteral("Admin")}, 12000.0));
    UiDriver driver{venue};
    QVERIFY(venue.waitFor(QStringLiteral("homeShell")));
    QVERIFY(driver.clickWhenShown(QStringLiteral("cashierChip")));
    QVERIFY(driver.clickWhenShown(QStringLiteral("endShift")));
    QVERIFY(driver.waitStill(QStringLiteral("shiftReport")));
    QTRY_VERIFY(venue.find(QStringLiteral("shiftLine_13")));
    QVERIFY(QQuickTest::qWaitForPolish(venue.window()));
    QTest::qWait(100);  // the report scrolls to the count once laid out
    // The expected cash is the report's last line.
    int last = 13;
    while (venue.find(QStringLiteral("shiftLine_%1").arg(last + 1))) ++last;
    QQuickItem *expected = venue.find(QStringLiteral("shiftLine_%1").arg(last));
    QStringList texts;
    for (QQuickItem *child : expected->childItems()) texts << child->property("text").toString();
    QCOMPARE(texts.size(), 2);
    QVERIFY2(texts.last().contains(QStringLiteral("12.000")), qPrintable(texts.join(" ")));
    QQuickItem *count = venue.find(QStringLiteral("shiftCountedField"));
    QVERIFY(count);
    // Closing the shift stays in reach under the scrolled figures.
    QQuickItem *close = venue.find(QStringLiteral("shiftClose"));
    QVERIFY(close);
    const QRectF window(QPointF(0, 0), venue.window()->size());
    for (const QQuickItem *item : QList<const QQuickItem *>{expected, count, close}) {
        const QRectF all = sceneRect(item), shown = shownPart(item);
        QVERIFY2(shown.height() >= all.height() - 0.5 && window.contains(all),
                 qPrintable(QStringLiteral("%1: %2 of %3 px shown, at y %4 in a window of %5")
                                .arg(item->objectName())
                                .arg(shown.height())
                                .arg(all.height())
                                .arg(all.top())
                                .arg(window.height())));
    }
}

QTEST_MAIN(TstNarrowPages)
#include "tst_narrow_pages.moc"
