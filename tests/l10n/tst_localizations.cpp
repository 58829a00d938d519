#include "l10n/app_localizations.h"
#include "l10n/elapsed_text.h"
#include "l10n/language_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

#include <map>

using namespace std::chrono_literals;

namespace {

struct Message {
    QString translation;
    // A counted text's forms ("%n backup", "%n backups"), in the order of the language's
    // plural rules; empty for any other text.
    QStringList forms;
    bool unfinished = false;
};

// id → message, in file order kept by the separate id list.
struct TsFile {
    // The list is what preserves file order and repeats, because the map sorts by id and a second
    // message with the same id overwrites the first.
    QString language;
    QStringList ids;
    std::map<QString, Message> messages;
};

TsFile readTs(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot open %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    TsFile ts;
    QString id;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("TS")) {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == QLatin1String("message")) {
            id = xml.attributes().value(QLatin1String("id")).toString();
            ts.ids.append(id);
        } else if (xml.name() == QLatin1String("translation")) {
            Message message;
            message.unfinished = !xml.attributes().value(QLatin1String("type")).isEmpty();
            while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement &&
                                     xml.name() == QLatin1String("translation"))) {
                if (xml.isCharacters()) {
                    message.translation += xml.text();
                } else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                    message.forms.append(xml.readElementText());
                }
            }
            // Between the forms there is only their indentation.
            if (!message.forms.isEmpty()) message.translation.clear();
            ts.messages[id] = message;
        }
    }
    if (xml.hasError()) qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return ts;
}

// The directory macro must expand to a string literal, since it is joined to the path at compile
// time. Code "tr" gives a path ending in parlorbox_tr.ts in the source tree, which therefore has
// to be present when the tests run.
QString tsPath(const QString &code) {
    return QStringLiteral(PARLORBOX_SOURCE_DIR "/src/l10n/translations/parlorbox_%1.ts").arg(code);
}

// The sorted list of %n markers of a text ("%1", "%2" …), one entry per occurrence.
QStringList placeholders(const QString &text) {
    // Takes one digit after the sign, so "%10" is found as "%1", while the bare sign in "100%" is
    // not a marker.
    static const QRegularExpression marker(QStringLiteral("%([1-9])"));
    QStringList found;
    for (const auto &match : marker.globalMatch(text)) found.append(match.captured(0));
    // Word order differs between languages, so "%2 of %1" and "%1 of %2" must both give "%1",
    // "%2". Repeats stay in the list, so a marker used twice or dropped still shows up as a
    // difference.
    found.sort();
    return found;
}

// How many forms a counted text has in each language, as Qt's plural rules of the language
// (CLDR's) tell them apart: Arabic zero, one, two, few, many and other; Russian one, few and
// many; one and other in the languages with two (French and Portuguese count 0 as one, as do
// Filipino by Qt's rules); a single form where nouns do not change with the number.
int pluralForms(const QString &code) {
    static const std::map<QString, int> forms{
        {"ar", 6}, {"ru", 3}, {"de", 2}, {"en", 2}, {"es", 2}, {"fil", 2}, {"fr", 2}, {"hi", 2},
        {"pt", 2}, {"fa", 1}, {"id", 1}, {"th", 1}, {"tr", 1}, {"vi", 1},  {"zh", 1}};
    return forms.at(code);
}

}  // namespace

class TestLocalizations : public QObject {
    Q_OBJECT
private slots:
    void everyLanguageHasTheEnglishKeys_data();
    void everyLanguageHasTheEnglishKeys();
    void compiledTablesAnswerEveryKey_data();
    void compiledTablesAnswerEveryKey();
    void sourcesAskOnlyForKnownKeys();
    void parameterisedTexts_data();
    void parameterisedTexts();
    void countedTexts_data();
    void countedTexts();
    void substitutionIsOnePass();
    void lookupChoosesByLanguageCode_data();
    void lookupChoosesByLanguageCode();
    void lookupRejectsUnsupportedLocale();
    void elapsedTextUsesTheLanguagesUnits_data();
    void elapsedTextUsesTheLanguagesUnits();
    void switchingLanguageRetranslatesAtRunTime();
    void nativeNamesAndDirections();
};

