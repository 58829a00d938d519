#include "data/app_repository.h"

#include "data/table_ops.h"

#include <QDir>
#include <QStandardPaths>
#include <QUuid>

Clock systemClock() {
    return [] { return QDateTime::currentDateTime(); };
}

AppRepository::AppRepository(AppDatabase &db, Clock clock, QString backupsDir, QObject *parent)
    : QObject(parent), m_db(db), m_clock(std::move(clock)), m_backupsDir(std::move(backupsDir)) {}

QString AppRepository::defaultBackupsDir() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("backups"));
}

QString AppRepository::newId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void AppRepository::_log(Connection &c, LogType type, const QString &detail,
                         std::optional<double> amount) const {
    ActivityLogsCompanion row;
    row.id = newId();
    row.ts = now();
    row.type = type;
    row.detail = detail;
    row.amount = amount;
    sql::insert(c, tables::activityLogs, row);
}
