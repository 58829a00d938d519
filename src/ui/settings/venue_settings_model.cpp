#include "ui/settings/venue_settings_model.h"

#include <QVariantMap>

#include <array>

namespace {

struct Currency {
    const char16_t *symbol;
    const char16_t *code;
};

// The size is stated, so it must follow the rows: a size larger than the row count would leave
// entries with null symbols.
constexpr std::array<Currency, 16> kCurrencies{{
    {u"₺", u"TRY"},
    {u"$", u"USD"},
    {u"€", u"EUR"},
    {u"£", u"GBP"},
    {u"¥", u"JPY"},
    {u"₹", u"INR"},
    {u"₽", u"RUB"},
    {u"₩", u"KRW"},
    {u"₴", u"UAH"},
    {u"₸", u"KZT"},
    {u"₼", u"AZN"},
    {u"CHF", u"CHF"},
    {u"kr", u"SEK"},
    {u"zł", u"PLN"},
    {u"د.إ", u"AED"},
    {u"﷼", u"SAR"},
}};

QVariantMap entry(const QString &value, const QString &label) {
    return {{QStringLiteral("value"), value}, {QStringLiteral("label"), label}};
}

}  // namespace

void VenueSettingsModel::start() {
    if (m_started) return;
    m_started = true;
    connect(m_venueName, &VenueNameSetting::valueChanged, this,
            &VenueSettingsModel::venueNameChanged);
    connect(m_currency, &CurrencySetting::valueChanged, this, [this] {
        emit currencyChanged();
        emit currencyItemsChanged();
    });
    connect(m_defaultRate, &RealSetting::valueChanged, this, &VenueSettingsModel::rateChanged);
    // The custom entry's label is a translated text.
    connect(m_language, &LanguageManager::languageChanged, this,
            &VenueSettingsModel::currencyItemsChanged);
    // QML read the values before the settings were handed in.
    emit venueNameChanged();
    emit currencyChanged();
    emit currencyItemsChanged();
    emit rateChanged();
}

bool VenueSettingsModel::isListedCurrency(const QString &symbol) {
    for (const Currency &currency : kCurrencies) {
        if (symbol == QStringView(currency.symbol)) return true;
    }
    return false;
}

QVariantList VenueSettingsModel::currencyItems(const QString &symbol, const QString &customLabel) {
    QVariantList items;
    for (const Currency &currency : kCurrencies) {
        const QString listed = QString::fromUtf16(currency.symbol);
        items.append(entry(listed, listed + QLatin1Char(' ') + QString::fromUtf16(currency.code)));
    }
    // A custom symbol "Rs" gives "Rs · " before the label, so the picker shows which symbol is in
    // use.
    const QString label =
        isListedCurrency(symbol) ? customLabel : symbol + QStringLiteral(" · ") + customLabel;
    items.append(entry(customValue.toString(), label));
    return items;
}

QString VenueSettingsModel::currencyValue(const QString &symbol) {
    return isListedCurrency(symbol) ? symbol : customValue.toString();
}

std::optional<QString> VenueSettingsModel::customSymbolFrom(const QString &input) {
    // Cut first and trimmed second, so leading spaces use up the limit: "   kr." becomes "   kr"
    // and then "kr". The cut to five characters also keeps a typed symbol from ever equalling the
    // eight-character customValue.
    const QString symbol = input.left(CustomSymbolMaxLength).trimmed();
    if (symbol.isEmpty()) return std::nullopt;
    return symbol;
}

QString VenueSettingsModel::rateText(double rate) {
    if (rate == 0.0) return {};
    // QString::number() ignores the locale and writes a point, so 1234.5 becomes "1234.50" and
    // then "1234,50".
    return QString::number(rate, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

fieldCheck::Amount VenueSettingsModel::parseRate(const QString &text) {
    // A cleared field is no default rate.
    return fieldCheck::amount(text, validation::AmountRule::notNegative, true);
}

QString VenueSettingsModel::venueName() const {
    if (!m_started) return QString();
    return m_venueName->value();
}

QString VenueSettingsModel::venueSubtitle() const {
    if (!m_started) return QString();
    const QString &name = m_venueName->value();
    return name.isEmpty() ? QStringLiteral("Parlorbox") : name;
}

QString VenueSettingsModel::currencySymbol() const {
    if (!m_started) return QString();
    return m_currency->value();
}

QVariantList VenueSettingsModel::currencyItems() const {
    return currencyItems(currencySymbol(), qtTrId("currencyCustom"));
}

QString VenueSettingsModel::currencyValue() const {
    return currencyValue(currencySymbol());
}

QString VenueSettingsModel::customSymbolText() const {
    const QString symbol = currencySymbol();
    // A listed symbol leaves the dialog empty; only a custom one is offered for editing.
    return isListedCurrency(symbol) ? QString() : symbol;
}

QString VenueSettingsModel::rateText() const {
    if (!m_started) return QString();
    return rateText(m_defaultRate->value());
}

void VenueSettingsModel::saveVenueName(const QString &name) {
    m_venueName->set(name);
}

void VenueSettingsModel::chooseCurrency(const QString &value) {
    if (value == customValue) {
        emit customSymbolRequested();
    } else if (isListedCurrency(value)) {
        m_currency->set(value);
    }
}

void VenueSettingsModel::confirmCustomSymbol(const QString &input) {
    if (const auto symbol = customSymbolFrom(input)) m_currency->set(*symbol);
}

void VenueSettingsModel::saveRate(const QString &text) {
    const fieldCheck::Amount rate =
        text == rateText() ? fieldCheck::Amount{std::nullopt, {}} : parseRate(text);
    if (rate.error != m_rateError) {
        m_rateError = rate.error;
        emit rateErrorChanged();
    }
    // What is wrong stays in the field with its message; the stored rate is kept.
    if (rate.value) m_defaultRate->set(*rate.value);
}
