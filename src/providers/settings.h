#pragma once

#include "providers/settings_store.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <type_traits>

// The preferences: one table of keys with their types and the values a fresh installation
// reads, then one notifier per group of keys. A notifier reads its key once when it is made
// and holds the value; its setters change the value (observers see it before the setter
// returns) and start the store write without waiting for it.

namespace settings {

// A key whose absence (or a value of another type) reads as `fallback`. T is bool, qint64,
// double or QStringView (text).
template <class T>
struct Key {
    QStringView name;
    T fallback;
    bool sensitive = false;  // the value is a secret: never print it
};

// A key that is absent until something stores it.
template <class T>
struct OptionalKey {
    QStringView name;
    bool sensitive = false;
};

namespace keys {
inline constexpr Key<QStringView> themeMode{u"theme_mode", u"light"};
inline constexpr Key<QStringView> locale{u"locale", u"en"};
inline constexpr Key<QStringView> venueName{u"venue_name", u""};
inline constexpr Key<QStringView> currencySymbol{u"currency_symbol", u"₺"};
inline constexpr Key<double> defaultHourlyRate{u"default_hourly_rate", 0.0};
inline constexpr Key<bool> sessionEndSound{u"session_end_sound", true};
inline constexpr Key<bool> sessionEndNotify{u"session_end_notify", true};
inline constexpr Key<QStringView> sidebarMode{u"sidebar_mode", u"classic"};
inline constexpr Key<bool> sidebarExpanded{u"sidebar_expanded", false};
inline constexpr Key<qint64> autoLockMinutes{u"auto_lock_minutes", 0};
inline constexpr Key<bool> startLocked{u"start_locked", true};
inline constexpr OptionalKey<QStringView> currentCashierId{u"current_cashier_id"};
inline constexpr Key<bool> maintAuto{u"maint_auto", false};
inline constexpr Key<bool> maintAutoBackup{u"maint_auto_backup", false};
inline constexpr Key<QStringView> maintFreq{u"maint_freq", u"weekly"};
inline constexpr Key<qint64> maintBackupRetention{u"maint_backup_retention", 10};
inline constexpr Key<qint64> maintLogsRetention{u"maint_logs_retention", 90};
// Milliseconds since the epoch; kept by the start-up maintenance alone.
inline constexpr OptionalKey<qint64> maintLastRun{u"maint_last_run"};
inline constexpr OptionalKey<qint64> maintLastBackup{u"maint_last_backup"};
// The database file the last run opened; kept by the start-up alone. Every run with a venue
// thus leaves a settings file, which tells a missing database file from a first start.
inline constexpr OptionalKey<QStringView> databaseFile{u"database_file"};
}  // namespace keys

// Typed access through the table, so a key is always read and written with its own type.

template <class T>
using StoredType = std::conditional_t<std::is_same_v<T, QStringView>, QString, T>;

template <class T>
std::optional<StoredType<T>> readStored(const SettingsStore &store, QStringView name) {
    const QString key = name.toString();
    if constexpr (std::is_same_v<T, QStringView>) {
        return store.getString(key);
    } else if constexpr (std::is_same_v<T, bool>) {
        return store.getBool(key);
    } else if constexpr (std::is_same_v<T, qint64>) {
        return store.getInt(key);
    } else {
        static_assert(std::is_same_v<T, double>);
        return store.getDouble(key);
    }
}

template <class T>
StoredType<T> fallbackOf(const Key<T> &key) {
    if constexpr (std::is_same_v<T, QStringView>) {
        return key.fallback.toString();
    } else {
        return key.fallback;
    }
}

template <class T>
StoredType<T> read(const SettingsStore &store, const Key<T> &key) {
    if (auto value = readStored<T>(store, key.name)) {
        return *std::move(value);
    }
    return fallbackOf(key);
}

template <class T>
std::optional<StoredType<T>> read(const SettingsStore &store, const OptionalKey<T> &key) {
    return readStored<T>(store, key.name);
}

template <class T>
QFuture<void> writeStored(SettingsStore &store, QStringView name, const StoredType<T> &value) {
    const QString key = name.toString();
    if constexpr (std::is_same_v<T, QStringView>) {
        return store.setString(key, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return store.setBool(key, value);
    } else if constexpr (std::is_same_v<T, qint64>) {
        return store.setInt(key, value);
    } else {
        static_assert(std::is_same_v<T, double>);
        return store.setDouble(key, value);
    }
}

template <class T>
QFuture<void> write(SettingsStore &store, const Key<T> &key,
                    const std::type_identity_t<StoredType<T>> &value) {
    return writeStored<T>(store, key.name, value);
}

template <class T>
QFuture<void> write(SettingsStore &store, const OptionalKey<T> &key,
                    const std::type_identity_t<StoredType<T>> &value) {
    return writeStored<T>(store, key.name, value);
}

// Stores `value`, or removes the key when there is none.
template <class T>
QFuture<void> write(SettingsStore &store, const OptionalKey<T> &key,
                    const std::optional<StoredType<T>> &value) {
    return value ? writeStored<T>(store, key.name, *value) : store.remove(key.name.toString());
}

template <class K>
QFuture<void> remove(SettingsStore &store, const K &key) {
    return store.remove(key.name.toString());
}

}  // namespace settings

// Holds the store every notifier reads and writes.
class SettingNotifier : public QObject {
    Q_OBJECT
public:
    explicit SettingNotifier(std::shared_ptr<SettingsStore> store, QObject *parent = nullptr);

protected:
    SettingsStore &store() const { return *m_store; }

private:
    std::shared_ptr<SettingsStore> m_store;
};

class ThemeModeSetting : public SettingNotifier {
    Q_OBJECT
    Q_PROPERTY(ThemeMode value READ value NOTIFY valueChanged)
public:
    // The stored text is the mode's name.
    enum class ThemeMode { system, light, dark };
    Q_ENUM(ThemeMode)

