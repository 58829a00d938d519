#include "ui/settings/maintenance_section_model.h"

#include "data/backup_name.h"
#include "data/errors.h"
#include "l10n/app_localizations.h"
#include "l10n/sentence.h"
#include "providers/restore_report_text.h"
#include "ui/common/failure_text.h"
#include "ui/settings/byte_size_text.h"
#include "util/error_report.h"
#include "util/formatting.h"
#include "util/when_done.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QVariantMap>

#include <algorithm>
#include <exception>

namespace {

const QString kComponent = QStringLiteral("maintenance");
const QString kBackupIcon = QStringLiteral("\ue864");    // backup
const QString kCleaningIcon = QStringLiteral("\uf0ff");  // cleaning_services
const QString kVerifiedIcon = QStringLiteral("\uef76");  // verified
const QString kCompressIcon = QStringLiteral("\ue94d");  // compress
const QString kSpeedIcon = QStringLiteral("\ue9e4");     // speed
const QString kSweepIcon = QStringLiteral("\ue16c");     // delete_sweep
const QString kDeleteIcon = QStringLiteral("\ue872");    // delete
const QString kNotFoundIcon = QStringLiteral("\ue001");  // error

QVariantMap choice(const QVariant &value, const QString &label) {
    return {{QStringLiteral("value"), value}, {QStringLiteral("label"), label}};
}

QVariantList numberChoices(std::initializer_list<int> values) {
    QVariantList choices;
    // The value stays a number while the label is text: 30 becomes value 30 with label "30".
    for (const int value : values) choices.append(choice(value, QString::number(value)));
    return choices;
}

// The key is what runJob compares against, so a new entry needs a branch there too; labelKey is
// left for QML to translate.
QVariantMap job(const char *key, const char *labelKey, const QString &icon) {
    return {{QStringLiteral("key"), QString::fromLatin1(key)},
            {QStringLiteral("labelKey"), QString::fromLatin1(labelKey)},
            {QStringLiteral("icon"), icon}};
}

}  // namespace

std::optional<qint64> MaintenanceSectionModel::storageFreeSpace(const QString &folder) {
    const QStorageInfo storage(folder);
    if (!storage.isValid() || !storage.isReady()) return std::nullopt;
    return storage.bytesAvailable();
}

qint64 MaintenanceSectionModel::lowSpaceThreshold(qint64 databaseBytes) {
    return std::max(minFreeSpace, 2 * databaseBytes);
}

void MaintenanceSectionModel::start() {
    if (m_started) return;
    m_started = true;
    LanguageManager *language = m_language;
    m_l10n.emplace(lookupAppLocalizations(language->language()));
    connect(language, &LanguageManager::languageChanged, this, [this, language] {
        m_l10n.emplace(lookupAppLocalizations(language->language()));
        emit textsChanged();
        emit statusChanged();
        emit holdingChanged();
        emit copyChanged();
    });
    connect(m_config, &MaintenanceConfigSetting::valueChanged, this,
            &MaintenanceSectionModel::configChanged);
    connect(m_copies, &BackupCopySetting::valueChanged, this,
            &MaintenanceSectionModel::copyChanged);
    // Bindings made before the inputs arrived read empty values.
    emit configChanged();
    emit textsChanged();
    emit statusChanged();
    emit copyChanged();
    refresh();
}

QString MaintenanceSectionModel::text(const char *key, const QStringList &args) const {
    return m_l10n ? m_l10n->text(key, args) : QString();
}

QString MaintenanceSectionModel::holdingText() const {
    return m_holdingKey ? text(m_holdingKey) : QString();
}

bool MaintenanceSectionModel::autoBackup() const {
    return m_started && m_config->value().autoBackup;
}

bool MaintenanceSectionModel::autoMaintenance() const {
    return m_started && m_config->value().autoMaintenance;
}

QString MaintenanceSectionModel::frequency() const {
    return m_started ? m_config->value().frequency : QString();
}

int MaintenanceSectionModel::backupRetention() const {
    return m_started ? int(m_config->value().backupRetention) : 0;
}

int MaintenanceSectionModel::logsRetentionDays() const {
    return m_started ? int(m_config->value().logsRetentionDays) : 0;
}

