#include "providers/settings.h"

#include "util/formatting.h"

#include <utility>

namespace keys = settings::keys;

namespace {

// Replaces the held value; true when observers must hear of it.
template <class T>
bool _replace(T &held, T value) {
    if (held == value) {
        return false;
    }
    held = std::move(value);
    return true;
}

}  // namespace

SettingNotifier::SettingNotifier(std::shared_ptr<SettingsStore> store, QObject *parent)
    : QObject(parent), m_store(std::move(store)) {
    Q_ASSERT(m_store);
}

// --- theme mode

ThemeModeSetting::ThemeModeSetting(std::shared_ptr<SettingsStore> store, QObject *parent)
    : SettingNotifier(std::move(store), parent),
      m_value(fromName(settings::read(this->store(), keys::themeMode))) {}

void ThemeModeSetting::set(ThemeMode mode) {
    if (_replace(m_value, mode)) {
        emit valueChanged();
    }
    settings::write(store(), keys::themeMode, nameOf(mode));
}

void ThemeModeSetting::toggle() {
    set(m_value == ThemeMode::dark ? ThemeMode::light : ThemeMode::dark);
}

QString ThemeModeSetting::nameOf(ThemeMode mode) {
    switch (mode) {
        case ThemeMode::system:
            return QStringLiteral("system");
        case ThemeMode::dark:
            return QStringLiteral("dark");
        case ThemeMode::light:
            break;
    }
    return QStringLiteral("light");
}

ThemeModeSetting::ThemeMode ThemeModeSetting::fromName(const QString &name) {
    for (const ThemeMode mode : {ThemeMode::system, ThemeMode::light, ThemeMode::dark}) {
        if (name == nameOf(mode)) {
            return mode;
        }
    }
    return ThemeMode::light;
}

// --- locale

LocaleSetting::LocaleSetting(std::shared_ptr<SettingsStore> store, QObject *parent)
    : SettingNotifier(std::move(store), parent),
      m_value(settings::read(this->store(), keys::locale)) {}

void LocaleSetting::set(const QString &code) {
    if (_replace(m_value, code)) {
        emit valueChanged();
    }
    settings::write(store(), keys::locale, code);
}

// --- venue name

VenueNameSetting::VenueNameSetting(std::shared_ptr<SettingsStore> store, QObject *parent)
    : SettingNotifier(std::move(store), parent),
      m_value(settings::read(this->store(), keys::venueName)) {}

void VenueNameSetting::set(const QString &name) {
    const QString trimmed = name.trimmed();
    if (_replace(m_value, trimmed)) {
        emit valueChanged();
    }
    if (trimmed.isEmpty()) {
        settings::remove(store(), keys::venueName);
    } else {
        settings::write(store(), keys::venueName, trimmed);
    }
}

// --- currency

CurrencySetting::CurrencySetting(std::shared_ptr<SettingsStore> store, QObject *parent)
    : SettingNotifier(std::move(store), parent),
      m_value(settings::read(this->store(), keys::currencySymbol)) {
    setCurrencySymbol(m_value);
}

void CurrencySetting::set(const QString &symbol) {
    const bool changed = _replace(m_value, symbol);
    // Before the signal, so every amount redrawn on it already shows the new symbol.
    setCurrencySymbol(symbol);
    if (changed) {
        emit valueChanged();
    }
    settings::write(store(), keys::currencySymbol, symbol);
}

// --- default hourly rate

DefaultRateSetting::DefaultRateSetting(std::shared_ptr<SettingsStore> store, QObject *parent)
    : SettingNotifier(std::move(store), parent),
      m_value(settings::read(this->store(), keys::defaultHourlyRate)) {}

void DefaultRateSetting::set(double rate) {
    if (_replace(m_value, rate)) {
        emit valueChanged();
    }
    settings::write(store(), keys::defaultHourlyRate, rate);
}

// --- session-end alerts

SessionEndSoundSetting::SessionEndSoundSetting(std::shared_ptr<SettingsStore> store,
                                               QObject *parent)
    : SettingNotifier(std::move(store), parent),
      m_value(settings::read(this->store(), keys::sessionEndSound)) {}

void SessionEndSoundSetting::set(bool on) {
    if (_replace(m_value, on)) {
        emit valueChanged();
    }
    settings::write(store(), keys::sessionEndSound, on);
}

SessionEndNotifySetting::SessionEndNotifySetting(std::shared_ptr<SettingsStore> store,
                                                 QObject *parent)
    : SettingNotifier(std::move(store), parent),
      m_value(settings::read(this->store(), keys::sessionEndNotify)) {}

void SessionEndNotifySetting::set(bool on) {
    if (_replace(m_value, on)) {
        emit valueChanged();
    }
    settings::write(store(), keys::sessionEndNotify, on);
}

// --- sidebar

SidebarModeSetting::SidebarModeSetting(std::shared_ptr<SettingsStore> store, QObject *parent)
    : SettingNotifier(std::move(store), parent),
      m_value(settings::read(this->store(), keys::sidebarMode)) {}

void SidebarModeSetting::set(const QString &mode) {
    if (_replace(m_value, mode)) {
        emit valueChanged();
    }
    settings::write(store(), keys::sidebarMode, mode);
}

SidebarExpanded::SidebarExpanded(std::shared_ptr<SettingsStore> store, QObject *parent)
    : SettingNotifier(std::move(store), parent),
      m_value(settings::read(this->store(), keys::sidebarExpanded)) {}

void SidebarExpanded::toggle() {
    m_value = !m_value;
    emit valueChanged();
    settings::write(store(), keys::sidebarExpanded, m_value);
}

// --- locking

AutoLockSetting::AutoLockSetting(std::shared_ptr<SettingsStore> store, QObject *parent)
    : SettingNotifier(std::move(store), parent),
      m_value(settings::read(this->store(), keys::autoLockMinutes)) {}

void AutoLockSetting::set(qint64 minutes) {
    if (_replace(m_value, minutes)) {
        emit valueChanged();
    }
    settings::write(store(), keys::autoLockMinutes, minutes);
}

StartLockedSetting::StartLockedSetting(std::shared_ptr<SettingsStore> store, QObject *parent)
    : SettingNotifier(std::move(store), parent),
      m_value(settings::read(this->store(), keys::startLocked)) {}

void StartLockedSetting::set(bool on) {
    if (_replace(m_value, on)) {
        emit valueChanged();
    }
    settings::write(store(), keys::startLocked, on);
}

CurrentCashier::CurrentCashier(std::shared_ptr<SettingsStore> store, QObject *parent)
    : SettingNotifier(std::move(store), parent),
      m_value(settings::read(this->store(), keys::currentCashierId)) {}

void CurrentCashier::set(const std::optional<QString> &id) {
    if (_replace(m_value, id)) {
        emit valueChanged();
    }
    settings::write(store(), keys::currentCashierId, id);
}
