// What a form says under a field for what was typed: by the rules every write applies, so
// what a field lets through the repository takes, and what it refuses is named.

#include "field_messages.h"
#include "l10n/language_manager.h"
#include "ui/common/field_check.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using validation::AmountRule;

Q_DECLARE_METATYPE(validation::AmountRule)

class TstFieldCheck : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        setCurrencySymbol(u"₺"_s);
        m_language.setLanguage(u"en"_s);
    }

    void names_data();
    void names();
    void optionalTexts_data();
    void optionalTexts();
    void amounts_data();
    void amounts();
    void counts_data();
    void counts();
    void agreesWithTheRepository_data();
    void agreesWithTheRepository();
    void messagesInEveryLanguage_data();
    void messagesInEveryLanguage();

private:
    LanguageManager m_language;
};

void TstFieldCheck::names_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("error");
    const QString ok;
    QTest::newRow("a name") << u"Table 1"_s << u"Table 1"_s << ok;
    QTest::newRow("spaces around go") << u"  Table 1 \u00A0"_s << u"Table 1"_s << ok;
    QTest::newRow("the longest") << QString(100, u'x') << QString(100, u'x') << ok;
    QTest::newRow("right-to-left marks stay") << u"\u200F\u0637\u0627\u0648\u0644\u0629"_s
                                              << u"\u200F\u0637\u0627\u0648\u0644\u0629"_s << ok;
    QTest::newRow("empty") << QString() << QString() << fieldText::required;
    QTest::newRow("spaces only") << u" \u00A0\u3000 "_s << QString() << fieldText::required;
    QTest::newRow("zero-width spaces only")
        << u"\u200B\u200B"_s << u"\u200B\u200B"_s << fieldText::required;
    QTest::newRow("one too long") << QString(101, u'x') << QString(101, u'x')
                                  << fieldText::tooLong(100);
    QTest::newRow("10,000 characters")
        << QString(10000, u'x') << QString(10000, u'x') << fieldText::tooLong(100);
    QTest::newRow("NUL") << u"Pool"_s + QChar(0) + u"2"_s << u"Pool"_s + QChar(0) + u"2"_s
                         << fieldText::badCharacters;
    QTest::newRow("tab inside") << u"Pool\t2"_s << u"Pool\t2"_s << fieldText::badCharacters;
    QTest::newRow("line separator")
        << u"Pool\u20282"_s << u"Pool\u20282"_s << fieldText::badCharacters;
    QTest::newRow("lone surrogate")
        << u"a"_s + QChar(0xD800) << u"a"_s + QChar(0xD800) << fieldText::badCharacters;
}

void TstFieldCheck::names() {
    QFETCH(QString, typed);
    QFETCH(QString, value);
    QFETCH(QString, error);
    const fieldCheck::Text name = fieldCheck::name(typed, validation::kStationNameLength);
    QCOMPARE(name.error, error);
    QCOMPARE(name.value, value);
}

void TstFieldCheck::optionalTexts_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty is none") << QString() << QString();
    QTest::newRow("blank is none") << u"   "_s << QString();
    QTest::newRow("a phone") << u"+90 555 123 45 67"_s << QString();
    QTest::newRow("41 characters") << QString(41, u'5') << fieldText::tooLong(40);
    QTest::newRow("a line break") << u"0555\n123"_s << fieldText::badCharacters;
}

void TstFieldCheck::optionalTexts() {
    QFETCH(QString, typed);
    QFETCH(QString, error);
    QCOMPARE(fieldCheck::optionalText(typed, validation::kPhoneLength).error, error);
}

void TstFieldCheck::amounts_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<AmountRule>("rule");
    QTest::addColumn<bool>("blankIsZero");
    QTest::addColumn<std::optional<double>>("value");
    QTest::addColumn<QString>("error");
    const auto none = std::optional<double>();
    const QString ok;
    const AmountRule price = AmountRule::notNegative;
    QTest::newRow("comma") << u"12,5"_s << price << false << std::optional(12.5) << ok;
    QTest::newRow("point, blanks") << u" 3.25 "_s << price << false << std::optional(3.25) << ok;
    QTest::newRow("zero price") << u"0"_s << price << false << std::optional(0.0) << ok;
    QTest::newRow("-0 is zero") << u"-0"_s << price << false << std::optional(0.0) << ok;
    QTest::newRow("the ceiling") << u"10000000"_s << price << false << std::optional(1e7) << ok;
    QTest::newRow("1e308") << u"1e308"_s << price << false << none << fieldText::tooLargeAmount();
    QTest::newRow("1e999") << u"1e999"_s << price << false << none << fieldText::tooLargeAmount();
    QTest::newRow("a cent past the ceiling")
        << u"10000000,01"_s << price << false << none << fieldText::tooLargeAmount();
    QTest::newRow("abc") << u"abc"_s << price << false << none << fieldText::notNumber;
    QTest::newRow("inf") << u"inf"_s << price << false << none << fieldText::notNumber;
    QTest::newRow("-inf") << u"-inf"_s << price << false << none << fieldText::notNumber;
    QTest::newRow("nan") << u"nan"_s << price << false << none << fieldText::notNumber;
    QTest::newRow("two separators")
        << u"1.234,50"_s << price << false << none << fieldText::notNumber;
    QTest::newRow("negative price") << u"-5"_s << price << false << none << fieldText::notNegative;
    QTest::newRow("-1e308 price") << u"-1e308"_s << price << false << none
                                  << fieldText::notNegative;
    QTest::newRow("empty, required") << QString() << price << false << none << fieldText::required;
    QTest::newRow("empty is zero") << QString() << price << true << std::optional(0.0) << ok;
    QTest::newRow("zero where more is meant")
        << u"0"_s << AmountRule::positive << false << none << fieldText::aboveZero;
    QTest::newRow("a cent is more")
        << u"0,01"_s << AmountRule::positive << false << std::optional(0.01) << ok;
    QTest::newRow("negative either way")
        << u"-25"_s << AmountRule::eitherSign << false << std::optional(-25.0) << ok;
    QTest::newRow("-1e308 either way")
        << u"-1e308"_s << AmountRule::eitherSign << false << none << fieldText::tooLargeAmount();
}