QVariantList MaintenanceSectionModel::frequencyChoices() const {
    // The stored words stay the same in every language and only the labels are translated, which
    // is why this list, unlike the numeric ones, needs an instance.
    return {choice(QStringLiteral("daily"), text("freqDaily")),
            choice(QStringLiteral("weekly"), text("freqWeekly")),
            choice(QStringLiteral("monthly"), text("freqMonthly"))};
}

QVariantList MaintenanceSectionModel::retentionChoices() {
    return numberChoices({5, 10, 20, 50});
}

QVariantList MaintenanceSectionModel::logsRetentionChoices() {
    return numberChoices({30, 60, 90, 180, 365});
}

QVariantList MaintenanceSectionModel::jobs() {
    return {job("backupNow", "maintBackupNow", kBackupIcon),
            job("runAll", "maintRunAll", kCleaningIcon),
            job("integrity", "maintIntegrity", kVerifiedIcon),
            job("vacuum", "maintVacuum", kCompressIcon),
            job("optimize", "maintOptimize", kSpeedIcon),
            job("cleanupLogs", "maintCleanupLogs", kSweepIcon)};
}

QString MaintenanceSectionModel::statusText() const {
    const QString size = m_databaseSize ? byteSizeText(*m_databaseSize) : QStringLiteral("—");
    const QString count =
        m_l10n ? m_l10n->plural("maintBackupsCount", m_backups.count()) : QString();
    if (!m_l10n) return {};
    return sentence(QStringLiteral("%1  ·  %2"),
                    {count, m_l10n->labelled(text("maintDbSize"), size)}, m_l10n->isRightToLeft());
}

namespace {}  // namespace

QString MaintenanceSectionModel::freeSpaceText() const {
    return m_freeSpace ? text("maintFreeSpace", {isolatedLeftToRight(diskSpaceText(*m_freeSpace))})
                       : QString();
}

bool MaintenanceSectionModel::freeSpaceLow() const {
    return m_freeSpace && *m_freeSpace < lowSpaceThreshold(m_databaseSize.value_or(0));
}

QString MaintenanceSectionModel::freeSpaceWarning() const {
    if (!freeSpaceLow()) return {};
    return text(
        "maintFreeSpaceLow",
        {isolatedLeftToRight(diskSpaceText(*m_freeSpace)),
         isolatedLeftToRight(diskSpaceText(lowSpaceThreshold(m_databaseSize.value_or(0))))});
}

int MaintenanceSectionModel::listHeight() const {
    // The list grows by one row height per backup up to the maximum; with no backups it takes no
    // height.
    return std::min(backupRowHeight * m_backups.count(), maxListHeight);
}

void MaintenanceSectionModel::setAutoBackup(bool on) {
    if (m_started) m_config->setAutoBackup(on);
}

void MaintenanceSectionModel::setAutoMaintenance(bool on) {
    if (m_started) m_config->setAutoMaintenance(on);
}

void MaintenanceSectionModel::setFrequency(const QString &frequency) {
    if (m_started) m_config->setFrequency(frequency);
}

void MaintenanceSectionModel::setBackupRetention(int count) {
    if (m_started) m_config->setBackupRetention(count);
}

void MaintenanceSectionModel::setLogsRetentionDays(int days) {
    if (m_started) m_config->setLogsRetentionDays(days);
}

void MaintenanceSectionModel::refresh() {
    if (!m_started) return;
    AppRepository &repo = *m_repository;
    // Both queue on the one database thread, so the list arrives after the size.
    QFuture<QList<BackupEntry>> backups = repo.listBackups();
    whenDone(this, repo.databaseSizeBytes(), [this, backups](QFuture<qint64> size) {
        whenDone(this, backups, [this, size](QFuture<QList<BackupEntry>> listed) mutable {
            if (!succeeded(kComponent, size) || !succeeded(kComponent, listed)) return;
            m_databaseSize = size.result();
            // The disk of the database, which a full disk stops writing first.
            m_freeSpace =
                m_freeSpaceProbe
                    ? m_freeSpaceProbe(QFileInfo(m_repository->database().path()).absolutePath())
                    : std::nullopt;
            m_backups.setItems(listed.result());
            emit statusChanged();
            const QString folder = copyFolder();
            if (folder.isEmpty()) {
                m_copyProblem.reset();
                emit copyChanged();
                emit refreshed();
                return;
            }
            // A stick pulled out since the last backup shows now, not at the next failed copy;
            // the room asked for is that of a backup as large as the newest.
            const qint64 next = m_backups.count() ? m_backups.items().front().sizeBytes : 0;
            whenDone(this, m_repository->backupCopyProblem(folder, next),
                     [this, folder](QFuture<std::optional<BackupCopyFailure>> probed) {
                         if (!succeeded(kComponent, probed)) return;
                         m_copyProblem = folder == copyFolder() ? probed.result() : std::nullopt;
                         emit copyChanged();
                         emit refreshed();
                     });
        });
    });
}

