#include "ui/settings/maintenance_section_model.h"

#include "data/errors.h"
#include "providers/restore_report_text.h"
#include "ui/common/failure_text.h"
#include "ui/settings/byte_size_text.h"
#include "util/error_report.h"
#include "util/when_done.h"

#include <QFileInfo>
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
    for (const int value : values) choices.append(choice(value, QString::number(value)));
    return choices;
}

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
    });
    connect(m_config, &MaintenanceConfigSetting::valueChanged, this,
            &MaintenanceSectionModel::configChanged);
    // Bindings made before the inputs arrived read empty values.
    emit configChanged();
    emit textsChanged();
    emit statusChanged();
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
    return text("maintBackupsCount", {QString::number(m_backups.count())}) +
           QStringLiteral("  ·  ") + text("maintDbSize") + QStringLiteral(": ") + size;
}

namespace {

// A size inside a sentence keeps its own left-to-right order in Arabic and Persian too.
QString isolated(const QString &size) {
    return QChar(0x2066) + size + QChar(0x2069);
}

}  // namespace

QString MaintenanceSectionModel::freeSpaceText() const {
    return m_freeSpace ? text("maintFreeSpace", {isolated(diskSpaceText(*m_freeSpace))})
                       : QString();
}

bool MaintenanceSectionModel::freeSpaceLow() const {
    return m_freeSpace && *m_freeSpace < lowSpaceThreshold(m_databaseSize.value_or(0));
}

QString MaintenanceSectionModel::freeSpaceWarning() const {
    if (!freeSpaceLow()) return {};
    return text("maintFreeSpaceLow",
                {isolated(diskSpaceText(*m_freeSpace)),
                 isolated(diskSpaceText(lowSpaceThreshold(m_databaseSize.value_or(0))))});
}

int MaintenanceSectionModel::listHeight() const {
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
            emit refreshed();
        });
    });
}

void MaintenanceSectionModel::runJob(const QString &key) {
    if (!m_started) return;
    AppRepository &repo = *m_repository;
    if (key == u"backupNow") {
        const int keep = backupRetention();
        runGuarded(
            [&repo, keep] {
                return repo.backupNow()
                    .then([&repo, keep](const QString &) { return repo.pruneBackups(keep); })
                    .unwrap()
                    .then([](int) {});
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
            emit toastRequested(text("maintLogsCleaned", {QString::number(done.result())}),
                                kSweepIcon);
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
    if (busy == m_busy) return;
    m_busy = busy;
    emit busyChanged();
}
