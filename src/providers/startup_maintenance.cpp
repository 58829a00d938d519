#include "providers/startup_maintenance.h"

#include "data/app_repository.h"
#include "providers/backup_copy_setting.h"
#include "providers/maintenance_config.h"
#include "providers/settings.h"

#include <QTextStream>

#include <algorithm>
#include <exception>
#include <limits>
#include <memory>
#include <optional>

namespace {

qint64 windowSeconds(const QString &frequency) {
    if (frequency == u"daily") return 86'400;
    if (frequency == u"monthly") return 2'592'000;
    return 604'800;  // "weekly" and any text this version does not know
}

// Due when never done, or when the window has passed since it was. An instant in the
// future (the clock was set back) waits for the window to pass from that instant.
bool isDue(const SettingsStore &store, const settings::OptionalKey<qint64> &key, qint64 nowMs,
           qint64 window) {
    const std::optional<qint64> last = settings::read(store, key);
    return !last || nowMs - *last >= window * 1000;
}

int clampedInt(qint64 value) {
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

void report(const char *job, const QString &error) {
    QTextStream(stdout) << "startup_maintenance: " << job << " failed: " << error << Qt::endl;
}

// Ends a job: its failure is reported and goes no further.
QFuture<void> swallowFailure(QFuture<void> job, const char *name) {
    return job
        .onFailed([name](const std::exception &e) { report(name, QString::fromUtf8(e.what())); })
        .onFailed([name] { report(name, QStringLiteral("unknown error")); });
}

QFuture<void> backupJob(AppRepository &repository, SettingsStore &store, BackupCopySetting *copies,
                        int keep, qint64 nowMs) {
    struct Made {
        QString path;
        bool recorded = false;
    };
    auto made = std::make_shared<Made>();
    QFuture<void> steps = repository.backupNow()
                              .then([&repository, keep, made](const QString &path) {
                                  made->path = path;
                                  return repository.pruneBackups(keep);
                              })
                              .unwrap()
                              .then([&store, nowMs, made](int) {
                                  settings::write(store, settings::keys::maintLastBackup, nowMs);
                                  made->recorded = true;
                              });
    QFuture<void> backup = swallowFailure(steps, "backup");
    if (!copies) return backup;
    // Once all three steps are done; the backup stands whatever becomes of its copy, which
    // records its own failure.
    return backup
        .then([&repository, copies, keep, made] {
            if (!made->recorded) return QtFuture::makeReadyFuture();
            return copyToSecondFolder(repository, *copies, made->path, keep,
                                      QStringLiteral("startup_maintenance"));
        })
        .unwrap();
}

QFuture<void> maintenanceJob(AppRepository &repository, SettingsStore &store, int logsDays,
                             qint64 nowMs) {
    QFuture<void> steps = repository.runMaintenance();
    if (logsDays > 0) {
        steps = steps.then([&repository, logsDays] { return repository.cleanupLogs(logsDays); })
                    .unwrap()
                    .then([](int) {});
    }
    steps = steps.then(
        [&store, nowMs] { settings::write(store, settings::keys::maintLastRun, nowMs); });
    return swallowFailure(steps, "maintenance");
}

}  // namespace

QFuture<void> runStartupMaintenance(AppRepository &repository, SettingsStore &store, QDateTime now,
                                    BackupCopySetting *copies) {
    const MaintenanceConfig config = MaintenanceConfig::read(store);
    if (!config.autoBackup && !config.autoMaintenance) return QtFuture::makeReadyFuture();

    const qint64 nowMs = now.toMSecsSinceEpoch();
    const qint64 window = windowSeconds(config.frequency);
    const bool backupDue =
        config.autoBackup && isDue(store, settings::keys::maintLastBackup, nowMs, window);
    const bool maintenanceDue =
        config.autoMaintenance && isDue(store, settings::keys::maintLastRun, nowMs, window);
    const int keep = clampedInt(config.backupRetention);
    const int logsDays = clampedInt(config.logsRetentionDays);

    // The maintenance waits for the backup job, so the copy is taken before the tidying.
    QFuture<void> backup =
        backupDue ? backupJob(repository, store, copies, keep, nowMs) : QtFuture::makeReadyFuture();
    if (!maintenanceDue) return backup;
    return backup
        .then([&repository, &store, logsDays, nowMs] {
            return maintenanceJob(repository, store, logsDays, nowMs);
        })
        .unwrap();
}
