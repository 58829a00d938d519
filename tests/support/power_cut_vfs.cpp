#include "power_cut_vfs.h"

#include <QRandomGenerator>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What one write, truncation or size hint did to a file since its last sync: enough to undo
// it (the bytes it covered and the size before) and to do it again.
struct Change {
    // For a truncation this is the new size, where the lost bytes began; a size hint leaves it 0,
    // having no bytes to put back.
    std::int64_t offset = 0;
    std::string before;  // the bytes the call covered that existed before it
    std::string after;   // what a write wrote; empty for a change of size
    std::int64_t sizeBefore = 0;
    std::int64_t sizeAfter = 0;
    bool isWrite = false;
};

struct ShimFile {
    // Has to come first: SQLite only knows a pointer to this member, and shim() casts that back to
    // the whole struct.
    sqlite3_file base;
    PowerCutVfs::State *state;
    const char *path;  // SQLite keeps the name alive while the file is open; null if unnamed
    sqlite3_file *real;
};

ShimFile &shim(sqlite3_file *file) {
    return *reinterpret_cast<ShimFile *>(file);
}

std::int64_t sizeOf(sqlite3_file *real) {
    sqlite3_int64 size = 0;
    if (real->pMethods->xFileSize(real, &size) != SQLITE_OK) return 0;
    return size;
}

std::string bytesAt(sqlite3_file *real, std::int64_t offset, std::int64_t length) {
    const std::int64_t size = sizeOf(real);
    // Clamped to what the file holds: in a file of 4096 bytes, 200 bytes at 4000 become 96, and an
    // offset past the end gives none.
    const std::int64_t existing = std::max<std::int64_t>(0, std::min(length, size - offset));
    std::string bytes(static_cast<size_t>(existing), '\0');
    if (existing > 0) real->pMethods->xRead(real, bytes.data(), int(existing), offset);
    return bytes;
}

}  // namespace

struct PowerCutVfs::State {
    // SQLite keeps a pointer to this struct while it is registered, so the State must stay at one
    // address.
    sqlite3_vfs vfs{};
    sqlite3_vfs *real = nullptr;

    mutable std::mutex mutex;
    std::map<std::string, std::vector<Change>> unsynced;
    // The file each path named when it was opened: a file replaced or deleted outside SQLite
    // (a restore copies a backup over the database and removes its log) takes its unsynced
    // writes with it, and they must not be played back onto the file that now has its name.
    struct Identity {
        ino_t inode = 0;
        std::int64_t bornNs = 0;  // 0 where the file system keeps no birth time
        bool operator==(const Identity &) const = default;
    };
    std::map<std::string, Identity> inodes;
    std::map<std::string, std::int64_t> writes;
    std::map<std::string, std::int64_t> syncs;
    // Writes, truncations, syncs and size hints that changed the size, on named files.
    std::int64_t events = 0;
    // -1 is never reached by the count, so no cut is planned.
    std::int64_t cutAt = -1;
    Loss loss = Loss::everything;
    std::uint64_t seed = 0;
    // Atomic because reads, locks and opens check it without taking the mutex.
    std::atomic<bool> off{false};
    // When false, a sync reports success without reaching the disk. The simulated loss is
    // unaffected, as it goes by the log alone.
    bool realSyncs = true;

    struct FailurePlan {
        Op op = Op::write;
        std::int64_t from = 0;  // 0: none
        int code = SQLITE_OK;
        int count = 0;
        std::string pathPart;
        std::int64_t seen = 0;
    } plan;
    // Kept outside the plan, so it adds up over successive calls of failAt().
    int failed = 0;

    static State &of(sqlite3_vfs *vfs) { return *static_cast<State *>(vfs->pAppData); }

