#include "field_messages.h"
#include "l10n/language_manager.h"
#include "providers/settings.h"
#include "providers/settings_store.h"
#include "test_support.h"
#include "ui/settings/about_settings_model.h"
#include "ui/settings/general_settings_model.h"
#include "ui/settings/venue_settings_model.h"
#include "view_model_inputs.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

std::shared_ptr<SettingsStore> storeIn(const QTemporaryDir &dir,
                                       const std::function<void(SettingsStore &)> &prepare) {
    auto store = await(SettingsStore::load(dir.filePath(QStringLiteral("settings.json"))));
    if (prepare) prepare(*store);
    return store;
}

// The settings of both groups over a store in a temporary folder, filled by `prepare` before
// they read it, and the interface language following the locale as the application's does.
struct Venue {
    QTemporaryDir dir;
    std::shared_ptr<SettingsStore> store;
    TextSetting locale;
    TextSetting sidebarMode;
    ThemeModeSetting themeMode;
    BoolSetting sessionEndNotify;
    BoolSetting sessionEndSound;
    VenueNameSetting venueName;
    CurrencySetting currency;
    RealSetting defaultRate;
    LanguageManager language;

    explicit Venue(const std::function<void(SettingsStore &)> &prepare = {})
        : store(storeIn(dir, prepare)),
          locale(store, settings::keys::locale),
          sidebarMode(store, settings::keys::sidebarMode),
          themeMode(store, settings::keys::themeMode),
          sessionEndNotify(store, settings::keys::sessionEndNotify),
          sessionEndSound(store, settings::keys::sessionEndSound),
          venueName(store, settings::keys::venueName),
          currency(store, settings::keys::currency),
          defaultRate(store, settings::keys::defaultRate) {
        language.setLanguage(locale.value());
        QObject::connect(&locale, &TextSetting::valueChanged, &language,
                         [this] { language.setLanguage(locale.value()); });
    }

    // The groups, handed what the settings page hands them.
    GeneralSettingsModel &open(GeneralSettingsModel &model) {
        return withInputs(model, {{"localeSetting", &locale},
                                  {"sidebarModeSetting", &sidebarMode},
                                  {"themeModeSetting", &themeMode},
                                  {"sessionEndNotifySetting", &sessionEndNotify},
                                  {"sessionEndSoundSetting", &sessionEndSound}});
    }
    VenueSettingsModel &open(VenueSettingsModel &model) {
        return withInputs(model, {{"venueNameSetting", &venueName},
                                  {"currencySetting", &currency},
                                  {"defaultRateSetting", &defaultRate},
                                  {"language", &language}});
    }
};

// An item without the field adds an empty string, so the result keeps one entry per item and a gap
// shows up at its own position in a comparison.
QStringList fieldOf(const QVariantList &items, const QString &field) {
    QStringList values;
    for (const QVariant &item : items) values << item.toMap().value(field).toString();
    return values;
}

QStringList valuesOf(const QVariantList &items) {
    return fieldOf(items, QStringLiteral("value"));
}

}  // namespace

class TstGeneralVenueModels : public QObject {
    Q_OBJECT
private slots:
    void languagesInPickerOrder();
    void languageValue_data();
    void languageValue();
    void storedUnknownLanguageShowsEnglish();
    void choicesReachTheirSettings();
    void unknownChoicesChangeNothing();

    void currencyPicker_data();
    void currencyPicker();
    void customSymbolFrom_data();
    void customSymbolFrom();
    void currencyChoices();
    void rateText_data();
    void rateText();
    void parseRate_data();
    void parseRate();
    void savingTheRateField_data();
    void savingTheRateField();
    void venueNameKeptAsTypedAndSubtitled();

    void websiteHost_data();
    void websiteHost();
    void buildValues();
};

// The order is part of the expectation, for the codes and the labels alike. Each label is the
// language's name in that language, so it does not depend on the one in use.
void TstGeneralVenueModels::languagesInPickerOrder() {
    const QVariantList items = GeneralSettingsModel::languageItems();
    QCOMPARE(valuesOf(items), (QStringList{"en", "tr", "ar", "fr", "de", "pt", "es", "ru", "zh",
                                           "id", "fa", "vi", "hi", "th", "fil"}));
    QCOMPARE(fieldOf(items, QStringLiteral("label")),
             (QStringList{"English", "Türkçe", "العربية", "Français", "Deutsch", "Português",
                          "Español", "Русский", "简体中文", "Bahasa Indonesia", "فارسی",
                          "Tiếng Việt", "हिन्दी", "ไทย", "Filipino"}));
}

