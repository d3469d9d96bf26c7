/*
 * Raises a body's drag when its collider enters the trigger, remembering the old value under the
 * collider's serial, and puts that value back on exit.
 */
#include "game/sea/SeaDrag.h"

#include "platform/physics/Physics.h"

#include <algorithm>

namespace game {

void SeaDrag::onTriggerEnter(dw::Collider& other) {
    dw::Rigidbody* body = other.attachedRigidbody();
    // A second enter must not overwrite the saved value with the raised one.
    if (!body || body->isKinematic() || dragInAir_.count(other.serial())) return;
    dragInAir_[other.serial()] = body->drag();
    // Drag is never lowered: with the default 3, a body at 5 stays at 5.
    body->setDrag(std::max(body->drag(), drag));
}

void SeaDrag::onTriggerExit(dw::Collider& other) {
    auto it = dragInAir_.find(other.serial());
    if (it == dragInAir_.end()) return;
    if (dw::Rigidbody* body = other.attachedRigidbody()) body->setDrag(it->second);
    dragInAir_.erase(it);
}

} // namespace game
