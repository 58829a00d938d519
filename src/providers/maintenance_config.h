#pragma once

#include "providers/settings.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// The schedule of the automatic upkeep: whether it runs, whether it makes backups, how often,
// how many backups and how many days of activity log it keeps. The start-up maintenance reads
// it straight from the store; the maintenance section observes MaintenanceConfigSetting.
struct MaintenanceConfig {
    Q_GADGET
    Q_PROPERTY(bool autoMaintenance MEMBER autoMaintenance CONSTANT)
    Q_PROPERTY(bool autoBackup MEMBER autoBackup CONSTANT)
    Q_PROPERTY(QString frequency MEMBER frequency CONSTANT)
    Q_PROPERTY(qint64 backupRetention MEMBER backupRetention CONSTANT)
    Q_PROPERTY(qint64 logsRetentionDays MEMBER logsRetentionDays CONSTANT)

public:
    bool autoMaintenance = settings::keys::maintAuto.fallback;
    bool autoBackup = settings::keys::maintAutoBackup.fallback;
    // "daily", "weekly" or "monthly"; other text is kept and scheduled as weekly.
    QString frequency = settings::keys::maintFreq.fallback.toString();
    qint64 backupRetention = settings::keys::maintBackupRetention.fallback;
    // 0 or less turns the clean-up of the activity log off.
    qint64 logsRetentionDays = settings::keys::maintLogsRetention.fallback;

    // The fields to replace; an empty one keeps the current value:
    // config.copyWith({.frequency = QStringLiteral("daily")}).
    struct Changes {
        std::optional<bool> autoMaintenance = std::nullopt;
        std::optional<bool> autoBackup = std::nullopt;
        std::optional<QString> frequency = std::nullopt;
        std::optional<qint64> backupRetention = std::nullopt;
        std::optional<qint64> logsRetentionDays = std::nullopt;
    };
    [[nodiscard]] MaintenanceConfig copyWith(const Changes &changes) const;

    // The stored schedule, with the defaults above for missing or mistyped keys.
    static MaintenanceConfig read(const SettingsStore &store);

    bool operator==(const MaintenanceConfig &) const = default;
};

// Each setter starts its store write and then replaces the held record.
class MaintenanceConfigSetting : public SettingNotifier {
    Q_OBJECT
    Q_PROPERTY(MaintenanceConfig value READ value NOTIFY valueChanged)
public:
    explicit MaintenanceConfigSetting(std::shared_ptr<SettingsStore> store,
                                      QObject *parent = nullptr);

    const MaintenanceConfig &value() const { return m_value; }

    Q_INVOKABLE void setAutoMaintenance(bool on);
    Q_INVOKABLE void setAutoBackup(bool on);
    Q_INVOKABLE void setFrequency(const QString &frequency);
    Q_INVOKABLE void setBackupRetention(qint64 count);
    Q_INVOKABLE void setLogsRetentionDays(qint64 days);
    // A new venue backs itself up daily without anybody having to remember it: switches the
    // automatic backup on and the frequency to daily, each only where nothing is stored yet
    // (a venue from before keeps what its absent keys have always meant: off, weekly).
    void setUpNewVenue();

signals:
    void valueChanged();

private:
    void replace(const MaintenanceConfig::Changes &changes);

    MaintenanceConfig m_value;
};
