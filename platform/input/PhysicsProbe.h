#pragma once
// The controller's questions to the physics world, asked of solid colliders
// only (triggers never hold the player up or stop it) and never of the
// player's own colliders.
#include "platform/core/Math.h"

#include <optional>

namespace dw {
class GameObject;
}

namespace dw::detail {

struct GroundHit {
    float distance;
    Vec3 point;
    Vec3 normal;
};

// The first solid surface along a ray.
std::optional<GroundHit> probeRay(const GameObject& self, Vec3 origin, Vec3 direction, float maxDistance);
// Does a capsule between the two sphere centres touch anything solid?
bool probeCapsule(const GameObject& self, Vec3 a, Vec3 b, float radius);

} // namespace dw::detail