void TestLocalizations::everyLanguageHasTheEnglishKeys_data() {
    QTest::addColumn<QString>("code");
    // The rows come from the supported list itself, so a language added there is tested without a
    // change here.
    for (const QString &code : AppLocalizations::supportedLanguages()) {
        QTest::newRow(qPrintable(code)) << code;
    }
}

void TestLocalizations::everyLanguageHasTheEnglishKeys() {
    QFETCH(QString, code);
    const TsFile english = readTs(tsPath(QStringLiteral("en")));
    const TsFile ts = readTs(tsPath(code));
    QCOMPARE(ts.language, code);
    QCOMPARE(ts.ids, english.ids);
    for (const QString &id : english.ids) {
        const Message &message = ts.messages.at(id);
        const Message &source = english.messages.at(id);
        QVERIFY2(!message.unfinished, qPrintable(id));
        if (!source.forms.isEmpty()) {
            // A counted text: as many forms as the language's plural rules tell apart.
            QVERIFY2(message.forms.size() == pluralForms(code),
                     qPrintable(id + QStringLiteral(": ") + message.forms.join(u'|')));
            for (const QString &form : message.forms) {
                QVERIFY2(!form.trimmed().isEmpty(), qPrintable(id));
                QVERIFY2(placeholders(form) == placeholders(source.forms.front()),
                         qPrintable(id + QStringLiteral(": ") + form));
            }
            continue;
        }
        QVERIFY2(message.forms.isEmpty(), qPrintable(id));
        QVERIFY2(!message.translation.trimmed().isEmpty(), qPrintable(id));
        QVERIFY2(placeholders(message.translation) == placeholders(source.translation),
                 qPrintable(id + QStringLiteral(": ") + message.translation));
    }
}

// A key the code asks for that no table holds shows its raw id on screen.
void TestLocalizations::sourcesAskOnlyForKnownKeys() {
    const TsFile english = readTs(tsPath(QStringLiteral("en")));
    static const QRegularExpression call(
        QStringLiteral(R"re(\b(?:qsTrId|qtTrId)\(\s*"([A-Za-z0-9_]+)")re"));
    QStringList unknown;
    int asked = 0;
    QDirIterator files(QStringLiteral(PARLORBOX_SOURCE_DIR "/src"),
                       {QStringLiteral("*.qml"), QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (const auto &match : call.globalMatch(text)) {
            ++asked;
            if (!english.ids.contains(match.captured(1)))
                unknown << QFileInfo(file.fileName()).fileName() + QLatin1Char(':') +
                               match.captured(1);
        }
    }
    QVERIFY2(asked > 0, "no key found in the sources: the pattern no longer matches them");
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QStringLiteral(", "))));
}

// Borrows the same one-row-per-language table, so both tests cover the same codes.
void TestLocalizations::compiledTablesAnswerEveryKey_data() {
    everyLanguageHasTheEnglishKeys_data();
}

void TestLocalizations::compiledTablesAnswerEveryKey() {
    QFETCH(QString, code);
    const TsFile ts = readTs(tsPath(code));
    const AppLocalizations l10n = lookupAppLocalizations(code);
    QCOMPARE(l10n.localeName(), code);
    for (const QString &id : ts.ids) {
        const QByteArray key = id.toLatin1();
        const Message &message = ts.messages.at(id);
        if (message.forms.isEmpty()) {
            QCOMPARE(l10n.text(key.constData()), message.translation);
            continue;
        }
        // Every count gets one of the forms written, and every form is some count's (two
        // forms may read the same, as Arabic's many and other do here).
        QSet<qsizetype> used;
        for (int n = 0; n <= 250; ++n) {
            const QString shown = l10n.plural(key.constData(), n);
            bool written = false;
            for (qsizetype i = 0; i < message.forms.size(); ++i) {
                if (QString(message.forms[i]).replace(QStringLiteral("%n"), QString::number(n)) ==
                    shown) {
                    used.insert(i);
                    written = true;
                }
            }
            QVERIFY2(written, qPrintable(id + QStringLiteral(" for ") + QString::number(n) +
                                         QStringLiteral(": ") + shown));
        }
        QCOMPARE(used.size(), message.forms.size());
    }
}