    // Whether the failure plan fails this call; counts it when it concerns the plan.
    bool failsNow(Op op, const char *path) {
        if (plan.from == 0 || op != plan.op || !path) return false;
        if (std::string(path).find(plan.pathPart) == std::string::npos) return false;
        ++plan.seen;
        // With `from` 3 and `count` 2, the third and fourth matching calls fail and the fifth goes
        // through again.
        if (plan.seen < plan.from || plan.seen >= plan.from + plan.count) return false;
        ++failed;
        return true;
    }

    // Counts a call that reached the cache; true when the power goes with it. (Restoring
    // through a descriptor of its own drops the process's locks on the file: nothing
    // needs them once the power is gone.)
    bool cutsNow() {
        // The real call has been made and logged before this, so a cut at a write can lose that
        // very write, while a cut at a successful sync keeps what it synced although the caller
        // gets an error.
        ++events;
        if (events != cutAt) return false;
        cut();
        return true;
    }

    void cut() {
        off = true;
        QRandomGenerator coin(seed);
        for (auto &[path, changes] : unsynced) {
            if (!sameFile(path)) continue;  // deleted or replaced since
            const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
            if (fd < 0) continue;
            std::vector<bool> kept(changes.size(), false);
            if (loss == Loss::randomSubset) {
                for (size_t i = 0; i < changes.size(); ++i) kept[i] = coin.bounded(2) == 0;
            }
            // Back to what the last sync left, then forward through what survived.
            for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
                writeFully(fd, change->before, change->offset);
                truncateTo(fd, change->sizeBefore);
            }
            for (size_t i = 0; i < changes.size(); ++i) {
                if (!kept[i]) continue;
                if (changes[i].isWrite) {
                    writeFully(fd, changes[i].after, changes[i].offset);
                } else {
                    truncateTo(fd, changes[i].sizeAfter);
                }
            }
            ::close(fd);
        }
        unsynced.clear();
    }

    // The inode alone may be handed straight to the next file made; its birth time is not.
    static std::optional<Identity> inodeOf(const std::string &path) {
        struct statx info {};
        if (::statx(AT_FDCWD, path.c_str(), 0, STATX_INO | STATX_BTIME, &info) != 0) {
            return std::nullopt;
        }
        Identity identity{.inode = info.stx_ino};
        if (info.stx_mask & STATX_BTIME) {
            identity.bornNs =
                std::int64_t(info.stx_btime.tv_sec) * 1000000000 + info.stx_btime.tv_nsec;
        }
        return identity;
    }

    bool sameFile(const std::string &path) const {
        const auto known = inodes.find(path);
        return known != inodes.end() && inodeOf(path) == known->second;
    }

    // A path opened anew: what is unsynced belongs to the file it named before, if that was
    // another one.
    void opened(const char *path) {
        std::lock_guard lock(mutex);
        const std::optional<Identity> inode = inodeOf(path);
        if (!inode) return;
        const auto known = inodes.find(path);
        if (known != inodes.end() && known->second != *inode) unsynced.erase(path);
        inodes[path] = *inode;
    }

    static void writeFully(int fd, const std::string &bytes, std::int64_t offset) {
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n =
                ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + off_t(done));
            // Ends the test program, since a half-restored file would match no state a power cut
            // could leave. A short write just goes round the loop again.
            if (n <= 0) qFatal("power_cut_vfs: cannot restore a file");
            done += size_t(n);
        }
    }

    static void truncateTo(int fd, std::int64_t size) {
        if (::ftruncate(fd, size) != 0) qFatal("power_cut_vfs: cannot restore a file's size");
    }
};

