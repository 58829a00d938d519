#pragma once

#include "data/app_repository.h"
#include "providers/settings_store.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// The secrets of access control, the admin PIN's hash and the wrong PINs of each account,
// held in memory over the database's app_security table. They live in the database so that
// a damaged or deleted settings file neither removes the admin PIN nor lifts a lock-out.
//
// They are read once the database is ready. Until then nothing is known, and whoever asks
// must refuse: no admin rights, no sign-in. A write changes the held value at once and goes
// to the database in the background, after every write before it.
class AccessSecrets : public QObject {
    Q_OBJECT
public:
    // The admin PIN's name, the same as its settings key in older releases.
    static inline const QString adminPinName = QStringLiteral("app_pin");
    // Each account's wrong PINs are under this prefix and the account.
    static inline const QString signInPrefix = QStringLiteral("signInFailures.");
    // Whether an older release kept `key` of the settings file here instead.
    static bool isSecret(const QString &key);

    // `settings` is the store loaded at start, which older releases kept the secrets in.
    AccessSecrets(AppRepository &repository, std::shared_ptr<SettingsStore> settings,
                  QObject *parent = nullptr);

    // Reads the secrets, first moving into the database those the settings file still holds
    // (they then leave the file). Tries again after a failure (a database that did not open);
    // does nothing while reading or once read.
    void load();
    bool loaded() const { return m_loaded; }

    // None while not loaded.
    std::optional<QString> get(const QString &name) const;
    // Refused while not loaded: the future fails and nothing changes. A failed database
    // write is reported ("access: …") and also carried by the future. A write the activity
    // log records names its `entry` type (AppRepository::setSecret).
    QFuture<void> set(const QString &name, const QString &value,
                      std::optional<LogType> entry = std::nullopt);
    QFuture<void> remove(const QString &name, std::optional<LogType> entry = std::nullopt);

signals:
    void loadedChanged();

private:
    QFuture<void> written(QFuture<void> write);

    AppRepository &m_repository;
    std::shared_ptr<SettingsStore> m_settings;
    Secrets m_values;
    bool m_loaded = false;
    bool m_loading = false;
};

// The admin PIN in its stored form (a hashPin() text, or a legacy plain PIN); none when no
// admin PIN is set. Not known until the secrets are read: then isSet() is false but no
// admin PIN may be assumed, so nothing that needs one or its absence is allowed. The stored
// form is not offered to QML, only whether there is one.
class PinSetting : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isSet READ isSet NOTIFY valueChanged)
    Q_PROPERTY(bool known READ known NOTIFY valueChanged)
public:
    explicit PinSetting(AccessSecrets &secrets, QObject *parent = nullptr);
    bool known() const { return m_known; }
    const std::optional<QString> &value() const { return m_value; }
    bool isSet() const { return m_value.has_value(); }
    // Stores the hash of `pin`, or removes the admin PIN when there is none, with an
    // activity-log entry saying which of set, changed or removed it was. Refused (the future
    // fails, nothing changes) while the PIN is not known.
    QFuture<void> set(const std::optional<QString> &pin);
signals:
    void valueChanged();

private:
    void adopt();

    AccessSecrets &m_secrets;
    bool m_known = false;
    std::optional<QString> m_value;
};
