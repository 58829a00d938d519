#include "../../providers/state_fixture.h"
#include "data/connection.h"
#include "data/table_ops.h"
#include "field_messages.h"
#include "l10n/app_localizations.h"
#include "l10n/language_manager.h"
#include "live_settle.h"
#include "ui/receipts/paper_layout.h"
#include "ui/receipts/shift_report_document.h"
#include "ui/shell/shift_report_lines.h"
#include "ui/shell/shift_report_model.h"
#include "util/formatting.h"

#include <QAbstractItemModelTester>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

ShiftTally tally(qint64 count, double total) {
    return ShiftTally{count, total};
}

// A shift of two and a half hours with something in every line.
ShiftReport busyShift() {
    ShiftReport report;
    report.shift.id = u"sh1"_s;
    report.shift.cashierName = u"Mia"_s;
    report.shift.openedAt = QDateTime(QDate(2026, 3, 9), QTime(14, 0));
    report.shift.openingFloat = 40.0;
    report.until = QDateTime(QDate(2026, 3, 9), QTime(16, 30, 15));
    report.cashCheckouts = tally(3, 45.5);
    report.cardCheckouts = tally(2, 30.0);
    report.walletCheckouts = tally(1, 12.25);
    report.cashPrepayments = tally(1, 10.0);
    report.walletPrepayments = tally(2, 20.0);
    report.cashPackages = tally(1, 100.0);
    report.cardPackages = tally(0, 0.0);
    report.walletTopUps = tally(2, 60.0);
    report.walletDeductions = tally(1, -5.0);
    report.cashTaken = 155.5;
    report.expectedCash = 195.5;
    // The payments behind them: 45.50 + 10.00 in cash and 30.00 by card for play, 100.00 in
    // cash for a package; and the sales settled by each method, the wallet's included.
    report.taken.playAndOrders = {4, 55.5, 30.0, 0.0, 85.5};
    report.taken.packages = {1, 100.0, 0.0, 0.0, 100.0};
    report.taken.all = {5, 155.5, 30.0, 0.0, 185.5};
    report.sales.sessions = 6;
    report.sales.cash = 55.5;
    report.sales.card = 30.0;
    report.sales.wallet = 32.25;
    report.sales.total = 117.75;
    return report;
}

// createCashier hands back only an id while openShift wants the whole Cashier, so the row is read
// from the database. The id is captured by value, which leaves the job with no reference into the
// caller.
Cashier cashierById(AppState &state, const QString &id) {
    return await(
        state.database().run([id](Connection &c) { return sql::byId(c, tables::cashiers, id); }));
}

}  // namespace

class TstShiftReport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void lines_data();
    void lines();
    void occasionalLinesOnlyWhenTheyHappened();
    void timeChangesShowOnlyWhenMade();
    void paperNamesEachFigureAsTheScreen_data();
    void paperNamesEachFigureAsTheScreen();
    void difference_data();
    void difference();
    void countReading_data();
    void countReading();
    void modelFollowsTheCount();
    void closingStoresTheCount_data();
    void closingStoresTheCount();
    void closingAClosedShiftChangesNothing();

private:
    // Stays alive as long as the test object, so the texts outlast initTestCase. Tests that store
    // data build a separate StateVenue and share no rows.
    StateVenue m_venue;  // for the English texts
};

void TstShiftReport::initTestCase() {
    setCurrencySymbol(u"₺"_s);
    m_venue.state->languageProvider();  // made on first use; it installs the texts
}

