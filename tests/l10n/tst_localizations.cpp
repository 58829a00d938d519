#include "l10n/app_localizations.h"
#include "l10n/elapsed_text.h"
#include "l10n/language_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

#include <map>

using namespace std::chrono_literals;

namespace {

struct Message {
    QString translation;
    bool unfinished = false;
};

// id → message, in file order kept by the separate id list.
struct TsFile {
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
            message.translation = xml.readElementText();
            ts.messages[id] = message;
        }
    }
    if (xml.hasError()) qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return ts;
}

QString tsPath(const QString &code) {
    return QStringLiteral(PARLORBOX_SOURCE_DIR "/src/l10n/translations/parlorbox_%1.ts").arg(code);
}

// The sorted list of %n markers of a text ("%1", "%2" …), one entry per occurrence.
QStringList placeholders(const QString &text) {
    static const QRegularExpression marker(QStringLiteral("%([1-9])"));
    QStringList found;
    for (const auto &match : marker.globalMatch(text)) found.append(match.captured(0));
    found.sort();
    return found;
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
        QVERIFY2(!message.unfinished, qPrintable(id));
        QVERIFY2(!message.translation.trimmed().isEmpty(), qPrintable(id));
        QVERIFY2(
            placeholders(message.translation) == placeholders(english.messages.at(id).translation),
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
        QCOMPARE(l10n.text(key.constData()), ts.messages.at(id).translation);
    }
}

void TestLocalizations::parameterisedTexts_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected");

    QTest::newRow("backups count")
        << "en" << QByteArray("maintBackupsCount") << QStringList{"1"} << "1 backups";
    QTest::newRow("logs cleaned") << "en" << QByteArray("maintLogsCleaned") << QStringList{"0"}
                                  << "0 logs deleted";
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
        << QStringLiteral("انتهى وقت جلسة PS5 #1.");
    QTest::newRow("session end fa")
        << "fa" << QByteArray("notifSessionEndBody") << QStringList{"PS5 #1"}
        << QStringLiteral("زمان سانس PS5 #1 به پایان رسید.");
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

void TestLocalizations::substitutionIsOnePass() {
    QCOMPARE(substituteArguments(QStringLiteral("%1 and %2"), {"50%2", "x"}),
             QStringLiteral("50%2 and x"));
    QCOMPARE(substituteArguments(QStringLiteral("%%1"), {"7"}), QStringLiteral("%7"));
    QCOMPARE(substituteArguments(QStringLiteral("100% sure %1"), {"a"}),
             QStringLiteral("100% sure a"));
}

void TestLocalizations::lookupChoosesByLanguageCode_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("table");
    QTest::newRow("deprecated in") << QLocale(QLocale::Indonesian) << "id";
    QTest::newRow("Brazilian Portuguese") << QLocale(QLocale::Portuguese, QLocale::Brazil) << "pt";
    QTest::newRow("Traditional Chinese")
        << QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan) << "zh";
    QTest::newRow("Filipino") << QLocale(QLocale::Filipino) << "fil";
    QTest::newRow("Persian") << QLocale(QLocale::Persian) << "fa";
}

void TestLocalizations::lookupChoosesByLanguageCode() {
    QFETCH(QLocale, locale);
    QFETCH(QString, table);
    QCOMPARE(lookupAppLocalizations(locale).localeName(), table);
    QCOMPARE(lookupAppLocalizations(QStringLiteral("in")).localeName(), QStringLiteral("id"));
    QCOMPARE(canonicalLanguageCode(QStringLiteral("iw")), QStringLiteral("he"));
    QCOMPARE(canonicalLanguageCode(QStringLiteral("drw")), QStringLiteral("prs"));
}

void TestLocalizations::lookupRejectsUnsupportedLocale() {
    try {
        lookupAppLocalizations(QStringLiteral("xx"));
        QFAIL("an unsupported locale was accepted");
    } catch (const std::invalid_argument &e) {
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
    const auto elapsed = 24h + 2h + 5min + 30s + 400ms;
    QCOMPARE(elapsedText(lookupAppLocalizations(code), elapsed), expected);
}

void TestLocalizations::switchingLanguageRetranslatesAtRunTime() {
    LanguageManager languages;
    QSignalSpy changed(&languages, &LanguageManager::languageChanged);
    languages.setLanguage(QStringLiteral("en"));
    QCOMPARE(qtTrId("navStations"), QStringLiteral("Stations"));
    QVERIFY(!languages.rightToLeft());

    languages.setLanguage(QStringLiteral("tr"));
    QCOMPARE(qtTrId("navStations"),
             lookupAppLocalizations(QStringLiteral("tr")).text("navStations"));
    QVERIFY(qtTrId("navStations") != QStringLiteral("Stations"));

    languages.setLanguage(QStringLiteral("fa"));
    QVERIFY(languages.rightToLeft());
    QCOMPARE(changed.count(), 3);

    // A code outside the fifteen falls back to the first supported language.
    languages.setLanguage(QStringLiteral("xx"));
    QCOMPARE(languages.language(), QStringLiteral("ar"));
    QCOMPARE(LanguageManager::resolve(QStringLiteral("in")), QStringLiteral("id"));
}

void TestLocalizations::nativeNamesAndDirections() {
    QCOMPARE(AppLocalizations::nativeName(QStringLiteral("zh")), QStringLiteral("简体中文"));
    QCOMPARE(AppLocalizations::nativeName(QStringLiteral("fil")), QStringLiteral("Filipino"));
    for (const QString &code : AppLocalizations::supportedLanguages()) {
        QCOMPARE(AppLocalizations::isRightToLeft(code),
                 code == QLatin1String("ar") || code == QLatin1String("fa"));
    }
}

QTEST_GUILESS_MAIN(TestLocalizations)
#include "tst_localizations.moc"
