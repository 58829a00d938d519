#pragma once

#include "providers/settings_list.h"
#include "providers/settings_store.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <type_traits>

// The preferences: the keys with their types and the values a fresh installation reads, made
// from the table in settings_list.h, and the notifiers the state container holds over them. A
// notifier reads its key once when it is made and holds the value; its setters change the
// value (observers see it before the setter returns) and start the store write without
// waiting for it.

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
    std::nullopt_t fallback = std::nullopt;  // the table's default column: none
    bool sensitive = false;
};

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

// The typed notifiers: one key's value, as `value` to QML, changed by set(). One written per
// type, since moc reads no class a macro makes.

class BoolSetting : public SettingNotifier {
    Q_OBJECT
    Q_PROPERTY(bool value READ value NOTIFY valueChanged)
public:
    using Key = settings::Key<bool>;
    BoolSetting(std::shared_ptr<SettingsStore> store, const Key &key, QObject *parent = nullptr);
    bool value() const { return m_value; }
    Q_INVOKABLE void set(bool on);
    Q_INVOKABLE void toggle();
signals:
    void valueChanged();

private:
    Key m_key;
    bool m_value;
};

class IntSetting : public SettingNotifier {
    Q_OBJECT
    Q_PROPERTY(qint64 value READ value NOTIFY valueChanged)
public:
    using Key = settings::Key<qint64>;
    IntSetting(std::shared_ptr<SettingsStore> store, const Key &key, QObject *parent = nullptr);
    qint64 value() const { return m_value; }
    Q_INVOKABLE void set(qint64 number);
signals:
    void valueChanged();

private:
    Key m_key;
    qint64 m_value;
};

class RealSetting : public SettingNotifier {
    Q_OBJECT
    Q_PROPERTY(double value READ value NOTIFY valueChanged)
public:
    using Key = settings::Key<double>;
    RealSetting(std::shared_ptr<SettingsStore> store, const Key &key, QObject *parent = nullptr);
    double value() const { return m_value; }
    Q_INVOKABLE void set(double number);
signals:
    void valueChanged();

private:
    Key m_key;
    double m_value;
};

class TextSetting : public SettingNotifier {
    Q_OBJECT
    Q_PROPERTY(QString value READ value NOTIFY valueChanged)
public:
    using Key = settings::Key<QStringView>;
    TextSetting(std::shared_ptr<SettingsStore> store, const Key &key, QObject *parent = nullptr);
    const QString &value() const { return m_value; }
    Q_INVOKABLE void set(const QString &text);
signals:
    void valueChanged();

protected:
    // The hooks of a text with a behaviour of its own.
    // What set() stores for `text`, or none to remove the key. The value held is then what
    // the next read of the store finds: the stored text, or the default.
    virtual std::optional<QString> stored(const QString &text) const { return text; }
    // Runs on every set(), with the value now held, before observers hear of a change.
    virtual void held(const QString &value) {}

private:
    Key m_key;
    QString m_value;
};

// A text absent until set. QML sees "" for none.
class OptionalTextSetting : public SettingNotifier {
    Q_OBJECT
    Q_PROPERTY(QString value READ text NOTIFY valueChanged)
public:
    using Key = settings::OptionalKey<QStringView>;
    OptionalTextSetting(std::shared_ptr<SettingsStore> store, const Key &key,
                        QObject *parent = nullptr);
    const std::optional<QString> &value() const { return m_value; }
    QString text() const { return m_value.value_or(QString()); }
    // None removes the key.
    void set(const std::optional<QString> &text);
signals:
    void valueChanged();

private:
    Key m_key;
    std::optional<QString> m_value;
};

// The settings with a behaviour of their own.

// The stored text is the mode's name.
class ThemeModeSetting : public SettingNotifier {
    Q_OBJECT
    Q_PROPERTY(ThemeMode value READ value NOTIFY valueChanged)
public:
    enum class ThemeMode { system, light, dark };
    Q_ENUM(ThemeMode)

    using Key = settings::Key<QStringView>;
    ThemeModeSetting(std::shared_ptr<SettingsStore> store, const Key &key,
                     QObject *parent = nullptr);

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
    Key m_key;
    ThemeMode m_value;
};

// Stored trimmed; a name that is empty once trimmed removes the key.
class VenueNameSetting : public TextSetting {
    Q_OBJECT
public:
    using TextSetting::TextSetting;

protected:
    std::optional<QString> stored(const QString &name) const override;
};

// Keeps money formatting's process-wide symbol in step with the value, from the moment it is
// made: the container makes it with itself, before any screen.
class CurrencySetting : public TextSetting {
    Q_OBJECT
public:
    CurrencySetting(std::shared_ptr<SettingsStore> store, const Key &key,
                    QObject *parent = nullptr);

protected:
    // Before the signal, so every amount redrawn on it already shows the new symbol.
    void held(const QString &symbol) override;
};

namespace settings::keys {
#define PARLORBOX_KEY_OF_SETTING(name, Notifier, key, fallback, sensitive) \
    inline constexpr Notifier::Key name{key, fallback, sensitive};
#define PARLORBOX_KEY(name, KeyType, key, fallback, sensitive) \
    inline constexpr KeyType name{key, fallback, sensitive};
PARLORBOX_SETTINGS(PARLORBOX_KEY_OF_SETTING, PARLORBOX_KEY, PARLORBOX_SETTINGS_SKIP)
#undef PARLORBOX_KEY_OF_SETTING
#undef PARLORBOX_KEY
}  // namespace settings::keys
