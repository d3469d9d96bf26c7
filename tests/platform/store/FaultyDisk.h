#pragma once
// A disk that fails on demand: an SQLite VFS over the real one that, while a
// fault is set, answers as a full disk, a folder that cannot be written or a
// failing drive would. It is the default VFS while a FaultyDisk lives.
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
    int failures() const; // calls refused since the last set()
};

} // namespace dw::test
