#include "game/scenes/GameplayScene.h"

namespace game {
void buildQuestLadder(GameplayScene&) {}
} // namespace game