void TestLocalizations::parameterisedTexts_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected");

    QTest::newRow("occupancy en") << "en" << QByteArray("occupancyPercent") << QStringList{"100"}
                                  << "100%";
    QTest::newRow("occupancy tr") << "tr" << QByteArray("occupancyPercent") << QStringList{"100"}
                                  << "%100";
    QTest::newRow("occupancy zh") << "zh" << QByteArray("occupancyPercent") << QStringList{"100"}
                                  << "100%";
    QTest::newRow("quoted station") << "en" << QByteArray("stationDeleteConfirm")
                                    << QStringList{"Table 3"} << "Delete \"Table 3\"?";
    QTest::newRow("session end en")
        << "en" << QByteArray("notifSessionEndBody") << QStringList{"PS5 #1"}
        << "Session time for PS5 #1 has ended.";
    QTest::newRow("session end tr")
        << "tr" << QByteArray("notifSessionEndBody") << QStringList{"PS5 #1"}
        << QStringLiteral("PS5 #1 için seans süresi doldu.");
    QTest::newRow("session end de")
        << "de" << QByteArray("notifSessionEndBody") << QStringList{"PS5 #1"}
        << QStringLiteral("Die Session-Zeit für PS5 #1 ist abgelaufen.");
    QTest::newRow("session end ar")
        << "ar" << QByteArray("notifSessionEndBody") << QStringList{"PS5 #1"}
        << u"\u200Fانتهى وقت جلسة \u2068PS5 #1\u2069."_qs;
    QTest::newRow("session end fa")
        << "fa" << QByteArray("notifSessionEndBody") << QStringList{"PS5 #1"}
        << u"\u200Fزمان سانس \u2068PS5 #1\u2069 به پایان رسید."_qs;
    QTest::newRow("two arguments in order")
        << "en" << QByteArray("checkoutInsufficientBody") << QStringList{"₺30,00", "₺50,00"}
        << QStringLiteral("Balance ₺30,00, due ₺50,00. How do you want to proceed?");
}

void TestLocalizations::parameterisedTexts() {
    QFETCH(QString, code);
    QFETCH(QByteArray, key);
    QFETCH(QStringList, args);
    QFETCH(QString, expected);
    QCOMPARE(lookupAppLocalizations(code).text(key.constData(), args), expected);
}

