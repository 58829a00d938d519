#pragma once

#include "data/app_repository.h"
#include "l10n/app_localizations.h"
#include "l10n/language_manager.h"
#include "providers/backup_copy_setting.h"
#include "providers/maintenance_config.h"
#include "ui/settings/backup_list_model.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QFuture>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <functional>
#include <optional>

// The database maintenance group: the schedule, the jobs run on demand, the database size
// and the backups with their restore and delete. It lives as long as the group is shown;
// whatever finishes after it is gone is dropped.
class MaintenanceSectionModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AppRepository *repository MEMBER m_repository REQUIRED)
    // The schedule.
    Q_PROPERTY(MaintenanceConfigSetting *config MEMBER m_config REQUIRED)
    Q_PROPERTY(LanguageManager *language MEMBER m_language REQUIRED)
    Q_PROPERTY(bool autoBackup READ autoBackup NOTIFY configChanged)
    Q_PROPERTY(bool autoMaintenance READ autoMaintenance NOTIFY configChanged)
    Q_PROPERTY(QString frequency READ frequency NOTIFY configChanged)
    Q_PROPERTY(int backupRetention READ backupRetention NOTIFY configChanged)
    Q_PROPERTY(int logsRetentionDays READ logsRetentionDays NOTIFY configChanged)
    // The drop-downs' entries, each {value, label}.
    Q_PROPERTY(QVariantList frequencyChoices READ frequencyChoices NOTIFY textsChanged)
    Q_PROPERTY(QVariantList retentionChoices READ retentionChoices CONSTANT)
    Q_PROPERTY(QVariantList logsRetentionChoices READ logsRetentionChoices CONSTANT)
    // The job buttons in their order, each {key, labelKey, icon}.
    Q_PROPERTY(QVariantList jobs READ jobs CONSTANT)
    // A job started through the busy guard is under way.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // While compaction or a restore holds the database, which every sale and checkout then
    // waits for: a text that says so; empty otherwise.
    Q_PROPERTY(QString holdingText READ holdingText NOTIFY holdingChanged)
    // "<n> backups  ·  Database size: <size>", the size "—" until first read.
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    // "Free space on the database's disk: <size>"; empty until read, or when the disk does
    // not say.
    Q_PROPERTY(QString freeSpaceText READ freeSpaceText NOTIFY statusChanged)
    // Less is free than lowSpaceThreshold() asks for: the warning says so.
    Q_PROPERTY(bool freeSpaceLow READ freeSpaceLow NOTIFY statusChanged)
    Q_PROPERTY(QString freeSpaceWarning READ freeSpaceWarning NOTIFY statusChanged)
    Q_PROPERTY(BackupListModel *backups READ backups CONSTANT)
    // The list's height: a row's height per backup, capped so that longer lists scroll.
    Q_PROPERTY(int listHeight READ listHeight NOTIFY statusChanged)
    // After a restore: where the replaced data is kept, whether the backup had a checksum and
    // whether the wallet balances agree with their ledger, one a line.
    Q_PROPERTY(QString restoreNotes READ restoreNotes NOTIFY restored)
    // The second backup folder, where each backup is also copied and checked.
    Q_PROPERTY(BackupCopySetting *copies MEMBER m_copies REQUIRED)
    // Its path, empty when there is none; the row's subtitle says so.
    Q_PROPERTY(QString copyFolder READ copyFolder NOTIFY copyChanged)
    Q_PROPERTY(QString copyFolderText READ copyFolderText NOTIFY copyChanged)
    // "Last verified copy: <name> · <date time>", or that none is yet; empty without a folder.
    Q_PROPERTY(QString lastCopyText READ lastCopyText NOTIFY copyChanged)
    // Why backups are not reaching the folder (missing, not writable, full, a copy that failed
    // its check, another failure); empty while they are.
    Q_PROPERTY(QString copyWarning READ copyWarning NOTIFY copyChanged)
    // Where the folder dialog opens: the folder itself, else where removable disks appear.
    Q_PROPERTY(QUrl copyDialogFolder READ copyDialogFolder NOTIFY copyChanged)