void TstShiftReport::lines_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("emphasis");
    const auto row = [](int index, const QString &label, const QString &value,
                        bool emphasis = false) {
        QTest::newRow(qPrintable(label)) << index << label << value << emphasis;
    };
    row(0, u"Cashier"_s, u"Mia"_s);
    row(1, u"Started"_s, formatDateTime(QDateTime(QDate(2026, 3, 9), QTime(14, 0))));
    row(2, u"Length"_s, u"02:30:15"_s);
    row(3, u"Sessions paid in cash"_s, "3 · " + money(45.5));
    row(4, u"Sessions paid by card"_s, "2 · " + money(30.0));
    row(5, u"Sessions paid from wallets"_s, "1 · " + money(12.25));
    row(6, u"Prepayments in cash"_s, "1 · " + money(10.0));
    row(7, u"Prepayments from wallets"_s, "2 · " + money(20.0));
    row(8, u"Packages paid in cash"_s, "1 · " + money(100.0));
    row(9, u"Packages paid by card"_s, "0 · " + money(0.0));
    row(10, u"Wallet top-ups"_s, "2 · " + money(60.0));
    row(11, u"Wallet deductions"_s, "1 · " + money(5.0));
    // The two figures apart: cash and card received, then what was sold and how it was settled.
    row(12, u"Money taken"_s, money(185.5));
    row(13, u"Money taken · Play and orders"_s, money(85.5));
    // What it paid for, then where it went: no refund and no cash in or out this shift.
    row(14, u"Money taken · Wallet top-ups"_s, money(0.0));
    row(15, u"Money taken · Package sales"_s, money(100.0));
    row(16, u"Money taken · Cash"_s, money(155.5));
    row(17, u"Money taken · Card"_s, money(30.0));
    row(18, u"Sales"_s, "6 · " + money(117.75));
    row(19, u"Sales · Cash"_s, money(55.5));
    row(20, u"Sales · Card"_s, money(30.0));
    row(21, u"Sales · Wallet"_s, money(32.25));
    row(22, u"Opening float"_s, money(40.0));
    row(23, u"Expected cash"_s, money(195.5), true);
}

void TstShiftReport::lines() {
    QFETCH(int, row);
    QFETCH(QString, label);
    QFETCH(QString, value);
    QFETCH(bool, emphasis);
    const QList<ShiftReportLine> lines = shiftReportLines(busyShift());
    QCOMPARE(lines.size(), 24);
    QCOMPARE(lines.at(row), (ShiftReportLine{label, value, emphasis}));
}

// Extensions and adjustments made in the shift, on screen and on paper, only when there were
// any; an adjustment that took time off keeps its minus.
void TstShiftReport::timeChangesShowOnlyWhenMade() {
    ShiftReport report = busyShift();
    const auto labelled = [](const QList<ShiftReportLine> &lines, const QString &label) {
        for (const ShiftReportLine &line : lines)
            if (line.label == label) return line.value;
        return u"<none>"_s;
    };
    QCOMPARE(labelled(shiftReportLines(report), u"Session extended"_s), u"<none>"_s);
    QCOMPARE(labelled(shiftReportLines(report), u"Session time adjusted"_s), u"<none>"_s);

    report.timeExtensions = tally(1, 30.0);
    report.timeAdjustments = tally(2, -10.0);
    const QList<ShiftReportLine> lines = shiftReportLines(report);
    QCOMPARE(labelled(lines, u"Session extended"_s), "1 · " + money(30.0));
    QCOMPARE(labelled(lines, u"Session time adjusted"_s), "2 · " + money(-10.0));
    const QString html =
        ShiftReportDocument(report, std::nullopt, u"Parlor"_s, lookupAppLocalizations(u"en"_s))
            .html(PaperLayout::sheet);
    QVERIFY(html.contains(u"Session time adjusted"_s));
    QVERIFY(html.contains((u"2 · "_s + money(-10.0)).toHtmlEscaped()));
}