namespace {

using State = PowerCutVfs::State;
using Op = PowerCutVfs::Op;

int shimClose(sqlite3_file *file) {
    // Always passed on: the descriptor and its locks must go even without power.
    ShimFile &f = shim(file);
    const int rc = f.real->pMethods->xClose(f.real);
    f.real->pMethods = nullptr;
    return rc;
}

int shimRead(sqlite3_file *file, void *buffer, int amount, sqlite3_int64 offset) {
    ShimFile &f = shim(file);
    if (f.state->off) return SQLITE_IOERR_READ;
    return f.real->pMethods->xRead(f.real, buffer, amount, offset);
}

int shimWrite(sqlite3_file *file, const void *buffer, int amount, sqlite3_int64 offset) {
    ShimFile &f = shim(file);
    State &s = *f.state;
    std::lock_guard lock(s.mutex);
    if (s.off) return SQLITE_IOERR_WRITE;
    // Comes before the real write and the log, so a planned failure changes nothing on disk, is no
    // event and is not in the write count.
    if (s.failsNow(Op::write, f.path)) return s.plan.code;
    if (!f.path) return f.real->pMethods->xWrite(f.real, buffer, amount, offset);
    // Taken before the write, which overwrites these bytes and may move the end of the file.
    Change change{.offset = offset,
                  .before = bytesAt(f.real, offset, amount),
                  .after = std::string(static_cast<const char *>(buffer), size_t(amount)),
                  .sizeBefore = sizeOf(f.real),
                  .isWrite = true};
    const int rc = f.real->pMethods->xWrite(f.real, buffer, amount, offset);
    change.sizeAfter = sizeOf(f.real);
    // Logged whatever `rc` says, so the undo also covers a failed write that changed part of its
    // range.
    s.unsynced[f.path].push_back(std::move(change));
    ++s.writes[f.path];
    if (s.cutsNow()) return SQLITE_IOERR_WRITE;
    return rc;
}

int shimTruncate(sqlite3_file *file, sqlite3_int64 size) {
    ShimFile &f = shim(file);
    State &s = *f.state;
    std::lock_guard lock(s.mutex);
    if (s.off) return SQLITE_IOERR_TRUNCATE;
    if (!f.path) return f.real->pMethods->xTruncate(f.real, size);
    const std::int64_t before = sizeOf(f.real);
    Change change{.offset = size,
                  .before = bytesAt(f.real, size, std::max<std::int64_t>(0, before - size)),
                  .sizeBefore = before,
                  .sizeAfter = size};
    const int rc = f.real->pMethods->xTruncate(f.real, size);
    s.unsynced[f.path].push_back(std::move(change));
    if (s.cutsNow()) return SQLITE_IOERR_TRUNCATE;
    return rc;
}

int shimSync(sqlite3_file *file, int flags) {
    ShimFile &f = shim(file);
    State &s = *f.state;
    std::lock_guard lock(s.mutex);
    if (s.off) return SQLITE_IOERR_FSYNC;
    if (s.failsNow(Op::sync, f.path)) return s.plan.code;
    const int rc = s.realSyncs ? f.real->pMethods->xSync(f.real, flags) : SQLITE_OK;
    if (!f.path) return rc;
    // Only a successful sync makes the changes lasting; after a failed one they stay in the log
    // and can still be lost.
    if (rc == SQLITE_OK) s.unsynced.erase(f.path);
    ++s.syncs[f.path];
    if (s.cutsNow()) return SQLITE_IOERR_FSYNC;
    return rc;
}

int shimFileSize(sqlite3_file *file, sqlite3_int64 *size) {
    ShimFile &f = shim(file);
    if (f.state->off) return SQLITE_IOERR_FSTAT;
    return f.real->pMethods->xFileSize(f.real, size);
}

int shimLock(sqlite3_file *file, int level) {
    ShimFile &f = shim(file);
    if (f.state->off) return SQLITE_IOERR_LOCK;
    return f.real->pMethods->xLock(f.real, level);
}

int shimUnlock(sqlite3_file *file, int level) {
    ShimFile &f = shim(file);
    // Passed on even without power, so that a connection can still let go of its locks.
    return f.real->pMethods->xUnlock(f.real, level);
}

int shimCheckReservedLock(sqlite3_file *file, int *out) {
    ShimFile &f = shim(file);
    if (f.state->off) return SQLITE_IOERR_CHECKRESERVEDLOCK;
    return f.real->pMethods->xCheckReservedLock(f.real, out);
}

int shimFileControl(sqlite3_file *file, int op, void *arg) {
    ShimFile &f = shim(file);
    if (op != SQLITE_FCNTL_SIZE_HINT || !f.path) {
        return f.real->pMethods->xFileControl(f.real, op, arg);
    }
    // A size hint may grow the file without a write; that growth is unsynced too.
    State &s = *f.state;
    std::lock_guard lock(s.mutex);
    if (s.off) return SQLITE_IOERR_TRUNCATE;
    const std::int64_t before = sizeOf(f.real);
    const int rc = f.real->pMethods->xFileControl(f.real, op, arg);
    const std::int64_t after = sizeOf(f.real);
    // A hint that leaves the size alone is no event and cannot trigger the cut.
    if (after != before) {
        // Both strings stay empty and isWrite stays false, so undoing and replaying come down to
        // setting the old or the new size.
        s.unsynced[f.path].push_back(Change{.sizeBefore = before, .sizeAfter = after});
        if (s.cutsNow()) return SQLITE_IOERR_TRUNCATE;
    }
    return rc;
}

int shimSectorSize(sqlite3_file *file) {
    ShimFile &f = shim(file);
    return f.real->pMethods->xSectorSize(f.real);
}

int shimDeviceCharacteristics(sqlite3_file *file) {
    ShimFile &f = shim(file);
    return f.real->pMethods->xDeviceCharacteristics(f.real);
}

// The shared memory of WAL mode lives in a mapping that no power cut concerns (it is
// rebuilt from the log after one); only new mappings fail once the power is gone.
int shimShmMap(sqlite3_file *file, int page, int pageSize, int extend, void volatile **out) {
    ShimFile &f = shim(file);
    if (f.state->off) return SQLITE_IOERR_SHMMAP;
    return f.real->pMethods->xShmMap(f.real, page, pageSize, extend, out);
}

int shimShmLock(sqlite3_file *file, int offset, int n, int flags) {
    ShimFile &f = shim(file);
    // Only taking a lock fails after the cut; releasing one still goes through.
    if (f.state->off && (flags & SQLITE_SHM_LOCK)) return SQLITE_IOERR_SHMLOCK;
    return f.real->pMethods->xShmLock(f.real, offset, n, flags);
}

void shimShmBarrier(sqlite3_file *file) {
    ShimFile &f = shim(file);
    f.real->pMethods->xShmBarrier(f.real);
}

int shimShmUnmap(sqlite3_file *file, int deleteFlag) {
    ShimFile &f = shim(file);
    // Without power the request to delete is dropped, so the shared-memory file stays where it is.
    return f.real->pMethods->xShmUnmap(f.real, f.state->off ? 0 : deleteFlag);
}

int shimFetch(sqlite3_file *file, sqlite3_int64 offset, int amount, void **out) {
    ShimFile &f = shim(file);
    if (f.state->off) {
        *out = nullptr;  // SQLite then reads, which fails
        return SQLITE_OK;
    }
    return f.real->pMethods->xFetch(f.real, offset, amount, out);
}

int shimUnfetch(sqlite3_file *file, sqlite3_int64 offset, void *page) {
    ShimFile &f = shim(file);
    return f.real->pMethods->xUnfetch(f.real, offset, page);
}

// Version 3 announces the shared-memory and fetch calls, so every slot must be filled and in
// SQLite's order. One table serves all files, as what differs between them is in ShimFile.
const sqlite3_io_methods kMethods = {
    3,
    shimClose,
    shimRead,
    shimWrite,
    shimTruncate,
    shimSync,
    shimFileSize,
    shimLock,
    shimUnlock,
    shimCheckReservedLock,
    shimFileControl,
    shimSectorSize,
    shimDeviceCharacteristics,
    shimShmMap,
    shimShmLock,
    shimShmBarrier,
    shimShmUnmap,
    shimFetch,
    shimUnfetch,
};

int vfsOpen(sqlite3_vfs *vfs, const char *name, sqlite3_file *file, int flags, int *outFlags) {
    State &s = State::of(vfs);
    ShimFile &f = shim(file);
    f.base.pMethods = nullptr;
    if (s.off) return SQLITE_IOERR;
    f.state = &s;
    // Files deleted on close (temporary ones) never outlive a power cut.
    f.path = (flags & SQLITE_OPEN_DELETEONCLOSE) ? nullptr : name;
    f.real = reinterpret_cast<sqlite3_file *>(&f + 1);
    const int rc = s.real->xOpen(s.real, name, f.real, flags, outFlags);
    if (rc != SQLITE_OK) return rc;
    if (f.real->pMethods->iVersion < 3) {
        f.real->pMethods->xClose(f.real);
        return SQLITE_CANTOPEN;
    }
    if (f.path) s.opened(f.path);
    f.base.pMethods = &kMethods;
    return SQLITE_OK;
}

int vfsDelete(sqlite3_vfs *vfs, const char *name, int syncDir) {
    State &s = State::of(vfs);
    std::lock_guard lock(s.mutex);
    if (s.off) return SQLITE_IOERR_DELETE;
    const int rc = s.real->xDelete(s.real, name, syncDir);
    // A deletion counts as lasting at once and is not an event. Forgetting the log keeps a later
    // cut from applying the old file's changes to a new one of the same name.
    if (rc == SQLITE_OK) s.unsynced.erase(name);
    return rc;
}

int vfsAccess(sqlite3_vfs *vfs, const char *name, int flags, int *out) {
    State &s = State::of(vfs);
    if (s.off) return SQLITE_IOERR_ACCESS;
    return s.real->xAccess(s.real, name, flags, out);
}

int vfsFullPathname(sqlite3_vfs *vfs, const char *name, int size, char *out) {
    State &s = State::of(vfs);
    // This and the forwards below ignore `off`, as they change no file contents. Each passes the
    // real VFS its own pointer, since its functions may read their own pAppData through it.
    return s.real->xFullPathname(s.real, name, size, out);
}

void *vfsDlOpen(sqlite3_vfs *vfs, const char *name) {
    State &s = State::of(vfs);
    return s.real->xDlOpen(s.real, name);
}

void vfsDlError(sqlite3_vfs *vfs, int size, char *out) {
    State &s = State::of(vfs);
    s.real->xDlError(s.real, size, out);
}

void (*vfsDlSym(sqlite3_vfs *vfs, void *handle, const char *symbol))(void) {
    State &s = State::of(vfs);
    return s.real->xDlSym(s.real, handle, symbol);
}

void vfsDlClose(sqlite3_vfs *vfs, void *handle) {
    State &s = State::of(vfs);
    s.real->xDlClose(s.real, handle);
}

int vfsRandomness(sqlite3_vfs *vfs, int size, char *out) {
    State &s = State::of(vfs);
    return s.real->xRandomness(s.real, size, out);
}

int vfsSleep(sqlite3_vfs *vfs, int microseconds) {
    State &s = State::of(vfs);
    return s.real->xSleep(s.real, microseconds);
}

int vfsCurrentTime(sqlite3_vfs *vfs, double *out) {
    State &s = State::of(vfs);
    return s.real->xCurrentTime(s.real, out);
}

int vfsGetLastError(sqlite3_vfs *vfs, int size, char *out) {
    State &s = State::of(vfs);
    return s.real->xGetLastError(s.real, size, out);
}

int vfsCurrentTimeInt64(sqlite3_vfs *vfs, sqlite3_int64 *out) {
    State &s = State::of(vfs);
    return s.real->xCurrentTimeInt64(s.real, out);
}

int vfsSetSystemCall(sqlite3_vfs *vfs, const char *name, sqlite3_syscall_ptr call) {
    State &s = State::of(vfs);
    return s.real->xSetSystemCall(s.real, name, call);
}

sqlite3_syscall_ptr vfsGetSystemCall(sqlite3_vfs *vfs, const char *name) {
    State &s = State::of(vfs);
    return s.real->xGetSystemCall(s.real, name);
}

const char *vfsNextSystemCall(sqlite3_vfs *vfs, const char *name) {
    State &s = State::of(vfs);
    return s.real->xNextSystemCall(s.real, name);
}

}  // namespace

