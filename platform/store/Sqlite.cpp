#include "platform/store/Sqlite.h"

#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <system_error>

namespace dw::sql {

// A null database, as from prepare() on a closed Database, yields an invalid statement instead of
// a crash: later binds do nothing, and step() and run() return false. The explicit length lets
// `sql` be a view without a terminating NUL.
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

// Parameters count from 1. A failed bind is not reported here; it clears ok_, so the step() or
// run() that follows returns false without executing.
Statement& Statement::bind(int index, std::int64_t v) {
    if (stmt_ && sqlite3_bind_int64(stmt_, index, v) != SQLITE_OK) ok_ = false;
    return *this;
}
Statement& Statement::bind(int index, double v) {
    if (stmt_ && sqlite3_bind_double(stmt_, index, v) != SQLITE_OK) ok_ = false;
    return *this;
}
Statement& Statement::bind(int index, std::string_view v) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view may die right after the call.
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
    // The result is saved first because reset() sets ok_ back to true.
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
    // The text is fetched before its byte count, since the fetch may convert the value to UTF-8
    // and change its length. Using the count keeps embedded NULs.
    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
    return p ? std::string(p, std::size_t(sqlite3_column_bytes(stmt_, col))) : std::string();
}

struct WalWatch {
    std::uint32_t identity = 0;
    int lastFrames = 0;
    bool due = true; // a fresh connection may find no log: its first write starts one
};

Database::Database() = default;
Database::~Database() { close(); }
Database::Database(Database&& o) noexcept
    : db_(o.db_), openCode_(o.openCode_), openWhy_(o.openWhy_), wal_(std::move(o.wal_)) {
    o.db_ = nullptr;
}

Database& Database::operator=(Database&& o) noexcept {
    if (this != &o) {
        close();
        db_ = o.db_;
        openCode_ = o.openCode_;
        openWhy_ = o.openWhy_;
        wal_ = std::move(o.wal_);
        o.db_ = nullptr;
    }
    return *this;
}

namespace {

// A file name as an SQLite URI path: only the characters URIs give a meaning to are escaped.
std::string uriOf(const std::string& path) {
    std::string out = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            // Room for a percent sign, two hex digits and the NUL: '?' becomes "%3F", so the path
            // "a?b" gives "file:a%3Fb".
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", unsigned(static_cast<unsigned char>(c)));
            out += buf;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

bool Database::open(const std::string& path, int busyMs) {
    close();
    // SQLite would make the file a dangling link points to, wherever that is.
    struct stat entry, target;
    if (::lstat(path.c_str(), &entry) == 0 && S_ISLNK(entry.st_mode) && ::stat(path.c_str(), &target) != 0) {
        openCode_ = SQLITE_CANTOPEN;
        openWhy_ = "it is a symbolic link to nothing, and no file is made where it points";
        return false;
    }
    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        close();
        openCode_ = rc & 0xff;
        return false;
    }
    sqlite3_busy_timeout(db_, busyMs);
    return true;
}

bool Database::openReadOnly(const std::string& path, bool immutable) {
    close();
    std::string name = immutable ? uriOf(path) + "?immutable=1" : path;
    int rc = sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0), nullptr);
    if (rc != SQLITE_OK) {
        close();
        openCode_ = rc & 0xff;
        return false;
    }
    sqlite3_busy_timeout(db_, 100);
    return true;
}

void Database::close() {
    // sqlite3_close_v2 defers until the last statement is finalized, so an
    // owner may drop statements and database in either order.
    if (db_) {
        sqlite3_wal_hook(db_, nullptr, nullptr);
        sqlite3_close_v2(db_);
    }
    db_ = nullptr;
    openCode_ = 0;
    openWhy_ = nullptr;
    wal_.reset();
}

namespace {
// SQLite's own threshold for folding the log into the file.
constexpr int kCheckpointFrames = 1000;

int onWalCommit(void* arg, sqlite3* db, const char* name, int frames) {
    auto* w = static_cast<WalWatch*>(arg);
    if (frames >= kCheckpointFrames) {
        sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        w->due = true; // folded in: the next write may start the log over
    } else if (frames < w->lastFrames) {
        w->due = true; // it just started over (another connection folded it in)
    }
    w->lastFrames = frames;
    return SQLITE_OK;
}
} // namespace

void Database::watchWal(std::uint32_t identity) {
    if (!db_) return;
    wal_ = std::make_unique<WalWatch>();
    wal_->identity = identity;
    sqlite3_wal_hook(db_, onWalCommit, wal_.get());
}

bool Database::checkpointRestart() {
    const bool good = exec("PRAGMA wal_checkpoint(RESTART)");
    if (wal_) wal_->due = true;
    return good;
}

std::uint32_t Database::identity() const { return wal_ ? wal_->identity : 0; }

