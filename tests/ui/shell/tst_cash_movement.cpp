#include "field_messages.h"
#include "live_venue.h"
#include "ui/shell/cash_movement_model.h"

#include "data/table_ops.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A venue whose cashier Mia holds an open shift and is signed in.
struct DrawerVenue : LiveVenue {
    QString mia;
    QString shift;

    DrawerVenue() {
        language();
        mia = await(repo().createCashier(u"Mia"_s, std::nullopt));
        const Cashier cashier = await(database().run(
            [id = mia](Connection &c) { return sql::byId(c, tables::cashiers, id); }));
        shift = await(repo().openShift(cashier, 40.0));
        currentCashier()->set(mia);
    }
    CashMovementModel &dialog() {
        return viewModel<CashMovementModel>({{"repository", repository()},
                                             {"currentCashier", currentCashier()},
                                             {"shiftId", shift}});
    }
    QStringList payments() {
        return await(database().run([](Connection &c) {
            QStringList rows;
            for (const Payment &row : sql::select(c, tables::payments, "ORDER BY rowid")) {
                rows << enumNameString(row.purpose) + u' ' + QString::number(row.amount) + u' ' +
                            row.reason.value_or(u"-"_s) + u' ' + row.cashierId.value_or(u"-"_s);
            }
            return rows;
        }));
    }
};

}  // namespace

class TstCashMovement : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setCurrencySymbol(u"₺"_s); }
    void saysWhatIsWrong_data();
    void saysWhatIsWrong();
    void movesCashEitherWay();
    void aClosedShiftIsSaidAndNothingMoves();
};

void TstCashMovement::saysWhatIsWrong_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("amountError");
    QTest::addColumn<QString>("reasonError");
    QTest::newRow("nothing typed") << ""
                                   << "" << fieldText::required << fieldText::required;
    QTest::newRow("no reason") << "12"
                               << "   " << QString() << fieldText::required;
    QTest::newRow("zero") << "0"
                          << "Ice" << fieldText::aboveZero << QString();
    QTest::newRow("letters") << "ice"
                             << "Ice" << fieldText::notNumber << QString();
    QTest::newRow("a line break in the reason")
        << "12"
        << "Ice\nand more" << QString() << fieldText::badCharacters;
}

void TstCashMovement::saysWhatIsWrong() {
    QFETCH(QString, amount);
    QFETCH(QString, reason);
    QFETCH(QString, amountError);
    QFETCH(QString, reasonError);
    DrawerVenue venue;
    CashMovementModel &dialog = venue.dialog();
    QSignalSpy errors(&dialog, &CashMovementModel::errorsChanged);
    dialog.setAmountText(amount);
    dialog.setReasonText(reason);
    dialog.save();
    QCOMPARE(dialog.amountError(), amountError);
    QCOMPARE(dialog.reasonError(), reasonError);
    QCOMPARE(errors.count(), 1);
    QVERIFY(!dialog.busy());
    QCOMPARE(venue.payments(), QStringList());
}

void TstCashMovement::movesCashEitherWay() {
    DrawerVenue venue;
    CashMovementModel &in = venue.dialog();
    QVERIFY(in.paidIn());
    QSignalSpy savedIn(&in, &CashMovementModel::saved);
    in.setAmountText(u"50,5"_s);
    in.setReasonText(u"  Change from the bank "_s);
    in.save();
    QVERIFY(in.busy());
    QVERIFY(savedIn.wait());
    QVERIFY(!in.busy());

    CashMovementModel &out = venue.dialog();
    QSignalSpy direction(&out, &CashMovementModel::paidInChanged);
    out.setPaidIn(false);
    QCOMPARE(direction.count(), 1);
    QSignalSpy savedOut(&out, &CashMovementModel::saved);
    out.setAmountText(u"12"_s);
    out.setReasonText(u"Ice from the shop"_s);
    out.save();
    QVERIFY(savedOut.wait());

    QCOMPARE(venue.payments(), (QStringList{u"paid-in 50.5 Change from the bank "_s + venue.mia,
                                            u"paid-out -12 Ice from the shop "_s + venue.mia}));
    const ShiftReport report = await(venue.repo().shiftReportFor(venue.shift));
    QCOMPARE(report.expectedCash, 78.5);
}

// Closed meanwhile at another window of the counter: the dialog says so and stays.
void TstCashMovement::aClosedShiftIsSaidAndNothingMoves() {
    DrawerVenue venue;
    await(venue.repo().closeShift(venue.shift));
    CashMovementModel &dialog = venue.dialog();
    QSignalSpy busy(&dialog, &CashMovementModel::busyChanged);
    QSignalSpy saved(&dialog, &CashMovementModel::saved);
    dialog.setAmountText(u"5"_s);
    dialog.setReasonText(u"Ice"_s);
    dialog.save();
    QTRY_COMPARE(busy.count(), 2);
    QCOMPARE(saved.count(), 0);
    QVERIFY(!dialog.failureText().isEmpty());
    QCOMPARE(venue.payments(), QStringList());
}

QTEST_MAIN(TstCashMovement)
#include "tst_cash_movement.moc"
