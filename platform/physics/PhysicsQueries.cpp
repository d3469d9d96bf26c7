// Ray casts and overlap tests. Each one first carries every transform change
// into the physics, so it sees objects where code last put them.
#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsImpl.h"

#include <algorithm>
#include <cmath>

namespace dw {

namespace {

using detail::Proxy;

// An unbounded ray stops here: far beyond the sea the game shows, short enough
// for single-precision hit points.
constexpr float kFarthest = 10000.0f;

using math::finite;

// A proxy without colliders is turned away, and a trigger passes only under
// QueryTriggers::Collide. Both callbacks ask this per object, before any shape is tested.
bool accepts(const Proxy* p, QueryTriggers triggers) {
    return p && !p->colliders.empty() && (triggers == QueryTriggers::Collide || !p->trigger);
}

// Bit n of the mask stands for layer n, so layer 3 matches a mask containing 8. The range check
// comes first because shifting by a negative count or by 32 and more is undefined.
bool onLayers(const Collider& c, int layerMask) {
    int layer = c.gameObject().layer();
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(layerMask) & (1u << layer)) != 0;
}

// Triggers are filtered per object in needsCollision, but layers only per hit: the colliders of
// one compound may belong to objects on different layers.
struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, QueryTriggers t, int mask)
        : ClosestRayResultCallback(from, to), triggers(t), layerMask(mask) {}
    bool needsCollision(btBroadphaseProxy* bp) const override {
        return accepts(detail::proxyOf(static_cast<const btCollisionObject*>(bp->m_clientObject)), triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const Proxy* p = detail::proxyOf(r.m_collisionObject);
        // For a compound Bullet puts the child's index here. A lone mesh gives a triangle number
        // and a plain convex shape gives nothing, but colliderAt ignores the index when there is
        // one child.
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = p ? p->colliderAt(child) : nullptr;
        // Handing back the unchanged fraction leaves the ray its full remaining reach, so a
        // collider behind the rejected one can still be hit.
        if (!c || !onLayers(*c, layerMask)) return m_closestHitFraction; // not this one: keep looking
        // Bullet reports only hits nearer than the closest accepted so far, so the last one stored
        // is the nearest.
        hit = c;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    QueryTriggers triggers;
    int layerMask;
    Collider* hit = nullptr;
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const btCollisionObject* p, QueryTriggers t, int mask, bool first)
        : probe(p), triggers(t), layerMask(mask), firstOnly(first) {}
    bool needsCollision(btBroadphaseProxy* bp) const override {
        // This skips further objects, not further points: several colliders of the first compound
        // found may still be listed.
        if (firstOnly && !found.empty()) return false;
        auto* o = static_cast<const btCollisionObject*>(bp->m_clientObject);
        return o != probe && accepts(detail::proxyOf(o), triggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (cp.getDistance() > 0) return 0;
        // Bullet may pass the two objects in either order, so the probe is recognised by its
        // address.
        bool probeFirst = w0->getCollisionObject() == probe;
        const btCollisionObjectWrapper* other = probeFirst ? w1 : w0;
        int index = probeFirst ? index1 : index0;
        const Proxy* p = detail::proxyOf(other->getCollisionObject());
        // A compound's child wrapper names the child; the point's index is the fallback.
        Collider* c = p ? p->colliderAt(other->m_index >= 0 ? other->m_index : index) : nullptr;
        if (c && onLayers(*c, layerMask)) found.push_back(c);
        return 0;
    }
    const btCollisionObject* probe;
    QueryTriggers triggers;
    int layerMask;
    bool firstOnly;
    std::vector<Collider*> found;
};

// The probe is never added to the world; it only borrows the caller's shape for this call. A
// collider is found once per contact point, so sorting by object id and serial brings its
// duplicates together for std::unique and gives a repeatable order.
std::vector<Collider*> overlap(detail::PhysicsImpl& impl, btCollisionShape& shape, const btTransform& pose,
                               QueryTriggers triggers, int layerMask, bool firstOnly) {
    impl.sync();
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCallback cb(&probe, triggers, layerMask, firstOnly);
    impl.world.contactTest(&probe, cb);
    auto& out = cb.found;
    std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) {
        return std::pair(a->gameObject().id(), a->serial()) < std::pair(b->gameObject().id(), b->serial());
    });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    // `out` is a reference to a member, so without the move the vector would be copied.
    return std::move(out);
}

bool checkRadius(float radius) {
    if (std::isfinite(radius) && radius >= 0) return true;
    log("an overlap test needs a radius of 0 or more, not " + std::to_string(radius));
    return false;
}

} // namespace

bool PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit* out,
                           QueryTriggers triggers, int layerMask) {
    float len = glm::length(direction);
    // Written as !(len > ...) so that a NaN length fails too. An infinite maxDistance is accepted
    // and cut to kFarthest below.
    if (!finite(origin) || !finite(direction) || !(len > 1e-9f) || std::isnan(maxDistance)) {
        log("a ray cast needs a finite origin, a direction of some length and a distance");
        return false;
    }
    if (maxDistance <= 0) return false;
    impl_->sync();
    float reach = std::min(maxDistance, kFarthest);
    Vec3 dir = direction / len;
    btVector3 from = detail::bt(origin), to = detail::bt(origin + dir * reach);
    RayCallback cb(from, to, triggers, layerMask);
    impl_->world.rayTest(from, to, cb);
    if (!cb.hasHit() || !cb.hit) return false;
    if (out) {
        out->collider = cb.hit;
        out->rigidbody = impl_->attachedOf(*cb.hit);
        out->point = detail::toVec(cb.m_hitPointWorld);
        out->normal = glm::normalize(detail::toVec(cb.m_hitNormalWorld));
        // The fraction runs from 0 to 1 along the ray: 0.2 of a reach of 50 is a distance of 10.
        out->distance = cb.m_closestHitFraction * reach;
    }
    return true;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const Vec3& center, float radius, QueryTriggers triggers,
                                                   int layerMask, bool firstOnly) {
    if (!finite(center) || !checkRadius(radius)) return {};
    // A radius of 0 passes the check and becomes a tiny sphere, in effect a point test.
    btSphereShape sphere(std::max(radius, 1e-4f));
    return overlap(*impl_, sphere, btTransform(btQuaternion::getIdentity(), detail::bt(center)), triggers, layerMask,
                   firstOnly);
}

std::vector<Collider*> PhysicsWorld::overlapCapsule(const Vec3& p0, const Vec3& p1, float radius,
                                                    QueryTriggers triggers, int layerMask, bool firstOnly) {
    if (!finite(p0) || !finite(p1) || !checkRadius(radius)) return {};
    Vec3 axis = p1 - p0;
    float len = glm::length(axis);
    float r = std::max(radius, 1e-4f);
    // Bullet's capsule runs along Y; turn Y onto the segment.
    Quat rot = len > 1e-6f ? glm::rotation(Vec3(0, 1, 0), axis / len) : Quat(1, 0, 0, 0);
    // Bullet takes the length between the cap centers, which are p0 and p1. Ends at y 0 and 2 with
    // radius 0.5 give a length of 2, centered at y 1 and reaching from -0.5 to 2.5.
    btCapsuleShape capsule(r, len);
    return overlap(*impl_, capsule, detail::bt((p0 + p1) * 0.5f, rot), triggers, layerMask, firstOnly);
}

} // namespace dw
