#include "platform/store/Sqlite.h"

#include "platform/core/Log.h"

#include <ctime>
#include <filesystem>
#include <sqlite3.h>
#include <system_error>

namespace dw::sql {

Statement::Statement(sqlite3* db, std::string_view sql) {
    if (!db ||
        sqlite3_prepare_v3(db, sql.data(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK) {
        stmt_ = nullptr;
        ok_ = false;
    }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement::Statement(Statement&& o) noexcept : stmt_(o.stmt_), ok_(o.ok_) { o.stmt_ = nullptr; }

Statement& Statement::operator=(Statement&& o) noexcept {
    if (this != &o) {
        sqlite3_finalize(stmt_);
        stmt_ = o.stmt_;
        ok_ = o.ok_;
        o.stmt_ = nullptr;
    }
    return *this;
}

Statement& Statement::bind(int index, std::int64_t v) {
    if (stmt_ && sqlite3_bind_int64(stmt_, index, v) != SQLITE_OK) ok_ = false;
    return *this;
}
Statement& Statement::bind(int index, double v) {
    if (stmt_ && sqlite3_bind_double(stmt_, index, v) != SQLITE_OK) ok_ = false;
    return *this;
}
Statement& Statement::bind(int index, std::string_view v) {
    if (stmt_ && sqlite3_bind_text(stmt_, index, v.data(), int(v.size()), SQLITE_TRANSIENT) != SQLITE_OK) ok_ = false;
    return *this;
}
Statement& Statement::bindNull(int index) {
    if (stmt_ && sqlite3_bind_null(stmt_, index) != SQLITE_OK) ok_ = false;
    return *this;
}

bool Statement::step() {
    if (!stmt_ || !ok_) return false;
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) ok_ = false;
    return false;
}

bool Statement::run() {
    while (step()) {
    }
    bool good = ok_;
    reset();
    return good;
}

void Statement::reset() {
    if (!stmt_) return;
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    ok_ = true;
}

int Statement::columnType(int col) const { return stmt_ ? sqlite3_column_type(stmt_, col) : SQLITE_NULL; }
std::int64_t Statement::columnInt(int col) const { return stmt_ ? sqlite3_column_int64(stmt_, col) : 0; }
double Statement::columnDouble(int col) const { return stmt_ ? sqlite3_column_double(stmt_, col) : 0.0; }
std::string Statement::columnText(int col) const {
    if (!stmt_) return {};
    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
    return p ? std::string(p, std::size_t(sqlite3_column_bytes(stmt_, col))) : std::string();
}

Database& Database::operator=(Database&& o) noexcept {
    if (this != &o) {
        close();
        db_ = o.db_;
        o.db_ = nullptr;
    }
    return *this;
}

bool Database::open(const std::string& path) {
    close();
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        close();
        return false;
    }
    sqlite3_busy_timeout(db_, 1000);
    return true;
}

void Database::close() {
    // sqlite3_close_v2 defers until the last statement is finalized, so an
    // owner may drop statements and database in either order.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool Database::exec(std::string_view sql) {
    if (!db_) return false;
    return sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string Database::lastError() const { return db_ ? sqlite3_errmsg(db_) : "not open"; }

namespace {

// Why the file at `db` cannot serve as ours, or "" when it can.
std::string checkFile(Database& db, const TableShape& shape) {
    {
        auto mode = db.prepare("PRAGMA journal_mode=WAL");
        if (!mode.step()) return db.lastError();
        if (mode.columnText(0) != "wal") return "it cannot use a write-ahead log";
    }
    {
        auto check = db.prepare("PRAGMA quick_check");
        if (!check.step()) return db.lastError();
        std::string first = check.columnText(0);
        if (first != "ok") return "the integrity check failed: " + first;
    }
    std::vector<std::string> cols;
    {
        auto info = db.prepare("SELECT name FROM pragma_table_info(?1)");
        info.bind(1, std::string_view(shape.name));
        while (info.step()) cols.push_back(info.columnText(0));
        if (!info.ok()) return db.lastError();
    }
    if (cols.empty()) {
        if (!db.exec(shape.createSql)) return "its table cannot be made: " + db.lastError();
    } else if (cols != shape.columns) {
        return "its table \"" + shape.name + "\" has other columns";
    }
    if (!db.exec("PRAGMA synchronous=NORMAL")) return db.lastError();
    return {};
}

std::string utcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// Moves the file and its -wal/-shm companions aside; never deletes them.
std::string quarantine(const std::string& path) {
    namespace fs = std::filesystem;
    std::string base = path + ".corrupt-" + utcStamp();
    std::string target = base;
    std::error_code ec;
    for (int n = 1; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n)
        target = base + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) return {};
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignore;
        if (fs::exists(path + suffix, ignore)) fs::rename(path + suffix, target + suffix, ignore);
    }
    return target;
}

} // namespace

Database openChecked(const std::string& path, const TableShape& shape, std::string_view what) {
    Database db;
    std::string problem;
    if (!db.open(path)) {
        problem = "it cannot be opened";
    } else {
        // Until the file has passed, closing must not fold its log into it: a
        // bad file is kept aside exactly as it was found.
        sqlite3_db_config(db.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        problem = checkFile(db, shape);
        sqlite3_db_config(db.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }
    if (problem.empty()) return db;
    if (db.isOpen()) sqlite3_db_config(db.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    db.close();

    std::string kept = quarantine(path);
    if (kept.empty()) {
        log(std::string(what) + ": " + path + " is unusable (" + problem +
            ") and could not be moved aside; keeping this run's changes in memory only");
        return {};
    }
    if (!db.open(path) || !checkFile(db, shape).empty()) {
        log(std::string(what) + ": " + path + " is unusable (" + problem + "); kept it as " + kept +
            ", but a fresh file could not be made either; keeping this run's changes in memory only");
        return {};
    }
    log(std::string(what) + ": " + path + " is unusable (" + problem + "); kept it as " + kept + " and started empty");
    return db;
}

} // namespace dw::sql
