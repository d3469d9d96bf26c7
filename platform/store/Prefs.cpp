#include "platform/store/Prefs.h"

#include "platform/core/Log.h"
#include "platform/store/Sqlite.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace dw::Prefs {
namespace {

// Alternatives in the order of Type, so index() is the stored type code.
using Value = std::variant<int, float, std::string>;

struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
template <class V> using KeyMap = std::unordered_map<std::string, V, KeyHash, std::equal_to<>>;
using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

struct FileStatements {
    sql::Statement begin, commit, rollback, upsert, remove, removeAll;
};

const char* const kWhat = "settings store";
const char* const kUpsert =
    "INSERT INTO prefs(key, type, int_value, real_value, text_value) VALUES(?1, ?2, ?3, ?4, ?5) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, int_value = excluded.int_value, "
    "real_value = excluded.real_value, text_value = excluded.text_value";
const char* const kRemove = "DELETE FROM prefs WHERE key = ?1";
const char* const kRemoveAll = "DELETE FROM prefs";
const char* const kSelectAll = "SELECT key, type, int_value, real_value, text_value FROM prefs";

// How the store stands with its file.
enum class Link : std::uint8_t {
    Memory,   // no file asked for (before open, after close)
    Attached, // the file is open and takes the frame's writes
    Unsaved,  // the file was read but cannot be written now: changes wait in memory
    Unread,   // the file could not even be read: memory holds this run only
};

// A store that cannot reach its file tries again every kRetryEvery commits; in
// play a statement waits this little for a lock, so a held lock never stalls a
// frame, and a retry does not wait at all: a lock that is still held is simply
// tried again a second later. Closing is no frame and may wait longer.
constexpr int kOpenBusyMs = 1000;
constexpr int kFrameBusyMs = 20;
constexpr int kRetryBusyMs = 0;

struct Range {
    int lowest, highest;
};

struct State {
    KeyMap<Value> values;
    // Moves on whenever a key is added to or removed from `values` (a value
    // changed in place keeps its node): a KeyCache found under another layout
    // looks its key up again.
    std::uint64_t layout = 1;
    // Keys changed since the last commit; their current value (or absence) in
    // `values` is what gets written.
    KeySet dirty;
    bool clearAll = false;
    bool failing = false; // a commit failed and was logged; stay quiet until one succeeds
    int sinceTry = 0;     // commits since the file was last tried, while it cannot be reached
    Link link = Link::Memory;
    KeySet refused; // keys whose last set was not a number, and said so
    KeyMap<Range> ranges;
    std::uint64_t written = 0; // commits that wrote to the file
    std::string path;
    std::string problem; // why the file was last out of reach or refused a write
    sql::Database db;
    std::unique_ptr<FileStatements> st;
};

State& state() {
    static State s;
    return s;
}

const sql::TableShape kShape{
    "prefs",
    {"key", "type", "int_value", "real_value", "text_value"},
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, int_value INTEGER, real_value REAL, "
    "text_value TEXT)",
    {kUpsert, kRemove, kRemoveAll, kSelectAll},
};

// Bitwise, so that writing the same float again (vitals copied every frame) is no change.
bool sameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (auto* fa = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

void markDirty(std::string_view key) {
    auto& s = state();
    if (s.link != Link::Memory && !s.dirty.contains(key)) s.dirty.emplace(key);
}

void put(std::string_view key, Value v) {
    auto& s = state();
    auto it = s.values.find(key);
    if (it != s.values.end()) {
        if (sameValue(it->second, v)) return;
        it->second = std::move(v);
    } else {
        s.values.emplace(std::string(key), std::move(v));
        ++s.layout;
    }
    markDirty(key);
}

template <class T> const T* lookup(std::string_view key) {
    auto& s = state();
    auto it = s.values.find(key);
    return it == s.values.end() ? nullptr : std::get_if<T>(&it->second);
}

// The key's value through its cache, found by name only when the store's keys changed since.
const Value* cached(std::string_view key, KeyCache& cache) {
    auto& s = state();
    if (cache.layout != s.layout) {
        auto it = s.values.find(key);
        cache.value = it == s.values.end() ? nullptr : &it->second;
        cache.layout = s.layout;
    }
    return static_cast<const Value*>(cache.value);
}

bool writeKey(FileStatements& st, const std::string& key, const Value* v) {
    if (!v) return st.remove.bind(1, std::string_view(key)).run();
    auto& up = st.upsert;
    up.bind(1, std::string_view(key)).bind(2, std::int64_t(v->index()));
    up.bindNull(3).bindNull(4).bindNull(5);
    if (auto* i = std::get_if<int>(v))
        up.bind(3, std::int64_t(*i));
    else if (auto* f = std::get_if<float>(v))
        up.bind(4, double(*f));
    else
        up.bind(5, std::string_view(std::get<std::string>(*v)));
    return up.run();
}

// The values a file may hold that the store's 32-bit types cannot, read as the nearest that fits.
struct Reading {
    KeyMap<Value> values;
    int unknownType = 0, noValue = 0;
    // "key (stored as read as)": beyond 32 bits, and outside a key's declared range.
    std::vector<std::string> clamped, outOfRange;
    int clampedCount = 0, outOfRangeCount = 0;
    std::vector<std::string> notNumbers; // "key" holds text or a blob: one line each
    int notNumberCount = 0;
};

constexpr int kNamedAtMost = 5; // a file of a thousand odd entries still costs a line or two

void noteClamp(Reading& r, const std::string& key, const std::string& stored, const std::string& read) {
    if (++r.clampedCount <= kNamedAtMost) r.clamped.push_back(key + " (" + stored + " read as " + read + ")");
}

// A number entry whose column holds text or a blob reads as SQLite's number for it.
void noteNotNumber(Reading& r, const std::string& key, int storage, const std::string& readAs) {
    if (++r.notNumberCount > kNamedAtMost) return;
    r.notNumbers.push_back("\"" + key + "\" holds " + (storage == SQLITE_BLOB ? "a blob" : "text") + " where " +
                           "a number belongs; it reads as " + readAs);
}

void applyRanges(Reading& r, const KeyMap<Range>& ranges) {
    for (const auto& [key, range] : ranges) {
        auto it = r.values.find(key);
        int* v = it == r.values.end() ? nullptr : std::get_if<int>(&it->second);
        if (!v) continue;
        const int fit = std::clamp(*v, range.lowest, range.highest);
        if (fit == *v) continue;
        if (++r.outOfRangeCount <= kNamedAtMost)
            r.outOfRange.push_back(key + " (" + std::to_string(*v) + " read as " + std::to_string(fit) + ")");
        *v = fit;
    }
}

std::string listOf(const std::vector<std::string>& named, int count) {
    std::string list;
    for (auto& c : named) list += (list.empty() ? "" : ", ") + c;
    if (count > int(named.size())) list += ", ...";
    return list;
}

void readRow(Reading& r, sql::Statement& q) {
    std::string key = q.columnText(0);
    const auto type = q.columnInt(1);
    const int col = type == 0 ? 2 : type == 1 ? 3 : 4;
    if (type < 0 || type > 2) {
        ++r.unknownType;
        return;
    }
    // NULL is what SQLite makes of a NaN: there is no value to read.
    if (q.columnType(col) == SQLITE_NULL) {
        ++r.noValue;
        return;
    }
    const int storage = q.columnType(col);
    if (type == 0) {
        const std::int64_t v = q.columnInt(2);
        const auto fit = std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX);
        if (storage == SQLITE_TEXT || storage == SQLITE_BLOB)
            noteNotNumber(r, key, storage, std::to_string(fit));
        else if (fit != v)
            noteClamp(r, key, std::to_string(v), std::to_string(fit));
        r.values.emplace(std::move(key), Value(int(fit)));
    } else if (type == 1) {
        const double v = q.columnDouble(3);
        const double fit = std::clamp(v, double(-FLT_MAX), double(FLT_MAX));
        Entry shown;
        shown.type = Type::Float;
        shown.floatValue = float(fit);
        if (storage == SQLITE_TEXT || storage == SQLITE_BLOB)
            noteNotNumber(r, key, storage, shown.valueText());
        else if (fit != v)
            noteClamp(r, key, std::to_string(v), std::to_string(float(fit)));
        r.values.emplace(std::move(key), Value(float(fit)));
    } else {
        r.values.emplace(std::move(key), Value(q.columnText(4)));
    }
}

// Reads every entry of an open file; false when not even the reading could start.
bool readFile(const sql::Database& db, const std::string& path, KeyMap<Value>& out) {
    auto q = db.prepare(kSelectAll);
    if (!q.valid()) return false;
    Reading r;
    bool any = false;
    while (q.step()) {
        any = true;
        readRow(r, q);
    }
    if (!q.ok() && !any) return false;
    applyRanges(r, state().ranges);
    if (!q.ok()) log(std::string(kWhat) + ": reading " + path + " stopped early: " + db.lastError());
    if (r.unknownType)
        log(std::string(kWhat) + ": skipped " + std::to_string(r.unknownType) + " entries of an unknown type in " +
            path);
    if (r.noValue)
        log(std::string(kWhat) + ": skipped " + std::to_string(r.noValue) + " entries without a value in " + path);
    if (r.clampedCount)
        log(std::string(kWhat) + ": " + std::to_string(r.clampedCount) + " values in " + path +
            " lie beyond the store's 32-bit range and are read as the nearest that fits: " +
            listOf(r.clamped, r.clampedCount));
    if (r.outOfRangeCount)
        log(std::string(kWhat) + ": " + std::to_string(r.outOfRangeCount) + " values in " + path +
            " lie outside their keys' ranges and are read as the nearest end: " +
            listOf(r.outOfRange, r.outOfRangeCount));
    for (const auto& line : r.notNumbers) log(std::string(kWhat) + ": " + line + " (in " + path + ")");
    if (r.notNumberCount > kNamedAtMost)
        log(std::string(kWhat) + ": " + std::to_string(r.notNumberCount - kNamedAtMost) + " more number entries in " +
            path + " hold text or a blob and read as SQLite makes them a number");
    out = std::move(r.values);
    return true;
}

std::unique_ptr<FileStatements> prepareStatements(const sql::Database& db) {
    auto st = std::make_unique<FileStatements>();
    st->begin = db.prepare("BEGIN IMMEDIATE");
    st->commit = db.prepare("COMMIT");
    st->rollback = db.prepare("ROLLBACK");
    st->upsert = db.prepare(kUpsert);
    st->remove = db.prepare(kRemove);
    st->removeAll = db.prepare(kRemoveAll);
    for (auto* p : {&st->begin, &st->commit, &st->rollback, &st->upsert, &st->remove, &st->removeAll})
        if (!p->valid()) return nullptr;
    return st;
}

void markAllDirty(State& s) {
    for (auto& [key, v] : s.values) s.dirty.insert(key);
}

// Takes an open, checked file as the store's. `before` is how the store stood:
// on a first open the file is the truth; after a spell without it, memory is
// reconciled so that nothing saved and nothing of this run is lost.
bool attach(State& s, sql::Opened opened, Link before) {
    auto st = prepareStatements(opened.db);
    KeyMap<Value> file;
    if (!st || !readFile(opened.db, s.path, file)) return false;
    s.db = std::move(opened.db);
    s.db.setBusyTimeout(kFrameBusyMs);
    s.st = std::move(st);
    s.link = Link::Attached;
    s.failing = false;
    s.sinceTry = 0;
    ++s.layout;
    if (before == Link::Memory) {
        s.values = std::move(file);
        s.dirty.clear();
        s.clearAll = false;
    } else if (opened.created) {
        markAllDirty(s); // a fresh file holds nothing: all of memory goes in
        s.clearAll = false;
    } else if (before == Link::Unread) {
        // The run started without the saved entries and took them for missing;
        // the saved ones win, this run's other keys are added.
        for (auto& [key, v] : file) {
            s.values.insert_or_assign(key, std::move(v));
            s.dirty.erase(key);
        }
        s.clearAll = false;
    }
    return true;
}

// Reads what it can of a file that cannot be opened for writing.
bool readOnly(State& s) {
    sql::Database ro;
    KeyMap<Value> file;
    // A log that is not this file's (and could not be set aside) is never read through.
    const bool strangeLog = !sql::walProblem(s.path).empty();
    bool read = !strangeLog && ro.openReadOnly(s.path) && readFile(ro, s.path, file);
    std::error_code ec;
    const auto walSize = std::filesystem::file_size(s.path + "-wal", ec);
    // Without a write-ahead log beside it, the main file alone is the whole store.
    if (!read && (ec || walSize <= 32 || strangeLog))
        read = ro.openReadOnly(s.path, true) && readFile(ro, s.path, file);
    if (read) {
        s.values = std::move(file);
        ++s.layout;
    }
    return read;
}

// Sets a damaged file aside and starts a fresh one; false when either cannot be done now.
bool replaceDamaged(State& s, const std::string& problem, Link before, bool quiet) {
    std::string kept = sql::keepAside(s.path);
    if (kept.empty()) {
        if (!quiet)
            log(std::string(kWhat) + ": " + s.path + " is unusable (" + problem +
                ") and cannot be moved aside now; playing on from memory and trying again every second");
        return false;
    }
    sql::Opened fresh = sql::openStore(s.path, kShape, kWhat, kOpenBusyMs);
    if (fresh.fault != sql::Fault::None || !attach(s, std::move(fresh), before)) {
        log(std::string(kWhat) + ": " + s.path + " is unusable (" + problem + "); kept it as " + kept +
            ", but a fresh file cannot be made now; playing on from memory and trying again every second");
        return false;
    }
    log(std::string(kWhat) + ": " + s.path + " is unusable (" + problem + "); kept it as " + kept +
        (before == Link::Memory ? " and started empty" : " and saved this run's entries to a fresh file"));
    return true;
}

// One more try at a file the store could not reach; quiet unless something changes.
bool reattach(State& s, int busyMs) {
    const Link before = s.link;
    sql::Opened o = sql::openStore(s.path, kShape, kWhat, busyMs);
    if (o.fault == sql::Fault::Damaged) return replaceDamaged(s, o.problem, before, true);
    const bool created = o.created;
    if (o.fault != sql::Fault::None) {
        s.problem = o.problem;
        return false;
    }
    if (!attach(s, std::move(o), before)) {
        s.problem = "its entries cannot be read";
        return false;
    }
    if (before == Link::Unread && !created)
        log(std::string(kWhat) + ": " + s.path + " can be read again; its saved entries are back, and saving works");
    else
        log(std::string(kWhat) + ": " + s.path + " can be written again; saving works");
    return true;
}

void detach(State& s) {
    s.st.reset();
    s.db.close();
}

bool writeOnce(State& s) {
    auto& st = *s.st;
    bool good = st.begin.run() && s.db.stampIfDue();
    if (good && s.clearAll) good = st.removeAll.run();
    for (auto it = s.dirty.begin(); good && it != s.dirty.end(); ++it) {
        auto v = s.values.find(*it);
        good = writeKey(st, *it, v == s.values.end() ? nullptr : &v->second);
    }
    if (good && st.commit.run()) {
        s.db.stampIfDue(true); // the commit started the log over (another connection folded it in)
        return true;
    }
    if (!sqlite3_get_autocommit(s.db.handle())) st.rollback.run();
    return false;
}

bool writePending(State& s) {
    if (writeOnce(s)) return true;
    if (s.db.lastCode() != SQLITE_FULL) return false;
    // A full disk leaves room in the write-ahead log's own file: fold the log
    // into the store and start it over from its beginning, so the frame is
    // written over space the log already holds instead of new space.
    return s.db.checkpointRestart() && writeOnce(s);
}

// `retryBusyMs` is how long a retry waits for a lock held by another program.
void commitNow(State& s, bool force, int retryBusyMs = kRetryBusyMs) {
    if (s.link == Link::Memory) return;
    const bool retry = s.link != Link::Attached || s.failing;
    if (retry) {
        // Out of reach: try again now and then, not every frame. An unread file
        // is tried even with nothing to save, to get the saved entries back.
        if (!force && ++s.sinceTry < kRetryEvery) return;
        s.sinceTry = 0;
        if (s.link == Link::Unsaved && !hasPendingChanges()) return;
        if (s.link != Link::Attached && !reattach(s, retryBusyMs)) return;
    }
    if (!hasPendingChanges()) return;
    if (retry) s.db.setBusyTimeout(retryBusyMs);
    const bool written = writePending(s);
    if (retry) s.db.setBusyTimeout(kFrameBusyMs);
    if (written) {
        ++s.written;
        if (s.failing) log(std::string(kWhat) + ": saving to " + s.path + " works again");
        s.failing = false;
        s.problem.clear();
        s.dirty.clear();
        s.clearAll = false;
        return;
    }
    const std::string why = s.db.lastError();
    s.problem = why;
    const bool damaged = sql::isDamage(s.db.lastCode());
    if (!s.failing)
        log(std::string(kWhat) + ": could not save this frame's changes to " + s.path + " (" + why +
            "); they stay in memory and are tried again every second");
    s.failing = true;
    s.sinceTry = 0;
    // A file gone bad under the game is let go: the next try sets it aside and
    // saves everything in memory to a fresh one.
    if (damaged) {
        detach(s);
        s.link = Link::Unsaved;
    }
}

// What a close leaves unsaved, in words: the keys by name, a few at most.
std::string unsavedChanges(const State& s) {
    std::vector<std::string> keys(s.dirty.begin(), s.dirty.end());
    std::sort(keys.begin(), keys.end());
    std::string out = s.clearAll ? "the deletion of every entry" : "";
    if (!keys.empty()) {
        if (!out.empty()) out += " and ";
        out += std::to_string(keys.size()) + (keys.size() == 1 ? " change (" : " changes (");
        for (std::size_t i = 0; i < keys.size() && i < std::size_t(kNamedAtMost); ++i) out += (i ? ", " : "") + keys[i];
        out += keys.size() > std::size_t(kNamedAtMost) ? ", ...)" : ")";
    }
    return out;
}

} // namespace

