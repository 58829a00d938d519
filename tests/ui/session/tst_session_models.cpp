#include "field_messages.h"
#include "l10n/language_manager.h"
#include "ui/common/member_picker_model.h"
#include "ui/session/checkout_model.h"
#include "ui/session/custom_item_model.h"
#include "ui/session/order_lines_model.h"
#include "ui/session/quantity_model.h"
#include "ui/session/session_figures.h"
#include "util/formatting.h"

#include <QtTest>

#include <chrono>
#include <optional>

using namespace std::chrono_literals;

// Needed to use these two types as test columns, which are stored by meta type.
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(LimitLevel)

namespace {

// Common origin of the time tests; "now" is passed in as this plus an offset.
const QDateTime start(QDate(2026, 3, 7), QTime(14, 0, 0));

// No limit means an open session, charged as it runs. With a limit, the length is booked in
// minutes while the rate is per hour, so 60 minutes at 60.0 costs 60.
Session runningSession(std::optional<qint64> limitMinutes, double rate = 60.0,
                       double prepaid = 0.0) {
    Session s;
    s.id = QStringLiteral("s1");
    s.stationId = QStringLiteral("st1");
    s.startedAt = start;
    s.hourlyRateSnapshot = rate;
    s.limitMinutes = limitMinutes;
    s.prepaidAmount = prepaid;
    return s;
}

// Orders that come to `total`: one line of it.
QList<OrderItem> ordersOf(double total) {
    if (total == 0.0) return {};
    OrderItem item;
    item.nameSnapshot = QStringLiteral("Snack");
    item.quantity = 1;
    item.unitPrice = total;
    return {item};
}

}  // namespace

class TstSessionModels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void initials_data();
    void initials();
    void pickerInitial_data();
    void pickerInitial();
    void customPrice_data();
    void customPrice();
    void customQuantity_data();
    void customQuantity();
    void customFormNeedsNameAndPrice();
    void walletChoice_data();
    void walletChoice();
    void walkInHasNoWallet();
    void insufficientTextNamesBalanceDueAndAfter();
    void heroFigures_data();
    void heroFigures();
    void barPricesTheBookedLengthPastTheLimit();
    void openSessionHasNoLimitLine();
    void quantityStepsAndFloor();
    void orderLineLabelsAndAmounts();

private:
    // A member rather than a local of initTestCase, so that it lives as long as the tests that
    // look up its texts.
    LanguageManager m_languages;
};

// Without a loaded text, qtTrId hands back the id itself. Later checks compare a model's error
// with qtTrId("fieldRequired") and would then match id against id, so the real English word is
// checked once here.
void TstSessionModels::initTestCase() {
    m_languages.setLanguage(QStringLiteral("en"));
    setCurrencySymbol(QStringLiteral("₺"));
    QCOMPARE(qtTrId("fieldRequired"), QStringLiteral("Required"));
}

// Two or more words give the first letter of the first and of the last word, one word gives its
// first two letters, and a text with no letters to take gives "?". Blanks around or between words,
// tabs included, do not count.
void TstSessionModels::initials_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two words") << "table nine"
                               << "TN";
    QTest::newRow("one word with blanks around") << " moon "
                                                 << "MO";
    QTest::newRow("one letter") << "x"
                                << "X";
    QTest::newRow("three words take first and last") << "one two three"
                                                     << "OT";
    QTest::newRow("runs of blanks between") << "ada \t  lovelace"
                                            << "AL";
    QTest::newRow("empty") << ""
                           << "?";
    QTest::newRow("only blanks") << "   "
                                 << "?";
}

void TstSessionModels::initials() {
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // The leading :: is needed: inside the class, the plain name means this test slot.
    QCOMPARE(::initials(name), expected);
}

// The picker shows a single letter, unlike the two of initials(), but has the same "?" for an
// empty name.
void TstSessionModels::pickerInitial_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first letter upper") << "ada"
                                        << "A";
    QTest::newRow("empty") << ""
                           << "?";
}

void TstSessionModels::pickerInitial() {
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(MemberPickerModel::initial(name), expected);
}

