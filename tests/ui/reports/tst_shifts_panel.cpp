#include "data/connection.h"
#include "data/table_ops.h"
#include "l10n/language_manager.h"
#include "live_settle.h"
#include "providers/ranges/range_holder.h"
#include "test_support.h"
#include "ui/reports/shifts_panel_model.h"
#include "util/formatting.h"
#include "view_model_inputs.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using namespace Qt::StringLiterals;

// Lets a Shift travel through the QVariant behind each test column; the same holds for
// ShiftRowTexts.
Q_DECLARE_METATYPE(Shift)
Q_DECLARE_METATYPE(ShiftRowTexts)

namespace {

const QDateTime nine = QDateTime(QDate(2026, 3, 9), QTime(9, 0));

// Id, cashier, opening time and float stay fixed, so rows differ just in closing time and cash. No
// closing time means the shift is still open; no amount means nothing was recorded, which is not
// the same as 0.0.
Shift shiftOf(std::optional<QDateTime> closedAt, std::optional<double> expected,
              std::optional<double> counted) {
    Shift shift;
    shift.id = u"sh1"_s;
    shift.cashierName = u"Mia"_s;
    shift.openedAt = nine;
    shift.closedAt = closedAt;
    shift.openingFloat = 20.0;
    shift.expectedCash = expected;
    shift.countedCash = counted;
    return shift;
}

Cashier cashierById(TestVenue &venue, const QString &id) {
    return venue.onConnection([id](Connection &c) { return sql::byId(c, tables::cashiers, id); });
}

}  // namespace

class TstShiftsPanel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void rowTexts_data();
    void rowTexts();
    void listsTheRangesShiftsLatestFirst();

private:
    LanguageManager m_language;  // installs the English texts
};

void TstShiftsPanel::initTestCase() {
    setCurrencySymbol(u"₺"_s);
    m_language.setLanguage(u"en"_s);
}

void TstShiftsPanel::rowTexts_data() {
    QTest::addColumn<Shift>("shift");
    QTest::addColumn<ShiftRowTexts>("texts");
    // Start of the times text in each row. What follows depends on the closing time: "open", the
    // bare time if it is the same day, or date and time if it is a later one.
    const QString opened = formatDateTime(nine) + " – ";
    const QDateTime fiveOClock = QDateTime(QDate(2026, 3, 9), QTime(17, 0));
    const QDateTime nextMorning = QDateTime(QDate(2026, 3, 10), QTime(1, 30));
    QTest::newRow("open") << shiftOf(std::nullopt, std::nullopt, std::nullopt)
                          << ShiftRowTexts{u"Mia"_s, opened + "open", u"—"_s,
                                           u"—"_s,   u"—"_s,          false};
    // Counted less expected: 110.5 - 120 = -9.5. The sign is put in front of the formatted
    // absolute amount, and the last field, true here, marks the drawer as off.
    QTest::newRow("short") << shiftOf(fiveOClock, 120.0, 110.5)
                           << ShiftRowTexts{u"Mia"_s,     opened + "17:00", money(120.0),
                                            money(110.5), "−" + money(9.5), true};
    QTest::newRow("over") << shiftOf(fiveOClock, 120.0, 121.0)
                          << ShiftRowTexts{u"Mia"_s,     opened + "17:00", money(120.0),
                                           money(121.0), "+" + money(1.0), true};
    // No difference gets no sign, and the row is not marked as off.
    QTest::newRow("even") << shiftOf(fiveOClock, 120.0, 120.0)
                          << ShiftRowTexts{u"Mia"_s,     opened + "17:00", money(120.0),
                                           money(120.0), money(0.0),       false};
    // Closed at 01:30 the next day, so the bare time would mislead and the date is shown too. The
    // zeros are real amounts and appear as money, not as a dash.
    QTest::newRow("past midnight")
        << shiftOf(nextMorning, 0.0, 0.0)
        << ShiftRowTexts{u"Mia"_s,   opened + formatDateTime(nextMorning),
                         money(0.0), money(0.0),
                         money(0.0), false};
    // A closing time alone does not make a difference: with no amounts to compare, the three cash
    // texts stay dashes and the row is not off.
    QTest::newRow("closed without a count")
        << shiftOf(fiveOClock, std::nullopt, std::nullopt)
        << ShiftRowTexts{u"Mia"_s, opened + "17:00", u"—"_s, u"—"_s, u"—"_s, false};
}

void TstShiftsPanel::rowTexts() {
    QFETCH(Shift, shift);
    QFETCH(ShiftRowTexts, texts);
    QCOMPARE(shiftRowTexts(shift), texts);
}

void TstShiftsPanel::listsTheRangesShiftsLatestFirst() {
    TestVenue v;
    AppRepository &repo = *v.repo;
    const Cashier mia = cashierById(v, await(repo.createCashier(u"Mia"_s, std::nullopt)));
    const Cashier bo = cashierById(v, await(repo.createCashier(u"Bo"_s, std::nullopt)));
    // Three days ago, closed with a count; today, Bo's, still open.
    v.clock.advance(-3 * 24 * 3600);
    const QString old = await(repo.openShift(mia, 10.0));
    v.clock.advance(3600);
    await(repo.closeShift(old, 7.0));
    v.clock.advance(3 * 24 * 3600 - 3600);
    await(repo.openShift(bo, 0.0));

    ReportRange range(v.clock.clock());
    ShiftsPanelModel model;
    withInputs(model, {{"repository", &repo}, {"range", &range}, {"language", &m_language}});
    QAbstractItemModelTester tester(&model);
    QTRY_COMPARE(model.count(), 2);
    QCOMPARE(model.data(model.index(0), ShiftsPanelModel::CashierRole).toString(), u"Bo"_s);
    QVERIFY(model.data(model.index(0), ShiftsPanelModel::TimesRole).toString().endsWith("open"));
    QCOMPARE(model.data(model.index(1), ShiftsPanelModel::CashierRole).toString(), u"Mia"_s);
    QCOMPARE(model.data(model.index(1), ShiftsPanelModel::CountedRole).toString(), money(7.0));
    QCOMPARE(model.data(model.index(1), ShiftsPanelModel::DifferenceRole).toString(),
             "−" + money(3.0));
    QVERIFY(model.data(model.index(1), ShiftsPanelModel::DifferenceOffRole).toBool());

    // Today alone holds only Bo's shift.
    range.choosePreset(u"today"_s);
    QTRY_COMPARE(model.count(), 1);
    QCOMPARE(model.data(model.index(0), ShiftsPanelModel::CashierRole).toString(), u"Bo"_s);

    // A shift closed meanwhile shows its count without the range being chosen again.
    await(repo.closeShift(model.shifts().at(0).id, 0.0));
    QTRY_COMPARE(model.data(model.index(0), ShiftsPanelModel::CountedRole).toString(), money(0.0));
}

QTEST_MAIN(TstShiftsPanel)
#include "tst_shifts_panel.moc"
