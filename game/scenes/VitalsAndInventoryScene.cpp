#include "game/scenes/GameplayScene.h"

namespace game {
void buildVitalsAndInventory(GameplayScene&) {}
} // namespace game
