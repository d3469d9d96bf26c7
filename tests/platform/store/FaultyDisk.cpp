/*
 * Puts a thin layer between SQLite and the platform's own VFS and makes chosen calls fail. SQLite
 * opens files through xOpen, which gives each one the method table g_methods; those functions
 * either refuse a call or pass it to the real file behind. What to refuse is held in file-wide
 * state that the FaultyDisk methods set, so a change reaches files already open, and two
 * FaultyDisk objects would share it.
 */
#include "tests/platform/store/FaultyDisk.h"

#include <sqlite3.h>

namespace dw::test {
namespace {

// SQLite hands over a sqlite3_file pointer that is cast to this type, so base must stay the first
// member. The real VFS's own file object lies in the same allocation, right behind this struct.
struct ShimFile {
    sqlite3_file base;
    sqlite3_file* real;
    bool mainDb;
};

sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_shim;
DiskFault g_fault = DiskFault::None;
int g_failures = 0;

// Lets skip calls through, then fails count of them. With skip 2 and count 1, calls one and two
// pass, the third fails and the fourth passes again.
struct Armed {
    int skip = 0, count = 0;
    // True when this call is to fail.
    bool take() {
        if (count == 0) return false;
        if (skip > 0) {
            --skip;
            return false;
        }
        --count;
        return true;
    }
};
Armed g_reads, g_writes, g_syncs;
int g_busy = 0;

int counted(int rc) {
    // The low byte of a result is its primary code, so extended forms of SQLITE_BUSY are counted
    // too.
    if ((rc & 0xff) == SQLITE_BUSY) ++g_busy;
    return rc;
}

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<ShimFile*>(f)->real; }
bool isMain(sqlite3_file* f) { return reinterpret_cast<ShimFile*>(f)->mainDb; }

int refuse(int code) {
    ++g_failures;
    return code;
}

int xClose(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
int xRead(sqlite3_file* f, void* p, int n, sqlite3_int64 off) {
    if (g_fault == DiskFault::ReadError && isMain(f)) return refuse(SQLITE_IOERR_READ);
    if (isMain(f) && g_reads.take()) return refuse(SQLITE_IOERR_READ);
    return real(f)->pMethods->xRead(real(f), p, n, off);
}
int xWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 off) {
    if (g_fault == DiskFault::Full) {
        // A full disk has no new space; what a file already holds can be written over.
        sqlite3_int64 size = 0;
        real(f)->pMethods->xFileSize(real(f), &size);
        // With a file of 4096 bytes, writing 4096 at offset 0 ends at 4096 and passes; the same
        // write at offset 4096 ends at 8192 and is refused.
        if (off + n > size) return refuse(SQLITE_FULL);
    }
    if (g_fault == DiskFault::ReadOnly) return refuse(SQLITE_READONLY);
    // Checked after the lasting faults, so a write they refuse does not use up an armed failure.
    if (g_writes.take()) return refuse(SQLITE_IOERR_WRITE);
    return real(f)->pMethods->xWrite(real(f), p, n, off);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); }