bool Database::stampIfDue(bool ownTransaction) {
    if (!wal_ || !wal_->due || wal_->identity == 0) return true;
    wal_->due = false;
    const std::string stamp = "PRAGMA application_id = " + std::to_string(std::int32_t(wal_->identity));
    bool good = ownTransaction ? exec("BEGIN IMMEDIATE") && exec(stamp) && exec("COMMIT") : exec(stamp);
    if (ownTransaction && !good && !sqlite3_get_autocommit(db_)) exec("ROLLBACK");
    // The stamp's own commit may look like a fresh start of the log: it is the stamp.
    wal_->due = !good;
    return good;
}

void Database::setBusyTimeout(int ms) {
    if (db_) sqlite3_busy_timeout(db_, ms);
}

bool Database::exec(std::string_view sql) {
    if (!db_) return false;
    // sqlite3_exec needs a NUL-terminated string, which a view does not promise.
    return sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string Database::lastError() const {
    if (db_) return sqlite3_errmsg(db_);
    if (openWhy_) return openWhy_;
    return openCode_ ? sqlite3_errstr(openCode_) : "not open";
}

int Database::lastCode() const { return db_ ? sqlite3_extended_errcode(db_) & 0xff : openCode_; }

bool isDamage(int code) {
    // Masking lets extended codes count too: 267 & 0xff = 11, SQLITE_CORRUPT.
    code &= 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

namespace {

struct Check {
    Fault fault = Fault::None;
    std::string problem;
    bool created = false;
    std::uint32_t identity = 0;
};

// Classifies the latest error on `db`, so it must run before another call on the same connection
// replaces that error.
Check failed(const Database& db, std::string what) {
    return {isDamage(db.lastCode()) ? Fault::Damaged : Fault::Unavailable, what + db.lastError(), false};
}

struct ColumnInfo {
    std::string name, type;
    std::int64_t notNull = 0, pk = 0;
    bool operator==(const ColumnInfo&) const = default;
};

// Empty when the table does not exist; `ok` false when it cannot be read.
std::vector<ColumnInfo> columnsOf(const Database& db, const std::string& table, bool& ok) {
    std::vector<ColumnInfo> cols;
    auto info = db.prepare("SELECT name, type, \"notnull\", pk FROM pragma_table_info(?1)");
    info.bind(1, std::string_view(table));
    while (info.step()) cols.push_back({info.columnText(0), info.columnText(1), info.columnInt(2), info.columnInt(3)});
    ok = info.valid() && info.ok();
    return cols;
}

// The shape `createSql` makes, read back from a table made in memory.
std::vector<ColumnInfo> expectedColumns(const TableShape& shape) {
    Database mem;
    bool ok = false;
    if (!mem.open(":memory:") || !mem.exec(shape.createSql)) return {};
    return columnsOf(mem, shape.name, ok);
}

Check statementsFit(const Database& db, const TableShape& shape) {
    for (const auto& sql : shape.statements) {
        if (db.prepare(sql).valid()) continue;
        // A statement that does not fit the table is a table of another shape.
        int code = db.lastCode();
        Fault f = (code == SQLITE_ERROR || isDamage(code)) ? Fault::Damaged : Fault::Unavailable;
        return {f, "its table \"" + shape.name + "\" does not take the statements of its owner: " + db.lastError(),
                false};
    }
    return {};
}

// Gives a file its identity once, at its first open by this build, and folds
// it into the main file, where the check of the next open looks for it; the
// log starts empty after it. 0 when the file cannot take it now (a lock).
std::uint32_t ensureIdentity(Database& db) {
    auto q = db.prepare("PRAGMA application_id");
    std::uint32_t id = q.step() ? std::uint32_t(q.columnInt(0)) : 0;
    q = {};
    if (id != 0) return id;
    while (id == 0) sqlite3_randomness(sizeof id, &id);
    if (!db.exec("PRAGMA application_id = " + std::to_string(std::int32_t(id)))) return 0;
    db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    return id;
}

// A row of the integrity check that tells of a page the disk would not give
// (an I/O error, no memory), not of a damaged file: "unable to get the page.
// error code=266", "failed to get page 7".
bool unreadPage(const std::string& row) {
    if (row.find("failed to get page") != std::string::npos) return true;
    const auto at = row.find("error code=");
    if (at == std::string::npos) return false;
    const int code = std::atoi(row.c_str() + at + 11);
    return code != 0 && !isDamage(code);
}

// What the integrity check found, as one line.
Check integrity(Database& db) {
    auto check = db.prepare("PRAGMA quick_check(5)");
    if (!check.step()) return failed(db, "");
    std::string first = check.columnText(0);
    if (first == "ok") return {};
    std::string rows;
    bool unread = false;
    do {
        std::string row = check.columnText(0);
        unread = unread || unreadPage(row);
        for (char& c : row)
            if (c == '\n' || c == '\r') c = ' ';
        rows += (rows.empty() ? "" : "; ") + row;
    } while (check.step());
    if (!check.ok()) return failed(db, "its integrity check stopped: ");
    // A read that failed says nothing of the file: it is tried again later, as any read error.
    if (unread) return {Fault::Unavailable, "a read failed during its integrity check: " + rows, false};
    return {Fault::Damaged, "the integrity check failed: " + rows, false};
}

// Whether the file at `db` can serve as ours, and if not, why. It only reads
// until the file has passed, so a file that fails is left exactly as it was.
Check checkFile(Database& db, const TableShape& shape) {
    if (shape.checkAtOpen)
        if (Check c = integrity(db); c.fault != Fault::None) return c;
    bool ok = false;
    auto cols = columnsOf(db, shape.name, ok);
    if (!ok) return failed(db, "its table cannot be read: ");
    if (!cols.empty()) {
        if (cols != expectedColumns(shape))
            return {Fault::Damaged, "its table \"" + shape.name + "\" has another shape", false};
        if (Check c = statementsFit(db, shape); c.fault != Fault::None) return c;
    }
    {
        auto mode = db.prepare("PRAGMA journal_mode=WAL");
        if (!mode.step()) return failed(db, "");
        if (mode.columnText(0) != "wal") return {Fault::Unavailable, "it cannot use a write-ahead log here", false};
    }
    Check out;
    out.identity = ensureIdentity(db); // before anything else is written: every page 1 carries it
    if (cols.empty()) {
        if (!db.exec(shape.createSql)) return failed(db, "its table cannot be made: ");
        if (Check c = statementsFit(db, shape); c.fault != Fault::None) return c;
        out.created = true;
    }
    if (!db.exec("PRAGMA synchronous=NORMAL")) return failed(db, "");
    return out;
}

std::string utcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// Reads four bytes as one number: 00 2D E2 18 in big-endian order is 3007000, the version
// strangeWal expects.
std::uint32_t word(const unsigned char* p, bool bigEndian) {
    return bigEndian ? std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3]
                     : std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
}

// The -wal's own checksums, over words in the byte order its magic names.
void checksum(const unsigned char* p, std::size_t n, bool bigEndian, std::uint32_t& s1, std::uint32_t& s2) {
    for (std::size_t i = 0; i + 8 <= n; i += 8) {
        s1 += word(p + i, bigEndian) + s2;
        s2 += word(p + i + 4, bigEndian) + s1;
    }
}

// A store's first transaction is small; a log whose first one is longer than
// this is no log of ours.
constexpr int kLongestFirstTransaction = 4096; // frames

// The identity the store's main file carries in its header (0: none yet, or no file).
std::uint32_t fileIdentity(const std::string& path) {
    unsigned char h[100];
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return 0;
    if (std::memcmp(h, "SQLite format 3", 16) != 0) return 0;
    return word(h + 68, true);
}

// Why the -wal beside `path` must not be applied to it, or "" when it may (or
// there is none). SQLite would overwrite a log that is no log silently, and
// would apply another store's log as if it were this file's.
std::string strangeWal(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto size = fs::file_size(path + "-wal", ec);
    if (ec || size == 0) return {};
    if (size < 32) return std::to_string(size) + " bytes, too short for a header";
    unsigned char h[32];
    std::ifstream in(path + "-wal", std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return {};
    const std::uint32_t magic = word(h, true);
    if (magic != 0x377f0682 && magic != 0x377f0683) return "no write-ahead log header";
    if (word(h + 4, true) != 3007000) return "a write-ahead log of an unknown version";
    const bool bigEndian = magic & 1;
    std::uint32_t s1 = 0, s2 = 0;
    checksum(h, 24, bigEndian, s1, s2);
    if (s1 != word(h + 24, true) || s2 != word(h + 28, true)) return "a write-ahead log header that fails its checksum";

    // A file without an identity yet (made by an older build) cannot tell its log from another's.
    const std::uint32_t ours = fileIdentity(path);
    if (ours == 0) return {};
    const std::uint32_t pageSize = word(h + 8, true);
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1))) return {}; // SQLite ignores it
    // Walk the frames SQLite would take, up to the end of the first transaction:
    // every log of this store begins with the store's page 1.
    std::vector<unsigned char> frame(24 + pageSize);
    std::optional<std::uint32_t> firstPageOne;
    for (int n = 0; n < kLongestFirstTransaction; ++n) {
        if (!in.read(reinterpret_cast<char*>(frame.data()), std::streamsize(frame.size()))) return {};
        const unsigned char* f = frame.data();
        if (std::memcmp(f + 8, h + 16, 8) != 0) return {}; // salts of an older log: nothing is applied
        checksum(f, 8, bigEndian, s1, s2);
        checksum(f + 24, pageSize, bigEndian, s1, s2);
        if (s1 != word(f + 16, true) || s2 != word(f + 20, true)) return {}; // SQLite stops here too
        if (word(f, true) == 1 && !firstPageOne) firstPageOne = word(f + 24 + 68, true);
        if (word(f + 4, true) == 0) continue; // not yet the end of the transaction
        if (!firstPageOne) return "a write-ahead log that does not begin with this store's header";
        if (*firstPageOne != ours) return "the write-ahead log of another store";
        return {};
    }
    return "a write-ahead log whose first transaction is longer than any of this store's";
}