void TestLocalizations::countedTexts_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");
    const QByteArray backups("maintBackupsCount");
    const QByteArray logs("maintLogsCleaned");
    QTest::newRow("en 0") << "en" << backups << 0 << "0 backups";
    QTest::newRow("en 1") << "en" << backups << 1 << "1 backup";
    QTest::newRow("en 2") << "en" << backups << 2 << "2 backups";
    QTest::newRow("en 1 log") << "en" << logs << 1 << "1 log deleted";
    QTest::newRow("en 0 logs") << "en" << logs << 0 << "0 logs deleted";
    QTest::newRow("de 1") << "de" << backups << 1 << "1 Sicherung";
    QTest::newRow("de 12") << "de" << backups << 12 << "12 Sicherungen";
    QTest::newRow("fr 0") << "fr" << backups << 0 << "0 sauvegarde";
    QTest::newRow("fr 2") << "fr" << backups << 2 << "2 sauvegardes";
    QTest::newRow("pt 1") << "pt" << backups << 1 << QStringLiteral("1 cópia de segurança");
    QTest::newRow("pt 3") << "pt" << backups << 3 << QStringLiteral("3 cópias de segurança");
    QTest::newRow("ru 1") << "ru" << backups << 1 << QStringLiteral("1 резервная копия");
    QTest::newRow("ru 3") << "ru" << backups << 3 << QStringLiteral("3 резервные копии");
    QTest::newRow("ru 5") << "ru" << backups << 5 << QStringLiteral("5 резервных копий");
    QTest::newRow("ru 11") << "ru" << backups << 11 << QStringLiteral("11 резервных копий");
    QTest::newRow("ru 21") << "ru" << backups << 21 << QStringLiteral("21 резервная копия");
    QTest::newRow("ru 22 logs") << "ru" << logs << 22
                                << QStringLiteral("Удалены 22 записи журнала");
    QTest::newRow("ar 0") << "ar" << backups << 0 << QStringLiteral("لا توجد نسخ احتياطية");
    QTest::newRow("ar 1") << "ar" << backups << 1 << QStringLiteral("نسخة احتياطية واحدة");
    QTest::newRow("ar 2") << "ar" << backups << 2 << QStringLiteral("نسختان احتياطيتان");
    QTest::newRow("ar 3") << "ar" << backups << 3 << QStringLiteral("3 نسخ احتياطية");
    QTest::newRow("ar 11") << "ar" << backups << 11 << QStringLiteral("11 نسخة احتياطية");
    QTest::newRow("ar 100") << "ar" << backups << 100 << QStringLiteral("100 نسخة احتياطية");
    QTest::newRow("zh 1") << "zh" << backups << 1 << QStringLiteral("1 个备份");
    QTest::newRow("tr 5") << "tr" << backups << 5 << QStringLiteral("5 yedek");
}

void TestLocalizations::countedTexts() {
    QFETCH(QString, code);
    QFETCH(QByteArray, key);
    QFETCH(int, n);
    QFETCH(QString, expected);
    QCOMPARE(lookupAppLocalizations(code).plural(key.constData(), n), expected);
}

void TestLocalizations::substitutionIsOnePass() {
    // The inserted "50%2" looks like it holds a marker. Replacing %1 and then %2 in turn would
    // give "50x and x".
    QCOMPARE(substituteArguments(QStringLiteral("%1 and %2"), {"50%2", "x"}),
             QStringLiteral("50%2 and x"));
    // A sign not followed by a digit is ordinary text: the first one here stays, and the second
    // forms the marker with the 1.
    QCOMPARE(substituteArguments(QStringLiteral("%%1"), {"7"}), QStringLiteral("%7"));
    QCOMPARE(substituteArguments(QStringLiteral("100% sure %1"), {"a"}),
             QStringLiteral("100% sure a"));
}

void TestLocalizations::lookupChoosesByLanguageCode_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("table");
    QTest::newRow("deprecated in") << QLocale(QLocale::Indonesian) << "id";
    QTest::newRow("Brazilian Portuguese") << QLocale(QLocale::Portuguese, QLocale::Brazil) << "pt";
    // Script and region don't matter to the choice: Taiwan's Traditional Chinese gets the one "zh"
    // table, just as Brazil gets "pt".
    QTest::newRow("Traditional Chinese")
        << QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan) << "zh";
    QTest::newRow("Filipino") << QLocale(QLocale::Filipino) << "fil";
    QTest::newRow("Persian") << QLocale(QLocale::Persian) << "fa";
}

void TestLocalizations::lookupChoosesByLanguageCode() {
    QFETCH(QLocale, locale);
    QFETCH(QString, table);
    QCOMPARE(lookupAppLocalizations(locale).localeName(), table);
    // These three checks don't depend on the row. They cover old codes given as text, which must
    // be mapped to the current code before a table is looked up.
    QCOMPARE(lookupAppLocalizations(QStringLiteral("in")).localeName(), QStringLiteral("id"));
    QCOMPARE(canonicalLanguageCode(QStringLiteral("iw")), QStringLiteral("he"));
    QCOMPARE(canonicalLanguageCode(QStringLiteral("drw")), QStringLiteral("prs"));
}

