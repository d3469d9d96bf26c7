#include "platform/store/Prefs.h"

#include "platform/core/Log.h"
#include "platform/store/Sqlite.h"

#include <algorithm>
#include <bit>
#include <charconv>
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

struct State {
    KeyMap<Value> values;
    // Keys changed since the last commit; their current value (or absence) in
    // `values` is what gets written.
    KeySet dirty;
    bool clearAll = false;
    bool failing = false; // a commit failed and was logged; stay quiet until one succeeds
    std::string path;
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
    if (s.db.isOpen() && !s.dirty.contains(key)) s.dirty.emplace(key);
}

void put(std::string_view key, Value v) {
    auto& s = state();
    auto it = s.values.find(key);
    if (it != s.values.end()) {
        if (sameValue(it->second, v)) return;
        it->second = std::move(v);
    } else {
        s.values.emplace(std::string(key), std::move(v));
    }
    markDirty(key);
}

template <class T> const T* lookup(std::string_view key) {
    auto& s = state();
    auto it = s.values.find(key);
    return it == s.values.end() ? nullptr : std::get_if<T>(&it->second);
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

void loadFile(State& s) {
    s.values.clear();
    auto q = s.db.prepare("SELECT key, type, int_value, real_value, text_value FROM prefs");
    int skipped = 0;
    while (q.step()) {
        std::string key = q.columnText(0);
        switch (q.columnInt(1)) {
        case 0:
            s.values.emplace(std::move(key), Value(int(std::int32_t(q.columnInt(2)))));
            break;
        case 1:
            s.values.emplace(std::move(key), Value(float(q.columnDouble(3))));
            break;
        case 2:
            s.values.emplace(std::move(key), Value(q.columnText(4)));
            break;
        default:
            ++skipped;
        }
    }
    if (!q.ok()) log("settings store: reading " + s.path + " stopped early: " + s.db.lastError());
    if (skipped) log("settings store: skipped " + std::to_string(skipped) + " entries of an unknown type in " + s.path);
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
void setFloat(std::string_view key, float value) { put(key, value); }
void setString(std::string_view key, std::string_view value) { put(key, std::string(value)); }
bool hasKey(std::string_view key) { return state().values.contains(key); }

void deleteKey(std::string_view key) {
    auto& s = state();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    markDirty(key);
}

void deleteAll() {
    auto& s = state();
    if (s.values.empty()) return;
    s.values.clear();
    s.dirty.clear();
    s.clearAll = s.db.isOpen();
}

bool open(const std::string& dbPath) {
    close();
    auto& s = state();
    s.path = dbPath;
    s.values.clear();
    s.failing = false;
    s.db = sql::openChecked(dbPath, kShape, "settings store");
    if (!s.db.isOpen()) return false;
    loadFile(s);
    auto st = std::make_unique<FileStatements>();
    st->begin = s.db.prepare("BEGIN IMMEDIATE");
    st->commit = s.db.prepare("COMMIT");
    st->rollback = s.db.prepare("ROLLBACK");
    st->upsert =
        s.db.prepare("INSERT INTO prefs(key, type, int_value, real_value, text_value) VALUES(?1, ?2, ?3, ?4, ?5) "
                     "ON CONFLICT(key) DO UPDATE SET type = excluded.type, int_value = excluded.int_value, "
                     "real_value = excluded.real_value, text_value = excluded.text_value");
    st->remove = s.db.prepare("DELETE FROM prefs WHERE key = ?1");
    st->removeAll = s.db.prepare("DELETE FROM prefs");
    for (auto* p : {&st->begin, &st->commit, &st->rollback, &st->upsert, &st->remove, &st->removeAll}) {
        if (!p->valid()) {
            log("settings store: cannot prepare its statements for " + dbPath + ": " + s.db.lastError() +
                "; keeping changes in memory only");
            s.db.close();
            return false;
        }
    }
    s.st = std::move(st);
    return true;
}

void close() {
    auto& s = state();
    commit();
    s.st.reset();
    s.db.close();
    s.dirty.clear();
    s.clearAll = false;
}

bool isOpen() { return state().db.isOpen(); }

bool hasPendingChanges() {
    auto& s = state();
    return s.clearAll || !s.dirty.empty();
}

void commit() {
    auto& s = state();
    if (!s.st || !hasPendingChanges()) return;
    auto& st = *s.st;
    bool good = st.begin.run();
    if (good && s.clearAll) good = st.removeAll.run();
    for (auto it = s.dirty.begin(); good && it != s.dirty.end(); ++it) {
        auto v = s.values.find(*it);
        good = writeKey(st, *it, v == s.values.end() ? nullptr : &v->second);
    }
    if (good) good = st.commit.run();
    if (!good) {
        std::string why = s.db.lastError();
        if (!sqlite3_get_autocommit(s.db.handle())) st.rollback.run();
        if (!s.failing)
            log("settings store: could not save this frame's changes to " + s.path + " (" + why +
                "); they stay in memory and are retried every frame");
        s.failing = true;
        return;
    }
    if (s.failing) log("settings store: saving to " + s.path + " works again");
    s.failing = false;
    s.dirty.clear();
    s.clearAll = false;
}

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
