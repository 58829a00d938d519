/*
 * Checks the helpers that turn money, dates and durations into text, and the one that caps elapsed
 * time at a booking. Most tests are tables: a _data() function adds rows, and the test of the same
 * name runs once for each. The currency symbol and the time zone are shared by the whole process,
 * so initTestCase() saves the first and fixes the second before any test runs. cleanup() puts the
 * symbol back after every row, which keeps the tests independent of their order.
 */
#include "util/formatting.h"

#include <QtConcurrent>
#include <QtTest>

#include <chrono>
#include <ctime>
#include <optional>

using namespace std::chrono_literals;
using std::chrono::microseconds;

// Both types must be known to Qt's meta-type system before addColumn() and QFETCH can carry them.
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(microseconds)

class TestFormatting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void defaultSymbol();
    void money_data();
    void money();
    void symbolSeenFromOtherThreads();
    void dateAndTime_data();
    void dateAndTime();
    void formatDuration_data();
    void formatDuration();
    void formatDurationUnits_data();
    void formatDurationUnits();
    void clampToLimit_data();
    void clampToLimit();

private:
    // The symbol in force before any test changed it; cleanup() restores it.
    QString m_savedSymbol;
};

void TestFormatting::initTestCase() {
    m_savedSymbol = currencySymbol();
    // A zone away from UTC, so a date-time in UTC shows whether conversion to local time happens.
    qputenv("TZ", "Asia/Kolkata");
    // Makes the C library read TZ again, so local time follows the new zone from here on.
    tzset();
}

void TestFormatting::cleanup() {
    setCurrencySymbol(m_savedSymbol);
}

void TestFormatting::defaultSymbol() {
    // Looks at the value saved at start-up, which no test can have changed.
    QCOMPARE(m_savedSymbol, QStringLiteral("₺"));
}

void TestFormatting::money_data() {
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("expected");
    const QString lira = QStringLiteral("₺");
    QTest::newRow("zero") << lira << 0.0 << QStringLiteral("₺0,00");
    // Negative zero equals zero but carries a sign bit, which plain number formatting may print as
    // a minus.
    QTest::newRow("negative zero") << lira << -0.0 << QStringLiteral("₺0,00");
    QTest::newRow("million") << lira << 1000000.0 << QStringLiteral("₺1.000.000,00");
    // The whole part of -0.5 is zero and has no sign of its own, so the minus must come from the
    // full amount. It stands before the symbol.
    QTest::newRow("negative half") << lira << -0.5 << QStringLiteral("-₺0,50");
    QTest::newRow("negative whole") << lira << -12.0 << QStringLiteral("-₺12,00");
    QTest::newRow("thousands") << lira << 1234.5 << QStringLiteral("₺1.234,50");
    QTest::newRow("no group below 1000") << lira << 999.99 << QStringLiteral("₺999,99");
    // Rounding has to come before grouping: 999.999 becomes 1000.00 and only then needs a
    // separator. Grouping by the unrounded value would give ₺1000,00.
    QTest::newRow("rounding carries into a group")
        << lira << 999.999 << QStringLiteral("₺1.000,00");
    QTest::newRow("six digits") << lira << 123456.78 << QStringLiteral("₺123.456,78");
    QTest::newRow("negative grouped") << lira << -1234567.0 << QStringLiteral("-₺1.234.567,00");
    // Only the symbol changes; the comma and the dot stay the same for every currency.
    QTest::newRow("dollar") << QStringLiteral("$") << 12.5 << QStringLiteral("$12,50");
    QTest::newRow("longer symbol") << QStringLiteral("EUR") << 5.0 << QStringLiteral("EUR5,00");
}

void TestFormatting::money() {
    QFETCH(QString, symbol);
    QFETCH(double, amount);
    QFETCH(QString, expected);
    setCurrencySymbol(symbol);
    QCOMPARE(currencySymbol(), symbol);
    // The leading :: is needed because the test method of the same name hides the free function
    // inside this class. The other tests here do likewise.
    QCOMPARE(::money(amount), expected);
}

void TestFormatting::symbolSeenFromOtherThreads() {
    setCurrencySymbol(QStringLiteral("$"));
    // The lambda runs on a pool thread and result() waits for it. A symbol stored per thread would
    // still show the default there.
    const QString text = QtConcurrent::run([] { return ::money(2500.0); }).result();
    QCOMPARE(text, QStringLiteral("$2.500,00"));
}

void TestFormatting::dateAndTime_data() {
    QTest::addColumn<QDateTime>("t");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("dateTime");
    QTest::addColumn<QString>("clock");
    // This value has no zone given and so counts as local time, which must come out unchanged.
    // Day, month, hour, minute and second are all single digits, to show the padding.
    QTest::newRow("padded") << QDateTime(QDate(2025, 3, 9), QTime(7, 5, 9))
                            << QStringLiteral("09.03.2025") << QStringLiteral("09.03.2025 07:05")
                            << QStringLiteral("07:05:09");
    // The date-time form cuts the seconds off instead of rounding: 23:59:58 stays 23:59 and does
    // not move into the next day.
    QTest::newRow("afternoon") << QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58))
                               << QStringLiteral("31.12.2024") << QStringLiteral("31.12.2024 23:59")
                               << QStringLiteral("23:59:58");
    QTest::newRow("midnight") << QDateTime(QDate(2026, 1, 1), QTime(0, 0))
                              << QStringLiteral("01.01.2026") << QStringLiteral("01.01.2026 00:00")
                              << QStringLiteral("00:00:00");
    // 20:00 UTC is 01:30 the next day at +05:30.
    QTest::newRow("utc shown in local time")
        << QDateTime(QDate(2025, 3, 8), QTime(20, 0, 15), Qt::UTC) << QStringLiteral("09.03.2025")
        << QStringLiteral("09.03.2025 01:30") << QStringLiteral("01:30:15");
}

