#include "util/amount_input.h"

#include <QtTest>

#include <cmath>

// Amounts typed at the counter: what is read as a number, and how a stored amount prefills a
// field.
class TstAmountInput : public QObject {
    Q_OBJECT
private slots:
    void amountInput_data();
    void amountInput();
    void amountText_data();
    void amountText();
};

void TstAmountInput::amountInput_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    QTest::newRow("comma") << "12,5" << true << 12.5;
    QTest::newRow("point") << "12.5" << true << 12.5;
    QTest::newRow("zero") << "0" << true << 0.0;
    QTest::newRow("minus zero") << "-0" << true << 0.0;
    QTest::newRow("minus zero with cents") << "-0,00" << true << 0.0;
    QTest::newRow("spaces") << " 7 " << true << 7.0;
    QTest::newRow("negative") << "-1" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("inf") << "inf" << false << 0.0;
    QTest::newRow("nan") << "nan" << false << 0.0;
    QTest::newRow("too large") << "1e999" << false << 0.0;
    QTest::newRow("largest amount") << "1000000000000" << true << 1e12;
    QTest::newRow("a cent beyond the largest") << "1000000000000,01" << false << 0.0;
    QTest::newRow("beyond the books") << "1e300" << false << 0.0;
}

void TstAmountInput::amountInput() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, value);
    const std::optional<double> parsed = parseAmount(text);
    QCOMPARE(parsed.has_value(), valid);
    if (valid) QCOMPARE(*parsed, value);
    // -0.0 equals 0.0, so the comparison above would let a negative zero through; the sign bit
    // tells them apart for "-0" and "-0,00".
    if (valid) QVERIFY(!std::signbit(*parsed));
}

void TstAmountInput::amountText_data() {
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 1000.0 << "1000.0";
    QTest::newRow("half") << 12.5 << "12.5";
    QTest::newRow("cents") << 33.33 << "33.33";
    QTest::newRow("zero") << 0.0 << "0.0";
}

void TstAmountInput::amountText() {
    QFETCH(double, amount);
    QFETCH(QString, text);
    // The leading :: is needed because the test slot of the same name hides the free function.
    QCOMPARE(::amountText(amount), text);
    QCOMPARE(parseAmount(text), std::optional<double>(amount));
}

QTEST_GUILESS_MAIN(TstAmountInput)
#include "tst_amount_input.moc"
