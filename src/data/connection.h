#pragma once

#include "data/tables.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

// One SQLite connection, touched only on the thread that serves it. The writer remembers
// which tables committed transactions changed, so that live queries over those tables can
// run again; the reader serves those live queries beside it.
class Connection {
public:
    enum class Access {
        readWrite,  // creates the file when it is missing
        readOnly,   // a file the writer has already created and upgraded; every write refused
    };

    explicit Connection(const QString &path, Access access = Access::readWrite);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    SQLite::Database &database() { return m_db; }

    // A prepared statement for `sql`, reset and with its bindings cleared. Statements are
    // cached per SQL text, so a caller must finish with one before preparing the same text.
    SQLite::Statement &prepare(const std::string &sql);

    void execute(const std::string &sql);

    // Resets every statement handed out by prepare() since the last call. A statement left
    // in the middle of its rows keeps a read open, which blocks VACUUM and checkpoints, so
    // the database threads call this after each job.
    void releaseStatements();

    // Tables changed by transactions that committed since the last call.
    Tables takeCommittedTables();

    // The file behind the "main" database, empty for an in-memory one.
    QString filePath() const;

    // Asked before every commit; a commit it refuses is rolled back instead and its statement
    // fails with SQLITE_CONSTRAINT_COMMITHOOK. It runs inside SQLite and must not throw.
    void setCommitGuard(std::function<bool()> guard) { m_commitGuard = std::move(guard); }

private:
    static void onUpdate(void *self, int op, const char *db, const char *table, long long rowid);
    static int onCommit(void *self);
    static void onRollback(void *self);

    SQLite::Database m_db;
    std::unordered_map<std::string, std::unique_ptr<SQLite::Statement>> m_statements;
    std::unordered_set<SQLite::Statement *> m_handedOut;
    Tables m_pending;
    Tables m_committed;
    std::function<bool()> m_commitGuard;
};
