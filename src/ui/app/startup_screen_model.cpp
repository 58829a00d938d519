#include "ui/app/startup_screen_model.h"

#include <QCoreApplication>

#include <cstdlib>

void StartupScreenModel::componentComplete() {
    DatabaseStartup *s = startup();
    connect(s, &DatabaseStartup::changed, this, &StartupScreenModel::changed);
    connect(s, &DatabaseStartup::backupsChanged, this,
            [this, s] { m_backups.setItems(s->backups()); });
    connect(m_state->languageProvider(), &LanguageManager::languageChanged, this,
            &StartupScreenModel::changed);
    m_backups.setItems(s->backups());
}

DatabaseStartup *StartupScreenModel::startup() const {
    // Bindings may read before the state is set.
    return m_state ? m_state->databaseStartupProvider() : nullptr;
}

bool StartupScreenModel::preparing() const {
    return startup() && startup()->phase() == DatabaseStartup::Phase::Preparing;
}

bool StartupScreenModel::problem() const {
    return startup() && startup()->phase() == DatabaseStartup::Phase::Problem;
}

QString StartupScreenModel::title() const {
    if (problem()) return qtTrId("startupProblem");
    if (preparing()) return qtTrId("startupPreparing");
    return {};
}

QString StartupScreenModel::body() const {
    using Problem = DatabaseStartup::Problem;
    if (preparing()) return qtTrId("startupPreparingBody");
    if (!problem()) return {};
    switch (startup()->problem()) {
        case Problem::None:
            return {};
        case Problem::Missing:
            return qtTrId("startupMissing");
        case Problem::Empty:
            return qtTrId("startupEmpty");
        case Problem::Folder:
            return qtTrId("startupFolder");
        case Problem::NotDatabase:
            return qtTrId("startupNotDatabase");
        case Problem::Damaged:
            return qtTrId("startupDamaged");
        case Problem::LogMismatch:
            return qtTrId("startupLogMismatch");
        case Problem::NewerRelease:
            return qtTrId("startupNewer");
        case Problem::ReadOnly:
            return qtTrId("startupReadOnly");
        case Problem::CannotOpen:
            return qtTrId("startupCannotOpen");
    }
    return {};
}

QString StartupScreenModel::fileText() const {
    if (!problem()) return {};
    // Isolated, so that a path reads left to right inside a right-to-left sentence.
    return qtTrId("startupFile").arg(QChar(0x2066) + startup()->path() + QChar(0x2069));
}

QString StartupScreenModel::stepText() const {
    if (!preparing()) return {};
    return qtTrId("startupStep").arg(startup()->step()).arg(startup()->steps());
}

double StartupScreenModel::progress() const {
    if (!preparing() || startup()->steps() <= 0) return 0;
    // Step k has begun: k - 1 are done.
    return double(startup()->step() - 1) / startup()->steps();
}

QString StartupScreenModel::note() const {
    if (!problem()) return {};
    // No file to leave unchanged: where it may be instead.
    if (startup()->problem() == DatabaseStartup::Problem::Missing)
        return qtTrId("startupMissingNote");
    return qtTrId("startupUnchanged");
}

bool StartupScreenModel::canStartEmpty() const {
    using Problem = DatabaseStartup::Problem;
    return problem() &&
           (startup()->problem() == Problem::Empty || startup()->problem() == Problem::Missing);
}

bool StartupScreenModel::busy() const {
    return startup() && startup()->busy();
}

QString StartupScreenModel::restoreError() const {
    if (!startup()) return {};
    const QString error = startup()->restoreError();
    if (startup()->restoreRefusedByChecksum()) return qtTrId("maintChecksumMismatch");
    return error.isEmpty() ? error : qtTrId("startupRestoreFailed").arg(error);
}

void StartupScreenModel::restore(const QString &name) {
    startup()->restore(name);
}

void StartupScreenModel::startEmpty() {
    startup()->startEmpty();
}

void StartupScreenModel::quit() {
    QCoreApplication::exit(EXIT_FAILURE);
}
