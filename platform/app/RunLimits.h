#pragma once
// The bounds of what the command line and a scenario script may ask for. A run
// or a wait longer than this, a script larger or a line longer, is a mistake
// in the script, and the runner says so instead of running on for ever.
#include <cstddef>

namespace dw {

inline constexpr long kFramesPerSecond = 60;            // the headless frame rate
inline constexpr double kLongestRunSeconds = 24 * 3600; // game time of one run or one wait
inline constexpr long kLongestRunFrames = long(kLongestRunSeconds) * kFramesPerSecond;
inline constexpr double kLargestTimeScale = 100;
inline constexpr double kFarthestPosition = 1e6;  // world units or canvas pixels from the origin
inline constexpr long kLargestMemoryMB = 1 << 20; // a terabyte
inline constexpr std::size_t kLargestScriptBytes = 1 << 20;
inline constexpr std::size_t kLongestScriptLine = 1000;

} // namespace dw