void TstSessionModels::customPrice_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::optional<double>>("expected");
    QTest::addColumn<QString>("error");
    QTest::newRow("comma decimal") << "12,5" << std::optional(12.5) << QString();
    QTest::newRow("point decimal") << "3.25" << std::optional(3.25) << QString();
    QTest::newRow("zero") << "0" << std::optional(0.0) << QString();
    QTest::newRow("blanks around") << " 7 " << std::optional(7.0) << QString();
    QTest::newRow("negative") << "-1" << std::optional<double>() << fieldText::notNegative;
    QTest::newRow("words") << "abc" << std::optional<double>() << fieldText::notNumber;
    QTest::newRow("empty") << "" << std::optional<double>() << fieldText::required;
    QTest::newRow("infinity") << "inf" << std::optional<double>() << fieldText::notNumber;
    QTest::newRow("not a number") << "nan" << std::optional<double>() << fieldText::notNumber;
    QTest::newRow("too large to hold")
        << "1e999" << std::optional<double>() << fieldText::tooLargeAmount();
    QTest::newRow("1e308") << "1e308" << std::optional<double>() << fieldText::tooLargeAmount();
}

void TstSessionModels::customPrice() {
    QFETCH(QString, typed);
    QFETCH(std::optional<double>, expected);
    QFETCH(QString, error);
    QCOMPARE(CustomItemModel::parsePrice(typed).value, expected);

    // The form says under the field what is wrong exactly when the price is refused.
    CustomItemModel form;
    const bool valid = form.validate(QStringLiteral("Chips"), typed, QStringLiteral("1"));
    QCOMPARE(valid, expected.has_value());
    QCOMPARE(form.priceError(), error);
    if (expected) QCOMPARE(form.price(), *expected);
}

// The quantity is what was typed, or the form says what is wrong with it and adds nothing:
// no quantity silently becomes 1.
void TstSessionModels::customQuantity_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("error");
    QTest::newRow("three") << "3" << 3 << QString();
    QTest::newRow("blanks around") << " 12 " << 12 << QString();
    QTest::newRow("the most a line holds") << "999" << 999 << QString();
    QTest::newRow("zero") << "0" << 0 << fieldText::atLeastOne;
    QTest::newRow("negative") << "-3" << 0 << fieldText::atLeastOne;
    QTest::newRow("words") << "abc" << 0 << fieldText::notNumber;
    QTest::newRow("empty") << "" << 0 << fieldText::required;
    QTest::newRow("fraction") << "2.5" << 0 << fieldText::wholeNumber;
    QTest::newRow("one too many") << "1000" << 0 << fieldText::tooLargeCount(999);
    QTest::newRow("past 64 bits") << "99999999999999999999" << 0 << fieldText::tooLargeCount(999);
    QTest::newRow("1e308") << "1e308" << 0 << fieldText::tooLargeCount(999);
}

void TstSessionModels::customQuantity() {
    QFETCH(QString, typed);
    QFETCH(int, expected);
    QFETCH(QString, error);
    CustomItemModel form;
    QCOMPARE(form.validate(QStringLiteral("Chips"), QStringLiteral("2"), typed), error.isEmpty());
    QCOMPARE(form.quantityError(), error);
    if (error.isEmpty()) QCOMPARE(form.quantity(), expected);
}

void TstSessionModels::customFormNeedsNameAndPrice() {
    CustomItemModel form;
    QSignalSpy validated(&form, &CustomItemModel::validated);
    QVERIFY(!form.validate(QStringLiteral("   "), QStringLiteral("abc"), QStringLiteral("1")));
    QCOMPARE(form.nameError(), qtTrId("fieldRequired"));
    QCOMPARE(form.priceError(), fieldText::notNumber);
    QCOMPARE(validated.count(), 1);

    QVERIFY(!form.validate(QString(121, u'c'), QStringLiteral("1"), QStringLiteral("1")));
    QCOMPARE(form.nameError(), fieldText::tooLong(120));
    QVERIFY(!form.validate(QStringLiteral("Chi\tps"), QStringLiteral("1"), QStringLiteral("1")));
    QCOMPARE(form.nameError(), fieldText::badCharacters);

    QVERIFY(form.validate(QStringLiteral("  Chips "), QStringLiteral("4,20"), QStringLiteral("2")));
    QCOMPARE(form.nameError(), QString());
    QCOMPARE(form.priceError(), QString());
    QCOMPARE(form.quantityError(), QString());
    QCOMPARE(form.name(), QStringLiteral("Chips"));
    QCOMPARE(form.price(), 4.2);
    QCOMPARE(form.quantity(), 2);
}

