// The secrets that guard the counter: the admin PIN's hash and the wrong PINs of each account,
// one text per name in app_security.

#include "data/app_repository.h"
#include "data/connection.h"
#include "data/schema.h"
#include "data/secrets_file.h"
#include "data/sql_value.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

namespace {

// Written with the first move from the settings file: from then on what is left there is
// stale (a save that removed it failed), and copying it again could bring back a PIN changed
// or removed since.
const QString kMovedMarker = QStringLiteral("moved_from_settings");

Secrets readAll(SQLite::Database &db) {
    Secrets secrets;
    SQLite::Statement rows(db, "SELECT \"id\", \"value\" FROM \"app_security\"");
    while (rows.executeStep()) {
        secrets.insert(SqlValue<QString>::read(rows.getColumn(0)),
                       SqlValue<QString>::read(rows.getColumn(1)));
    }
    return secrets;
}

void put(SQLite::Database &db, const QString &name, const QString &value) {
    SQLite::Statement insert(db,
                             "INSERT INTO \"app_security\" (\"id\", \"value\") VALUES (?, ?) "
                             "ON CONFLICT (\"id\") DO UPDATE SET \"value\" = excluded.\"value\"");
    SqlValue<QString>::bind(insert, 1, name);
    SqlValue<QString>::bind(insert, 2, value);
    insert.exec();
}

bool tableExists(SQLite::Database &db) {
    SQLite::Statement find(db,
                           "SELECT 1 FROM sqlite_master WHERE type = 'table' AND "
                           "name = 'app_security'");
    return find.executeStep();
}

}  // namespace

QFuture<Secrets> AppRepository::loadSecrets(Secrets fromSettings) {
    return m_db.transaction([fromSettings = std::move(fromSettings)](Connection &c) {
        Secrets secrets = readAll(c.database());
        if (!secrets.contains(kMovedMarker)) {
            for (auto it = fromSettings.cbegin(); it != fromSettings.cend(); ++it) {
                put(c.database(), it.key(), it.value());
                secrets.insert(it.key(), it.value());
            }
            put(c.database(), kMovedMarker, QStringLiteral("1"));
        }
        secrets.remove(kMovedMarker);
        return secrets;
    });
}

QFuture<void> AppRepository::setSecret(const QString &name, const QString &value,
                                       std::optional<LogType> entry) {
    return m_db.transaction([=, this](Connection &c) {
        put(c.database(), name, value);
        if (entry) _log(c, *entry, QString());
    });
}

QFuture<void> AppRepository::removeSecret(const QString &name, std::optional<LogType> entry) {
    return m_db.transaction([=, this](Connection &c) {
        SQLite::Statement remove(c.database(), "DELETE FROM \"app_security\" WHERE \"id\" = ?");
        SqlValue<QString>::bind(remove, 1, name);
        remove.exec();
        if (entry) _log(c, *entry, QString());
    });
}

namespace secrets_file {

std::optional<Secrets> read(const QString &path) {
    // Read-write but changing nothing: a read-only connection to a file in WAL mode would leave
    // an empty log and index beside it, which the file's next move would carry along.
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
    db.exec("PRAGMA query_only = 1");
    if (!tableExists(db)) return std::nullopt;
    return readAll(db);
}

void write(const QString &path, const Secrets &secrets) {
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
    SQLite::Transaction transaction(db);
    // A file from before the table existed gets it now; its upgrade then finds it made.
    db.exec(schema::createTable("app_security"));
    db.exec("DELETE FROM \"app_security\"");
    for (auto it = secrets.cbegin(); it != secrets.cend(); ++it) put(db, it.key(), it.value());
    transaction.commit();
}

}  // namespace secrets_file