std::string Entry::valueText() const {
    switch (type) {
    case Type::Int:
        return std::to_string(intValue);
    case Type::Float: {
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, floatValue);
        return std::string(buf, r.ptr);
    }
    case Type::String:
        return stringValue;
    }
    return {};
}

int getInt(std::string_view key, int def) {
    auto* v = lookup<int>(key);
    return v ? *v : def;
}
float getFloat(std::string_view key, float def) {
    auto* v = lookup<float>(key);
    return v ? *v : def;
}
std::string getString(std::string_view key, std::string_view def) {
    auto* v = lookup<std::string>(key);
    return v ? *v : std::string(def);
}
void setInt(std::string_view key, int value) { put(key, value); }
void setFloat(std::string_view key, float value) {
    auto& s = state();
    if (!std::isfinite(value)) {
        // A NaN would be saved as nothing and read back as 0 (an empty bar).
        if (s.refused.insert(std::string(key)).second) {
            Entry last;
            last.type = Type::Float;
            const float* had = lookup<float>(key);
            if (had) last.floatValue = *had;
            log(std::string(kWhat) + ": \"" + std::string(key) + "\" was set to " +
                (std::isnan(value) ? "NaN" : "infinity") + "; it keeps " +
                (had ? "its last good value " + last.valueText() : std::string("no value")) + " until a number comes");
        }
        return;
    }
    if (auto it = s.refused.find(key); it != s.refused.end()) s.refused.erase(it);
    put(key, value);
}
int addInt(std::string_view key, int delta, int def) {
    const int v = saturatingAdd(getInt(key, def), delta);
    setInt(key, v);
    return v;
}
void setString(std::string_view key, std::string_view value) { put(key, std::string(value)); }
bool hasKey(std::string_view key) { return state().values.contains(key); }

