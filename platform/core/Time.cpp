/*
 * Forwards clock questions to whichever World is current at the moment of the call, and keeps one
 * process-wide flag that pins the wall clock.
 */
#include "platform/core/Time.h"

#include "platform/core/World.h"

namespace dw::Time {
float deltaTime() { return World::current().deltaTime(); }
float unscaledDeltaTime() { return World::current().unscaledDeltaTime(); }
double time() { return World::current().time(); }
double realtime() { return World::current().realtime(); }
float timeScale() { return World::current().timeScale(); }
void setTimeScale(float scale) { World::current().setTimeScale(scale); }
float fixedDeltaTime() { return World::current().fixedDeltaTime(); }
std::uint64_t frameCount() { return World::current().frameCount(); }
bool inFixedStep() { return World::current().inFixedStep(); }

namespace {
bool g_wallClockPinned = false;
}

// Uses currentOrNull() so that asking the date does not create the fallback world; with no world
// the pinned clock stands at its start. After 90 real seconds it reads 00:01:30 on the start day.
std::chrono::system_clock::time_point wallClock() {
    if (!g_wallClockPinned) return std::chrono::system_clock::now();
    World* w = World::currentOrNull();
    auto since = std::chrono::duration<double>(w ? w->realtime() : 0.0);
    return std::chrono::system_clock::time_point(kPinnedWallClockStart) +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(since);
}
void pinWallClock(bool pinned) { g_wallClockPinned = pinned; }
bool wallClockPinned() { return g_wallClockPinned; }
} // namespace dw::Time