void TestFormatting::dateAndTime() {
    QFETCH(QDateTime, t);
    QFETCH(QString, date);
    QFETCH(QString, dateTime);
    QFETCH(QString, clock);
    QCOMPARE(formatDate(t), date);
    QCOMPARE(formatDateTime(t), dateTime);
    QCOMPARE(formatClock(t), clock);
}

void TestFormatting::formatDuration_data() {
    QTest::addColumn<microseconds>("d");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << microseconds(0) << QStringLiteral("00:00:00");
    // 3723 = 1 × 3600 + 2 × 60 + 3.
    QTest::newRow("3723 s") << microseconds(3723s) << QStringLiteral("01:02:03");
    // One microsecond short of a minute must still read 59 seconds.
    QTest::newRow("fraction dropped") << microseconds(59s + 999999us) << QStringLiteral("00:00:59");
    // Hours are the largest unit here, so they run on past 24 instead of turning into days.
    QTest::newRow("27 h not wrapped") << microseconds(27h) << QStringLiteral("27:00:00");
    // Two digits is the least width for hours, not the most.
    QTest::newRow("three-digit hours") << microseconds(100h + 1min) << QStringLiteral("100:01:00");
}

void TestFormatting::formatDuration() {
    QFETCH(microseconds, d);
    QFETCH(QString, expected);
    QCOMPARE(::formatDuration(d), expected);
}

void TestFormatting::formatDurationUnits_data() {
    QTest::addColumn<microseconds>("d");
    QTest::addColumn<QString>("expected");
    // Output starts at the largest unit that is not zero, and every smaller unit follows even when
    // it is zero.
    QTest::newRow("one day") << microseconds(24h) << QStringLiteral("1d 0h 0m 0s");
    QTest::newRow("one hour") << microseconds(3600s) << QStringLiteral("1h 0m 0s");
    QTest::newRow("59 s") << microseconds(59s) << QStringLiteral("59s");
    // Seconds are shown even when nothing else is, so the text is never empty.
    QTest::newRow("zero") << microseconds(0) << QStringLiteral("0s");
    QTest::newRow("zero minutes kept") << microseconds(2h + 5s) << QStringLiteral("2h 0m 5s");
    QTest::newRow("minutes") << microseconds(61s) << QStringLiteral("1m 1s");
    // The 900 ms are dropped, not rounded up to a fifth second.
    QTest::newRow("all units") << microseconds(24h + 2h + 3min + 4s + 900ms)
                               << QStringLiteral("1d 2h 3m 4s");
    // 983 hours in all: 40 × 24 = 960, which leaves 23. Days are not turned into weeks or months.
    QTest::newRow("days not wrapped")
        << microseconds(24h * 40 + 23h) << QStringLiteral("40d 23h 0m 0s");
}

void TestFormatting::formatDurationUnits() {
    QFETCH(microseconds, d);
    QFETCH(QString, expected);
    QCOMPARE(::formatDurationUnits(d, QStringLiteral("d"), QStringLiteral("h"), QStringLiteral("m"),
                                   QStringLiteral("s")),
             expected);
}

void TestFormatting::clampToLimit_data() {
    QTest::addColumn<microseconds>("elapsed");
    QTest::addColumn<std::optional<qint64>>("limitMinutes");
    QTest::addColumn<microseconds>("expected");
    // An empty limit means no cap. The extra microsecond shows that the value is passed through
    // without rounding.
    QTest::newRow("open") << microseconds(5h + 1us) << std::optional<qint64>()
                          << microseconds(5h + 1us);
    // 60.5 seconds is far below 45 minutes, so it comes back whole, half second included.
    QTest::newRow("within booking")
        << microseconds(1min + 500ms) << std::optional<qint64>(45) << microseconds(1min + 500ms);
    QTest::newRow("at booking") << microseconds(45min) << std::optional<qint64>(45)
                                << microseconds(45min);
    // Three hours against a limit of 45 minutes gives exactly the limit.
    QTest::newRow("past booking") << microseconds(3h) << std::optional<qint64>(45)
                                  << microseconds(45min);
}

void TestFormatting::clampToLimit() {
    QFETCH(microseconds, elapsed);
    QFETCH(std::optional<qint64>, limitMinutes);
    QFETCH(microseconds, expected);
    // Comparing the counts lets a mismatch print both values as plain microsecond numbers.
    QCOMPARE(::clampToLimit(elapsed, limitMinutes).count(), expected.count());
}

QTEST_GUILESS_MAIN(TestFormatting)
#include "tst_formatting.moc"
