#include "game/sea/FloatObject.h"

#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/SeaSurface.h"

namespace game {

void FloatObject::fixedUpdate() {
    if (!body_) body_ = gameObject().getComponent<dw::Rigidbody>();
    dw::Rigidbody* body = body_.get();
    if (!body) return;
    if (!lookedForSea_) {
        sea_ = dw::World::current().findComponent<dw::SeaSurface>();
        lookedForSea_ = true;
    }
    const dw::Vec3 pos = transform().position();
    // The waves' rise above the sea's mean level, here and now.
    const dw::SeaSurface* sea = sea_.get();
    const dw::SeaSurface::Swell at = sea ? sea->swellAt(pos.x, pos.z) : dw::SeaSurface::Swell{0, {0, 0}};
    const float swell = sea ? at.height - sea->transform().position().y : 0.0f;
    forcevector = waterlevel / threshold - (pos.y - swell) + 1;
    if (!(forcevector > 0)) return;
    const float f = forcevector - body->mass() * Density;
    const dw::Vec3 g = dw::Physics::gravity();
    force = dw::Vec3(-g.x * f, -downforce - g.y * f, -g.z * f);
    body->addForceAtPosition(force, pos, dw::ForceMode::Force);
    // The water carries what floats in it: the body's drag works against its
    // speed relative to the rising and falling surface, not to still water,
    // and the water's own heave lifts and lowers it, so an item rides the
    // swell instead of trailing it or overshooting the crests.
    if (sea) {
        const dw::SeaSurface::Heave heave = at.heave;
        body->addForce(dw::Vec3(0, body->mass() * (body->drag() * heave.speed + heave.acceleration), 0),
                       dw::ForceMode::Force);
    }
}

} // namespace game
