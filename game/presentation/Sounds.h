#pragma once
// The game's sounds, made in code: the button click, the splash, the climb out
// of the water, the throw and the reload of the hook, the hammer, the reward
// chime and the spear's thrust.
#include <string_view>
#include <vector>

namespace game::Sounds {

// "click", "splash", "emerge", "throw", "reload", "hammer", "reward", "spear".
const std::vector<std::string_view>& names();
// Gives every one of them to the engine's audio by name (made the first time
// one is asked for); once at start-up, before a scene is built.
void registerAll();

} // namespace game::Sounds
