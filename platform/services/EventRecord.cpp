// The durable record of analytics events: memory for reads, events.db for keeps.
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/Analytics.h"
#include "platform/services/AnalyticsState.h"
#include "platform/store/Sqlite.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>

namespace dw::Analytics {
namespace {

struct RecordState {
    std::vector<RecordedEvent> events;
    std::string path;
    sql::Database db;
    sql::Statement insert;
    bool failing = false;
};

RecordState& rec() {
    static RecordState s;
    return s;
}

const sql::TableShape kShape{
    "events",
    {"id", "sdk", "name", "game_time", "wall_time", "delivered", "scene"},
    "CREATE TABLE events(id INTEGER PRIMARY KEY AUTOINCREMENT, sdk TEXT NOT NULL, name TEXT NOT NULL, "
    "game_time REAL NOT NULL, wall_time TEXT NOT NULL, delivered INTEGER NOT NULL, scene INTEGER NOT NULL)",
    {},
};

// A record written before events carried their scene gains the column (-1:
// not known) instead of being set aside as damaged.
void addSceneColumn(const std::string& path) {
    if (!std::filesystem::exists(path)) return;
    sql::Database db;
    if (!db.open(path)) return;
    std::vector<std::string> cols;
    {
        auto info = db.prepare("SELECT name FROM pragma_table_info('events')");
        while (info.step()) cols.push_back(info.columnText(0));
    }
    const std::vector<std::string> before(kShape.columns.begin(), kShape.columns.end() - 1);
    if (cols == before && !db.exec("ALTER TABLE events ADD COLUMN scene INTEGER NOT NULL DEFAULT -1"))
        log("analytics record: could not add the scene column to " + path + ": " + db.lastError());
}

std::string utcNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t secs = std::chrono::system_clock::to_time_t(now);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[40];
    std::size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    std::snprintf(buf + n, sizeof buf - n, ".%03dZ", int(ms));
    return buf;
}

} // namespace

bool open(const std::string& dataFolder) {
    close();
    auto& s = rec();
    s.path = (std::filesystem::path(dataFolder) / "events.db").string();
    s.events.clear();
    s.failing = false;
    addSceneColumn(s.path);
    s.db = sql::openChecked(s.path, kShape, "analytics record");
    if (!s.db.isOpen()) return false;
    auto q = s.db.prepare("SELECT sdk, name, game_time, wall_time, delivered, scene FROM events ORDER BY id");
    while (q.step())
        s.events.push_back({q.columnText(0), q.columnText(1), q.columnDouble(2), q.columnText(3), q.columnInt(4) != 0,
                            int(q.columnInt(5))});
    if (!q.ok()) log("analytics record: reading " + s.path + " stopped early: " + s.db.lastError());
    s.insert = s.db.prepare("INSERT INTO events(sdk, name, game_time, wall_time, delivered, scene) "
                            "VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
    if (!s.insert.valid()) {
        log("analytics record: cannot write to " + s.path + ": " + s.db.lastError() + "; keeping events in memory");
        s.db.close();
        return false;
    }
    return true;
}

void close() {
    auto& s = rec();
    s.insert = {};
    s.db.close();
}

bool isOpen() { return rec().db.isOpen(); }

void record(std::string_view sdk, std::string_view name, bool delivered) {
    auto& s = rec();
    World* world = World::currentOrNull();
    RecordedEvent e{std::string(sdk), std::string(name), world ? Time::time() : 0.0,
                    utcNow(),         delivered,         world ? world->activeSceneIndex() : -1};
    // Events are few (a handful a minute), so each goes to the file at once.
    if (s.insert.valid()) {
        bool good = s.insert.bind(1, sdk)
                        .bind(2, name)
                        .bind(3, e.gameTime)
                        .bind(4, std::string_view(e.wallTime))
                        .bind(5, std::int64_t(delivered))
                        .bind(6, std::int64_t(e.scene))
                        .run();
        if (!good && !s.failing) log("analytics record: could not write to " + s.path + ": " + s.db.lastError());
        s.failing = !good;
    }
    s.events.push_back(std::move(e));
}

std::vector<RecordedEvent> recorded() { return rec().events; }

void print(std::ostream& out, bool json) {
    for (const auto& e : rec().events) {
        if (json) {
            nlohmann::ordered_json j{{"wallTime", e.wallTime}, {"gameTime", e.gameTime}, {"sdk", e.sdk},
                                     {"scene", e.scene},       {"name", e.name},         {"delivered", e.delivered}};
            out << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
            continue;
        }
        char time[32];
        std::snprintf(time, sizeof time, "%10.2fs", e.gameTime);
        std::string scene = e.scene < 0 ? "-" : std::to_string(e.scene);
        out << e.wallTime << "  " << time << "  " << e.sdk
            << (e.sdk.size() < 6 ? std::string(6 - e.sdk.size(), ' ') : "") << "  scene " << scene << "  " << e.name
            << (e.delivered ? "" : "  (not collected)") << '\n';
    }
}

void forgetRecords() {
    close();
    rec().events.clear();
}

} // namespace dw::Analytics