int getInt(std::string_view key, int def, KeyCache& cache) {
    const Value* v = cached(key, cache);
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : def;
}
float getFloat(std::string_view key, float def, KeyCache& cache) {
    const Value* v = cached(key, cache);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : def;
}
bool hasKey(std::string_view key, KeyCache& cache) { return cached(key, cache) != nullptr; }

void deleteKey(std::string_view key) {
    auto& s = state();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    ++s.layout;
    markDirty(key);
}

void deleteAll() {
    auto& s = state();
    if (s.values.empty()) return;
    s.values.clear();
    ++s.layout;
    s.dirty.clear();
    s.clearAll = s.link != Link::Memory;
}

bool open(const std::string& dbPath) {
    close();
    auto& s = state();
    s.path = dbPath;
    s.values.clear();
    ++s.layout;
    s.failing = false;
    s.sinceTry = 0;
    s.refused.clear();
    s.problem.clear();
    sql::Opened o = sql::openStore(dbPath, kShape, kWhat, kOpenBusyMs);
    if (o.fault == sql::Fault::None && attach(s, std::move(o), Link::Memory)) return true;
    if (o.fault == sql::Fault::Damaged) {
        if (replaceDamaged(s, o.problem, Link::Memory, false)) return true;
        s.link = Link::Unread;
        s.problem = o.problem;
        return false;
    }
    // Not the file's fault: keep it exactly as it is and play on with what can be read.
    std::string problem = o.fault == sql::Fault::None ? "its entries cannot be read" : o.problem;
    s.problem = problem;
    if (readOnly(s)) {
        s.link = Link::Unsaved;
        log(std::string(kWhat) + ": " + dbPath + " cannot be written now (" + problem + "); read its " +
            std::to_string(s.values.size()) + " entries, playing on, and saving this run's changes once it can");
    } else {
        s.link = Link::Unread;
        log(std::string(kWhat) + ": " + dbPath + " cannot be read now (" + problem +
            "); left it as it is, playing on from memory and trying it again every second");
    }
    return false;
}