PowerCutVfs::PowerCutVfs(RealSyncs realSyncs) : m_state(std::make_unique<State>()) {
    State &s = *m_state;
    s.realSyncs = realSyncs == RealSyncs::pass;
    // Has to run before the registration below, which makes this VFS the default that a null name
    // finds.
    s.real = sqlite3_vfs_find(nullptr);
    if (!s.real || s.real->iVersion < 3) throw std::runtime_error("power_cut_vfs: no default VFS");
    // szOsFile covers both structs, the shim and the real file behind it; vfsOpen() relies on
    // that.
    s.vfs = sqlite3_vfs{
        .iVersion = 3,
        .szOsFile = int(sizeof(ShimFile)) + s.real->szOsFile,
        .mxPathname = s.real->mxPathname,
        .pNext = nullptr,
        .zName = "power_cut",
        .pAppData = &s,
        .xOpen = vfsOpen,
        .xDelete = vfsDelete,
        .xAccess = vfsAccess,
        .xFullPathname = vfsFullPathname,
        .xDlOpen = vfsDlOpen,
        .xDlError = vfsDlError,
        .xDlSym = vfsDlSym,
        .xDlClose = vfsDlClose,
        .xRandomness = vfsRandomness,
        .xSleep = vfsSleep,
        .xCurrentTime = vfsCurrentTime,
        .xGetLastError = vfsGetLastError,
        .xCurrentTimeInt64 = vfsCurrentTimeInt64,
        .xSetSystemCall = vfsSetSystemCall,
        .xGetSystemCall = vfsGetSystemCall,
        .xNextSystemCall = vfsNextSystemCall,
    };
    // The 1 makes it the default, so connections opened from now on use it without naming it.
    if (sqlite3_vfs_register(&s.vfs, 1) != SQLITE_OK) {
        throw std::runtime_error("power_cut_vfs: cannot register");
    }
}