// Only an exact code from the list is kept and anything else becomes en. There is no partial
// match: pt_BR is not cut down to pt, and TR is not turned into tr, although both short codes are
// offered.
void TstGeneralVenueModels::languageValue_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("value");
    QTest::newRow("english") << "en"
                             << "en";
    QTest::newRow("turkish") << "tr"
                             << "tr";
    QTest::newRow("filipino, three letters") << "fil"
                                             << "fil";
    QTest::newRow("persian") << "fa"
                             << "fa";
    QTest::newRow("unknown") << "xx"
                             << "en";
    QTest::newRow("japanese, not offered") << "ja"
                                           << "en";
    QTest::newRow("region attached") << "pt_BR"
                                     << "en";
    QTest::newRow("upper case") << "TR"
                                << "en";
    QTest::newRow("empty") << ""
                           << "en";
}

void TstGeneralVenueModels::languageValue() {
    QFETCH(QString, code);
    QFETCH(QString, value);
    QCOMPARE(GeneralSettingsModel::languageValue(code), value);
}

void TstGeneralVenueModels::storedUnknownLanguageShowsEnglish() {
    Venue venue(
        [](SettingsStore &s) { s.setString(QStringLiteral("locale"), QStringLiteral("xx")); });
    GeneralSettingsModel model;
    venue.open(model);
    QCOMPARE(model.language(), QStringLiteral("en"));
    // The stored code itself stays until something is chosen.
    QCOMPARE(venue.locale.value(), QStringLiteral("xx"));

    QSignalSpy changed(&model, &GeneralSettingsModel::languageChanged);
    model.chooseLanguage(QStringLiteral("fa"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.language(), QStringLiteral("fa"));
    QCOMPARE(venue.store->getString(QStringLiteral("locale")), QStringLiteral("fa"));
    QCOMPARE(venue.language.language(), QStringLiteral("fa"));
    QVERIFY(venue.language.rightToLeft());
}

void TstGeneralVenueModels::choicesReachTheirSettings() {
    Venue venue;
    GeneralSettingsModel model;
    venue.open(model);
    QCOMPARE(valuesOf(GeneralSettingsModel::menuStyleItems()), (QStringList{"classic", "large"}));
    QCOMPARE(fieldOf(GeneralSettingsModel::menuStyleItems(), QStringLiteral("labelKey")),
             (QStringList{"menuStyleClassic", "menuStyleLarge"}));
    QCOMPARE(valuesOf(GeneralSettingsModel::themeItems()),
             (QStringList{"light", "dark", "system"}));
    QCOMPARE(fieldOf(GeneralSettingsModel::themeItems(), QStringLiteral("labelKey")),
             (QStringList{"themeLight", "themeDark", "themeSystem"}));

    // A fresh installation.
    QCOMPARE(model.menuStyle(), QStringLiteral("classic"));
    QCOMPARE(model.theme(), QStringLiteral("light"));
    QVERIFY(model.sessionEndNotify());
    QVERIFY(model.sessionEndSound());

    QSignalSpy menuStyle(&model, &GeneralSettingsModel::menuStyleChanged);
    QSignalSpy theme(&model, &GeneralSettingsModel::themeChanged);
    QSignalSpy notify(&model, &GeneralSettingsModel::sessionEndNotifyChanged);
    QSignalSpy sound(&model, &GeneralSettingsModel::sessionEndSoundChanged);

    model.chooseMenuStyle(QStringLiteral("large"));
    QCOMPARE(venue.sidebarMode.value(), QStringLiteral("large"));
    QCOMPARE(model.menuStyle(), QStringLiteral("large"));
    QCOMPARE(menuStyle.count(), 1);

    model.chooseTheme(QStringLiteral("system"));
    QCOMPARE(venue.themeMode.value(), ThemeModeSetting::ThemeMode::system);
    model.chooseTheme(QStringLiteral("dark"));
    QCOMPARE(venue.themeMode.value(), ThemeModeSetting::ThemeMode::dark);
    QCOMPARE(model.theme(), QStringLiteral("dark"));
    QCOMPARE(theme.count(), 2);

    model.setSessionEndNotify(false);
    QVERIFY(!venue.sessionEndNotify.value());
    QCOMPARE(notify.count(), 1);
    model.setSessionEndSound(false);
    QVERIFY(!venue.sessionEndSound.value());
    QCOMPARE(sound.count(), 1);
    QCOMPARE(venue.store->getBool(QStringLiteral("session_end_sound")), std::optional(false));
}

void TstGeneralVenueModels::unknownChoicesChangeNothing() {
    Venue venue;
    GeneralSettingsModel model;
    venue.open(model);
    model.chooseMenuStyle(QStringLiteral("huge"));
    model.chooseTheme(QStringLiteral("sepia"));
    model.chooseLanguage(QStringLiteral("xx"));
    QCOMPARE(model.menuStyle(), QStringLiteral("classic"));
    QCOMPARE(model.theme(), QStringLiteral("light"));
    QCOMPARE(venue.locale.value(), QStringLiteral("en"));
    QVERIFY(!venue.store->getString(QStringLiteral("sidebar_mode")));
    QVERIFY(!venue.store->getString(QStringLiteral("theme_mode")));
    QVERIFY(!venue.store->getString(QStringLiteral("locale")));
}

// A listed symbol selects its own entry and leaves the last label plain. Any other symbol selects
// __custom and is put in front of that label, so Rp gives "Rp · Custom…".
void TstGeneralVenueModels::currencyPicker_data() {
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("customLabel");
    QTest::newRow("lira, the first") << "₺"
                                     << "₺"
                                     << "Custom…";
    QTest::newRow("dollar") << "$"
                            << "$"
                            << "Custom…";
    QTest::newRow("franc, letters") << "CHF"
                                    << "CHF"
                                    << "Custom…";
    QTest::newRow("dirham, right to left") << "د.إ"
                                           << "د.إ"
                                           << "Custom…";
    QTest::newRow("riyal, the last") << "﷼"
                                     << "﷼"
                                     << "Custom…";
    QTest::newRow("rupiah, custom") << "Rp"
                                    << "__custom"
                                    << "Rp · Custom…";
    QTest::newRow("bitcoin, custom") << "₿"
                                     << "__custom"
                                     << "₿ · Custom…";
    // The lookup goes by symbol and not by currency code, so USD counts as custom even though the
    // dollar is listed.
    QTest::newRow("code of a listed one") << "USD"
                                          << "__custom"
                                          << "USD · Custom…";
}

void TstGeneralVenueModels::currencyPicker() {
    QFETCH(QString, symbol);
    QFETCH(QString, value);
    QFETCH(QString, customLabel);
    const QVariantList items = VenueSettingsModel::currencyItems(symbol, QStringLiteral("Custom…"));
    // Sixteen listed symbols and the custom entry at the end.
    QCOMPARE(items.size(), 17);
    QCOMPARE(valuesOf(items), (QStringList{"₺", "$", "€", "£", "¥", "₹", "₽", "₩", "₴", "₸",
                                           "₼", "CHF", "kr", "zł", "د.إ", "﷼", "__custom"}));
    const QStringList labels = fieldOf(items, QStringLiteral("label"));
    QCOMPARE(labels.first(), QStringLiteral("₺ TRY"));
    // A label is the symbol followed by the currency code. For the franc both are the same text,
    // so it appears twice.
    QCOMPARE(labels.at(11), QStringLiteral("CHF CHF"));
    QCOMPARE(labels.at(15), QStringLiteral("﷼ SAR"));
    QCOMPARE(labels.last(), customLabel);
    QCOMPARE(VenueSettingsModel::currencyValue(symbol), value);
    // The two functions have to agree: a symbol is listed exactly when it does not fall back to
    // the custom entry.
    QCOMPARE(VenueSettingsModel::isListedCurrency(symbol), value != QLatin1String("__custom"));
}

// The text is trimmed and limited to five characters, so abcdef becomes abcde. Blank input gives
// no symbol at all instead of an empty one, which lets the caller leave the current symbol as it
// is.
void TstGeneralVenueModels::customSymbolFrom_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<std::optional<QString>>("symbol");
    QTest::newRow("plain") << "Rp" << std::optional<QString>("Rp");
    QTest::newRow("spaces around") << " Rp " << std::optional<QString>("Rp");
    QTest::newRow("empty") << "" << std::optional<QString>();
    QTest::newRow("only blanks") << "   " << std::optional<QString>();
    QTest::newRow("five kept") << "abcde" << std::optional<QString>("abcde");
    QTest::newRow("six cut to five") << "abcdef" << std::optional<QString>("abcde");
    QTest::newRow("inner space kept") << "R p" << std::optional<QString>("R p");
}