void close() {
    auto& s = state();
    // The last chance of this run to save: a file out of reach is tried once
    // more, and may keep the app waiting a moment for a lock (no frame waits).
    commitNow(s, true, kOpenBusyMs);
    if (s.link != Link::Memory && hasPendingChanges())
        log(std::string(kWhat) + ": " + s.path + " could not be written before closing (" +
            (s.problem.empty() ? std::string("it cannot be reached") : s.problem) + "); " + unsavedChanges(s) +
            " of this run are not saved, the file keeps what it had");
    detach(s);
    s.dirty.clear();
    s.clearAll = false;
    s.link = Link::Memory;
}

bool isOpen() { return state().link == Link::Attached; }

std::string lastProblem() { return state().problem; }

void declareRange(std::string_view key, int lowest, int highest) {
    state().ranges.insert_or_assign(std::string(key), Range{std::min(lowest, highest), std::max(lowest, highest)});
}

bool hasPendingChanges() {
    auto& s = state();
    return s.clearAll || !s.dirty.empty();
}

void commit() { commitNow(state(), false); }

bool commitWaiting() {
    auto& s = state();
    const bool retry = s.link != Link::Attached || s.failing;
    commitNow(s, true, kOpenBusyMs);
    // A frame's commit waits only a moment; a command may wait as a retry does.
    if (!retry && hasPendingChanges()) commitNow(s, true, kOpenBusyMs);
    return !hasPendingChanges();
}
std::uint64_t writtenCommits() { return state().written; }

std::vector<Entry> entries() {
    std::vector<Entry> out;
    for (auto& [key, v] : state().values) {
        Entry e;
        e.key = key;
        e.type = Type(v.index());
        if (auto* i = std::get_if<int>(&v))
            e.intValue = *i;
        else if (auto* f = std::get_if<float>(&v))
            e.floatValue = *f;
        else
            e.stringValue = std::get<std::string>(v);
        out.push_back(std::move(e));
    }
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    return out;
}

} // namespace dw::Prefs
