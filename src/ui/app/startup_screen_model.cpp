#include "ui/app/startup_screen_model.h"

#include <QCoreApplication>
#include "l10n/sentence.h"
#include "util/formatting.h"

#include <cstdlib>

void StartupScreenModel::start() {
    connect(m_startup, &DatabaseStartup::changed, this, &StartupScreenModel::changed);
    connect(m_startup, &DatabaseStartup::backupsChanged, this,
            [this] { m_backups.setItems(m_startup->backups()); });
    connect(m_language, &LanguageManager::languageChanged, this, &StartupScreenModel::changed);
    m_backups.setItems(m_startup->backups());
}

bool StartupScreenModel::preparing() const {
    return m_startup && m_startup->phase() == DatabaseStartup::Phase::Preparing;
}

bool StartupScreenModel::problem() const {
    return m_startup && m_startup->phase() == DatabaseStartup::Phase::Problem;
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
    switch (m_startup->problem()) {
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
    return sentence(qtTrId("startupFile"), {isolatedLeftToRight(m_startup->path())});
}

QString StartupScreenModel::stepText() const {
    if (!preparing()) return {};
    return sentence(qtTrId("startupStep"),
                    {QString::number(m_startup->step()), QString::number(m_startup->steps())});
}

double StartupScreenModel::progress() const {
    if (!preparing() || m_startup->steps() <= 0) return 0;
    // Step k has begun: k - 1 are done.
    return double(m_startup->step() - 1) / m_startup->steps();
}

QString StartupScreenModel::note() const {
    if (!problem()) return {};
    // No file to leave unchanged: where it may be instead.
    if (m_startup->problem() == DatabaseStartup::Problem::Missing)
        return sentence(qtTrId("startupMissingNote"), {});
    // Starts with the product's name in some languages: the sentence is marked with its own
    // direction.
    return sentence(qtTrId("startupUnchanged"), {});
}

bool StartupScreenModel::canStartEmpty() const {
    using Problem = DatabaseStartup::Problem;
    return problem() &&
           (m_startup->problem() == Problem::Empty || m_startup->problem() == Problem::Missing);
}

bool StartupScreenModel::busy() const {
    return m_startup && m_startup->busy();
}

QString StartupScreenModel::restoreError() const {
    if (!m_startup) return {};
    const QString error = m_startup->restoreError();
    if (m_startup->restoreRefusedByChecksum()) return qtTrId("maintChecksumMismatch");
    return error.isEmpty() ? error : sentence(qtTrId("startupRestoreFailed"), {error});
}

void StartupScreenModel::restore(const QString &name) {
    m_startup->restore(name);
}

void StartupScreenModel::startEmpty() {
    m_startup->startEmpty();
}

void StartupScreenModel::quit() {
    QCoreApplication::exit(EXIT_FAILURE);
}