public:
    static constexpr int backupRowHeight = 58;
    static constexpr int maxListHeight = 240;
    // Below this much free space on the database's disk the section warns.
    static constexpr qint64 minFreeSpace = qint64(200) << 20;

    // The bytes free for this user on the disk holding `folder`; none when it cannot tell.
    using FreeSpaceProbe = std::function<std::optional<qint64>(const QString &folder)>;
    // What the disk itself says (QStorageInfo).
    static std::optional<qint64> storageFreeSpace(const QString &folder);

    // The free space below which the section warns, for a database of `databaseBytes`: a
    // backup writes a whole copy of the file and compaction another one beside it, so twice
    // the file; and never less than 200 MB, room for the log (up to 16 MB between
    // checkpoints), a few backups of a small venue and the system's own needs, past which a
    // checkout's commit is the next write to fail.
    static qint64 lowSpaceThreshold(qint64 databaseBytes);

    explicit MaintenanceSectionModel(QObject *parent = nullptr) : QObject(parent) {}

    void classBegin() override {}
    void componentComplete() override { start(); }
    // Follows the inputs and reads the figures, once the inputs are set (by QML, or by a
    // test).
    void start();

    bool autoBackup() const;
    bool autoMaintenance() const;
    QString frequency() const;
    int backupRetention() const;
    int logsRetentionDays() const;
    QVariantList frequencyChoices() const;
    static QVariantList retentionChoices();
    static QVariantList logsRetentionChoices();
    static QVariantList jobs();
    bool busy() const { return m_busy; }
    QString holdingText() const;
    QString statusText() const;
    std::optional<qint64> freeSpace() const { return m_freeSpace; }
    // Another disk to ask from the next refresh on (tests, and the screenshot tour shows a full
    // one).
    void setFreeSpaceProbe(FreeSpaceProbe probe) { m_freeSpaceProbe = std::move(probe); }
    QString freeSpaceText() const;
    bool freeSpaceLow() const;
    QString freeSpaceWarning() const;
    BackupListModel *backups() { return &m_backups; }
    int listHeight() const;
    std::optional<qint64> databaseSize() const { return m_databaseSize; }
    const QString &restoreNotes() const { return m_restoreNotes; }
    QString copyFolder() const;
    QString copyFolderText() const;
    QString lastCopyText() const;
    QString copyWarning() const;
    QUrl copyDialogFolder() const;
    // What the last refresh found in the way of a copy into the folder now (missing, not
    // writable, no room for a backup as large as the newest); none when nothing was.
    std::optional<BackupCopyFailure> copyProblem() const { return m_copyProblem; }

    Q_INVOKABLE void setAutoBackup(bool on);
    Q_INVOKABLE void setAutoMaintenance(bool on);
    Q_INVOKABLE void setFrequency(const QString &frequency);
    Q_INVOKABLE void setBackupRetention(int count);
    Q_INVOKABLE void setLogsRetentionDays(int days);

    // Reads the database size and the backups again.
    Q_INVOKABLE void refresh();
    // One of the keys of `jobs`. Back-up, maintenance, compaction and optimisation wait for
    // each other (a press while one runs starts nothing); the integrity check and the log
    // clean-up run at any time.
    Q_INVOKABLE void runJob(const QString &key);
    // At once, without asking.
    Q_INVOKABLE void deleteBackup(const QString &name);
    // Puts the backup in place of the live database; `restored` then asks for the restart.
    // A backup that has gone since the list was read is told by a toast, and the list is
    // read again; one that no longer matches its checksum is refused (`restoreRefused`).
    Q_INVOKABLE void restoreBackup(const QString &name);
    // The question before backup `name` replaces the data, with the date and time it holds.
    Q_INVOKABLE QString restoreQuestion(const QString &name) const;
    // Copies go to `folder` (a local file URL) from now on; the newest backup is copied there
    // at once, so that the section tells straight away whether the folder serves.
    Q_INVOKABLE void chooseCopyFolder(const QUrl &folder);
    // Backups stay on this computer only; the copies made stay where they are.
    Q_INVOKABLE void stopCopying();

signals:
    void configChanged();
    void textsChanged();
    void busyChanged();
    void holdingChanged();
    void statusChanged();
    void toastRequested(const QString &message, const QString &icon);
    // A job that writes failed (a full disk …); `message` says why.
    void writeFailed(const QString &message);
    // The database file was replaced: only a restart shows it.
    void restored();
    // The backup was not restored, for the reason given; the live database goes on.
    void restoreRefused(const QString &message);
    // A refresh has stored its figures.
    void refreshed();
    void copyChanged();

private:
    // Runs a job under the busy guard: its done message on success, then in every case busy
    // cleared and the figures read again; a failure is reported after that. A job that holds
    // the database names the text shown meanwhile.
    void runGuarded(const std::function<QFuture<void>()> &job, const char *doneKey,
                    const QString &icon, const char *holdingKey = nullptr);
    void setBusy(bool busy);
    void setHolding(const char *key);
    QString text(const char *key, const QStringList &args = {}) const;

    AppRepository *m_repository = nullptr;
    MaintenanceConfigSetting *m_config = nullptr;
    LanguageManager *m_language = nullptr;
    std::optional<AppLocalizations> m_l10n;
    BackupListModel m_backups;
    std::optional<qint64> m_databaseSize;
    FreeSpaceProbe m_freeSpaceProbe = storageFreeSpace;
    std::optional<qint64> m_freeSpace;
    bool m_busy = false;
    const char *m_holdingKey = nullptr;
    QString m_restoreNotes;
    BackupCopySetting *m_copies = nullptr;
    std::optional<BackupCopyFailure> m_copyProblem;
    bool m_started = false;
};
