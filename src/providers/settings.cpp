#include "providers/settings.h"

#include "util/formatting.h"

#include <utility>

namespace {

// Replaces the held value; true when observers must hear of it.
template <class T>
bool _replace(T &held, T value) {
    // Equal values raise no signal, which also ends loops where an observer sets the same value
    // again.
    if (held == value) {
        return false;
    }
    held = std::move(value);
    return true;
}

// What every plain setter does: observers hear of a change first, then the write starts (an
// unchanged value is written too, so the file holds whatever was last chosen).
template <class Notifier, class T, class K>
void _assign(Notifier &notifier, T &held, T value, SettingsStore &store, const K &key) {
    if (_replace(held, value)) {
        emit notifier.valueChanged();
    }
    settings::write(store, key, value);
}

}  // namespace

// Derived constructors read their key through this->store(), because their own parameter named
// store hides the method and has already been moved from. That works because this base is built
// before their members.
SettingNotifier::SettingNotifier(std::shared_ptr<SettingsStore> store, QObject *parent)
    : QObject(parent), m_store(std::move(store)) {
    // store() dereferences the pointer unchecked, and the derived constructors call it straight
    // away, so a store is a precondition.
    Q_ASSERT(m_store);
}

// --- the typed notifiers

BoolSetting::BoolSetting(std::shared_ptr<SettingsStore> store, const Key &key, QObject *parent)
    : SettingNotifier(std::move(store), parent),
      m_key(key),
      m_value(settings::read(this->store(), key)) {}

void BoolSetting::set(bool on) {
    _assign(*this, m_value, on, store(), m_key);
}

void BoolSetting::toggle() {
    set(!m_value);
}

IntSetting::IntSetting(std::shared_ptr<SettingsStore> store, const Key &key, QObject *parent)
    : SettingNotifier(std::move(store), parent),
      m_key(key),
      m_value(settings::read(this->store(), key)) {}

void IntSetting::set(qint64 number) {
    _assign(*this, m_value, number, store(), m_key);
}

RealSetting::RealSetting(std::shared_ptr<SettingsStore> store, const Key &key, QObject *parent)
    : SettingNotifier(std::move(store), parent),
      m_key(key),
      m_value(settings::read(this->store(), key)) {}

void RealSetting::set(double number) {
    _assign(*this, m_value, number, store(), m_key);
}

TextSetting::TextSetting(std::shared_ptr<SettingsStore> store, const Key &key, QObject *parent)
    : SettingNotifier(std::move(store), parent),
      m_key(key),
      m_value(settings::read(this->store(), key)) {}

void TextSetting::set(const QString &text) {
    const std::optional<QString> kept = stored(text);
    const bool changed = _replace(m_value, kept.value_or(settings::fallbackOf(m_key)));
    held(m_value);
    if (changed) {
        emit valueChanged();
    }
    if (kept) {
        settings::write(store(), m_key, *kept);
    } else {
        settings::remove(store(), m_key);
    }
}

OptionalTextSetting::OptionalTextSetting(std::shared_ptr<SettingsStore> store, const Key &key,
                                         QObject *parent)
    : SettingNotifier(std::move(store), parent),
      m_key(key),
      m_value(settings::read(this->store(), key)) {}

void OptionalTextSetting::set(const std::optional<QString> &text) {
    _assign(*this, m_value, text, store(), m_key);
}

// --- theme mode

ThemeModeSetting::ThemeModeSetting(std::shared_ptr<SettingsStore> store, const Key &key,
                                   QObject *parent)
    : SettingNotifier(std::move(store), parent),
      m_key(key),
      m_value(fromName(settings::read(this->store(), key))) {}

void ThemeModeSetting::set(ThemeMode mode) {
    if (_replace(m_value, mode)) {
        emit valueChanged();
    }
    settings::write(store(), m_key, nameOf(mode));
}

void ThemeModeSetting::toggle() {
    set(m_value == ThemeMode::dark ? ThemeMode::light : ThemeMode::dark);
}

QString ThemeModeSetting::nameOf(ThemeMode mode) {
    // These names are the stored format. Renaming one would make values already stored under the
    // old name read as light.
    switch (mode) {
        case ThemeMode::system:
            return QStringLiteral("system");
        case ThemeMode::dark:
            return QStringLiteral("dark");
        case ThemeMode::light:
            // Light leaves the switch to share the final return, which also covers a value outside
            // the enum. With no default label, compilers can warn when a new mode is not handled.
            break;
    }
    return QStringLiteral("light");
}

ThemeModeSetting::ThemeMode ThemeModeSetting::fromName(const QString &name) {
    // Searches through nameOf(), so the names are spelled in one place. A new mode must be added
    // to this list too, or its stored name would read back as light.
    for (const ThemeMode mode : {ThemeMode::system, ThemeMode::light, ThemeMode::dark}) {
        if (name == nameOf(mode)) {
            return mode;
        }
    }
    return ThemeMode::light;
}

// --- venue name

std::optional<QString> VenueNameSetting::stored(const QString &name) const {
    QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    return trimmed;
}

// --- currency

CurrencySetting::CurrencySetting(std::shared_ptr<SettingsStore> store, const Key &key,
                                 QObject *parent)
    : TextSetting(std::move(store), key, parent) {
    setCurrencySymbol(value());
}

void CurrencySetting::held(const QString &symbol) {
    setCurrencySymbol(symbol);
}
