#pragma once
// A disk that fails on demand: an SQLite VFS over the real one that, while a
// fault is set, answers as a full disk, a folder that cannot be written or a
// failing drive would, or fails a few reads, writes or syncs once (a drive's
// passing hiccup). It is the default VFS while a FaultyDisk lives.
#include <string>

namespace dw::test {

enum class DiskFault {
    None,
    Full,     // a write that would make a file longer fails as with no space left
    ReadOnly, // files can be opened for reading only (a read-only data folder)
    ReadError // every read of the store's file fails
};

class FaultyDisk {
public:
    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    void set(DiskFault f);
    DiskFault fault() const;
    int failures() const; // calls refused since the last set() or failOnce()

    // The next `count` calls of that kind fail with an I/O error, after `skip`
    // that succeed: reads of the main file, writes and syncs of any of the
    // store's files (main file, log).
    enum class Call { Read, Write, Sync };
    void failOnce(Call call, int count = 1, int skip = 0);
    int pending() const; // armed failures not yet spent
    // How often a lock was refused (held by another connection) since the last
    // resetLockCount(): each wait for a lock asks again and again.
    int busyAnswers() const;
    void resetLockCount();
};

} // namespace dw::test
