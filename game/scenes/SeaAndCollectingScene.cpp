#include "game/scenes/GameplayScene.h"

namespace game {
void buildSeaAndCollecting(GameplayScene& scene) { scene.world->createObject("Gameplay"); }
} // namespace game
