#pragma once
// The physics system of a World: a Bullet dynamics world stepped once per
// fixed step (0.02 s), after every component's physics tick. Each step:
//   1. colliders and bodies added, removed or reshaped since the last step are
//      rebuilt, and every transform moved by code is carried into the physics;
//   2. continuous forces, drag and gravity are applied, and the world steps;
//   3. the poses of moving bodies are written back to their transforms;
//   4. trigger and contact reports go out (enter, stay, exit), ordered by the
//      objects' ids, to every component of both objects (also disabled ones).
// A trigger pair reports when at least one side has a body (kinematic counts);
// a contact reports when at least one side is a body moved by the physics.
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsFwd.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace dw {

enum class QueryTriggers;
struct RaycastHit;

class PhysicsWorld : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The world's physics, added on first use.
    static PhysicsWorld& of(World& world);

    void physicsStep(float dt) override;

    Vec3 gravity() const;
    void setGravity(const Vec3& g);
    // Carries every transform change into the physics now (queries do this themselves).
    void syncTransforms();
    std::uint64_t stepCount() const;

    void ignoreCollision(Collider& a, Collider& b, bool ignore);
    bool isIgnoringCollision(const Collider& a, const Collider& b) const;

    bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit* out, QueryTriggers triggers,
                 int layerMask);
    std::vector<Collider*> overlapSphere(const Vec3& center, float radius, QueryTriggers triggers, int layerMask,
                                         bool firstOnly = false);
    std::vector<Collider*> overlapCapsule(const Vec3& p0, const Vec3& p1, float radius, QueryTriggers triggers,
                                          int layerMask, bool firstOnly = false);

    detail::PhysicsImpl& impl() { return *impl_; }

private:
    std::unique_ptr<detail::PhysicsImpl> impl_;
};

} // namespace dw
