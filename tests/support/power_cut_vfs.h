#pragma once

#include <QString>

#include <sqlite3.h>

#include <cstdint>
#include <memory>

// A SQLite VFS for tests that stands between SQLite and the default (unix) VFS and plays the
// disk: what SQLite wrote since it last synced a file is only in the disk's cache. At a
// chosen moment the power goes: the cache is lost (every unsynced write undone, a file grown
// since its sync truncated back, a truncation undone) or, as real disks do, only a random
// part of it reached the platter; every later call fails with an I/O error. It can also fail
// chosen writes or syncs with a given code (a full disk) and carry on afterwards as if space
// had come back.
//
// While it exists it is the default VFS, so a connection opened without naming one uses it;
// the default comes back when it goes. Only one may exist at a time. Directory entries are
// not modelled: a file created or deleted stays so.
class PowerCutVfs {
public:
    enum class Loss {
        everything,    // nothing unsynced survives
        randomSubset,  // each unsynced write or truncation survives or not, by a coin
    };
    enum class Op { write, sync };
    // Whether a sync also reaches the real disk. What survives a cut depends only on the
    // syncs SQLite asked for, so tests that only cut may leave the real disk alone.
    enum class RealSyncs { pass, skip };

    explicit PowerCutVfs(RealSyncs realSyncs = RealSyncs::pass);
    ~PowerCutVfs();
    PowerCutVfs(const PowerCutVfs &) = delete;
    PowerCutVfs &operator=(const PowerCutVfs &) = delete;

    // The power goes right after the `n`th write, truncation or sync counted from now
    // (`n` >= 1): that call still reaches the cache, then fails with SQLITE_IOERR.
    void cutAfter(std::int64_t n, Loss loss, std::uint64_t seed = 0);
    bool poweredOff() const;

    // Writes, truncations and syncs of named files so far; a dry run gives the span over
    // which cut points are spread.
    std::int64_t events() const;

    // The `n`th `op` counted from now (`n` >= 1) on a file whose path contains `pathPart`
    // fails with `code` without touching the file, and so do the `count` - 1 after it;
    // later ones succeed again.
    void failAt(Op op, std::int64_t n, int code, int count = 1, const QString &pathPart = {});
    // How many calls the failure plan has failed so far.
    int failed() const;
    // Writes (or syncs) on files whose path contains `pathPart` so far.
    std::int64_t count(Op op, const QString &pathPart = {}) const;

    struct State;

private:
    std::unique_ptr<State> m_state;
};
