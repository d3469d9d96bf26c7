/*
 * Each update looks the hook up afresh and copies only its hold point's position, so the item's
 * rotation stays its own.
 */
#include "game/collect/positionget.h"

#include "game/collect/Collideandgetobjectback.h"
#include "platform/core/World.h"

namespace game {

void positionget::update() {
    auto* hook = dw::Objects::findComponent<Collideandgetobjectback>();
    if (!hook || !hook->positionofitem) return;
    transform().setPosition(hook->positionofitem->transform().position());
}

} // namespace game
