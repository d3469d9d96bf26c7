/*
 * Lights an item's second child on a "bolter" touch, provided the subclass's lacking() says so;
 * fewer children do nothing.
 */
#include "game/collect/HintEffect.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace game {

void HintEffect::onTriggerEnter(dw::Collider& other) {
    if (!other.gameObject().compareTag("bolter") || !lacking()) return;
    const auto& kids = gameObject().children();
    if (kids.size() > 1) kids[1]->setActive(true);
}

} // namespace game
