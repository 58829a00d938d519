#include "providers/maintenance_config.h"

namespace keys = settings::keys;

MaintenanceConfig MaintenanceConfig::copyWith(const Changes &changes) const {
    // value_or looks at presence, not at truth, so a change to false or 0 does take effect: 30
    // days with a change of 0 gives 0, while an empty change keeps 30.
    return MaintenanceConfig{
        .autoMaintenance = changes.autoMaintenance.value_or(autoMaintenance),
        .autoBackup = changes.autoBackup.value_or(autoBackup),
        .frequency = changes.frequency.value_or(frequency),
        .backupRetention = changes.backupRetention.value_or(backupRetention),
        .logsRetentionDays = changes.logsRetentionDays.value_or(logsRetentionDays),
    };
}

MaintenanceConfig MaintenanceConfig::read(const SettingsStore &store) {
    return MaintenanceConfig{
        .autoMaintenance = settings::read(store, keys::maintAuto),
        .autoBackup = settings::read(store, keys::maintAutoBackup),
        .frequency = settings::read(store, keys::maintFreq),
        .backupRetention = settings::read(store, keys::maintBackupRetention),
        .logsRetentionDays = settings::read(store, keys::maintLogsRetention),
    };
}

// The record is read through this->store() because the parameter of that name has already been
// moved into the base.
MaintenanceConfigSetting::MaintenanceConfigSetting(std::shared_ptr<SettingsStore> store,
                                                   QObject *parent)
    : SettingNotifier(std::move(store), parent), m_value(MaintenanceConfig::read(this->store())) {}

void MaintenanceConfigSetting::setAutoMaintenance(bool on) {
    settings::write(store(), keys::maintAuto, on);
    replace({.autoMaintenance = on});
}

void MaintenanceConfigSetting::setAutoBackup(bool on) {
    settings::write(store(), keys::maintAutoBackup, on);
    replace({.autoBackup = on});
}

void MaintenanceConfigSetting::setFrequency(const QString &frequency) {
    settings::write(store(), keys::maintFreq, frequency);
    replace({.frequency = frequency});
}

void MaintenanceConfigSetting::setBackupRetention(qint64 count) {
    settings::write(store(), keys::maintBackupRetention, count);
    replace({.backupRetention = count});
}

void MaintenanceConfigSetting::setLogsRetentionDays(qint64 days) {
    settings::write(store(), keys::maintLogsRetention, days);
    replace({.logsRetentionDays = days});
}

void MaintenanceConfigSetting::setUpNewVenue() {
    MaintenanceConfig::Changes changes;
    if (!settings::readStored<bool>(store(), keys::maintAutoBackup.name)) {
        settings::write(store(), keys::maintAutoBackup, true);
        changes.autoBackup = true;
    }
    if (!settings::readStored<QStringView>(store(), keys::maintFreq.name)) {
        const QString daily = QStringLiteral("daily");
        settings::write(store(), keys::maintFreq, daily);
        changes.frequency = daily;
    }
    replace(changes);
}

void MaintenanceConfigSetting::replace(const MaintenanceConfig::Changes &changes) {
    MaintenanceConfig next = m_value.copyWith(changes);
    // Setting the value already held still writes to the store but notifies nobody.
    if (next == m_value) {
        return;
    }
    m_value = std::move(next);
    emit valueChanged();
}
