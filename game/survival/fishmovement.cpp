/*
 * Moves the fish directly through its transform, apart from the rigidbody's constraints, and each
 * frame rebuilds the list of tagged fish before the collision pass, so fish that appeared since
 * the last frame are passed through as well.
 */
#include "game/survival/fishmovement.h"

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"

namespace game {

void fishmovement::start() {
    passThrough();
    if (auto* rb = gameObject().getComponent<dw::Rigidbody>()) rb->setConstraints(dw::FreezeAll);
    invoke("unfreeze", kUnfreezeDelay);
}

void fishmovement::unfreeze() {
    if (auto* rb = gameObject().getComponent<dw::Rigidbody>())
        rb->setConstraints(dw::FreezeRotation | dw::FreezePositionX | dw::FreezePositionZ);
}

void fishmovement::update() {
    transform().translate(transform().forward() * (kSwimSpeed * dw::Time::deltaTime()));
    fish.clear();
    for (dw::GameObject* o : dw::Objects::findAllWithTag("Fishes")) fish.emplace_back(o);
    passThrough();
}

void fishmovement::passThrough() {
    auto* mine = gameObject().getComponent<dw::Collider>();
    if (!mine) return;
    for (const auto& ref : fish) {
        dw::GameObject* other = ref.get();
        // The tag search can return this fish too, and a reference may be empty.
        if (!other || other == &gameObject()) continue;
        for (dw::Collider* c : other->getComponents<dw::Collider>()) dw::Physics::ignoreCollision(*mine, *c);
    }
}

} // namespace game
