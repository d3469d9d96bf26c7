#include "game/scenes/Scenes.h"

namespace game {
// The menu scene: filled in by the menu work.
void buildMenuScene(dw::World& world) { world.createObject("Menu"); }
} // namespace game