    explicit ThemeModeSetting(std::shared_ptr<SettingsStore> store, QObject *parent = nullptr);

    ThemeMode value() const { return m_value; }
    Q_INVOKABLE void set(ThemeMode mode);
    // Dark becomes light; light and system become dark.
    Q_INVOKABLE void toggle();

    static QString nameOf(ThemeMode mode);
    // Unknown text reads as light.
    static ThemeMode fromName(const QString &name);

signals:
    void valueChanged();

private:
    ThemeMode m_value;
};

// The interface language as a bare language code ("en", "ar", ...).
class LocaleSetting : public SettingNotifier {
    Q_OBJECT
    Q_PROPERTY(QString value READ value NOTIFY valueChanged)
public:
    explicit LocaleSetting(std::shared_ptr<SettingsStore> store, QObject *parent = nullptr);
    const QString &value() const { return m_value; }
    Q_INVOKABLE void set(const QString &code);
signals:
    void valueChanged();

private:
    QString m_value;
};

class VenueNameSetting : public SettingNotifier {
    Q_OBJECT
    Q_PROPERTY(QString value READ value NOTIFY valueChanged)
public:
    explicit VenueNameSetting(std::shared_ptr<SettingsStore> store, QObject *parent = nullptr);
    const QString &value() const { return m_value; }
    // Stored trimmed; a name that is empty once trimmed removes the key.
    Q_INVOKABLE void set(const QString &name);
signals:
    void valueChanged();

private:
    QString m_value;
};

// Also keeps money formatting's process-wide symbol in step with the value.
class CurrencySetting : public SettingNotifier {
    Q_OBJECT
    Q_PROPERTY(QString value READ value NOTIFY valueChanged)
public:
    explicit CurrencySetting(std::shared_ptr<SettingsStore> store, QObject *parent = nullptr);
    const QString &value() const { return m_value; }
    Q_INVOKABLE void set(const QString &symbol);
signals:
    void valueChanged();

private:
    QString m_value;
};

// The hourly rate a new station starts with; 0 means none.
class DefaultRateSetting : public SettingNotifier {
    Q_OBJECT
    Q_PROPERTY(double value READ value NOTIFY valueChanged)
public:
    explicit DefaultRateSetting(std::shared_ptr<SettingsStore> store, QObject *parent = nullptr);
    double value() const { return m_value; }
    Q_INVOKABLE void set(double rate);
signals:
    void valueChanged();

private:
    double m_value;
};

class SessionEndSoundSetting : public SettingNotifier {
    Q_OBJECT
    Q_PROPERTY(bool value READ value NOTIFY valueChanged)
public:
    explicit SessionEndSoundSetting(std::shared_ptr<SettingsStore> store,
                                    QObject *parent = nullptr);
    bool value() const { return m_value; }
    Q_INVOKABLE void set(bool on);
signals:
    void valueChanged();

private:
    bool m_value;
};

class SessionEndNotifySetting : public SettingNotifier {
    Q_OBJECT
    Q_PROPERTY(bool value READ value NOTIFY valueChanged)
public:
    explicit SessionEndNotifySetting(std::shared_ptr<SettingsStore> store,
                                     QObject *parent = nullptr);
    bool value() const { return m_value; }
    Q_INVOKABLE void set(bool on);
signals:
    void valueChanged();

private:
    bool m_value;
};

// "classic" or "large".
class SidebarModeSetting : public SettingNotifier {
    Q_OBJECT
    Q_PROPERTY(QString value READ value NOTIFY valueChanged)
public:
    explicit SidebarModeSetting(std::shared_ptr<SettingsStore> store, QObject *parent = nullptr);
    const QString &value() const { return m_value; }
    Q_INVOKABLE void set(const QString &mode);
signals:
    void valueChanged();

private:
    QString m_value;
};

class SidebarExpanded : public SettingNotifier {
    Q_OBJECT
    Q_PROPERTY(bool value READ value NOTIFY valueChanged)
public:
    explicit SidebarExpanded(std::shared_ptr<SettingsStore> store, QObject *parent = nullptr);
    bool value() const { return m_value; }
    Q_INVOKABLE void toggle();
signals:
    void valueChanged();

private:
    bool m_value;
};

// Minutes without input before the application locks; 0 turns it off.
class AutoLockSetting : public SettingNotifier {
    Q_OBJECT
    Q_PROPERTY(qint64 value READ value NOTIFY valueChanged)
public:
    explicit AutoLockSetting(std::shared_ptr<SettingsStore> store, QObject *parent = nullptr);
    qint64 value() const { return m_value; }
    Q_INVOKABLE void set(qint64 minutes);
signals:
    void valueChanged();

private:
    qint64 m_value;
};

class StartLockedSetting : public SettingNotifier {
    Q_OBJECT
    Q_PROPERTY(bool value READ value NOTIFY valueChanged)
public:
    explicit StartLockedSetting(std::shared_ptr<SettingsStore> store, QObject *parent = nullptr);
    bool value() const { return m_value; }
    Q_INVOKABLE void set(bool on);
signals:
    void valueChanged();

private:
    bool m_value;
};

// The id of the signed-in cashier, none when nobody is. QML sees "" for none.
class CurrentCashier : public SettingNotifier {
    Q_OBJECT
    Q_PROPERTY(QString cashierId READ cashierId NOTIFY valueChanged)
public:
    explicit CurrentCashier(std::shared_ptr<SettingsStore> store, QObject *parent = nullptr);
    const std::optional<QString> &value() const { return m_value; }
    QString cashierId() const { return m_value.value_or(QString()); }
    void set(const std::optional<QString> &id);
signals:
    void valueChanged();

private:
    std::optional<QString> m_value;
};