QString MaintenanceSectionModel::copyFolder() const {
    return m_started ? m_copies->folder() : QString();
}

QString MaintenanceSectionModel::copyFolderText() const {
    const QString folder = copyFolder();
    return folder.isEmpty() ? text("maintCopyNotSet") : folder;
}

QString MaintenanceSectionModel::lastCopyText() const {
    if (copyFolder().isEmpty()) return {};
    const BackupCopyStatus &status = m_copies->value();
    if (status.verifiedName.isEmpty()) return text("maintCopyNoneYet");
    return text("maintCopyLast", {isolated(status.verifiedName),
                                  isolatedLeftToRight(formatDateTime(status.verifiedAt))});
}

QString MaintenanceSectionModel::copyWarning() const {
    const QString folder = copyFolder();
    if (folder.isEmpty()) return {};
    // What the folder is like now comes first; otherwise what the last copy met.
    const BackupCopyStatus &status = m_copies->value();
    const std::optional<BackupCopyFailure> failure = m_copyProblem ? m_copyProblem : status.failure;
    if (!failure) return {};
    const QString where = isolatedLeftToRight(folder);
    switch (*failure) {
        case BackupCopyFailure::folderMissing:
            return text("maintCopyMissing", {where});
        case BackupCopyFailure::notWritable:
            return text("maintCopyNotWritable", {where});
        case BackupCopyFailure::full:
            return text("maintCopyFull", {where});
        case BackupCopyFailure::checkFailed:
            return text("maintCopyCheckFailed", {where, isolated(status.failedName)});
        case BackupCopyFailure::copyFailed:
            return text("maintCopyFailed", {where});
    }
    return {};
}

QUrl MaintenanceSectionModel::copyDialogFolder() const {
    const QString folder = copyFolder();
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) return QUrl::fromLocalFile(folder);
    // Where the desktop mounts a USB stick.
    const QString user = QDir::home().dirName();
    for (const QString &media :
         {QStringLiteral("/media/") + user, QStringLiteral("/run/media/") + user}) {
        if (QFileInfo(media).isDir()) return QUrl::fromLocalFile(media);
    }
    return QUrl::fromLocalFile(QDir::homePath());
}

void MaintenanceSectionModel::chooseCopyFolder(const QUrl &folder) {
    if (!m_started || !folder.isLocalFile()) return;
    m_copies->setFolder(QDir::cleanPath(folder.toLocalFile()));
    m_copyProblem.reset();
    emit copyChanged();
    if (m_backups.count() == 0 || m_busy) {
        refresh();
        return;
    }
    const QString newest =
        QDir(m_repository->backupsDir()).filePath(m_backups.items().front().name);
    setBusy(true);
    whenDone(this,
             copyToSecondFolder(*m_repository, *m_copies, newest, backupRetention(), kComponent),
             [this](QFuture<void>) {
                 setBusy(false);
                 refresh();
             });
}

void MaintenanceSectionModel::stopCopying() {
    if (!m_started) return;
    m_copies->setFolder(QString());
    m_copyProblem.reset();
    emit copyChanged();
}

QString MaintenanceSectionModel::restoreQuestion(const QString &name) const {
    // When its data was taken: the time in its name, else when its file was written.
    std::optional<QDateTime> taken = backupTakenAt(name);
    for (const BackupEntry &entry : m_backups.items()) {
        if (!taken && entry.name == name) taken = entry.modified;
    }
    return text("maintRestoreBody",
                {taken ? isolatedLeftToRight(formatDateTime(*taken)) : isolated(name)});
}

