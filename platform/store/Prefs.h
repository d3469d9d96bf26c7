#pragma once
// The settings store: named 32-bit integers, 32-bit floats and strings that
// outlive the app. Components call it directly with literal keys:
//     int n = dw::Prefs::getInt("crates");  dw::Prefs::setInt("crates", n + 1);
//
// Reads are served from memory. A set is visible to every later get at once and
// is queued; commit() (PrefsSystem, at the end of every frame) writes the
// frame's changes in one SQLite transaction, so a crash keeps whole frames or
// nothing of them. A frame that changed nothing does no I/O, and setting a key
// to the value it already holds is no change.
//
// Before open(), the store lives in memory only (tests of components).
//
// The file (WAL mode, synchronous=NORMAL) holds one table:
//     prefs(key TEXT PRIMARY KEY, type INTEGER, int_value INTEGER, real_value REAL, text_value TEXT)
// type is 0 for an integer (int_value), 1 for a float (real_value), 2 for a
// string (text_value); the other two columns are NULL. (SQLite keeps a float of
// -0.0 as 0.) A stored number beyond the 32-bit range (another tool wrote it)
// reads as the nearest that fits, with one log line, and so does a value
// outside the range the game declared for its key (declareRange). A number
// entry that holds text or a blob instead (another tool wrote it) reads as
// SQLite makes it a number, 0 for most, with one log line per key. A NaN or
// infinite float is never written: the key keeps its last good value, with one
// log line.
//
// Only a file SQLite reports corrupt or not a database, or whose table has
// another shape, is kept aside as "<name>.corrupt-<UTC time>" and replaced by
// an empty one. A file that cannot be reached now (a full disk, a lock held by
// another program, a folder that cannot be written, an I/O error) is left as it
// is: the store reads what it can, says so once, keeps the run's changes in
// memory and tries the file again every second; once it can, it saves them,
// and a file that could not be read at the start gives back its entries first
// (a saved entry wins over the same key written by this run).
#include "platform/core/World.h"

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dw {

// Counter arithmetic that stops at the ends of the 32-bit range instead of
// wrapping (a counter at its maximum plus one stays at the maximum).
constexpr int saturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}
constexpr int saturatingSub(int a, int b) {
    const long long diff = static_cast<long long>(a) - b;
    return diff > INT_MAX ? INT_MAX : diff < INT_MIN ? INT_MIN : static_cast<int>(diff);
}

} // namespace dw

namespace dw::Prefs {

inline constexpr int kRetryEvery = 60; // commits (frames) between tries of a file out of reach

enum class Type : std::uint8_t { Int = 0, Float = 1, String = 2 };

struct Entry {
    std::string key;
    Type type = Type::Int;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
    std::string valueText() const; // the value as the app's `save` command prints it
};

// A missing key, or a key holding another type, reads as the default.
int getInt(std::string_view key, int def = 0);
float getFloat(std::string_view key, float def = 0.0f);
std::string getString(std::string_view key, std::string_view def = "");
void setInt(std::string_view key, int value);
// A NaN or infinity is refused: the key keeps what it had (one log line per key).
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);
bool hasKey(std::string_view key);

// Reads of a key many times a frame without hashing its name each time: the
// cache remembers where the key's value lives in memory, and the store finds
// it again by name only after keys have been added or removed since (a value
// that changes is read where it is). One cache belongs to one key.
struct KeyCache {
    std::uint64_t layout = 0; // the store's layout it was filled in; 0: never
    const void* value = nullptr;
};
int getInt(std::string_view key, int def, KeyCache& cache);
float getFloat(std::string_view key, float def, KeyCache& cache);
bool hasKey(std::string_view key, KeyCache& cache);
// Adds `delta` (which may be negative) to a counter, stopping at the ends of the
// 32-bit range instead of wrapping; writes and returns the new count.
int addInt(std::string_view key, int delta, int def = 0);
void deleteKey(std::string_view key);
void deleteAll();

// The values a whole-number key can take. A value read from the file outside
// them reads as the nearest end, with one log line (the file keeps it until
// the key is next written); declared before open(), it holds for every file
// read after. What the game itself sets is not checked.
void declareRange(std::string_view key, int lowest, int highest);

// Opens or creates the file and loads it, replacing what memory held. A damaged
// file is moved aside (one log line) and the store starts empty at the same
// path. False when the file cannot take writes now: the store then holds what
// could be read of it and keeps trying it (see above).
bool open(const std::string& dbPath);
// Commits what is pending (trying an unreachable file once more) and closes
// the file; memory keeps its entries.
void close();
bool isOpen(); // the file takes writes
// Writes the changes since the last commit in one transaction. A failed commit
// writes one log line and keeps the changes pending; they are tried again
// every kRetryEvery commits, so a held lock or a full disk never stalls a frame.
void commit();
bool hasPendingChanges();
// For a command, not a frame: commits now, trying a file out of reach at once
// and waiting up to a second for another program's lock. True when nothing is
// left unsaved.
bool commitWaiting();
// Why the file could not be reached or written the last time it was tried, in
// words; empty while it works.
std::string lastProblem();
// How many commits have written to the file since the process started (the browser copies the
// saves folder out after them).
std::uint64_t writtenCommits();

// Every entry, sorted by key.
std::vector<Entry> entries();

// Commits the store at the end of every frame.
class PrefsSystem : public System {
public:
    void endFrame() override { commit(); }
};

} // namespace dw::Prefs