void TstGeneralVenueModels::customSymbolFrom() {
    QFETCH(QString, input);
    QFETCH(std::optional<QString>, symbol);
    QCOMPARE(VenueSettingsModel::customSymbolFrom(input), symbol);
}

void TstGeneralVenueModels::currencyChoices() {
    Venue venue;
    VenueSettingsModel model;
    venue.open(model);
    QCOMPARE(model.currencySymbol(), QStringLiteral("₺"));
    QCOMPARE(model.customSymbolText(), QString());
    QSignalSpy asked(&model, &VenueSettingsModel::customSymbolRequested);
    QSignalSpy items(&model, &VenueSettingsModel::currencyItemsChanged);

    model.chooseCurrency(QStringLiteral("€"));
    QCOMPARE(venue.currency.value(), QStringLiteral("€"));
    QCOMPARE(items.count(), 1);

    // The custom entry only asks; the symbol stays until a text is confirmed.
    model.chooseCurrency(QStringLiteral("__custom"));
    QCOMPARE(asked.count(), 1);
    QCOMPARE(model.currencySymbol(), QStringLiteral("€"));
    model.confirmCustomSymbol(QStringLiteral("   "));
    QCOMPARE(model.currencySymbol(), QStringLiteral("€"));
    model.confirmCustomSymbol(QStringLiteral(" Rp "));
    QCOMPARE(model.currencySymbol(), QStringLiteral("Rp"));
    QCOMPARE(model.currencyValue(), QStringLiteral("__custom"));
    QCOMPARE(model.customSymbolText(), QStringLiteral("Rp"));
    QCOMPARE(venue.store->getString(QStringLiteral("currency_symbol")), QStringLiteral("Rp"));
    QCOMPARE(fieldOf(model.currencyItems(), QStringLiteral("label")).last(),
             QStringLiteral("Rp · Custom…"));

    // A value that is neither listed nor the custom entry is no choice.
    model.chooseCurrency(QStringLiteral("XYZ"));
    QCOMPARE(model.currencySymbol(), QStringLiteral("Rp"));
    QCOMPARE(asked.count(), 1);
}

