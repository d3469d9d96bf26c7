#pragma once
// The game's sounds, synthesised: envelopes, filtered noise bursts and pitch
// sweeps. Deterministic (own noise generator), so the game's seeded random
// draws are left untouched.
#include "platform/audio/AudioClip.h"

#include <string_view>
#include <vector>

namespace dw::Synth {

// Names of the clips the game ships: "click", "splash", "emerge", "throw",
// "reload", "hammer", "reward", "spear".
const std::vector<std::string_view>& clipNames();
// Makes one of them; null for a name not in the list.
AudioClipPtr make(std::string_view name);

} // namespace dw::Synth