void TestLocalizations::lookupRejectsUnsupportedLocale() {
    try {
        lookupAppLocalizations(QStringLiteral("xx"));
        QFAIL("an unsupported locale was accepted");
    } catch (const std::invalid_argument &e) {
        // Just the beginning is compared, so the message may go on with more detail. Another
        // exception type would not be caught here and would fail the test.
        QVERIFY(QString::fromUtf8(e.what()).startsWith(
            QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"xx\".")));
    }
    // Nothing is cached: the next supported lookup works.
    QCOMPARE(lookupAppLocalizations(QStringLiteral("de")).localeName(), QStringLiteral("de"));
}

void TestLocalizations::elapsedTextUsesTheLanguagesUnits_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    QTest::newRow("en") << "en"
                        << "1d 2h 5m 30s";
    QTest::newRow("tr") << "tr"
                        << "1g 2sa 5dk 30sn";
    QTest::newRow("zh") << "zh" << QStringLiteral("1天 2时 5分 30秒");
}

void TestLocalizations::elapsedTextUsesTheLanguagesUnits() {
    QFETCH(QString, code);
    QFETCH(QString, expected);
    // 24h and 2h make 26h, shown as one day and two hours. The 400ms are dropped, not rounded,
    // leaving 30 seconds.
    const auto elapsed = 24h + 2h + 5min + 30s + 400ms;
    QCOMPARE(elapsedText(lookupAppLocalizations(code), elapsed), expected);
}

void TestLocalizations::switchingLanguageRetranslatesAtRunTime() {
    LanguageManager languages;
    // Attached before the first setLanguage, so the count of 3 further down includes the switch to
    // English.
    QSignalSpy changed(&languages, &LanguageManager::languageChanged);
    languages.setLanguage(QStringLiteral("en"));
    QCOMPARE(qtTrId("navStations"), QStringLiteral("Stations"));
    QVERIFY(!languages.rightToLeft());

    languages.setLanguage(QStringLiteral("tr"));
    QCOMPARE(qtTrId("navStations"),
             lookupAppLocalizations(QStringLiteral("tr")).text("navStations"));
    // Guards the comparison above, which would also hold if both sides fell back to the English
    // text.
    QVERIFY(qtTrId("navStations") != QStringLiteral("Stations"));

    languages.setLanguage(QStringLiteral("fa"));
    QVERIFY(languages.rightToLeft());
    QCOMPARE(changed.count(), 3);

    // A code outside the fifteen falls back to the first supported language.
    languages.setLanguage(QStringLiteral("xx"));
    // The same code makes lookupAppLocalizations throw; the manager chooses a language instead, so
    // a bad stored setting still gives a usable one.
    QCOMPARE(languages.language(), QStringLiteral("ar"));
    QCOMPARE(LanguageManager::resolve(QStringLiteral("in")), QStringLiteral("id"));
}

void TestLocalizations::nativeNamesAndDirections() {
    QCOMPARE(AppLocalizations::nativeName(QStringLiteral("zh")), QStringLiteral("简体中文"));
    QCOMPARE(AppLocalizations::nativeName(QStringLiteral("fil")), QStringLiteral("Filipino"));
    for (const QString &code : AppLocalizations::supportedLanguages()) {
        // Checks both ways, so another right-to-left language in the supported list has to be
        // named here too.
        QCOMPARE(AppLocalizations::isRightToLeft(code),
                 code == QLatin1String("ar") || code == QLatin1String("fa"));
    }
}

// Creates a QCoreApplication without a GUI, which is enough for installing translators. The moc
// include after it is needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestLocalizations)
#include "tst_localizations.moc"
