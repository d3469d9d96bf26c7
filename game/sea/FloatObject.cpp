#include "game/sea/FloatObject.h"

#include "platform/physics/Physics.h"

namespace game {

void FloatObject::fixedUpdate() {
    if (!body_) body_ = gameObject().getComponent<dw::Rigidbody>();
    dw::Rigidbody* body = body_.get();
    if (!body) return;
    const dw::Vec3 pos = transform().position();
    forcevector = waterlevel / threshold - pos.y + 1;
    if (!(forcevector > 0)) return;
    const float f = forcevector - body->mass() * Density;
    const dw::Vec3 g = dw::Physics::gravity();
    force = dw::Vec3(-g.x * f, -downforce - g.y * f, -g.z * f);
    body->addForceAtPosition(force, pos, dw::ForceMode::Force);
}

} // namespace game
