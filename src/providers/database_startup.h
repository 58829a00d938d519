#pragma once

#include "data/backup_entry.h"
#include "data/database_problem.h"
#include "data/restore_report.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

#include <optional>

class AppDatabase;
class AppRepository;
class SettingsStore;

// The database's way to its first use: opening it on its thread (with the steps of preparing
// an upgraded file), then ready, or a problem with the file that the start-up screen shows,
// with the backups that could take its place. A problem is left to the person at the
// counter: nothing is written to a file that did not open. Once ready, the file is looked at
// every few seconds: one deleted or replaced beneath the running counter stops every write and
// says so (fileGone), and what was committed to it is copied among the backups, from the
// connection that still holds it (goneFileCopy).
class DatabaseStartup : public QObject {
    Q_OBJECT
    Q_PROPERTY(Phase phase READ phase NOTIFY changed)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    // Step `step` of `steps` of preparing an upgraded file is under way.
    Q_PROPERTY(int step READ step NOTIFY changed)
    Q_PROPERTY(int steps READ steps NOTIFY changed)
    Q_PROPERTY(Problem problem READ problem NOTIFY changed)
    Q_PROPERTY(QString path READ path CONSTANT)
    Q_PROPERTY(QString backupsDir READ backupsDir CONSTANT)
    // A restore or a new start is under way.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    // Why the last restore failed, empty when none did.
    Q_PROPERTY(QString restoreError READ restoreError NOTIFY changed)
    // The last restore was refused: the backup does not match its checksum.
    Q_PROPERTY(bool restoreRefusedByChecksum READ restoreRefusedByChecksum NOTIFY changed)
    // After a restore that opened: what it did (where the replaced file went, the wallet
    // balances against their ledger), in the language shown; empty otherwise.
    Q_PROPERTY(QString restoredMessage READ restoredMessage NOTIFY changed)
    // The file opened was deleted, or another put in its place, while the counter ran:
    // nothing more is saved in this run.
    Q_PROPERTY(bool fileGone READ fileGone NOTIFY changed)
    // The backup made of the file once it had gone, empty until made (or when it failed).
    Q_PROPERTY(QString goneFileCopy READ goneFileCopy NOTIFY changed)
public:
    enum class Phase { Opening, Preparing, Ready, Problem };
    Q_ENUM(Phase)
    enum class Problem {
        None,
        Missing,
        Empty,
        Folder,
        NotDatabase,
        Damaged,
        LogMismatch,
        NewerRelease,
        ReadOnly,
        CannotOpen
    };
    Q_ENUM(Problem)

    // Opens nothing until start(). Every opening that succeeds leaves its file's path in
    // `store`, so that a settings file tells, at a later start, that a venue was kept here.
    DatabaseStartup(AppDatabase &database, AppRepository &repository,
                    std::shared_ptr<SettingsStore> store, QObject *parent = nullptr);

    // Starts opening the database; only the first call does anything.
    void start();

    Phase phase() const { return m_phase; }
    bool ready() const { return m_phase == Phase::Ready; }
    int step() const { return m_step; }
    int steps() const { return m_steps; }
    Problem problem() const { return m_problem; }
    QString path() const;
    QString backupsDir() const;
    bool busy() const { return m_busy; }
    const QString &restoreError() const { return m_restoreError; }
    bool restoreRefusedByChecksum() const { return m_refusedByChecksum; }
    const std::optional<RestoreReport> &restoreReport() const { return m_restoreReport; }
    QString restoredMessage() const;
    bool fileGone() const { return m_fileGone; }
    const QString &goneFileCopy() const { return m_goneFileCopy; }
    // This run makes the venue: when it started, there was neither a database file nor a
    // record of one opened by an earlier run (every opening leaves one in the settings). A
    // venue whose file went missing, or one of a release from before the record, is not new.
    bool newVenue() const { return m_newVenue; }
    // The backups that could replace a file with a problem, newest first.
    const QList<BackupEntry> &backups() const { return m_backups; }

    // Replaces the file with backup `name` (verified first) and opens it.
    Q_INVOKABLE void restore(const QString &name);
    // Only for an empty or a missing file: removes the empty one and opens a new database in
    // its place.
    Q_INVOKABLE void startEmpty();

    static Problem problemOf(DatabaseProblem::Kind kind);

signals:
    void changed();
    void backupsChanged();
    // Emitted once, when the database first became ready.
    void readyReached();

private:
    void open();
    void onPreparing(int step, int steps);
    void showProblem(Problem problem);
    void listBackups();
    void onReady();
    void onFileGone();

    AppDatabase &m_database;
    AppRepository &m_repository;
    std::shared_ptr<SettingsStore> m_store;
    QTimer m_fileCheck;
    bool m_fileGone = false;
    QString m_goneFileCopy;
    Phase m_phase = Phase::Opening;
    int m_step = 0;
    int m_steps = 0;
    Problem m_problem = Problem::None;
    bool m_started = false;
    bool m_newVenue = false;
    bool m_busy = false;
    QString m_restoreError;
    bool m_refusedByChecksum = false;
    std::optional<RestoreReport> m_restoreReport;
    QList<BackupEntry> m_backups;
};