void TstFieldCheck::amounts() {
    QFETCH(QString, typed);
    QFETCH(AmountRule, rule);
    QFETCH(bool, blankIsZero);
    QFETCH(std::optional<double>, value);
    QFETCH(QString, error);
    const fieldCheck::Amount amount = fieldCheck::amount(typed, rule, blankIsZero);
    QCOMPARE(amount.error, error);
    QCOMPARE(amount.value, value);
}

void TstFieldCheck::counts_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::optional<qint64>>("value");
    QTest::addColumn<QString>("error");
    const auto none = std::optional<qint64>();
    QTest::newRow("one") << u"1"_s << std::optional<qint64>(1) << QString();
    QTest::newRow("blanks around") << u" 42 "_s << std::optional<qint64>(42) << QString();
    QTest::newRow("the most") << u"999"_s << std::optional<qint64>(999) << QString();
    QTest::newRow("0") << u"0"_s << none << fieldText::atLeastOne;
    QTest::newRow("-5") << u"-5"_s << none << fieldText::atLeastOne;
    QTest::newRow("1000") << u"1000"_s << none << fieldText::tooLargeCount(999);
    QTest::newRow("past 64 bits") << u"99999999999999999999"_s << none
                                  << fieldText::tooLargeCount(999);
    QTest::newRow("1e308") << u"1e308"_s << none << fieldText::tooLargeCount(999);
    QTest::newRow("2.5") << u"2.5"_s << none << fieldText::wholeNumber;
    QTest::newRow("2,5") << u"2,5"_s << none << fieldText::wholeNumber;
    QTest::newRow("abc") << u"abc"_s << none << fieldText::notNumber;
    QTest::newRow("nan") << u"nan"_s << none << fieldText::notNumber;
    QTest::newRow("empty") << QString() << none << fieldText::required;
}

void TstFieldCheck::counts() {
    QFETCH(QString, typed);
    QFETCH(std::optional<qint64>, value);
    QFETCH(QString, error);
    const fieldCheck::Count count = fieldCheck::count(typed, validation::kLargestQuantity);
    QCOMPARE(count.error, error);
    QCOMPARE(count.value, value);
}

// Whatever a field lets through, the repository's check takes as it is, and the other way
// round: the two never disagree about a value.
void TstFieldCheck::agreesWithTheRepository_data() {
    QTest::addColumn<QString>("typed");
    for (const char *typed : {"0", "0,01", "12.5", "-3", "10000000", "10000000.01", "1e7",
                              "9999999.999", "1e308", "-0", "abc", ""}) {
        QTest::newRow(typed) << QString::fromLatin1(typed);
    }
}

void TstFieldCheck::agreesWithTheRepository() {
    QFETCH(QString, typed);
    for (const AmountRule rule :
         {AmountRule::notNegative, AmountRule::positive, AmountRule::eitherSign}) {
        const fieldCheck::Amount amount = fieldCheck::amount(typed, rule);
        if (!amount.value) continue;
        QCOMPARE(validation::amountProblem(*amount.value, rule), std::nullopt);
        QCOMPARE(validation::checkedAmount("t.c", *amount.value, rule), *amount.value);
    }
}

void TstFieldCheck::messagesInEveryLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("tooLong");
    QTest::addColumn<QString>("atLeastOne");
    QTest::newRow("de") << u"de"_s << u"Zu lang: höchstens 120 Zeichen"_s
                        << u"Muss mindestens 1 sein"_s;
    QTest::newRow("fr") << u"fr"_s << u"Trop long\u00A0: 120 caractères au maximum"_s
                        << u"Doit valoir au moins 1"_s;
    QTest::newRow("ar") << u"ar"_s << u"\u200Fطويل جدًا: \u2068120\u2069 حرفًا على الأكثر"_s
                        << u"يجب أن يكون 1 على الأقل"_s;
    QTest::newRow("zh") << u"zh"_s << u"太长：最多 120 个字符"_s << u"至少为 1"_s;
}

void TstFieldCheck::messagesInEveryLanguage() {
    QFETCH(QString, code);
    QFETCH(QString, tooLong);
    QFETCH(QString, atLeastOne);
    m_language.setLanguage(code);
    const QString longName = fieldCheck::name(QString(121, u'x'), validation::kNameLength).error;
    const QString none = fieldCheck::count(u"0"_s, validation::kLargestQuantity).error;
    m_language.setLanguage(u"en"_s);
    QCOMPARE(longName, tooLong);
    QCOMPARE(none, atLeastOne);
}

QTEST_GUILESS_MAIN(TstFieldCheck)
#include "tst_field_check.moc"