void TstShiftReport::occasionalLinesOnlyWhenTheyHappened() {
    ShiftReport report = busyShift();
    report.cashTopUps = tally(2, 70.0);
    report.cardRefunds = tally(1, -10.0);
    report.paidOut = tally(1, -12.5);
    report.unknownMethod = tally(3, -4.0);
    report.taken.all.unknown = -4.0;
    report.sales.unknown = 2.0;
    report.sales.unknownCount = 1;
    const QList<ShiftReportLine> lines = shiftReportLines(report);
    QCOMPARE(lines.size(), 30);
    // After the wallet lines, before the float; what went out without its sign.
    QCOMPARE(lines.at(12), (ShiftReportLine{u"Top-ups paid in cash"_s, "2 · " + money(70.0)}));
    QCOMPARE(lines.at(13), (ShiftReportLine{u"Wallet refunds to card"_s, "1 · " + money(10.0)}));
    QCOMPARE(lines.at(14), (ShiftReportLine{u"Cash paid out"_s, "1 · " + money(12.5)}));
    QCOMPARE(lines.at(15), (ShiftReportLine{u"Method not recorded"_s, "3 · " + money(-4.0)}));
    // What older records did not attribute is shown in both figures, not left out.
    QCOMPARE(lines.at(22), (ShiftReportLine{u"Money taken · Method not recorded"_s, money(-4.0)}));
    QCOMPARE(lines.at(27), (ShiftReportLine{u"Sales · Method not recorded"_s, money(2.0)}));
    QCOMPARE(lines.at(28).label, u"Opening float"_s);
    QCOMPARE(lines.at(29), (ShiftReportLine{u"Expected cash"_s, money(195.5), true}));
}

void TstShiftReport::paperNamesEachFigureAsTheScreen_data() {
    QTest::addColumn<QString>("code");
    for (const QString &code : AppLocalizations::supportedLanguages())
        QTest::newRow(qPrintable(code)) << code;
}

// The printed report and the end-of-shift dialog are read side by side at the counter: each
// figure carries the same words on both.
void TstShiftReport::paperNamesEachFigureAsTheScreen() {
    QFETCH(QString, code);
    LanguageManager &languages = *m_venue.state->languageProvider();
    languages.setLanguage(code);
    const auto english = qScopeGuard([&] { languages.setLanguage(u"en"_s); });
    const ShiftReport report = busyShift();
    const QList<ShiftReportLine> screen = shiftReportLines(report);
    const QString paper =
        ShiftReportDocument(report, std::nullopt, u"Cue"_s, lookupAppLocalizations(code))
            .html(PaperLayout::sheet);
    // The first three (cashier, start, length) are the receipt's own labels on paper.
    for (qsizetype i = 3; i < screen.size(); ++i) {
        const QString cell = u'>' + screen.at(i).label.toHtmlEscaped() + u'<';
        QVERIFY2(paper.contains(cell), qPrintable(screen.at(i).label));
    }
}

// The amount is shown without a sign and the word gives the direction: 110.5 expected and 100
// counted is 10.50 short, 111 counted is 0.50 over.
void TstShiftReport::difference_data() {
    QTest::addColumn<double>("expected");
    QTest::addColumn<std::optional<double>>("counted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("off");
    QTest::newRow("short") << 110.5 << std::optional(100.0) << money(10.5) + " short" << true;
    QTest::newRow("over") << 110.5 << std::optional(111.0) << money(0.5) + " over" << true;
    QTest::newRow("even") << 110.5 << std::optional(110.5) << u"No difference"_s << false;
    QTest::newRow("a cent short") << 20.0 << std::optional(19.99) << money(0.01) + " short" << true;
    // In doubles 0.1 + 0.2 is slightly more than 0.3. Such a remainder must not read as a
    // difference, while the full cent in the row above must.
    QTest::newRow("float dust is even")
        << 0.3 << std::optional(0.1 + 0.2) << u"No difference"_s << false;
    // A missing count is not a count of zero: it gives a dash and no warning, whatever is
    // expected.
    QTest::newRow("no count") << 110.5 << std::optional<double>() << u"—"_s << false;
    QTest::newRow("nothing expected, nothing counted")
        << 0.0 << std::optional(0.0) << u"No difference"_s << false;
}

void TstShiftReport::difference() {
    QFETCH(double, expected);
    QFETCH(std::optional<double>, counted);
    QFETCH(QString, text);
    QFETCH(bool, off);
    QCOMPARE(cashDifference(expected, counted), (CashDifference{text, off}));
}

void TstShiftReport::countReading_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<std::optional<double>>("count");
    QTest::newRow("empty is no count") << "" << true << std::optional<double>();
    QTest::newRow("blanks are no count") << "  " << true << std::optional<double>();
    QTest::newRow("zero is a count") << "0" << true << std::optional(0.0);
    QTest::newRow("comma") << "99,95" << true << std::optional(99.95);
    QTest::newRow("point") << "100.5" << true << std::optional(100.5);
    QTest::newRow("negative") << "-3" << false << std::optional<double>();
    QTest::newRow("letters") << "abc" << false << std::optional<double>();
    QTest::newRow("two commas") << "1,2,3" << false << std::optional<double>();
    QTest::newRow("1e308") << "1e308" << false << std::optional<double>();
}

