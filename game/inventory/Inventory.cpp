/*
 * Points each existing image entry at this object's own Image; an empty list stays empty.
 */
#include "game/inventory/Inventory.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace game {

void Inventory::awake() {
    dw::Image* own = gameObject().getComponent<dw::Image>();
    for (auto& entry : image) entry = own;
}

} // namespace game
