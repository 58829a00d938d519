#include "data/connection.h"

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

namespace {

// fold_case(text): the text in lower case as Qt folds it, so that searches ignore the case of
// every letter and not only of ASCII ones as SQLite's lower() does.
void foldCase(sqlite3_context *context, int, sqlite3_value **args) {
    if (sqlite3_value_type(args[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(args[0]));
    const QByteArray folded =
        QString::fromUtf8(text, sqlite3_value_bytes(args[0])).toLower().toUtf8();
    sqlite3_result_text(context, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

int openFlags(Connection::Access access) {
    return access == Connection::Access::readOnly ? SQLite::OPEN_READONLY
                                                  : SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE;
}

}  // namespace

Connection::Connection(const QString &path, Access access)
    : m_db(path.toStdString(), openFlags(access)) {
    // The read-only handle already refuses writes to the file; query_only also refuses them
    // for temporary tables and attached files, so a read job can change nothing at all.
    if (access == Access::readOnly) {
        m_db.exec("PRAGMA query_only = ON");
        // The reports' ranges join a month of order lines by session: with the default 2 MB
        // the pages of one run evict each other and every re-run reads them from the file
        // again. 64 MB keeps a month's pages across re-runs (a ceiling, not an allocation).
        m_db.exec("PRAGMA cache_size = -65536");
    }
    sqlite3 *handle = m_db.getHandle();
    sqlite3_create_function_v2(handle, "fold_case", 1,
                               SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                               &foldCase, nullptr, nullptr, nullptr);
    sqlite3_update_hook(handle, &Connection::onUpdate, this);
    sqlite3_commit_hook(handle, &Connection::onCommit, this);
    sqlite3_rollback_hook(handle, &Connection::onRollback, this);
}

Connection::~Connection() {
    // Statements must be finalized before the database closes.
    m_statements.clear();
    sqlite3 *handle = m_db.getHandle();
    sqlite3_update_hook(handle, nullptr, nullptr);
    sqlite3_commit_hook(handle, nullptr, nullptr);
    sqlite3_rollback_hook(handle, nullptr, nullptr);
}

SQLite::Statement &Connection::prepare(const std::string &sql) {
    auto it = m_statements.find(sql);
    if (it == m_statements.end()) {
        it = m_statements.emplace(sql, std::make_unique<SQLite::Statement>(m_db, sql)).first;
    } else {
        it->second->tryReset();  // its last error, if any, was already reported
        it->second->clearBindings();
    }
    m_handedOut.insert(it->second.get());
    return *it->second;
}

void Connection::releaseStatements() {
    for (SQLite::Statement *statement : m_handedOut) statement->tryReset();
    m_handedOut.clear();
}

void Connection::execute(const std::string &sql) {
    m_db.exec(sql);
}

Tables Connection::takeCommittedTables() {
    // A statement outside any transaction commits on its own; its changes arrive through
    // the commit hook like those of an explicit transaction.
    const Tables tables = m_committed;
    m_committed = {};
    return tables;
}

QString Connection::filePath() const {
    const char *name = sqlite3_db_filename(m_db.getHandle(), "main");
    return name ? QString::fromUtf8(name) : QString();
}

void Connection::onUpdate(void *self, int, const char *, const char *table, long long) {
    static_cast<Connection *>(self)->m_pending |= tableBit(table);
}

int Connection::onCommit(void *self) {
    auto *connection = static_cast<Connection *>(self);
    if (connection->m_commitGuard && !connection->m_commitGuard()) {
        connection->m_pending = {};
        return 1;
    }
    connection->m_committed |= connection->m_pending;
    connection->m_pending = {};
    return 0;
}

void Connection::onRollback(void *self) {
    static_cast<Connection *>(self)->m_pending = {};
}
