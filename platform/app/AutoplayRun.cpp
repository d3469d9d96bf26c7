// `--autoplay`: the first scene with the game's player bot at the controls, in
// a window (at the window's pace) or headless (frames of 1/60 s, as fast as
// the machine allows). With `--sample S` the run reports every S seconds of
// play what it holds on to, so a long run shows whether anything grows.
#include "platform/app/AutoplayRun.h"

#include "platform/app/AutoplayDriver.h"
#include "platform/app/ScenarioProbes.h"
#include "platform/core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace dw {

namespace {
long residentKB() {
    // /proc/self/status: "VmRSS:   123456 kB"
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}
} // namespace

RunSample sampleRun(const World& world, double gameSeconds) {
    RunSample s;
    s.gameSeconds = gameSeconds;
    for (const auto& o : world.objects())
        if (!o->isDestroyed()) ++s.liveObjects;
    s.pendingCalls = world.pendingCallCount();
    s.logLines = Log::total();
    for (const auto& line : Log::lines()) s.logBytes += line.size() + 1;
    s.rssKB = residentKB();
    return s;
}

std::string formatSample(const RunSample& s) {
    char buf[160];
    std::snprintf(buf, sizeof buf,
                  "sample: game %.0f s, objects %zu, timed calls %zu, log %zu lines (%zu bytes held), rss %ld kB",
                  s.gameSeconds, s.liveObjects, s.pendingCalls, s.logLines, s.logBytes, s.rssKB);
    return buf;
}

namespace {
// The last line of a run: the hash of what it ends with (as `expect state-hash` takes it),
// the same for every run of one seed.
int endOfRun(const World& world, int rc) {
    std::cout << "autoplay: state hash " << probes::stateHash(world) << std::endl;
    return rc;
}
} // namespace

int runAutoplay(World& world, const AutoplayFactory& factory, AutoplayContext ctx, const AutoplayLimits& limits) {
    if (!factory) {
        std::cerr << "this game has no player bot: --autoplay is not available\n";
        return 2;
    }
    std::size_t logStart = Log::total();
    std::size_t eventStart = probes::eventCount();
    ctx.dump = [&world, logStart, eventStart] { return probes::dumpState(world, logStart, eventStart); };
    std::unique_ptr<AutoplayDriver> driver = factory(ctx);
    world.loadSceneNow(limits.firstScene);
    double played = 0, nextSample = limits.sampleEvery;
    double frameSeconds = 1.0 / 60.0;
    for (long n = 0;; ++n) {
        if ((limits.frames >= 0 && n >= limits.frames) || world.quitRequested()) {
            driver->stop();
            break;
        }
        driver->beforeFrame(world, frameSeconds);
        if (auto rc = driver->finished()) return endOfRun(world, *rc);
        double before = world.realtime();
        if (limits.headless)
            world.frame(1.0 / 60.0);
        else
            world.frame();
        frameSeconds = world.realtime() - before;
        if (frameSeconds <= 0) frameSeconds = 1.0 / 60.0;
        played += frameSeconds;
        if (limits.sampleEvery > 0 && played + 1e-6 >= nextSample) { // sums of 1/60 fall a hair short
            std::cout << formatSample(sampleRun(world, played)) << std::endl;
            nextSample += limits.sampleEvery;
        }
    }
    return endOfRun(world, driver->finished().value_or(0));
}

} // namespace dw