// The balance afterwards is balance less due, rounded to cents: 10 - 3.333 = 6.667 becomes 6.67.
// The wallet is short when that result is below zero. So -5 against 0 due is short although
// nothing is left to pay, while 50 against 50 is not.
void TstSessionModels::walletChoice_data() {
    QTest::addColumn<double>("balance");
    QTest::addColumn<double>("due");
    QTest::addColumn<double>("after");
    QTest::addColumn<bool>("shortOfDue");
    QTest::newRow("30 against 50") << 30.0 << 50.0 << -20.0 << true;
    QTest::newRow("exactly the amount due") << 50.0 << 50.0 << 0.0 << false;
    QTest::newRow("more than due") << 80.0 << 50.0 << 30.0 << false;
    QTest::newRow("prepaid in full, negative balance") << -5.0 << 0.0 << -5.0 << true;
    QTest::newRow("prepaid in full, positive balance") << 5.0 << 0.0 << 5.0 << false;
    QTest::newRow("negative balance, something due") << -5.0 << 10.0 << -15.0 << true;
    QTest::newRow("rounded to cents") << 10.0 << 3.333 << 6.67 << false;
}

void TstSessionModels::walletChoice() {
    QFETCH(double, balance);
    QFETCH(double, due);
    QFETCH(double, after);
    QFETCH(bool, shortOfDue);
    // The arguments are total, due and balance. The total is set 10 above the due, so a balance
    // worked out from the total would come out 10 too low.
    CheckoutModel model(due + 10.0, due, balance);
    QVERIFY(model.walletOffered());
    QCOMPARE(model.balanceAfter(), after);
    // Selection starts at cash: nothing is short until the wallet is chosen.
    QCOMPARE(model.method(), CheckoutModel::Cash);
    QVERIFY(!model.walletShort());
    // Shortness belongs to the chosen method, not to the balance alone: it appears with the wallet
    // and goes again with the card below.
    model.setMethod(CheckoutModel::Wallet);
    QCOMPARE(model.walletShort(), shortOfDue);
    QCOMPARE(model.walletNegativeText(),
             "Paying from wallet leaves the balance at " + money(after) + ".");
    model.setMethod(CheckoutModel::Card);
    QVERIFY(!model.walletShort());
}

// With no balance there is no wallet to choose: setMethod ignores the request and cash stays
// selected.
void TstSessionModels::walkInHasNoWallet() {
    CheckoutModel model(40.0, 40.0, std::nullopt);
    QVERIFY(!model.walletOffered());
    model.setMethod(CheckoutModel::Wallet);
    QCOMPARE(model.method(), CheckoutModel::Cash);
    QVERIFY(!model.walletShort());
    // An absent balance counts as 0.
    QCOMPARE(model.balanceAfter(), -40.0);

    // Set from QML: undefined is a walk-in, a number a member's balance.
    CheckoutModel bound;
    // An invalid QVariant is what undefined from QML turns into.
    bound.setBalanceValue(QVariant());
    QVERIFY(!bound.walletOffered());
    bound.setBalanceValue(12.5);
    QVERIFY(bound.walletOffered());
    QCOMPARE(bound.balance(), std::optional(12.5));
}

void TstSessionModels::insufficientTextNamesBalanceDueAndAfter() {
    CheckoutModel model(50.0, 50.0, 30.0);
    QCOMPARE(model.insufficientText(),
             QStringLiteral("Balance ₺30,00, due ₺50,00. How do you want to proceed?\n"
                            "Paying from wallet leaves the balance at -₺20,00."));
    QCOMPARE(model.totalText(), QStringLiteral("₺50,00"));
    QCOMPARE(model.dueText(), QStringLiteral("₺50,00"));
    QCOMPARE(model.confirmText(), QStringLiteral("Collect ₺50,00"));
    QCOMPARE(model.balanceText(), QStringLiteral("Balance: ₺30,00"));
    QCOMPARE(CheckoutModel::paymentMethod(CheckoutModel::Card), PaymentMethod::card);
    QCOMPARE(CheckoutModel::paymentMethod(CheckoutModel::Wallet), PaymentMethod::wallet);
}

// Progress is time in over time booked: 54 of 60 minutes is 0.9. The level is mid below 0.9, high
// from 0.9 and over from 1.0.
void TstSessionModels::heroFigures_data() {
    QTest::addColumn<qint64>("secondsIn");
    QTest::addColumn<QString>("timer");
    QTest::addColumn<double>("progress");
    QTest::addColumn<LimitLevel>("level");
    QTest::addColumn<double>("pending");
    // A booked hour at 60/hr with 5 prepaid and 2 in orders: 60 + 2 - 5 due all along.
    QTest::newRow("half way") << qint64(30 * 60) << "00:30:00" << 0.5 << LimitLevel::mid << 57.0;
    // One second before the change of level: 3239 / 3600 is about 0.8997, still mid.
    QTest::newRow("just short of 90 %")
        << qint64(54 * 60 - 1) << "00:53:59" << (54.0 * 60 - 1) / 3600 << LimitLevel::mid << 57.0;
    QTest::newRow("at 90 %") << qint64(54 * 60) << "00:54:00" << 0.9 << LimitLevel::high << 57.0;
    QTest::newRow("at the limit") << qint64(60 * 60) << "01:00:00" << 1.0 << LimitLevel::over
                                  << 57.0;
    // 75 minutes are in, but elapsed time and progress are both held at the booked hour.
    QTest::newRow("past the limit: the timer stops")
        << qint64(75 * 60) << "01:00:00" << 1.0 << LimitLevel::over << 57.0;
}