void TstShiftReport::countReading() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(std::optional<double>, count);
    // Two questions in one value: the outer optional says whether the text is acceptable, the
    // inner one whether it holds a count. An empty text gives a filled outer around an empty
    // inner; "-3" gives an empty outer.
    const std::optional<std::optional<double>> read = ShiftReportModel::countOf(text);
    QCOMPARE(read.has_value(), valid);
    // In the refused rows the count column is only filler, and there is nothing to dereference.
    if (valid) QCOMPARE(*read, count);
}

// A shift with a float of 40 and a cash checkout of 60 expects 100 in the drawer.
void TstShiftReport::modelFollowsTheCount() {
    StateVenue v;
    AppRepository &repo = v.repo();
    const QString mia = await(repo.createCashier(u"Mia"_s, std::nullopt));
    const QString shiftId = await(repo.openShift(cashierById(*v.state, mia), 40.0));
    const QString station = await(repo.createStation(StationKind::billiards, u"Table 1"_s, 60.0));
    const QString session = await(repo.startSession(station, std::nullopt, std::nullopt, false, 0));
    v.clock.advance(3600);
    await(repo.checkout(session, PaymentMethod::cash, mia));

    ShiftReportModel model(repo, shiftId);
    QAbstractItemModelTester tester(&model);
    QSignalSpy countChanged(&model, &ShiftReportModel::countChanged);
    QVERIFY(!model.canClose());
    QTRY_VERIFY(model.loaded());
    QVERIFY(model.canClose());
    // With the money taken and the sales, before the float.
    QCOMPARE(model.rowCount(), 24);
    const QModelIndex expected = model.index(23);
    QCOMPARE(model.data(expected, ShiftReportModel::LabelRole).toString(), u"Expected cash"_s);
    QCOMPARE(model.data(expected, ShiftReportModel::ValueRole).toString(), money(100.0));
    QVERIFY(model.data(expected, ShiftReportModel::EmphasisRole).toBool());
    QCOMPARE(model.data(model.index(3), ShiftReportModel::ValueRole).toString(),
             "1 · " + money(60.0));
    QCOMPARE(model.differenceText(), u"—"_s);

    countChanged.clear();
    model.setCountedText(u"9"_s);
    QCOMPARE(countChanged.count(), 1);
    QCOMPARE(model.differenceText(), money(91.0) + " short");
    QVERIFY(model.differenceOff());
    model.setCountedText(u"95,5"_s);
    QCOMPARE(model.differenceText(), money(4.5) + " short");
    QCOMPARE(model.countedCash(), QVariant(95.5));
    model.setCountedText(u"100"_s);
    QCOMPARE(model.differenceText(), u"No difference"_s);
    QVERIFY(!model.differenceOff());
    model.setCountedText(u"120"_s);
    QCOMPARE(model.differenceText(), money(20.0) + " over");
    QVERIFY(model.differenceOff());
    QCOMPARE(model.countError(), QString());
    model.setCountedText(u"12x"_s);
    QVERIFY(model.countInvalid());
    QCOMPARE(model.countError(), fieldText::notNumber);
    QVERIFY(!model.canClose());
    model.setCountedText(u"-4"_s);
    QCOMPARE(model.countError(), fieldText::notNegative);
    model.setCountedText(u"1e308"_s);
    QCOMPARE(model.countError(), fieldText::tooLargeAmount());
    QVERIFY(!model.canClose());
    model.setCountedText(u"12x"_s);
    QCOMPARE(model.countedCash(), QVariant());
    QCOMPARE(model.differenceText(), u"—"_s);

    // Reopened later, the report reads the figures up to then.
    const QString second = await(repo.startSession(station, std::nullopt, std::nullopt, false, 0));
    v.clock.advance(1800);
    await(repo.checkout(second, PaymentMethod::cash, mia));
    model.setCountedText(u"100"_s);
    model.reload();
    QTRY_COMPARE(model.data(model.index(23), ShiftReportModel::ValueRole).toString(), money(130.0));
    QCOMPARE(model.differenceText(), money(30.0) + " short");
}