PowerCutVfs::~PowerCutVfs() {
    // The former default is put back by name first, so the result does not depend on which VFS
    // SQLite would promote. Files still open would be left pointing at a State that is gone.
    sqlite3_vfs_register(m_state->real, 1);
    sqlite3_vfs_unregister(&m_state->vfs);
}

void PowerCutVfs::cutAfter(std::int64_t n, Loss loss, std::uint64_t seed) {
    std::lock_guard lock(m_state->mutex);
    // Counts from now: after 12 events, an `n` of 3 cuts at the 15th. An `n` of 0 never fires,
    // since the count rises before it is compared. Nothing turns the power back on in the same
    // object.
    m_state->cutAt = m_state->events + n;
    m_state->loss = loss;
    m_state->seed = seed;
}

bool PowerCutVfs::poweredOff() const {
    return m_state->off;
}

std::int64_t PowerCutVfs::events() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->events;
}

void PowerCutVfs::failAt(Op op, std::int64_t n, int code, int count, const QString &pathPart) {
    std::lock_guard lock(m_state->mutex);
    // Replaces the whole plan, so `n` counts matching calls from here on, and 0 leaves no plan.
    m_state->plan = State::FailurePlan{
        .op = op, .from = n, .code = code, .count = count, .pathPart = pathPart.toStdString()};
}

int PowerCutVfs::failed() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->failed;
}

std::int64_t PowerCutVfs::count(Op op, const QString &pathPart) const {
    std::lock_guard lock(m_state->mutex);
    const std::string part = pathPart.toStdString();
    std::int64_t total = 0;
    for (const auto &[path, n] : op == Op::write ? m_state->writes : m_state->syncs) {
        // Adds up every path that contains the part, so a database's name takes in its "-wal" file
        // too.
        if (path.find(part) != std::string::npos) total += n;
    }
    return total;
}
