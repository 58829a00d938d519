#pragma once

#include "data/backup_copy.h"
#include "providers/settings.h"

#include <QDateTime>
#include <QFuture>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class AppRepository;

// The second backup folder and how the last copy into it went.
struct BackupCopyStatus {
    QString folder;  // empty: there is none, backups stay on this computer only
    // The last copy read back and found sound there; an empty name when none was yet.
    QString verifiedName;
    QDateTime verifiedAt;
    // The last copy there failed, and why, with the backup it was of; none once a copy is
    // verified again.
    std::optional<BackupCopyFailure> failure;
    QString failedName;

    // What the store holds; a failure name this release does not know reads as copyFailed.
    static BackupCopyStatus read(const SettingsStore &store);
    bool operator==(const BackupCopyStatus &) const = default;
};

// The second backup folder (the maint_copy_* keys). A copy ends on a pool thread, so its
// record may come from any thread: the store is written at once (its writes are thread-safe),
// and the value, read back from the store, replaced on this object's thread.
class BackupCopySetting : public SettingNotifier {
    Q_OBJECT
    Q_PROPERTY(QString folder READ folder NOTIFY valueChanged)
public:
    explicit BackupCopySetting(std::shared_ptr<SettingsStore> store, QObject *parent = nullptr);
    // Waits for the copies still under way, which record into it.
    ~BackupCopySetting() override;

    const BackupCopyStatus &value() const { return m_value; }
    const QString &folder() const { return m_value.folder; }
    // The folder as stored now, from any thread.
    QString storedFolder() const;

    // Another folder, or none for an empty text; what was recorded of the one before is
    // forgotten, since it says nothing of this one.
    Q_INVOKABLE void setFolder(const QString &folder);
    // A copy was verified, or failed. Dropped when the folder has changed since it began.
    void recordVerified(const BackupCopy &copy);
    void recordFailure(const QString &folder, const QString &name, BackupCopyFailure failure);

signals:
    void valueChanged();

private:
    friend QFuture<void> copyToSecondFolder(AppRepository &, BackupCopySetting &, const QString &,
                                            int, const QString &);
    void publish();
    // A copy under way, from any thread.
    void keep(const QFuture<void> &copy);

    BackupCopyStatus m_value;
    QMutex m_copiesMutex;
    QList<QFuture<void>> m_copies;
};

// Copies the backup at `backupPath` into the second folder, when there is one, keeping there
// the newest `keep` copies, and records how it went. The future never fails: the backup
// stands without its copy, and a failure is recorded and written to the standard output as
// "<component>: …". `copies` and `repository` must outlive the future.
QFuture<void> copyToSecondFolder(AppRepository &repository, BackupCopySetting &copies,
                                 const QString &backupPath, int keep, const QString &component);
