#pragma once
// A thin RAII layer over SQLite, shared by the settings store and the event
// record. Nothing here throws: every call reports success, and the caller logs.
#include <cstdint>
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

class Database {
public:
    Database() = default;
    ~Database() { close(); }
    Database(Database&& o) noexcept : db_(o.db_) { o.db_ = nullptr; }
    Database& operator=(Database&& o) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens or creates the file. SQLite opens lazily, so a file that is not a
    // database only shows itself at the first statement.
    bool open(const std::string& path);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    sqlite3* handle() const { return db_; }

    bool exec(std::string_view sql); // statements without results
    Statement prepare(std::string_view sql) const { return Statement(db_, sql); }
    std::string lastError() const;

private:
    sqlite3* db_ = nullptr;
};

// The columns a table must have, in order, for a file to count as ours.
struct TableShape {
    std::string name;
    std::vector<std::string> columns;
    std::string createSql;
};

// Opens `path` as a WAL database (synchronous=NORMAL) holding `shape`, creating
// the table if absent. A file that is not a database, fails the quick check or
// has a table of another shape is moved aside with its -wal and -shm as
// "<path>.corrupt-<UTC time>" (one log line) and a fresh file takes its place.
// Returns a closed Database when even a fresh file cannot be made.
Database openChecked(const std::string& path, const TableShape& shape, std::string_view what);

} // namespace dw::sql