// Sets a log that must not be applied aside beside the file, with a line.
void setWalAside(const std::string& path, std::string_view what, const std::string& why) {
    namespace fs = std::filesystem;
    std::string base = path + "-wal.strange-" + utcStamp();
    std::string target = base;
    std::error_code ec;
    for (int n = 1; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    fs::rename(path + "-wal", target, ec);
    // Its index belongs to it: a fresh one is made with the next log.
    if (!ec) {
        std::error_code ignore;
        if (fs::exists(path + "-shm", ignore)) fs::rename(path + "-shm", target + "-shm", ignore);
    }
    log(std::string(what) + ": " + path + "-wal is not a write-ahead log of this file (" + why + "); " +
        (ec ? "it could not be moved aside (" + ec.message() + "), so the file is not opened now"
            : "kept it as " + target + " and did not apply it"));
}

} // namespace

std::string walProblem(const std::string& path) { return strangeWal(path); }

std::string keepAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::string base = path + ".corrupt-" + utcStamp();
    std::string target = base;
    std::error_code ec;
    // Tries base, base-1, base-2 and so on. A leftover -wal blocks a name too, since SQLite would
    // take it for the log of the moved file.
    for (int n = 1; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n)
        target = base + "-" + std::to_string(n);
    // The main file goes first: if it cannot move, "" is returned and its side files are still
    // beside it.
    fs::rename(path, target, ec);
    if (ec) return {};
    // The side files need the same new name for SQLite to find changes that are still in the log.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignore;
        if (fs::exists(path + suffix, ignore)) fs::rename(path + suffix, target + suffix, ignore);
    }
    return target;
}

