// The durable record of analytics events: this run's events in memory, every
// kept event in events.db. Nothing of the past is read at start; the file is
// read in pages when asked (`driftwood events`), and a worker of its own checks
// its integrity and trims it to its bound, a chunk at a time, so neither start
// nor frame waits on it. A file the worker finds damaged is kept aside by the
// main thread, and this run's events go to a fresh one.
#include "platform/core/Log.h"
#include "platform/core/Printable.h"
#include "platform/core/Time.h"
#include "platform/services/Analytics.h"
#include "platform/services/AnalyticsState.h"
#include "platform/store/Sqlite.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <deque>
#include <filesystem>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sqlite3.h>
#include <thread>

namespace dw::Analytics {
namespace {

const char* const kWhat = "analytics record";
const char* const kInsert =
    "INSERT INTO events(sdk, name, game_time, wall_time, delivered, scene) VALUES(?1, ?2, ?3, ?4, ?5, ?6)";
const char* const kPage = "SELECT id, sdk, name, game_time, wall_time, delivered, scene FROM events WHERE id > ?1 "
                          "ORDER BY id LIMIT ?2";

constexpr std::size_t kPageRows = 1000;
constexpr int kTrimChunk = 500;  // rows a trimming transaction deletes: a lock of a millisecond or two
constexpr int kWriteBusyMs = 20; // what an event's write may wait for the trimmer's lock
constexpr int kRetryEvery = 60;  // frames between tries of a write that failed
constexpr int kCloseBusyMs = 1000;

// Waits for the trimmer by polling a flag, so a stop is seen within a chunk.
class Trimmer {
public:
    void start(const std::string& path, std::uint32_t identity, std::int64_t keep, int days) {
        stop();
        stopping_ = false;
        done_ = false;
        damaged_ = false;
#ifdef __EMSCRIPTEN__
        // The browser build has no threads: the check and the trim run in place, once, at the start.
        trim(path, identity, keep, days);
        done_ = true;
#else
        worker_ = std::thread([this, path, identity, keep, days] {
            trim(path, identity, keep, days);
            done_ = true;
        });
#endif
    }
    void stop() {
        stopping_ = true;
        if (worker_.joinable()) worker_.join();
    }
    bool done() const { return done_ || !worker_.joinable(); }
    // Why the file is damaged, once the worker has found it so (then it trims nothing).
    bool damaged() const { return damaged_; }
    std::string problem() {
        std::lock_guard lock(mutex_);
        return problem_;
    }
    void wait() {
        if (worker_.joinable()) worker_.join();
    }
    ~Trimmer() { stop(); }

private:
    void trim(const std::string& path, std::uint32_t identity, std::int64_t keep, int days);
    std::thread worker_;
    std::atomic<bool> stopping_{false}, done_{true}, damaged_{false};
    std::mutex mutex_;
    std::string problem_;
};

struct RecordState {
    std::deque<RecordedEvent> run;     // this run's events, the newest kMaxEvents
    std::deque<RecordedEvent> unsaved; // recorded but not yet in the file (a failed write waits here)
    std::string path;
    sql::Database db;
    sql::Statement insert, begin, commit, rollback;
    bool failing = false;
    int sinceTry = 0;
    std::string damagedInPlay; // a write found the file damaged: it is replaced at the next frame
    std::size_t droppedUnsaved = 0; // unsaved events let go past the bound, not yet said
    Trimmer trimmer;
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
    {kInsert, kPage},
    false, // the worker checks it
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
        log(std::string(kWhat) + ": could not add the scene column to " + path + ": " + db.lastError());
}

std::string utcText(std::chrono::system_clock::time_point when) {
    std::time_t secs = std::chrono::system_clock::to_time_t(when);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[40];
    std::size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    std::snprintf(buf + n, sizeof buf - n, ".%03dZ", int(ms));
    return buf;
}

// Deletes what lies beyond the newest `keep` events or is older than `days`,
// oldest first, one short transaction at a time.
void Trimmer::trim(const std::string& path, std::uint32_t identity, std::int64_t keep, int days) {
    sql::Database db;
    if (!db.open(path, kWriteBusyMs)) return;
    db.watchWal(identity); // its deletions may start the log over, which then must carry the file's identity
    std::string problem;
    const sql::Fault fault = sql::checkIntegrity(db, problem);
    if (fault == sql::Fault::Damaged) {
        {
            std::lock_guard lock(mutex_);
            problem_ = problem;
        }
        damaged_ = true;
    }
    if (fault != sql::Fault::None) return; // a read error: the next start checks again
    std::int64_t last = 0; // the newest id to delete
    {
        auto q = db.prepare("SELECT max(id) FROM events");
        if (!q.step()) return;
        last = q.columnInt(0) - keep;
    }
    // Ids grow with the wall clock: the first event inside the window bounds the old ones.
    const std::string cutoff = utcText(std::chrono::system_clock::now() - std::chrono::hours(24 * days));
    {
        auto q = db.prepare("SELECT id FROM events WHERE wall_time >= ?1 ORDER BY id LIMIT 1");
        q.bind(1, std::string_view(cutoff));
        if (q.step())
            last = std::max(last, q.columnInt(0) - 1);
        else if (q.ok())
            last = std::numeric_limits<std::int64_t>::max(); // nothing inside the window
    }
    auto chunk =
        db.prepare("DELETE FROM events WHERE id IN (SELECT id FROM events WHERE id <= ?1 ORDER BY id LIMIT ?2)");
    int failures = 0;
    while (!stopping_ && last > 0) {
        bool good = db.exec("BEGIN IMMEDIATE") && db.stampIfDue();
        good = good && chunk.bind(1, last).bind(2, std::int64_t(kTrimChunk)).run();
        const int deleted = sqlite3_changes(db.handle());
        good = good && db.exec("COMMIT");
        if (!good) {
            if (!sqlite3_get_autocommit(db.handle())) db.exec("ROLLBACK");
            if (++failures > 50) return; // the next start tries again
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        db.stampIfDue(true);
        if (deleted < kTrimChunk) break;
    }
}

bool prepareWrites(RecordState& s) {
    s.insert = s.db.prepare(kInsert);
    s.begin = s.db.prepare("BEGIN IMMEDIATE");
    s.commit = s.db.prepare("COMMIT");
    s.rollback = s.db.prepare("ROLLBACK");
    return s.insert.valid() && s.begin.valid() && s.commit.valid() && s.rollback.valid();
}

bool writeOne(RecordState& s, const RecordedEvent& e) {
    return s.insert.bind(1, std::string_view(e.sdk))
        .bind(2, std::string_view(e.name))
        .bind(3, e.gameTime)
        .bind(4, std::string_view(e.wallTime))
        .bind(5, std::int64_t(e.delivered))
        .bind(6, std::int64_t(e.scene))
        .run();
}

// Writes the unsaved events in one transaction; they stay unsaved when it fails.
bool flush(RecordState& s, int busyMs) {
    if (s.unsaved.empty() || !s.insert.valid()) return s.unsaved.empty();
    s.db.setBusyTimeout(busyMs);
    bool good = s.begin.run() && s.db.stampIfDue();
    for (auto it = s.unsaved.begin(); good && it != s.unsaved.end(); ++it) good = writeOne(s, *it);
    good = good && s.commit.run();
    if (!good && !sqlite3_get_autocommit(s.db.handle())) s.rollback.run();
    if (good) s.db.stampIfDue(true);
    s.db.setBusyTimeout(kWriteBusyMs);
    if (good) {
        s.unsaved.clear();
        if (s.failing)
            log(std::string(kWhat) + ": writing to " + s.path + " works again; the events kept meanwhile are saved");
        s.failing = false;
        return true;
    }
    if (sql::isDamage(s.db.lastCode())) s.damagedInPlay = "a write found it damaged: " + s.db.lastError();
    if (!s.failing)
        log(std::string(kWhat) + ": could not write to " + s.path + " (" + s.db.lastError() +
            "); the events stay in memory and are tried again every second");
    s.failing = true;
    s.sinceTry = 0;
    return false;
}

template <class List> void keepBounded(List& list, std::size_t* dropped = nullptr) {
    if (list.size() < kMaxEvents) return;
    if (dropped) *dropped += list.size() - kMaxEvents + 1;
    while (list.size() >= kMaxEvents) list.pop_front();
}

RecordedEvent fromRow(const sql::Statement& q) {
    return {q.columnText(1), q.columnText(2),     q.columnDouble(3),
            q.columnText(4), q.columnInt(5) != 0, int(q.columnInt(6))};
}

void closeFile(RecordState& s) {
    s.insert = {};
    s.begin = {};
    s.commit = {};
    s.rollback = {};
    s.db.close();
}

// A file found damaged after it was opened is kept aside; this run's events,
// those already written to it too, go to a fresh one.
void replaceIfDamaged(RecordState& s) {
    if (!s.db.isOpen() || (s.damagedInPlay.empty() && !s.trimmer.damaged())) return;
    s.trimmer.wait();
    const std::string problem = s.damagedInPlay.empty() ? s.trimmer.problem() : s.damagedInPlay;
    s.damagedInPlay.clear();
    closeFile(s);
    s.db = sql::replaceDamaged(s.path, kShape, kWhat, problem);
    if (!s.db.isOpen() || !prepareWrites(s)) {
        closeFile(s);
        s.unsaved.clear();
        return;
    }
    s.db.setBusyTimeout(kWriteBusyMs);
    s.unsaved.assign(s.run.begin(), s.run.end());
    s.failing = false;
    flush(s, kWriteBusyMs);
    s.trimmer.start(s.path, s.db.identity(), std::int64_t(kMaxEvents), kMaxDays); // the fresh file's own check
}

} // namespace

bool open(const std::string& dataFolder) {
    close();
    auto& s = rec();
    s.path = (std::filesystem::path(dataFolder) / "events.db").string();
    s.run.clear();
    s.unsaved.clear();
    s.failing = false;
    s.sinceTry = 0;
    addSceneColumn(s.path);
    s.db = sql::openChecked(s.path, kShape, kWhat);
    if (!s.db.isOpen()) return false;
    if (!prepareWrites(s)) {
        log(std::string(kWhat) + ": cannot write to " + s.path + ": " + s.db.lastError() +
            "; keeping events in memory");
        close();
        return false;
    }
    s.db.setBusyTimeout(kWriteBusyMs);
    s.trimmer.start(s.path, s.db.identity(), std::int64_t(kMaxEvents), kMaxDays);
    return true;
}

void close() {
    auto& s = rec();
    s.trimmer.stop();
    replaceIfDamaged(s);
    if (s.db.isOpen() && !s.unsaved.empty() && !flush(s, kCloseBusyMs))
        log(std::string(kWhat) + ": " + std::to_string(s.unsaved.size()) +
            " events of this run could not be written to " + s.path + " before closing and are not kept");
    s.unsaved.clear();
    closeFile(s);
}

bool isOpen() { return rec().db.isOpen(); }

bool trimmed() { return rec().trimmer.done(); }

void record(std::string_view sdk, std::string_view name, bool delivered) {
    auto& s = rec();
    World* world = World::currentOrNull();
    RecordedEvent e{std::string(sdk),
                    std::string(name),
                    world ? Time::time() : 0.0,
                    utcText(std::chrono::system_clock::now()),
                    delivered,
                    world ? world->activeSceneIndex() : -1};
    keepBounded(s.run);
    s.run.push_back(e);
    if (!s.db.isOpen()) return;
    keepBounded(s.unsaved, &s.droppedUnsaved);
    s.unsaved.push_back(std::move(e));
    // Events are few (a handful a minute), so each goes to the file at once,
    // unless the file is failing: then the next try is up to retryWrites.
    if (!s.failing) flush(s, kWriteBusyMs);
}


void retryWrites() {
    auto& s = rec();
    replaceIfDamaged(s);
    if (s.droppedUnsaved) {
        log(std::string(kWhat) + ": " + std::to_string(s.droppedUnsaved) + " of the oldest events waiting for " +
            s.path + " were let go; the newest " + std::to_string(kMaxEvents) + " wait on");
        s.droppedUnsaved = 0;
    }
    if (!s.failing || !s.db.isOpen() || ++s.sinceTry < kRetryEvery) return;
    s.sinceTry = 0;
    flush(s, 0);
}

std::vector<RecordedEvent> recorded() {
    const auto& run = rec().run;
    return {run.begin(), run.end()};
}

void eachEvent(const std::function<void(const RecordedEvent&)>& f) {
    auto& s = rec();
    // What is read is what the bound keeps, whatever the worker's pace (not for frames).
    s.trimmer.wait();
    replaceIfDamaged(s);
    if (!s.db.isOpen()) {
        for (const auto& e : s.run) f(e);
        return;
    }
    auto q = s.db.prepare(kPage);
    std::int64_t after = 0;
    for (bool more = true; more;) {
        more = false;
        q.bind(1, after).bind(2, std::int64_t(kPageRows));
        std::size_t rows = 0;
        while (q.step()) {
            after = q.columnInt(0);
            f(fromRow(q));
            ++rows;
        }
        if (!q.ok())
            log(std::string(kWhat) + ": reading " + s.path + " stopped early: " + s.db.lastError());
        else
            more = rows == kPageRows;
        q.reset();
    }
    for (const auto& e : s.unsaved) f(e);
}

void print(std::ostream& out, bool json) {
    eachEvent([&out, json](const RecordedEvent& e) {
        if (json) {
            nlohmann::ordered_json j{{"wallTime", e.wallTime}, {"gameTime", e.gameTime}, {"sdk", e.sdk},
                                     {"scene", e.scene},       {"name", e.name},         {"delivered", e.delivered}};
            out << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
            return;
        }
        char time[32];
        std::snprintf(time, sizeof time, "%10.2fs", e.gameTime);
        std::string scene = e.scene < 0 ? "-" : std::to_string(e.scene);
        out << printable(e.wallTime) << "  " << time << "  " << printable(e.sdk)
            << (e.sdk.size() < 6 ? std::string(6 - e.sdk.size(), ' ') : "") << "  scene " << scene << "  "
            << printable(e.name) << (e.delivered ? "" : "  (not collected)") << '\n';
    });
}

void forgetRecords() {
    close();
    rec().run.clear();
}

} // namespace dw::Analytics
