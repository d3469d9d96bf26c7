#pragma once
// The physics short forms for components: gravity, contact ignoring between
// two colliders, and the queries (ray casts and overlap tests) against the
// current World's physics. Queries see every transform change made so far,
// also those made since the last physics step.
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <limits>
#include <vector>

namespace dw {

// Whether a query hits trigger colliders. Queries hit them unless told not to,
// as the engines the game was designed against do.
enum class QueryTriggers { Ignore, Collide };

// Layer masks: bit n stands for the objects of layer n.
inline constexpr int AllLayers = ~0;

struct RaycastHit {
    Ref<Collider> collider; // reads null once the collider is destroyed
    Ref<Rigidbody> rigidbody;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0;
    GameObject* gameObject() const;
};

namespace Physics {

PhysicsWorld& world(); // the current World's physics, installed on first use

Vec3 gravity();
void setGravity(const Vec3& g);

// Contacts and reports between the two colliders stop (or, with false, start
// again). This holds for fast bodies too.
void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
bool isIgnoringCollision(const Collider& a, const Collider& b);

inline constexpr float Infinity = std::numeric_limits<float>::infinity();

// The closest hit along the ray within maxDistance. A ray that starts inside a
// collider does not hit that collider.
bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& out,
             QueryTriggers triggers = QueryTriggers::Collide, int layerMask = AllLayers);
bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance = Infinity,
             QueryTriggers triggers = QueryTriggers::Collide, int layerMask = AllLayers);

// The colliders touching the sphere or the capsule (the segment p0-p1 swept by
// the radius), ordered by object.
std::vector<Collider*> overlapSphere(const Vec3& center, float radius, QueryTriggers triggers = QueryTriggers::Collide,
                                     int layerMask = AllLayers);
std::vector<Collider*> overlapCapsule(const Vec3& p0, const Vec3& p1, float radius,
                                      QueryTriggers triggers = QueryTriggers::Collide, int layerMask = AllLayers);
bool checkSphere(const Vec3& center, float radius, QueryTriggers triggers = QueryTriggers::Collide,
                 int layerMask = AllLayers);
bool checkCapsule(const Vec3& p0, const Vec3& p1, float radius, QueryTriggers triggers = QueryTriggers::Collide,
                  int layerMask = AllLayers);

} // namespace Physics

} // namespace dw
