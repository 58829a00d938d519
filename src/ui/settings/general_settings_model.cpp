#include "ui/settings/general_settings_model.h"

#include "l10n/app_localizations.h"

#include <QVariantMap>

namespace {

// Carries the key of a text, not the text itself, so the lists built from it do not depend on the
// language and can be constant properties.
QVariantMap segment(const QString &value, const QString &labelKey) {
    return {{QStringLiteral("value"), value}, {QStringLiteral("labelKey"), labelKey}};
}

}  // namespace

void GeneralSettingsModel::start() {
    if (m_started) return;
    m_started = true;
    connect(m_locale, &TextSetting::valueChanged, this, &GeneralSettingsModel::languageChanged);
    connect(m_sidebarMode, &TextSetting::valueChanged, this,
            &GeneralSettingsModel::menuStyleChanged);
    connect(m_themeMode, &ThemeModeSetting::valueChanged, this,
            &GeneralSettingsModel::themeChanged);
    connect(m_sessionEndNotify, &BoolSetting::valueChanged, this,
            &GeneralSettingsModel::sessionEndNotifyChanged);
    connect(m_sessionEndSound, &BoolSetting::valueChanged, this,
            &GeneralSettingsModel::sessionEndSoundChanged);
    // QML read the values before the settings were handed in.
    emit languageChanged();
    emit menuStyleChanged();
    emit themeChanged();
    emit sessionEndNotifyChanged();
    emit sessionEndSoundChanged();
}

const QStringList &GeneralSettingsModel::languageCodes() {
    // The order here is the order of the picker, and chooseLanguage accepts just these codes.
    static const QStringList codes{"en", "tr", "ar", "fr", "de", "pt", "es", "ru",
                                   "zh", "id", "fa", "vi", "hi", "th", "fil"};
    return codes;
}

QVariantList GeneralSettingsModel::languageItems() {
    QVariantList items;
    for (const QString &code : languageCodes()) {
        // The label is the finished native name, so unlike the other two lists it needs no lookup
        // by key.
        items.append(QVariantMap{{QStringLiteral("value"), code},
                                 {QStringLiteral("label"), AppLocalizations::nativeName(code)}});
    }
    return items;
}

QVariantList GeneralSettingsModel::menuStyleItems() {
    return {segment(QStringLiteral("classic"), QStringLiteral("menuStyleClassic")),
            segment(QStringLiteral("large"), QStringLiteral("menuStyleLarge"))};
}

QVariantList GeneralSettingsModel::themeItems() {
    using Mode = ThemeModeSetting::ThemeMode;
    // The values come from nameOf, the same function that theme and chooseTheme use, so the
    // picker's strings match on reading and writing.
    return {segment(ThemeModeSetting::nameOf(Mode::light), QStringLiteral("themeLight")),
            segment(ThemeModeSetting::nameOf(Mode::dark), QStringLiteral("themeDark")),
            segment(ThemeModeSetting::nameOf(Mode::system), QStringLiteral("themeSystem"))};
}

QString GeneralSettingsModel::languageValue(const QString &code) {
    // A stored "it" is not offered and shows as "en"; the stored value itself is left alone.
    return languageCodes().contains(code) ? code : QStringLiteral("en");
}

QString GeneralSettingsModel::language() const {
    if (!m_started) return QString();
    return languageValue(m_locale->value());
}

QString GeneralSettingsModel::menuStyle() const {
    if (!m_started) return QString();
    return m_sidebarMode->value();
}

QString GeneralSettingsModel::theme() const {
    if (!m_started) return QString();
    return ThemeModeSetting::nameOf(m_themeMode->value());
}

bool GeneralSettingsModel::sessionEndNotify() const {
    if (!m_started) return false;
    return m_sessionEndNotify->value();
}

bool GeneralSettingsModel::sessionEndSound() const {
    if (!m_started) return false;
    return m_sessionEndSound->value();
}

void GeneralSettingsModel::chooseLanguage(const QString &code) {
    if (!languageCodes().contains(code)) return;
    m_locale->set(code);
}

void GeneralSettingsModel::chooseMenuStyle(const QString &style) {
    if (style != QLatin1String("classic") && style != QLatin1String("large")) return;
    m_sidebarMode->set(style);
}

void GeneralSettingsModel::chooseTheme(const QString &name) {
    using Mode = ThemeModeSetting::ThemeMode;
    for (const Mode mode : {Mode::light, Mode::dark, Mode::system}) {
        if (ThemeModeSetting::nameOf(mode) == name) {
            m_themeMode->set(mode);
            return;
        }
    }
}

void GeneralSettingsModel::setSessionEndNotify(bool on) {
    m_sessionEndNotify->set(on);
}

void GeneralSettingsModel::setSessionEndSound(bool on) {
    m_sessionEndSound->set(on);
}
