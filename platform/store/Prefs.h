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
// -0.0 as 0.) A file that is not such a database is kept aside as
// "<name>.corrupt-<UTC time>" and the store starts empty.
#include "platform/core/World.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dw::Prefs {

enum class Type : std::uint8_t { Int = 0, Float = 1, String = 2 };

struct Entry {
    std::string key;
    Type type = Type::Int;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
    std::string valueText() const; // the value as `driftwood save` prints it
};

// A missing key, or a key holding another type, reads as the default.
int getInt(std::string_view key, int def = 0);
float getFloat(std::string_view key, float def = 0.0f);
std::string getString(std::string_view key, std::string_view def = "");
void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);
bool hasKey(std::string_view key);
void deleteKey(std::string_view key);
void deleteAll();

// Opens or creates the file and loads it, replacing what memory held. A file
// that cannot be used is moved aside (one log line) and the store starts empty
// at the same path. False only when no file could be used at all; the store
// then goes on in memory.
bool open(const std::string& dbPath);
// Commits what is pending and closes the file; memory keeps its entries.
void close();
bool isOpen();
// Writes the changes since the last commit in one transaction. A failed commit
// writes one log line and keeps the changes pending for the next frame.
void commit();
bool hasPendingChanges();

// Every entry, sorted by key.
std::vector<Entry> entries();

// Commits the store at the end of every frame.
class PrefsSystem : public System {
public:
    void endFrame() override { commit(); }
};

} // namespace dw::Prefs
