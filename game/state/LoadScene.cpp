/*
 * Loads the scene whose build index follows the active one's.
 */
#include "game/state/LoadScene.h"

#include "platform/core/World.h"

namespace game {

void LoadScene::Nextbutton() { dw::Scenes::load(dw::Scenes::activeIndex() + 1); }

} // namespace game
