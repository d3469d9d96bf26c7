// An hour of headless play at quest index 1 in frames of 1/60 s, the player
// fed so the bars never run out and the clock keeps running; and the same hour
// with the clock stopped after the first minute. Each reports how many times
// faster than real time it ran and the memory it held: the resident set after
// 10 and after 60 minutes and the process's peak. Run each alone
// (--benchmark_filter) for a peak of its own.
#include "game/collect/InstantiateHook.h"
#include "game/presentation/Sounds.h"
#include "game/scenes/Scenes.h"
#include "game/survival/PlayerHealth.h"
#include "platform/app/AppServices.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <initializer_list>
#include <cstdio>
#include <unistd.h>

namespace {

double residentMB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The process's high-water mark (VmHWM). The kernel folds each thread's page counts
// into it only now and then, so it can lag a sample taken just before: the peak
// reported is never below the samples of the run.
double peakMB(std::initializer_list<double> samples) {
    double kb = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "VmHWM: %lf kB", &kb) == 1) break;
        std::fclose(f);
    }
    double peak = kb / 1024.0;
    for (double s : samples) peak = std::max(peak, s);
    return peak;
}

void feed(dw::World& world) {
    game::PlayerHealth* vitals = game::PlayerHealth::player();
    if (!vitals) return;
    for (auto* bar : {vitals->healthSlider.get(), vitals->HungerObject.get(), vitals->ThirstObject.get()})
        if (bar) bar->fillAmount = 1;
    (void)world;
}

void hour(benchmark::State& state, bool stopClock) {
    for (auto _ : state) {
        dw::Log::setEcho(false);
        dw::Prefs::deleteAll();
        for (const char* k : {"health", "hunger", "thirst"}) dw::Prefs::setFloat(k, 1);
        dw::Prefs::setInt("Quests", 1);
        dw::Random::seed(11);
        game::InstantiateHook::Fire = false;
        game::InstantiateHook::findoff = false;
        dw::World world;
        dw::installEngineSystems(world);
        game::Sounds::registerAll();
        game::registerScenes();
        world.loadSceneNow(1);

        constexpr int perMinute = 60 * 60;
        double at10 = 0;
        const auto t0 = std::chrono::steady_clock::now();
        for (int minute = 0; minute < 60; ++minute) {
            if (stopClock && minute == 1) world.setTimeScale(0);
            feed(world);
            for (int i = 0; i < perMinute; ++i) world.frame(1.0 / 60);
            if (minute == 9) at10 = residentMB();
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.counters["x_realtime"] = 3600.0 / wall;
        state.counters["game_s"] = world.time();
        const double at60 = residentMB();
        state.counters["rss_MB_10min"] = at10;
        state.counters["rss_MB_60min"] = at60;
        state.counters["peak_MB"] = peakMB({at10, at60});
        state.counters["pending_calls"] = double(world.pendingCallCount());
    }
}

void BM_HourAtQuestOne(benchmark::State& state) { hour(state, false); }
void BM_HourStoppedClock(benchmark::State& state) { hour(state, true); }
BENCHMARK(BM_HourAtQuestOne)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_HourStoppedClock)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
