#include "game/collect/collisionobjectignore.h"

#include "game/shared/CollisionGroups.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"

namespace game {

// A new copy stays frozen this long before it floats.
constexpr float kFrozenFor = 1;

void collisionobjectignore::awake() {
    // The groups keep it apart from the kinds it leaves alone, whenever they come.
    if (auto* own = gameObject().getComponent<dw::Collider>()) collision::file(*own, gameObject().tag(), true);
    if (auto* body = gameObject().getComponent<dw::Rigidbody>()) body->setConstraints(dw::FreezeAll);
    invoke("unfreeze", kFrozenFor);
}

void collisionobjectignore::unfreeze() {
    if (auto* body = gameObject().getComponent<dw::Rigidbody>())
        body->setConstraints(dw::FreezeRotation | dw::FreezePositionX | dw::FreezePositionZ);
}

void collisionobjectignore::update() {
    auto& t = transform();
    t.translate(t.rotation() * dw::Vec3(0, 0, -0.8f * dw::Time::deltaTime()));
}

void collisionobjectignore::onTriggerEnter(dw::Collider& other) {
    if (other.gameObject().compareTag("destroy")) dw::Objects::destroy(gameObject());
}

void collisionobjectignore::onCollisionEnter(const dw::Contact& c) {
    if (c.gameObject && c.gameObject->compareTag("Raft")) dw::Objects::destroy(gameObject(), 2);
}

} // namespace game
