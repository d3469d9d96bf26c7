#pragma once
// The game clock. Frame time is scaled by the time scale (0 while it is 0);
// real time goes on regardless. Physics ticks run at a fixed 0.02 s of game time.
#include <chrono>
#include <cstdint>

namespace dw::Time {
float deltaTime();          // this frame's game time; the fixed step inside physics ticks
float unscaledDeltaTime();  // this frame's real time
double time();              // game seconds since the app started
double realtime();          // real seconds since the app started
float timeScale();
void setTimeScale(float scale);
float fixedDeltaTime();     // 0.02
std::uint64_t frameCount(); // frames run since the app started
bool inFixedStep();

// The date and time of day, for what counts across runs (a countdown to a reward). Pinned
// (a headless run), it is a fixed start, kPinnedWallClockStart, plus the run's real time and
// has no time zone: the same seed then plays the same game on any day and any machine.
std::chrono::system_clock::time_point wallClock();
void pinWallClock(bool pinned);
bool wallClockPinned();
inline constexpr std::chrono::sys_days kPinnedWallClockStart{std::chrono::year{2026} / 1 / 1};
} // namespace dw::Time