Opened openStore(const std::string& path, const TableShape& shape, std::string_view what, int busyMs) {
    Opened out;
    if (std::string why = strangeWal(path); !why.empty()) {
        setWalAside(path, what, why);
        if (std::string still = strangeWal(path); !still.empty()) {
            out.fault = Fault::Unavailable;
            out.problem = "its write-ahead log cannot be moved aside: " + still;
            return out;
        }
    }
    if (!out.db.open(path, busyMs)) {
        out.fault = isDamage(out.db.lastCode()) ? Fault::Damaged : Fault::Unavailable;
        out.problem = "it cannot be opened: " + out.db.lastError();
        return out;
    }
    // Until the file has passed, closing must not fold its log into it: a
    // file we cannot use is left exactly as it was found.
    sqlite3_db_config(out.db.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Check c = checkFile(out.db, shape);
    if (c.fault != Fault::None) {
        out.db.close();
        out.fault = c.fault;
        out.problem = c.problem;
        return out;
    }
    sqlite3_db_config(out.db.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    out.created = c.created;
    out.db.watchWal(c.identity);
    return out;
}

Database openChecked(const std::string& path, const TableShape& shape, std::string_view what) {
    Opened first = openStore(path, shape, what);
    if (first.fault == Fault::None) return std::move(first.db);
    if (first.fault == Fault::Unavailable) {
        log(std::string(what) + ": " + path + " cannot be used now (" + first.problem +
            "); left it as it is and keeping this run's changes in memory only");
        return {};
    }
    return replaceDamaged(path, shape, what, first.problem);
}

Database replaceDamaged(const std::string& path, const TableShape& shape, std::string_view what,
                        const std::string& problem) {
    std::string kept = keepAside(path);
    if (kept.empty()) {
        log(std::string(what) + ": " + path + " is unusable (" + problem +
            ") and could not be moved aside; keeping this run's changes in memory only");
        return {};
    }
    Opened fresh = openStore(path, shape, what);
    if (fresh.fault != Fault::None) {
        log(std::string(what) + ": " + path + " is unusable (" + problem + "); kept it as " + kept +
            ", but a fresh file could not be made either; keeping this run's changes in memory only");
        return {};
    }
    log(std::string(what) + ": " + path + " is unusable (" + problem + "); kept it as " + kept +
        " and started empty");
    return std::move(fresh.db);
}

Fault checkIntegrity(Database& db, std::string& problem) {
    Check c = integrity(db);
    problem = c.problem;
    return c.fault;
}

} // namespace dw::sql
