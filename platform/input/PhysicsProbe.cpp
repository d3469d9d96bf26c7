/*
 * Ray and capsule queries for a character that discard hits on the asking object and its
 * descendants, so it neither stands on itself nor is blocked by itself.
 */
#include "platform/input/PhysicsProbe.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"

namespace dw::detail {
namespace {
bool isSelf(const GameObject& self, const Collider* c) {
    if (!c) return false;
    const GameObject& o = c->gameObject();
    return &o == &self || o.isChildOf(&self);
}
} // namespace

std::optional<GroundHit> probeRay(const GameObject& self, Vec3 origin, Vec3 direction, float maxDistance) {
    // The player's own solid parts (a held item's collider) are stepped through.
    float travelled = 0;
    // At most four casts are made, so a ray that meets four of its own colliders in a row finds
    // nothing.
    for (int i = 0; i < 4 && travelled < maxDistance; ++i) {
        RaycastHit hit;
        if (!Physics::raycast(origin, direction, maxDistance - travelled, hit, QueryTriggers::Ignore)) break;
        if (!isSelf(self, hit.collider.get())) return GroundHit{travelled + hit.distance, hit.point, hit.normal};
        // The extra 0.001 starts the next cast beyond the surface just hit. With a unit direction,
        // an own hit at 0.2 and ground 0.3 further on report 0.501.
        const float skip = hit.distance + 1e-3f;
        origin += direction * skip;
        travelled += skip;
    }
    return std::nullopt;
}

bool probeCapsule(const GameObject& self, Vec3 a, Vec3 b, float radius) {
    for (Collider* c : Physics::overlapCapsule(a, b, radius, QueryTriggers::Ignore))
        if (!isSelf(self, c)) return true;
    return false;
}

} // namespace dw::detail
