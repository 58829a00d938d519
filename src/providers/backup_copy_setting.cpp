#include "providers/backup_copy_setting.h"

#include "data/app_repository.h"
#include "data/errors.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QTextStream>

#include <exception>

namespace keys = settings::keys;

BackupCopyStatus BackupCopyStatus::read(const SettingsStore &store) {
    BackupCopyStatus status;
    status.folder = settings::read(store, keys::copyFolder).value_or(QString());
    status.verifiedName = settings::read(store, keys::copyChecked).value_or(QString());
    if (const std::optional<qint64> at = settings::read(store, keys::copyCheckedAt))
        status.verifiedAt = QDateTime::fromMSecsSinceEpoch(*at);
    if (const std::optional<QString> failure = settings::read(store, keys::copyFailure)) {
        status.failure = backupCopyFailureNamed(*failure).value_or(BackupCopyFailure::copyFailed);
        status.failedName = settings::read(store, keys::copyFailed).value_or(QString());
    }
    return status;
}

BackupCopySetting::BackupCopySetting(std::shared_ptr<SettingsStore> store, QObject *parent)
    : SettingNotifier(std::move(store), parent), m_value(BackupCopyStatus::read(this->store())) {}

BackupCopySetting::~BackupCopySetting() {
    QList<QFuture<void>> copies;
    {
        const QMutexLocker lock(&m_copiesMutex);
        copies.swap(m_copies);
    }
    for (QFuture<void> &copy : copies) copy.waitForFinished();
}

void BackupCopySetting::keep(const QFuture<void> &copy) {
    const QMutexLocker lock(&m_copiesMutex);
    m_copies.removeIf([](const QFuture<void> &done) { return done.isFinished(); });
    m_copies.append(copy);
}

QString BackupCopySetting::storedFolder() const {
    return settings::read(store(), keys::copyFolder).value_or(QString());
}

void BackupCopySetting::setFolder(const QString &folder) {
    if (folder == storedFolder()) return;
    settings::write(store(), keys::copyFolder,
                    folder.isEmpty() ? std::optional<QString>() : std::optional<QString>(folder));
    for (QStringView key : {keys::copyChecked.name, keys::copyCheckedAt.name,
                            keys::copyFailure.name, keys::copyFailed.name}) {
        store().remove(key.toString());
    }
    publish();
}

void BackupCopySetting::recordVerified(const BackupCopy &copy) {
    if (copy.folder != storedFolder()) return;
    settings::write(store(), keys::copyChecked, copy.name);
    settings::write(store(), keys::copyCheckedAt, copy.verifiedAt.toMSecsSinceEpoch());
    settings::remove(store(), keys::copyFailure);
    settings::remove(store(), keys::copyFailed);
    QMetaObject::invokeMethod(this, [this] { publish(); });
}

void BackupCopySetting::recordFailure(const QString &folder, const QString &name,
                                      BackupCopyFailure failure) {
    if (folder != storedFolder()) return;
    settings::write(store(), keys::copyFailure, nameOf(failure));
    settings::write(store(), keys::copyFailed, name);
    QMetaObject::invokeMethod(this, [this] { publish(); });
}

void BackupCopySetting::publish() {
    BackupCopyStatus next = BackupCopyStatus::read(store());
    if (next == m_value) return;
    m_value = std::move(next);
    emit valueChanged();
}

QFuture<void> copyToSecondFolder(AppRepository &repository, BackupCopySetting &copies,
                                 const QString &backupPath, int keep, const QString &component) {
    const QString folder = copies.storedFolder();
    if (folder.isEmpty()) return QtFuture::makeReadyFuture();
    const QString name = QFileInfo(backupPath).fileName();
    const auto failed = [&copies, folder, name, component](BackupCopyFailure failure,
                                                           const QString &why) {
        QTextStream(stdout) << component << ": " << why << Qt::endl;
        copies.recordFailure(folder, name, failure);
    };
    QFuture<void> copy =
        repository.copyBackup(name, folder, keep)
            .then([&copies](const BackupCopy &copy) { copies.recordVerified(copy); })
            .onFailed([failed](const BackupCopyError &error) {
                failed(error.failure(), QString::fromUtf8(error.what()));
            })
            .onFailed([failed, folder](const std::exception &error) {
                failed(BackupCopyFailure::copyFailed, QStringLiteral("backup copy into ") + folder +
                                                          QStringLiteral(" failed: ") +
                                                          QString::fromUtf8(error.what()));
            })
            .onFailed([failed, folder] {
                failed(BackupCopyFailure::copyFailed,
                       QStringLiteral("backup copy into ") + folder + QStringLiteral(" failed"));
            });
    // A copy the maintenance group started may still run when the group, or the run, ends.
    copies.keep(copy);
    return copy;
}
