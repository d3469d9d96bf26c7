#pragma once
#include "platform/core/World.h"

namespace game {
// Build index 0 and 1, registered with the engine at start-up.
void registerScenes();
void buildMenuScene(dw::World& world);
void buildGameplayScene(dw::World& world);
} // namespace game
