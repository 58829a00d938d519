#include "providers/access_secrets.h"

#include "data/errors.h"
#include "data/pin.h"
#include "util/error_report.h"
#include "util/when_done.h"

#include <exception>
#include <utility>

namespace {

const QString component = QStringLiteral("access");

QFuture<void> refused() {
    return QtFuture::makeExceptionalFuture(std::make_exception_ptr(
        DataError(QStringLiteral("the admin PIN and the sign-in counts are not read yet"))));
}

}  // namespace

// --- secrets

bool AccessSecrets::isSecret(const QString &key) {
    return key == adminPinName || key.startsWith(signInPrefix);
}

AccessSecrets::AccessSecrets(AppRepository &repository, std::shared_ptr<SettingsStore> settings,
                             QObject *parent)
    : QObject(parent), m_repository(repository), m_settings(std::move(settings)) {
    Q_ASSERT(m_settings);
}

void AccessSecrets::load() {
    if (m_loaded || m_loading) return;
    m_loading = true;
    Secrets fromSettings;
    QStringList moved;
    for (const QString &key : m_settings->keys()) {
        if (!isSecret(key)) continue;
        moved.append(key);
        // Each was a text; one of another type is no secret of ours.
        if (const std::optional<QString> value = m_settings->getString(key))
            fromSettings.insert(key, *value);
    }
    whenDone(this, m_repository.loadSecrets(std::move(fromSettings)),
             [this, moved](QFuture<Secrets> done) {
                 m_loading = false;
                 if (!succeeded(component, done) || done.isCanceled()) return;
                 // In the database now, or stale there since an earlier move.
                 for (const QString &key : moved) m_settings->remove(key);
                 m_values = done.result();
                 m_loaded = true;
                 emit loadedChanged();
             });
}

std::optional<QString> AccessSecrets::get(const QString &name) const {
    const auto it = m_values.constFind(name);
    return it == m_values.constEnd() ? std::nullopt : std::optional<QString>(*it);
}

QFuture<void> AccessSecrets::set(const QString &name, const QString &value,
                                 std::optional<LogType> entry) {
    if (!m_loaded) return refused();
    m_values.insert(name, value);
    return written(m_repository.setSecret(name, value, entry));
}

QFuture<void> AccessSecrets::remove(const QString &name, std::optional<LogType> entry) {
    if (!m_loaded) return refused();
    m_values.remove(name);
    return written(m_repository.removeSecret(name, entry));
}

QFuture<void> AccessSecrets::written(QFuture<void> write) {
    reportFailure(component, write, this);
    return write;
}

// --- admin PIN

PinSetting::PinSetting(AccessSecrets &secrets, QObject *parent)
    : QObject(parent), m_secrets(secrets) {
    connect(&secrets, &AccessSecrets::loadedChanged, this, &PinSetting::adopt);
    adopt();
}

void PinSetting::adopt() {
    if (m_known || !m_secrets.loaded()) return;
    m_known = true;
    m_value = m_secrets.get(AccessSecrets::adminPinName);
    emit valueChanged();
}

QFuture<void> PinSetting::set(const std::optional<QString> &pin) {
    if (!m_known) return refused();
    // A fresh salt makes every hash new, so a set PIN always notifies.
    std::optional<QString> stored;
    if (pin) stored = hashPin(*pin);
    const bool changed = stored != m_value;
    // Removing a PIN that is not there changes nothing worth an entry.
    std::optional<LogType> entry;
    if (stored) {
        entry = m_value ? LogType::adminPinChange : LogType::adminPinSet;
    } else if (m_value) {
        entry = LogType::adminPinRemove;
    }
    m_value = stored;
    QFuture<void> write = stored ? m_secrets.set(AccessSecrets::adminPinName, *stored, entry)
                                 : m_secrets.remove(AccessSecrets::adminPinName, entry);
    if (changed) emit valueChanged();
    return write;
}
