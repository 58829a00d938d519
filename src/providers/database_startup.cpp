#include "providers/database_startup.h"

#include "data/app_database.h"
#include "data/app_repository.h"
#include "l10n/app_localizations.h"
#include "l10n/sentence.h"
#include "providers/restore_report_text.h"
#include "providers/settings.h"
#include "util/formatting.h"
#include "util/when_done.h"

#include <QFileInfo>
#include <QTextStream>

#include <SQLiteCpp/Exception.h>

#include <exception>

namespace {

// How often the running counter looks whether its file is still where it was opened: a stat,
// so that the message comes soon after the file went even when nothing is being written.
constexpr int kFileCheckMs = 2000;

}  // namespace

DatabaseStartup::DatabaseStartup(AppDatabase &database, AppRepository &repository,
                                 std::shared_ptr<SettingsStore> store, QObject *parent)
    : QObject(parent), m_database(database), m_repository(repository), m_store(std::move(store)) {
    // Emitted on the database thread, received here in order.
    connect(&m_database, &AppDatabase::preparing, this, &DatabaseStartup::onPreparing);
    connect(&m_database, &AppDatabase::fileGoneNoticed, this, &DatabaseStartup::onFileGone);
    m_fileCheck.setInterval(kFileCheckMs);
    connect(&m_fileCheck, &QTimer::timeout, this, [this] { m_database.checkFile(); });
}

void DatabaseStartup::start() {
    if (m_started) return;
    m_started = true;
    // Looked at before the opening creates the file and records it.
    const QFileInfo file(m_database.path());
    m_newVenue = m_store && !settings::read(*m_store, settings::keys::databaseFile) &&
                 !file.exists() && !file.isSymLink();
    open();
}

QString DatabaseStartup::path() const {
    return m_database.path();
}

QString DatabaseStartup::backupsDir() const {
    return m_repository.backupsDir();
}

DatabaseStartup::Problem DatabaseStartup::problemOf(DatabaseProblem::Kind kind) {
    using Kind = DatabaseProblem::Kind;
    switch (kind) {
        case Kind::missing:
            return Problem::Missing;
        case Kind::empty:
            return Problem::Empty;
        case Kind::folder:
            return Problem::Folder;
        case Kind::notDatabase:
            return Problem::NotDatabase;
        case Kind::damaged:
            return Problem::Damaged;
        case Kind::logMismatch:
            return Problem::LogMismatch;
        case Kind::newerRelease:
            return Problem::NewerRelease;
        case Kind::readOnly:
            return Problem::ReadOnly;
        case Kind::cannotOpen:
            return Problem::CannotOpen;
    }
    return Problem::CannotOpen;
}

void DatabaseStartup::open() {
    whenDone(this, m_database.open(), [this](QFuture<void> done) {
        m_busy = false;
        try {
            done.waitForFinished();
            onReady();
        } catch (const DatabaseProblem &problem) {
            showProblem(problemOf(problem.kind()));
        } catch (const SQLite::Exception &error) {
            // Met by the writer after the file looked sound (a failing upgrade step); the
            // database has already said it on the diagnostic output.
            showProblem(problemOf(DatabaseProblem::fromSqlite(error, path()).kind()));
        } catch (const std::exception &) {
            showProblem(Problem::CannotOpen);
        }
    });
}

void DatabaseStartup::onReady() {
    if (m_store && settings::read(*m_store, settings::keys::databaseFile) != m_database.path())
        settings::write(*m_store, settings::keys::databaseFile, m_database.path());
    m_phase = Phase::Ready;
    m_problem = Problem::None;
    m_fileCheck.start();
    emit changed();
    emit readyReached();
}

void DatabaseStartup::onFileGone() {
    m_fileCheck.stop();
    m_fileGone = true;
    emit changed();
    // Whatever was committed since the last backup lives only in the file the writer holds
    // open: the next start, finding no file, offers this copy first.
    whenDone(this, m_repository.backupNow(), [this](QFuture<QString> done) {
        try {
            m_goneFileCopy = done.result();
        } catch (const std::exception &error) {
            QTextStream(stdout) << "database: no copy of the file that went could be made: "
                                << error.what() << Qt::endl;
            return;
        }
        QTextStream(stdout) << "database: what was committed to the file that went is kept in "
                            << m_goneFileCopy << Qt::endl;
        emit changed();
    });
}

void DatabaseStartup::showProblem(Problem problem) {
    m_phase = Phase::Problem;
    m_problem = problem;
    emit changed();
    listBackups();
}

void DatabaseStartup::onPreparing(int step, int steps) {
    if (m_phase == Phase::Ready || m_phase == Phase::Problem) return;
    m_phase = Phase::Preparing;
    m_step = step;
    m_steps = steps;
    emit changed();
}

void DatabaseStartup::listBackups() {
    whenDone(this, m_repository.listBackups(), [this](QFuture<QList<BackupEntry>> done) {
        try {
            m_backups = done.result();
        } catch (...) {
            m_backups.clear();  // an unreadable folder offers none
        }
        emit backupsChanged();
    });
}

void DatabaseStartup::restore(const QString &name) {
    if (m_phase != Phase::Problem || m_busy) return;
    m_busy = true;
    m_restoreError.clear();
    m_refusedByChecksum = false;
    emit changed();
    whenDone(this, m_repository.restoreBackup(name), [this](QFuture<RestoreReport> done) {
        try {
            m_restoreReport = done.result();
        } catch (const std::exception &error) {
            m_busy = false;
            m_restoreError = QString::fromUtf8(error.what());
            m_refusedByChecksum = dynamic_cast<const BackupChecksumMismatch *>(&error) != nullptr;
            QTextStream(stdout) << "database: restore failed: " << m_restoreError << Qt::endl;
            emit changed();
            listBackups();
            return;
        }
        // Nothing had read the file that was replaced, so the run goes on with the new one.
        m_phase = Phase::Opening;
        m_step = m_steps = 0;
        emit changed();
        open();
    });
}

QString DatabaseStartup::restoredMessage() const {
    if (!m_restoreReport || m_phase != Phase::Ready) return {};
    const TextOf text = [](const char *key, const QStringList &args) {
        return sentence(qtTrId(key), args);
    };
    QStringList lines{text("startupRestoredFrom", {isolated(m_restoreReport->backup)})};
    lines.append(restoreReportLines(*m_restoreReport, text));
    return lines.join(u'\n');
}

void DatabaseStartup::startEmpty() {
    if (m_phase != Phase::Problem || m_busy) return;
    if (m_problem != Problem::Empty && m_problem != Problem::Missing) return;
    m_busy = true;
    emit changed();
    if (m_problem == Problem::Empty) {
        try {
            database_file::discardEmpty(m_database.path());
        } catch (const std::exception &error) {
            m_busy = false;
            m_restoreError = QString::fromUtf8(error.what());
            emit changed();
            return;
        }
    }
    // Asked for: from now on a missing file is a new venue for this run.
    m_database.setFileExpected(false);
    QTextStream(stdout) << "database: " << m_database.path()
                        << (m_problem == Problem::Empty ? ": was empty" : ": was missing")
                        << "; a new database is made in its place" << Qt::endl;
    m_phase = Phase::Opening;
    emit changed();
    open();
}
