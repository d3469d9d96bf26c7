// Bullet shapes for the colliders, at the scale of their objects.
#include "platform/physics/PhysicsImpl.h"

#include <algorithm>

namespace dw::detail {

namespace {

// Lower bound for box half extents and for sphere and capsule radii, so that a collider with a
// zero size or scale still gets a shape with some volume.
constexpr float kMinExtent = 1e-4f;

// Bullet does not delete a shape when the compound or object using it goes, so the shapes built
// here, children included, are recorded in the proxy.
btCollisionShape* keep(Proxy& p, btCollisionShape* s) {
    p.shapes.emplace_back(s);
    return s;
}

btCollisionShape* box(Proxy& p, Vec3 half) {
    half = glm::max(half, Vec3(kMinExtent));
    auto* s = new btBoxShape(bt(half));
    // Bullet keeps the margin inside a box; a thin box needs a thinner one.
    float smallest = std::min({half.x, half.y, half.z});
    // A smallest half extent of 0.02 gives a margin of 0.005; from 0.16 upwards the cap of 0.04
    // applies.
    s->setMargin(std::min(0.04f, 0.25f * smallest));
    return keep(p, s);
}

// The radius follows the larger of the two scales across the axis. Bullet wants the height without
// the caps, so both radii come off. With direction Y, height 2, radius 0.5 and scale (1, 3, 2), r
// is 1 and straight is 6 - 2 = 4. A capsule shorter than its two caps ends up as a sphere.
btCollisionShape* capsule(Proxy& p, const CapsuleCollider& c, const Vec3& scale) {
    int axis = int(c.direction());
    float along = scale[axis];
    float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    float r = std::max(c.radius() * across, kMinExtent);
    float straight = std::max(c.height() * along - 2 * r, 0.0f);
    switch (c.direction()) {
    case CapsuleCollider::Axis::X:
        return keep(p, new btCapsuleShapeX(r, straight));
    case CapsuleCollider::Axis::Z:
        return keep(p, new btCapsuleShapeZ(r, straight));
    case CapsuleCollider::Axis::Y:
        break;
    }
    return keep(p, new btCapsuleShape(r, straight));
}

btCollisionShape* mesh(Proxy& p, const MeshCollider& c, const Vec3& scale, bool convex) {
    const auto& v = c.vertices();
    const auto& idx = c.indices();
    if (idx.empty()) return nullptr;
    if (convex) {
        auto* hull = new btConvexHullShape();
        // False puts off the bounds update for each point, which makes the single recalcLocalAabb
        // after the loop necessary.
        for (const Vec3& x : v) hull->addPoint(bt(x * scale), false);
        hull->recalcLocalAabb();
        // Bullet grows a hull by its margin: keep that small.
        hull->setMargin(0.01f);
        return keep(p, hull);
    }
    auto tm = std::make_unique<btTriangleMesh>(true, false);
    for (size_t i = 0; i + 2 < idx.size(); i += 3)
        tm->addTriangle(bt(v[idx[i]] * scale), bt(v[idx[i + 1]] * scale), bt(v[idx[i + 2]] * scale));
    auto* s = new btBvhTriangleMeshShape(tm.get(), true);
    // The shape reads its triangles from this mesh without copying them, so the proxy must hold
    // the mesh as long as the shape. Moving the unique_ptr leaves the address unchanged.
    p.meshes.push_back(std::move(tm));
    return keep(p, s);
}

btTransform boxPose(const CompoundCollider::Box& b, const Vec3& scale) {
    return btTransform(bt(glm::normalize(b.rotation)), bt(b.center * scale));
}

} // namespace

Vec3 scaledCenter(const Collider& c, const Vec3& scale) { return c.center() * scale; }

// Builds the shape around its own origin; syncSingle adds the collider's centre to the pose.
// Returns null for a mesh without indices or a compound without boxes, so callers must check.
btCollisionShape* buildShape(Proxy& p, const Collider& c, const Vec3& scale, bool convexOnly) {
    switch (c.shape()) {
    case Collider::Shape::Box:
        return box(p, static_cast<const BoxCollider&>(c).size() * scale * 0.5f);
    case Collider::Shape::Sphere: {
        float s = std::max({scale.x, scale.y, scale.z});
        return keep(p, new btSphereShape(std::max(static_cast<const SphereCollider&>(c).radius() * s, kMinExtent)));
    }
    case Collider::Shape::Capsule:
        return capsule(p, static_cast<const CapsuleCollider&>(c), scale);
    case Collider::Shape::Compound: {
        const auto& boxes = static_cast<const CompoundCollider&>(c).boxes();
        if (boxes.empty()) return nullptr;
        auto* comp = new btCompoundShape();
        keep(p, comp);
        for (const auto& b : boxes) comp->addChildShape(boxPose(b, scale), box(p, b.size * scale * 0.5f));
        return comp;
    }
    case Collider::Shape::Mesh: {
        const auto& m = static_cast<const MeshCollider&>(c);
        return mesh(p, m, scale, convexOnly || m.convex());
    }
    }
    return nullptr;
}

// Entry i of p.children must belong to child i of the compound, so both grow together, and a null
// shape adds to neither. Meshes become hulls here, as Bullet does not support moving triangle
// meshes.
void addChildShapes(Proxy& p, btCompoundShape& into, Collider& c, const btTransform& local, const Vec3& scale) {
    if (c.shape() == Collider::Shape::Compound) {
        // One child per box, so that a contact's child index names the collider.
        for (const auto& b : static_cast<const CompoundCollider&>(c).boxes()) {
            into.addChildShape(local * boxPose(b, scale), box(p, b.size * scale * 0.5f));
            p.children.push_back(&c);
        }
        return;
    }
    if (btCollisionShape* s = buildShape(p, c, scale, true)) {
        into.addChildShape(local, s);
        p.children.push_back(&c);
    }
}

} // namespace dw::detail