void MaintenanceSectionModel::runJob(const QString &key) {
    if (!m_started) return;
    AppRepository &repo = *m_repository;
    if (key == u"backupNow") {
        const int keep = backupRetention();
        BackupCopySetting &copies = *m_copies;
        runGuarded(
            [&repo, &copies, keep] {
                return repo.backupNow()
                    .then([&repo, keep](const QString &path) {
                        return repo.pruneBackups(keep).then([path](int) { return path; });
                    })
                    .unwrap()
                    // The backup is made whatever becomes of its copy; a failed copy shows
                    // in the section's warning.
                    .then([&repo, &copies, keep](const QString &path) {
                        return copyToSecondFolder(repo, copies, path, keep, kComponent);
                    })
                    .unwrap();
            },
            "maintBackupSaved", kBackupIcon);
    } else if (key == u"runAll") {
        // Its last step compacts the file on the writing connection.
        runGuarded([&repo] { return repo.runMaintenance(); }, "maintDone", kCleaningIcon,
                   "maintHoldCompact");
    } else if (key == u"vacuum") {
        runGuarded([&repo] { return repo.vacuum(); }, "maintDone", kCompressIcon,
                   "maintHoldCompact");
    } else if (key == u"optimize") {
        runGuarded([&repo] { return repo.optimizeDb(); }, "maintDone", kSpeedIcon);
    } else if (key == u"integrity") {
        whenDone(this, repo.integrityCheck(), [this](QFuture<QString> done) {
            if (!succeeded(kComponent, done)) return;
            emit toastRequested(text("maintIntegrityResult", {done.result()}), kVerifiedIcon);
        });
    } else if (key == u"cleanupLogs") {
        whenDone(this, repo.cleanupLogs(logsRetentionDays()), [this](QFuture<int> done) {
            QString failure;
            if (!succeededOrTold(kComponent, done, failure)) {
                emit writeFailed(failure);
                return;
            }
            emit toastRequested(
                m_l10n ? m_l10n->plural("maintLogsCleaned", done.result()) : QString(), kSweepIcon);
            refresh();
        });
    }
}

void MaintenanceSectionModel::runGuarded(const std::function<QFuture<void>()> &job,
                                         const char *doneKey, const QString &icon,
                                         const char *holdingKey) {
    if (m_busy) return;
    setBusy(true);
    setHolding(holdingKey);
    whenDone(this, job(), [this, doneKey, icon](QFuture<void> done) {
        std::exception_ptr error;
        try {
            done.waitForFinished();
        } catch (...) {
            error = std::current_exception();
        }
        if (!error) emit toastRequested(text(doneKey), icon);
        setHolding(nullptr);
        setBusy(false);
        refresh();
        if (error) {
            reportError(kComponent, error);
            emit writeFailed(failureText(error));
        }
    });
}

void MaintenanceSectionModel::deleteBackup(const QString &name) {
    if (!m_started) return;
    whenDone(this, m_repository->deleteBackup(name), [this](QFuture<void> done) {
        if (succeeded(kComponent, done))
            emit toastRequested(text("maintBackupDeleted"), kDeleteIcon);
        refresh();
    });
}

void MaintenanceSectionModel::restoreBackup(const QString &name) {
    if (!m_started) return;
    // The writer closes for good and the file is copied: nothing reaches the database until
    // the copy is done.
    setHolding("maintHoldRestore");
    whenDone(this, m_repository->restoreBackup(name), [this](QFuture<RestoreReport> done) {
        setHolding(nullptr);
        std::optional<RestoreReport> report;
        try {
            report = done.result();
        } catch (const BackupNotFound &) {
            emit toastRequested(text("maintBackupMissing"), kNotFoundIcon);
            refresh();
            return;
        } catch (const BackupChecksumMismatch &) {
            reportError(kComponent, std::current_exception());
            emit restoreRefused(text("maintChecksumMismatch"));
            return;
        } catch (...) {
            reportError(kComponent, std::current_exception());
            return;
        }
        m_restoreNotes =
            restoreReportLines(*report, [this](const char *key, const QStringList &args) {
                return text(key, args);
            }).join(u'\n');
        emit restored();
    });
}

void MaintenanceSectionModel::setHolding(const char *key) {
    if (key == m_holdingKey) return;
    m_holdingKey = key;
    emit holdingChanged();
}

void MaintenanceSectionModel::setBusy(bool busy) {
    // Keeps busyChanged to real changes, so bindings are not evaluated again for the same value.
    if (busy == m_busy) return;
    m_busy = busy;
    emit busyChanged();
}
