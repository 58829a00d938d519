#include "data/app_repository.h"

#include "data/table_ops.h"

#include <QDir>
#include <QStandardPaths>
#include <QUuid>

#include <time.h>

Clock systemClock() {
    return [] { return QDateTime::currentDateTime(); };
}

MonotonicClock bootClock() {
    return [] {
        timespec now{};
        clock_gettime(CLOCK_BOOTTIME, &now);
        return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    };
}

// Keeps only a reference to `db`, which must outlive the repository.
AppRepository::AppRepository(AppDatabase &db, Clock clock, QString backupsDir, QObject *parent)
    : QObject(parent), m_db(db), m_clock(std::move(clock)), m_backupsDir(std::move(backupsDir)) {}

// Builds the path without creating the folder; Qt derives it from the application's names, so set
// those first.
QString AppRepository::defaultBackupsDir() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("backups"));
}

QString AppRepository::newId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void AppRepository::setActor(std::optional<QString> cashierId, bool admin) {
    // An empty id stands for the admin, as on the shifts an admin opens.
    if (!cashierId && admin) cashierId = QString();
    m_db.inTurn([this, cashierId = std::move(cashierId)] {
        std::lock_guard lock(m_actorMutex);
        m_actor = cashierId;
    });
}

std::optional<QString> AppRepository::actor() const {
    std::lock_guard lock(m_actorMutex);
    if (m_actor && m_actor->isEmpty()) return std::nullopt;
    return m_actor;
}

void AppRepository::setTimeRules(TimeRules rules) {
    m_db.inTurn([this, rules] {
        std::lock_guard lock(m_actorMutex);
        m_timeRules = rules;
    });
}

TimeRules AppRepository::timeRules() const {
    std::lock_guard lock(m_actorMutex);
    return m_timeRules;
}

void AppRepository::_log(Connection &c, LogType type, const QString &detail,
                         std::optional<double> amount, std::optional<qint64> receiptNo) const {
    std::optional<QString> named;
    {
        std::lock_guard lock(m_actorMutex);
        named = m_actor;
    }
    _logBy(c, named, type, detail, amount, receiptNo);
}

void AppRepository::_logBy(Connection &c, const std::optional<QString> &cashierId, LogType type,
                           const QString &detail, std::optional<double> amount,
                           std::optional<qint64> receiptNo) const {
    ActivityLogsCompanion row;
    row.id = newId();
    row.ts = now();
    row.type = type;
    row.detail = detail;
    row.amount = amount;
    row.cashierId = cashierId;
    row.receiptNo = receiptNo;
    sql::insert(c, tables::activityLogs, row);
}
