#pragma once
// The vitals' bands: the fills (0..1) at which the bars' warnings, hints and
// the sea's food and water deliveries begin.
namespace game::bands {

inline constexpr float failBelow = 0.01f;       // a bar under this fails the run
inline constexpr float warnBelow = 0.2f;        // the refill warnings
inline constexpr float hintBelow = 0.5f;        // the hunger and thirst hints; food and water float in
inline constexpr float raftHealthBelow = 0.75f; // the raft-health hint

inline constexpr float drainOnRaft = 0.001f; // hunger and thirst, per second, standing on the raft
inline constexpr float drainInSea = 0.03f;   // the same off the raft

} // namespace game::bands
