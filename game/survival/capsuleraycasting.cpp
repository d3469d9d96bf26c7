#include "game/survival/capsuleraycasting.h"

#include "game/survival/test.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void capsuleraycasting::start() {
    if (!temp) temp = dw::Objects::findWithTag("Player");
    if (!rb) rb = gameObject().getComponent<dw::Rigidbody>();
}

void capsuleraycasting::onCollisionEnter(const dw::Contact& c) {
    if (!c.gameObject || !c.gameObject->compareTag("Box")) return;
    collided = true;
    if (dw::Rigidbody* body = rb.get()) body->setVelocity(dw::Vec3(0));
    c.gameObject->setParent(&gameObject());
}

void capsuleraycasting::update() {
    if (!collided) return;
    dw::GameObject* player = temp.get();
    // The message goes only to a player that carries the rig: sent blind, a
    // missing receiver would write a log line every frame.
    if (player && player->getComponent<test>()) player->sendOperation("RaycastHit");
    if (dw::Rigidbody* body = rb.get()) body->addForce(dw::Vec3(0, 0, -kBackForce));
    if (player && transform().position() != player->transform().position())
        transform().translate(transform().rotation() * dw::Vec3(0, 0, -kBackSpeed * dw::Time::deltaTime()));
}

} // namespace game
