/*
 * Gives game code its way into the physics by forwarding to the PhysicsImpl that each PhysicsWorld
 * owns. The free functions in Physics first pick a world: queries and gravity go to the current
 * one, while ignored pairs go to the world of the first collider. That choice runs through
 * PhysicsWorld::of, which adds the system on first use, so even a plain read can create it.
 * Stepping and syncing are separate entries: a step syncs transforms by itself, and a sync alone
 * moves no time forward.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsImpl.h"

namespace dw {

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<detail::PhysicsImpl>()) {}
// Defaulted here, where PhysicsImpl is complete, because deleting it through the unique_ptr needs
// the full type.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::of(World& world) {
    if (auto* p = world.system<PhysicsWorld>()) return *p;
    return world.addSystem<PhysicsWorld>();
}

// A dt that is zero, negative or NaN does nothing, and stepCount stays as it was.
void PhysicsWorld::physicsStep(float dt) { impl_->step(dt); }

Vec3 PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::setGravity(const Vec3& g) {
    // One bad component rejects the whole vector, since a NaN or infinity would spread through the
    // velocities into the poses of moving bodies.
    if (!std::isfinite(g.x) || !std::isfinite(g.y) || !std::isfinite(g.z)) {
        log("gravity must be finite; it stays as it was");
        return;
    }
    impl_->setGravity(g);
}

void PhysicsWorld::syncTransforms() { impl_->sync(); }

std::uint64_t PhysicsWorld::stepCount() const { return impl_->steps; }

void PhysicsWorld::ignoreCollision(Collider& a, Collider& b, bool ignore) { impl_->setIgnore(a, b, ignore); }

bool PhysicsWorld::isIgnoringCollision(const Collider& a, const Collider& b) const { return impl_->keptApart(a, b); }

// Null when the hit holds no collider, so check it before use.
GameObject* RaycastHit::gameObject() const {
    Collider* c = collider.get();
    return c ? &c->gameObject() : nullptr;
}

namespace Physics {

PhysicsWorld& world() { return PhysicsWorld::of(World::current()); }
Vec3 gravity() { return world().gravity(); }
void setGravity(const Vec3& g) { world().setGravity(g); }

void ignoreCollision(Collider& a, Collider& b, bool ignore) {
    PhysicsWorld::of(a.gameObject().world()).ignoreCollision(a, b, ignore);
}

bool isIgnoringCollision(const Collider& a, const Collider& b) {
    return PhysicsWorld::of(a.gameObject().world()).isIgnoringCollision(a, b);
}

bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& out, QueryTriggers triggers,
             int layerMask) {
    return world().raycast(origin, direction, maxDistance, &out, triggers, layerMask);
}

// Passes null for the hit, for callers who need only a yes or no.
bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, QueryTriggers triggers, int layerMask) {
    return world().raycast(origin, direction, maxDistance, nullptr, triggers, layerMask);
}

std::vector<Collider*> overlapSphere(const Vec3& center, float radius, QueryTriggers triggers, int layerMask) {
    return world().overlapSphere(center, radius, triggers, layerMask);
}

std::vector<Collider*> overlapCapsule(const Vec3& p0, const Vec3& p1, float radius, QueryTriggers triggers,
                                      int layerMask) {
    return world().overlapCapsule(p0, p1, radius, triggers, layerMask);
}

bool checkSphere(const Vec3& center, float radius, QueryTriggers triggers, int layerMask) {
    return !world().overlapSphere(center, radius, triggers, layerMask, true).empty();
}

bool checkCapsule(const Vec3& p0, const Vec3& p1, float radius, QueryTriggers triggers, int layerMask) {
    return !world().overlapCapsule(p0, p1, radius, triggers, layerMask, true).empty();
}

} // namespace Physics

} // namespace dw