int xSync(sqlite3_file* f, int flags) {
    if (g_syncs.take()) return refuse(SQLITE_IOERR_FSYNC);
    return real(f)->pMethods->xSync(real(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
int xLock(sqlite3_file* f, int l) { return counted(real(f)->pMethods->xLock(real(f), l)); }
int xUnlock(sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); }
int xCheckReservedLock(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
int xFileControl(sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
int xSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int xShmMap(sqlite3_file* f, int pg, int sz, int extend, void volatile** pp) {
    return real(f)->pMethods->xShmMap(real(f), pg, sz, extend, pp);
}
// In WAL mode connections compete for locks in shared memory rather than through xLock, so
// refusals are counted in both places.
int xShmLock(sqlite3_file* f, int off, int n, int flags) {
    return counted(real(f)->pMethods->xShmLock(real(f), off, n, flags));
}
void xShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int xShmUnmap(sqlite3_file* f, int del) { return real(f)->pMethods->xShmUnmap(real(f), del); }
int xFetch(sqlite3_file* f, sqlite3_int64 off, int n, void** pp) {
    // The count stays above zero while good reads are still being skipped, so those go through
    // xRead as well and are counted down there.
    if ((g_fault == DiskFault::ReadError || g_reads.count > 0) && isMain(f)) {
        *pp = nullptr; // no mapping: the read goes through xRead, which fails
        return SQLITE_OK;
    }
    return real(f)->pMethods->xFetch(real(f), off, n, pp);
}
int xUnfetch(sqlite3_file* f, sqlite3_int64 off, void* p) { return real(f)->pMethods->xUnfetch(real(f), off, p); }

const sqlite3_io_methods g_methods = {
    3,
    xClose,
    xRead,
    xWrite,
    xTruncate,
    xSync,
    xFileSize,
    xLock,
    xUnlock,
    xCheckReservedLock,
    xFileControl,
    xSectorSize,
    xDeviceCharacteristics,
    xShmMap,
    xShmLock,
    xShmBarrier,
    xShmUnmap,
    xFetch,
    xUnfetch,
};

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* f = reinterpret_cast<ShimFile*>(file);
    // SQLite calls xClose after a failed open if this pointer is set, so it stays null until the
    // real open has succeeded.
    f->base.pMethods = nullptr;
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    f->mainDb = flags & SQLITE_OPEN_MAIN_DB;
    const bool ours = flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL);
    if (g_fault == DiskFault::ReadOnly && ours && (flags & SQLITE_OPEN_READWRITE)) {
        // As in a folder that cannot be written: an existing file opens for
        // reading only, and nothing new can be made.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        int exists = 0;
        g_real->xAccess(g_real, name, SQLITE_ACCESS_EXISTS, &exists);
        if (!exists) return refuse(SQLITE_CANTOPEN);
    }
    int rc = g_real->xOpen(g_real, name, f->real, flags, outFlags);
    if (rc == SQLITE_OK) f->base.pMethods = &g_methods;
    return rc;
}

int xDelete(sqlite3_vfs*, const char* name, int syncDir) {
    if (g_fault == DiskFault::ReadOnly) return refuse(SQLITE_IOERR_DELETE);
    return g_real->xDelete(g_real, name, syncDir);
}

} // namespace

// The default VFS is looked up once, before the shim first takes that place; a later lookup could
// find the shim, which would then forward to itself. szOsFile covers both structs, since SQLite
// allocates that many bytes per file.
FaultyDisk::FaultyDisk() {
    if (!g_real) {
        g_real = sqlite3_vfs_find(nullptr);
        g_shim = *g_real;
        g_shim.zName = "dw-faulty";
        g_shim.szOsFile = int(sizeof(ShimFile)) + g_real->szOsFile;
        g_shim.xOpen = xOpen;
        g_shim.xDelete = xDelete;
        g_shim.pNext = nullptr;
    }
    g_fault = DiskFault::None;
    g_failures = 0;
    g_reads = g_writes = g_syncs = {};
    sqlite3_vfs_register(&g_shim, 1);
}

FaultyDisk::~FaultyDisk() {
    g_fault = DiskFault::None;
    g_reads = g_writes = g_syncs = {};
    sqlite3_vfs_unregister(&g_shim);
    sqlite3_vfs_register(g_real, 1);
}

void FaultyDisk::set(DiskFault f) {
    g_fault = f;
    g_failures = 0;
}
// Replaces what was armed for that kind instead of adding to it, and leaves the other kinds and
// the lasting fault alone.
void FaultyDisk::failOnce(Call call, int count, int skip) {
    Armed& a = call == Call::Read ? g_reads : call == Call::Write ? g_writes : g_syncs;
    a = {skip, count};
    g_failures = 0;
}
// Neither set() nor failOnce() clears this count; it runs on until resetLockCount().
int FaultyDisk::busyAnswers() const { return g_busy; }
void FaultyDisk::resetLockCount() { g_busy = 0; }
int FaultyDisk::pending() const { return g_reads.count + g_writes.count + g_syncs.count; }
DiskFault FaultyDisk::fault() const { return g_fault; }
int FaultyDisk::failures() const { return g_failures; }

} // namespace dw::test
