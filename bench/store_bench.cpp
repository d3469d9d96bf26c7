// The settings store under the gameplay scene's load: ~100 reads a frame, a
// handful of writes, and one commit of ~10 changes at the frame's end.
#include "platform/core/Log.h"
#include "platform/services/Analytics.h"
#include "platform/store/Prefs.h"
#include "platform/store/Sqlite.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const char* const kIntKeys[] = {
    "leaves",   "bush",      "crates",          "plank",   "barrels", "metal",  "cloth",     "oil",
    "bottle",   "food",      "medic",           "grass",   "wood",    "nail",   "raftpiece", "woodenwall",
    "Hammar",   "Spear",     "FishingSpear",    "Torch",   "Shells",  "Quests", "Value",     "build",
    "Language", "Tgameplay", "RaftHealthLevel", "HungerT", "ThirstT", "JumT",   "HammarT",   "IceBox"};
const char* const kFloatKeys[] = {"health", "hunger", "thirst"};

// A store file in a folder of its own, filled like a game in progress.
struct BenchStore {
    std::filesystem::path dir;
    BenchStore() {
        dw::Log::setEcho(false);
        dir = std::filesystem::temp_directory_path() / ("dw-store-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        dw::Prefs::open((dir / "settings.db").string());
        int n = 0;
        for (auto* k : kIntKeys) dw::Prefs::setInt(k, ++n);
        for (auto* k : kFloatKeys) dw::Prefs::setFloat(k, 0.8f);
        dw::Prefs::setString("TimedRewardsTime", "2024-06-07T12:00:00.0000000+00:00");
        dw::Prefs::commit();
    }
    ~BenchStore() {
        dw::Prefs::close();
        std::filesystem::remove_all(dir);
    }
};

// One frame's reads: every int key three times, the vitals a few times.
void BM_FrameOfReads(benchmark::State& state) {
    BenchStore store;
    for (auto _ : state) {
        int sum = 0;
        float fsum = 0;
        for (int pass = 0; pass < 3; ++pass)
            for (auto* k : kIntKeys) sum += dw::Prefs::getInt(k);
        for (int pass = 0; pass < 2; ++pass)
            for (auto* k : kFloatKeys) fsum += dw::Prefs::getFloat(k);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(fsum);
    }
    state.counters["reads"] = 3 * std::size(kIntKeys) + 2 * std::size(kFloatKeys);
}
BENCHMARK(BM_FrameOfReads);

void BM_GetInt(benchmark::State& state) {
    BenchStore store;
    for (auto _ : state) benchmark::DoNotOptimize(dw::Prefs::getInt("crates"));
}
BENCHMARK(BM_GetInt);

void BM_GetFloat(benchmark::State& state) {
    BenchStore store;
    for (auto _ : state) benchmark::DoNotOptimize(dw::Prefs::getFloat("health"));
}
BENCHMARK(BM_GetFloat);

// A changed value each time, so every set is queued for the commit.
void BM_SetInt(benchmark::State& state) {
    BenchStore store;
    int v = 0;
    for (auto _ : state) dw::Prefs::setInt("crates", ++v);
    dw::Prefs::commit();
}
BENCHMARK(BM_SetInt);

// The vitals copy-back: the same value every frame, which must cost no write.
void BM_SetFloatUnchanged(benchmark::State& state) {
    BenchStore store;
    for (auto _ : state) dw::Prefs::setFloat("health", 0.8f);
    dw::Prefs::commit();
}
BENCHMARK(BM_SetFloatUnchanged);

// The end of a busy frame: ten keys changed, written in one transaction.
void BM_CommitTenChanges(benchmark::State& state) {
    BenchStore store;
    int v = 0;
    for (auto _ : state) {
        ++v;
        for (int i = 0; i < 9; ++i) dw::Prefs::setInt(kIntKeys[i], v + i);
        dw::Prefs::setFloat("health", float(v % 100) / 100.0f);
        dw::Prefs::commit();
    }
}
BENCHMARK(BM_CommitTenChanges);

void BM_CommitUnchangedFrame(benchmark::State& state) {
    BenchStore store;
    for (auto _ : state) dw::Prefs::commit();
}
BENCHMARK(BM_CommitUnchangedFrame);

// Opening the event record at start, with a long history: nothing of it is
// read then, so the cost must not grow with the record (the trimming runs on
// a worker of its own and is not timed here).
void BM_OpenEventRecord(benchmark::State& state) {
    namespace fs = std::filesystem;
    dw::Log::setEcho(false);
    const fs::path dir = fs::temp_directory_path() / ("dw-record-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir / "data");
    const fs::path pristine = dir / "events.db";
    {
        dw::sql::Database db;
        db.open(pristine.string());
        db.exec(
            "CREATE TABLE events(id INTEGER PRIMARY KEY AUTOINCREMENT, sdk TEXT NOT NULL, name TEXT NOT NULL, "
            "game_time REAL NOT NULL, wall_time TEXT NOT NULL, delivered INTEGER NOT NULL, scene INTEGER NOT NULL)");
        db.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                std::to_string(state.range(0)) +
                ") INSERT INTO events(sdk, name, game_time, wall_time, delivered, scene) SELECT 'event', "
                "'QuestCompleted_' || (i % 10), i, strftime('%Y-%m-%dT%H:%M:%fZ', 'now'), 1, 1 FROM n");
    }
    // A record the game has opened before: it carries its identity already.
    dw::Analytics::open(dir.string());
    dw::Analytics::resetForTests();
    ::sync();
    for (auto _ : state) {
        state.PauseTiming();
        fs::copy_file(pristine, dir / "data" / "events.db", fs::copy_options::overwrite_existing);
        ::sync(); // the copy's pages are not the open's to write out
        state.ResumeTiming();
        benchmark::DoNotOptimize(dw::Analytics::open((dir / "data").string()));
        state.PauseTiming();
        dw::Analytics::resetForTests();
        state.ResumeTiming();
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_OpenEventRecord)->Arg(100000)->Arg(540000)->Unit(benchmark::kMillisecond);

} // namespace