void TstSessionModels::heroFigures() {
    QFETCH(qint64, secondsIn);
    QFETCH(QString, timer);
    QFETCH(double, progress);
    QFETCH(LimitLevel, level);
    QFETCH(double, pending);
    const Session session = runningSession(60, 60.0, 5.0);
    const HeroFigures figures = ::heroFigures(session, ordersOf(2.0), start.addSecs(secondsIn));
    QCOMPARE(formatDuration(figures.elapsed), timer);
    QCOMPARE(figures.progress, progress);
    QCOMPARE(figures.level, level);
    QCOMPARE(figures.charge.pending, pending);
}

void TstSessionModels::barPricesTheBookedLengthPastTheLimit() {
    const Session session = runningSession(60, 60.0, 0.0);
    const Charge atNinety = barCharge(session, ordersOf(4.0), start.addSecs(54 * 60));
    const Charge past = barCharge(session, ordersOf(4.0), start.addSecs(90 * 60));
    QCOMPARE(atNinety.timeCost, 60.0);
    QCOMPARE(past.timeCost, 60.0);
    QCOMPARE(past.total, 64.0);
    QCOMPARE(past.pending, 64.0);
}

void TstSessionModels::openSessionHasNoLimitLine() {
    const Session session = runningSession(std::nullopt, 60.0);
    const HeroFigures figures = ::heroFigures(session, ordersOf(0.0), start.addSecs(2 * 3600 + 30));
    QCOMPARE(formatDuration(figures.elapsed), QStringLiteral("02:00:30"));
    QCOMPARE(figures.level, LimitLevel::none);
    QCOMPARE(figures.progress, 0.0);
    QCOMPARE(barCharge(session, ordersOf(0.0), start.addSecs(3600)).timeCost, 60.0);
    // A start stamped after now counts as no time yet.
    QCOMPARE(::heroFigures(session, ordersOf(0.0), start.addSecs(-30)).elapsed, Elapsed(0));
}

void TstSessionModels::quantityStepsAndFloor() {
    QuantityModel quantity;
    QCOMPARE(quantity.quantity(), 1);
    QVERIFY(!quantity.canDecrease());
    quantity.decrease();
    QCOMPARE(quantity.quantity(), 1);
    for (int i = 0; i < 3; ++i) quantity.increase();
    QCOMPARE(quantity.quantity(), 4);
    QVERIFY(quantity.canDecrease());
    quantity.decrease();
    QCOMPARE(quantity.quantity(), 3);
    // A line holds at most 999: the plus stops there.
    QVERIFY(quantity.canIncrease());
    for (int i = 0; i < 1200; ++i) quantity.increase();
    QCOMPARE(quantity.quantity(), 999);
    QVERIFY(!quantity.canIncrease());
}

// The amount is quantity times unit price, 2 × 2.55 = 5.10.
void TstSessionModels::orderLineLabelsAndAmounts() {
    OrderItem cola;
    cola.id = QStringLiteral("o1");
    cola.nameSnapshot = QStringLiteral("Cola");
    cola.quantity = 2;
    cola.unitPrice = 2.55;
    OrderLinesModel lines;
    QAbstractItemModelTester tester(&lines);
    lines.setItems({cola});
    QCOMPARE(lines.rowCount(), 1);
    const QModelIndex first = lines.index(0);
    QCOMPARE(first.data(OrderLinesModel::LabelRole).toString(), QStringLiteral("2 × Cola"));
    QCOMPARE(first.data(OrderLinesModel::AmountTextRole).toString(), money(5.10));
    QCOMPARE(first.data(OrderLinesModel::ItemIdRole).toString(), QStringLiteral("o1"));
    // Setting an empty list must remove the old row, with the tester watching the signals.
    lines.setItems({});
    QCOMPARE(lines.rowCount(), 0);
}

// The models need no window, so a core application is enough.
QTEST_GUILESS_MAIN(TstSessionModels)
#include "tst_session_models.moc"