// Two decimals after a comma, with no grouping, so that parseRate can read the text again. A rate
// of zero means "none" and gives an empty field, not 0,00.
void TstGeneralVenueModels::rateText_data() {
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0.0 << "";
    QTest::newRow("two decimals, comma, no grouping") << 1234.5 << "1234,50";
    QTest::newRow("whole") << 12.0 << "12,00";
    QTest::newRow("half a cent rounds up") << 0.005 << "0,01";
    QTest::newRow("millions ungrouped") << 1250000.0 << "1250000,00";
    // Rounding loses digits here: 12.345 is shown as 12,35. The saving test below has a row for
    // the same pair of values.
    QTest::newRow("third decimal rounded") << 12.345 << "12,35";
}

void TstGeneralVenueModels::rateText() {
    QFETCH(double, rate);
    QFETCH(QString, text);
    QCOMPARE(VenueSettingsModel::rateText(rate), text);
}

// What a typed rate gives: the rate, 0 for a cleared field, or what is wrong with it.
void TstGeneralVenueModels::parseRate_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("error");
    const QString ok;
    QTest::newRow("comma decimals") << "1234,50" << 1234.5 << ok;
    QTest::newRow("point decimals") << "12.5" << 12.5 << ok;
    QTest::newRow("whole") << "80" << 80.0 << ok;
    QTest::newRow("blanks around") << " 12,5 " << 12.5 << ok;
    QTest::newRow("empty") << "" << 0.0 << ok;
    QTest::newRow("letters") << "abc" << 0.0 << fieldText::notNumber;
    QTest::newRow("two separators") << "1.234,50" << 0.0 << fieldText::notNumber;
    QTest::newRow("number then letters") << "12abc" << 0.0 << fieldText::notNumber;
    QTest::newRow("not finite") << "inf" << 0.0 << fieldText::notNumber;
    QTest::newRow("negative") << "-5" << 0.0 << fieldText::notNegative;
    QTest::newRow("1e308") << "1e308" << 0.0 << QStringLiteral("too large");
}

void TstGeneralVenueModels::parseRate() {
    QFETCH(QString, text);
    QFETCH(double, rate);
    QFETCH(QString, error);
    Venue venue;  // the language the messages are in
    // In the venue's currency, which an earlier test may have changed.
    if (error == QStringLiteral("too large")) error = fieldText::tooLargeAmount();
    const fieldCheck::Amount read = VenueSettingsModel::parseRate(text);
    QCOMPARE(read.error, error);
    QCOMPARE(read.value, error.isEmpty() ? std::optional(rate) : std::nullopt);
}