// The shift takes no money, so expected cash is the float of 40 and the typed counts lie below,
// above and on it.
void TstShiftReport::closingStoresTheCount_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::optional<double>>("counted");
    QTest::newRow("short") << "35,25" << std::optional(35.25);
    QTest::newRow("over") << "50" << std::optional(50.0);
    QTest::newRow("even") << "40" << std::optional(40.0);
    QTest::newRow("no count") << "" << std::optional<double>();
}

void TstShiftReport::closingStoresTheCount() {
    QFETCH(QString, typed);
    QFETCH(std::optional<double>, counted);
    StateVenue v;
    AppRepository &repo = v.repo();
    const QString mia = await(repo.createCashier(u"Mia"_s, std::nullopt));
    const QString shiftId = await(repo.openShift(cashierById(*v.state, mia), 40.0));
    v.clock.advance(600);

    ShiftReportModel model(repo, shiftId);
    QSignalSpy closed(&model, &ShiftReportModel::closed);
    QTRY_VERIFY(model.loaded());
    model.setCountedText(typed);
    model.closeShift();
    // closeShift returns before the write is done, so busy has to be set at once; it is what holds
    // off a second call.
    QVERIFY(model.busy());
    QVERIFY(!model.canClose());
    model.closeShift();  // refused while the first one runs
    QTRY_COMPARE(closed.count(), 1);
    QVERIFY(!model.busy());

    const ShiftReport stored = await(repo.shiftReportFor(shiftId));
    QVERIFY(stored.shift.closedAt.has_value());
    QCOMPARE(stored.shift.countedCash, counted);
    // Without a count only the empty countedCash is checked, and nothing is asserted about the
    // stored expectation.
    if (counted) QCOMPARE(stored.shift.expectedCash, std::optional(40.0));
}

void TstShiftReport::closingAClosedShiftChangesNothing() {
    StateVenue v;
    AppRepository &repo = v.repo();
    const QString mia = await(repo.createCashier(u"Mia"_s, std::nullopt));
    const QString shiftId = await(repo.openShift(cashierById(*v.state, mia), 10.0));
    ShiftReportModel model(repo, shiftId);
    // The load must finish before the shift is closed behind the model's back, so that the model
    // still holds it as open.
    QTRY_VERIFY(model.loaded());
    // Closed elsewhere meanwhile (another window, the next cashier signing in).
    await(repo.closeShift(shiftId, 10.0));
    model.setCountedText(u"3"_s);
    QSignalSpy closed(&model, &ShiftReportModel::closed);
    model.closeShift();
    // The model reports closed even though the shift was closed already, and the first count of 10
    // stays in place of the 3 typed here.
    QTRY_COMPARE(closed.count(), 1);
    const ShiftReport stored = await(repo.shiftReportFor(shiftId));
    QCOMPARE(stored.shift.countedCash, std::optional(10.0));
}

QTEST_MAIN(TstShiftReport)
#include "tst_shift_report.moc"
