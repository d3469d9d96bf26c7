/*
 * Turns the player with its controller off; `turned_` carries the click to the next `update`,
 * which clears it and switches the controller on again.
 */
#include "game/presentation/lookingAt.h"

#include "platform/input/FirstPersonController.h"

namespace game {

void lookingAt::LookAtCubeOnClick() {
    if (dw::FirstPersonController* c = personController.get()) c->setEnabled(false);
    if (player && cube) player->transform().lookAt(cube->transform().position());
    turned_ = true;
}

void lookingAt::update() {
    if (!turned_) return;
    turned_ = false;
    if (dw::FirstPersonController* c = personController.get()) c->setEnabled(true);
}

} // namespace game