void TstGeneralVenueModels::savingTheRateField_data() {
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("saved");
    QTest::addColumn<QString>("error");
    const QString ok;
    QTest::newRow("untouched keeps the rate") << 1234.5 << "1234,50" << 1234.5 << ok;
    QTest::newRow("untouched keeps hidden digits") << 12.345 << "12,35" << 12.345 << ok;
    QTest::newRow("typed with a comma") << 1234.5 << "12,5" << 12.5 << ok;
    QTest::newRow("cleared") << 1234.5 << "" << 0.0 << ok;
    // What is no rate keeps the stored one, and says so beside the field.
    QTest::newRow("no number") << 50.0 << "abc" << 50.0 << fieldText::notNumber;
    // In the currency of the venue the row makes (an earlier test may have changed it).
    QTest::newRow("1e308") << 50.0 << "1e308" << 50.0 << QStringLiteral("too large");
    QTest::newRow("negative") << 50.0 << "-1" << 50.0 << fieldText::notNegative;
    QTest::newRow("first rate") << 0.0 << "90" << 90.0 << ok;
    QTest::newRow("empty stays none") << 0.0 << "" << 0.0 << ok;
}

void TstGeneralVenueModels::savingTheRateField() {
    QFETCH(double, stored);
    QFETCH(QString, text);
    QFETCH(double, saved);
    QFETCH(QString, error);
    Venue venue(
        [stored](SettingsStore &s) { s.setDouble(QStringLiteral("default_hourly_rate"), stored); });
    VenueSettingsModel model;
    venue.open(model);
    QCOMPARE(model.rateText(), VenueSettingsModel::rateText(stored));
    model.saveRate(text);
    if (error == QStringLiteral("too large")) error = fieldText::tooLargeAmount();
    QCOMPARE(model.rateError(), error);
    QCOMPARE(venue.defaultRate.value(), saved);
    QCOMPARE(venue.store->getDouble(QStringLiteral("default_hourly_rate")).value_or(0.0), saved);
    // A good rate afterwards takes the message away.
    model.saveRate(QStringLiteral("7"));
    QCOMPARE(model.rateError(), QString());
    QCOMPARE(venue.defaultRate.value(), 7.0);
}

void TstGeneralVenueModels::venueNameKeptAsTypedAndSubtitled() {
    Venue venue;
    VenueSettingsModel model;
    venue.open(model);
    QCOMPARE(model.venueName(), QString());
    QCOMPARE(model.venueSubtitle(), QStringLiteral("Parlorbox"));
    QSignalSpy changed(&model, &VenueSettingsModel::venueNameChanged);
    model.saveVenueName(QStringLiteral("  Level Up  "));
    QCOMPARE(changed.count(), 1);
    // The setting trims what it is handed.
    QCOMPARE(model.venueName(), QStringLiteral("Level Up"));
    QCOMPARE(model.venueSubtitle(), QStringLiteral("Level Up"));
    model.saveVenueName(QStringLiteral("   "));
    QCOMPARE(model.venueSubtitle(), QStringLiteral("Parlorbox"));
    QVERIFY(!venue.store->getString(QStringLiteral("venue_name")));
}

// Only the host is shown, without scheme, port, path or query. A bare word is read by QUrl as a
// relative path, so it has no host and gives an empty text.
void TstGeneralVenueModels::websiteHost_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("host");
    QTest::newRow("bare") << "https://parlorbox.app"
                          << "parlorbox.app";
    QTest::newRow("with path") << "https://www.example.com/about?x=1"
                               << "www.example.com";
    QTest::newRow("with port") << "https://example.com:8443/"
                               << "example.com";
    QTest::newRow("not an address") << "parlorbox"
                                    << "";
}

void TstGeneralVenueModels::websiteHost() {
    QFETCH(QString, url);
    QFETCH(QString, host);
    QCOMPARE(AboutSettingsModel::hostOf(QUrl(url)), host);
}

// The real values come from the build, so only their form is checked, not their content.
void TstGeneralVenueModels::buildValues() {
    // Whatever the build sets, the about group needs a name, a web address and a mailbox.
    QVERIFY(!AboutSettingsModel::company().isEmpty());
    QCOMPARE(AboutSettingsModel::website().scheme(), QStringLiteral("https"));
    // Goes through hostOf because a web address without a host would leave the shown text empty.
    QVERIFY(!AboutSettingsModel::hostOf(AboutSettingsModel::website()).isEmpty());
    QVERIFY(AboutSettingsModel::supportEmail().contains(QLatin1Char('@')));
    // The mailbox follows the scheme directly, with no slashes between them, as a mailto address
    // requires.
    QCOMPARE(AboutSettingsModel::mailTo(QStringLiteral("help@example.com")).toString(),
             QStringLiteral("mailto:help@example.com"));
}

QTEST_MAIN(TstGeneralVenueModels)
#include "tst_general_venue_models.moc"
