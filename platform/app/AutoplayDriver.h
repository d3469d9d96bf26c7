#pragma once
// The player bot's door into the app. A game that ships a bot hands the app a
// factory for an AutoplayDriver; `--autoplay` then runs the first scene with
// the driver at the controls. Before every frame the driver looks at the
// screen and queues input (pointer, touch, keys), as a player's hands would;
// it says when the run is over and with which exit code. The app brings the
// rest: the frame loop, the report of what the run costs (`--sample`), the
// state dump and, in a window, the screenshot of a stuck run.
#include "platform/core/World.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace dw {

struct AutoplayContext {
    std::uint64_t seed = 0;
    bool windowed = false;
    bool playOn = false; // a frame or time limit was given: keep playing after the goal until it
    std::string dataDir; // where the dump and the screenshot of a stuck run go
    // The picture of the current frame; null in a headless run (no renderer).
    std::function<bool(const std::string& path)> screenshot;
    // The state as the scenario runner's `dump` shows it: keys, active objects, labels, events, log.
    std::function<std::string()> dump;
};

class AutoplayDriver {
public:
    virtual ~AutoplayDriver() = default;
    // Called before each frame; `frameSeconds` is the length of the last frame.
    virtual void beforeFrame(World& world, double frameSeconds) = 0;
    // Set once the run is over: the exit code.
    virtual std::optional<int> finished() const = 0;
    // The run ends early (the frame limit, the window closed): the driver prints its summary.
    virtual void stop() {}
};

using AutoplayFactory = std::function<std::unique_ptr<AutoplayDriver>(const AutoplayContext&)>;

// What a run that measures itself reports each time (see `--sample`).
struct RunSample {
    double gameSeconds = 0;
    std::size_t liveObjects = 0;
    std::size_t pendingCalls = 0;
    std::size_t logLines = 0; // logged since the start
    std::size_t logBytes = 0; // of the lines the log holds in memory
    long rssKB = 0;
};
RunSample sampleRun(const World& world, double gameSeconds);
std::string formatSample(const RunSample& s);

} // namespace dw
