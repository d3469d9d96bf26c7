#pragma once
// A thin RAII layer over SQLite, shared by the settings store and the event
// record. Nothing here throws: every call reports success, and the caller logs.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace dw::sql {

// A prepared statement, reset after every run so it can be reused frame after frame.
class Statement {
public:
    Statement() = default;
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(Statement&& o) noexcept;
    Statement& operator=(Statement&& o) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool valid() const { return stmt_ != nullptr; }
    Statement& bind(int index, std::int64_t v);
    Statement& bind(int index, double v);
    Statement& bind(int index, std::string_view v);
    Statement& bindNull(int index);

    // One step: true while a row is available. Check ok() after the last step.
    bool step();
    // Runs to completion, then resets; true on success.
    bool run();
    void reset();
    bool ok() const { return ok_; }

    int columnType(int col) const; // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_NULL ...
    std::int64_t columnInt(int col) const;
    double columnDouble(int col) const;
    std::string columnText(int col) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = true;
};

// What a store's connection knows of its write-ahead log (see Database::stampIfDue).
struct WalWatch;

class Database {
public:
    Database();
    ~Database();
    Database(Database&& o) noexcept;
    Database& operator=(Database&& o) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens or creates the file. SQLite opens lazily, so a file that is not a
    // database only shows itself at the first statement. `busyMs` is how long a
    // statement waits for another program's lock before it gives up.
    bool open(const std::string& path, int busyMs = 1000);
    // Opens an existing file for reading only; `immutable` reads the main file
    // as it is, without locks or its write-ahead log (a folder that cannot be written).
    bool openReadOnly(const std::string& path, bool immutable = false);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    sqlite3* handle() const { return db_; }
    void setBusyTimeout(int ms);

    bool exec(std::string_view sql); // statements without results
    Statement prepare(std::string_view sql) const { return Statement(db_, sql); }
    std::string lastError() const;
    int lastCode() const; // the primary result code of the last failure (SQLITE_BUSY, SQLITE_FULL ...)

    // A store's write-ahead log carries the store's identity (its application
    // id, on page 1) from its first transaction on, so that a log put beside
    // the file from elsewhere is known at the next open (openStore). The
    // connection checkpoints the log itself and notes when the log may start
    // over; the owner then calls stampIfDue inside its next write transaction
    // (and once more after a commit, with `ownTransaction`, when the commit
    // itself started the log over), so every log begins with the identity.
    void watchWal(std::uint32_t identity);
    bool stampIfDue(bool ownTransaction = false);
    // Folds the whole log into the file and lets the next write start it over
    // (a full disk: the log's own space is then written over).
    bool checkpointRestart();
    std::uint32_t identity() const;

private:
    sqlite3* db_ = nullptr;
    int openCode_ = 0; // why open failed, when there is no handle to ask
    const char* openWhy_ = nullptr; // ... when it was refused before SQLite was asked
    std::unique_ptr<WalWatch> wal_;
};

// The table a file must hold, exactly, for the file to count as ours.
struct TableShape {
    std::string name;
    std::vector<std::string> columns;
    std::string createSql;
    // Statements the owner runs on the table; each must prepare.
    std::vector<std::string> statements;
    // The integrity check reads the whole file: an owner that must not wait for
    // it at open runs checkIntegrity later itself (off the main thread).
    bool checkAtOpen = true;
};

// What stood in the way of opening a file.
enum class Fault : std::uint8_t {
    None,
    // SQLite reports the file corrupt or not a database, its integrity check
    // fails, or its table has another shape: the file will never serve.
    Damaged,
    // Anything else: a full disk, a lock held by another program, a folder that
    // cannot be written, an I/O error. The file may serve again later.
    Unavailable,
};

// Result codes that mean the file itself is bad, as opposed to the disk or a lock.
bool isDamage(int code);

struct Opened {
    Database db; // open read-write when fault is None
    Fault fault = Fault::None;
    std::string problem;  // why, in words, when fault is not None
    bool created = false; // the table was made just now: the file held nothing of ours
};

// Opens `path` as a WAL database (synchronous=NORMAL) holding `shape`, creating
// the table if absent, and watches its log (Database::watchWal). Never moves
// or changes a file it cannot use. A -wal beside it that is no write-ahead log,
// or a log that does not begin with this file's identity (another store's),
// is moved aside as "<path>-wal.strange-<UTC time>" before SQLite sees it,
// with a log line: it is never applied and never deleted.
Opened openStore(const std::string& path, const TableShape& shape, std::string_view what, int busyMs = 1000);

// Why the -wal beside `path` must not be applied to it (no write-ahead log, or
// another store's), or "" when it may be (or there is none).
std::string walProblem(const std::string& path);

// Moves the file and its -wal and -shm aside as "<path>.corrupt-<UTC time>";
// never deletes them. Returns the new name, or "" when it could not be moved.
std::string keepAside(const std::string& path);

// SQLite's quick check of an open file: Damaged (with `problem`) when the file
// is bad, Unavailable when a read failed (the disk, not the file).
Fault checkIntegrity(Database& db, std::string& problem);

// Keeps a file found damaged in play aside (one log line) and opens a fresh
// one in its place; a closed Database when that cannot be done now.
Database replaceDamaged(const std::string& path, const TableShape& shape, std::string_view what,
                        const std::string& problem);

// openStore for owners that need no more: a damaged file is kept aside (one
// log line) and a fresh one takes its place; an unavailable one is left as it
// is (one log line). Returns a closed Database when no file can be used now.
Database openChecked(const std::string& path, const TableShape& shape, std::string_view what);

} // namespace dw::sql
