#pragma once
// Colliders: the solid or trigger volumes of objects. A collider without a
// Rigidbody on its object or an ancestor is static; otherwise it belongs to the
// nearest such body and moves with it. Sizes are in the object's local units
// and follow its scale. Disabling a collider, or deactivating its object, takes
// it out of the world; enabling it puts it back.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/PhysicsFwd.h"

#include <cstdint>
#include <vector>

namespace dw {

class Collider : public Component {
public:
    enum class Shape { Box, Sphere, Capsule, Compound, Mesh };

    Shape shape() const { return shape_; }
    // A trigger makes no contacts; it reports what enters, stays in and leaves it.
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool on);
    Vec3 center() const { return center_; }
    void setCenter(const Vec3& c);
    // The body this collider moves with: null for a static collider, and for a
    // destroyed one (heard in its exit report).
    Rigidbody* attachedRigidbody() const;
    std::uint64_t serial() const { return serial_.value; }

    // Collision groups: the collider is in the groups of the bits of `groups`
    // and meets a collider only when each is in a group of the other's mask.
    // Every collider starts in group 1 and meets every group. Copies keep both.
    // Like ignoring a pair, this holds for triggers and fast bodies too; a
    // change costs once, whatever the number of colliders, and nothing per step.
    std::uint32_t collisionGroups() const { return groups_; }
    std::uint32_t collisionMask() const { return mask_; }
    void setCollisionFilter(std::uint32_t groups, std::uint32_t mask);
    bool meets(const Collider& other) const { return (groups_ & other.mask_) && (other.groups_ & mask_); }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    ~Collider() override;

protected:
    explicit Collider(Shape s) : shape_(s) {}
    Collider(const Collider&) = default;
    // After a change of size or form: the shape is rebuilt before the next step or query.
    void reshape();
    // Sizes must be positive: a bad one is logged and replaced.
    float checkedLength(float v, const char* what) const;

private:
    friend class detail::PhysicsImpl;
    struct Serial {
        std::uint64_t value = detail::nextColliderSerial();
        Serial() = default;
        Serial(const Serial&) {}
        Serial& operator=(const Serial&) { return *this; }
    };
    Shape shape_;
    bool trigger_ = false;
    std::uint32_t groups_ = 1, mask_ = ~0u;
    Vec3 center_{0.0f};
    Serial serial_;
    detail::Unshared<detail::ColliderState> state_;
};

class BoxCollider : public Collider {
    DW_COMPONENT(BoxCollider)
public:
    BoxCollider() : Collider(Shape::Box) {}
    Vec3 size() const { return size_; }
    void setSize(const Vec3& s);

private:
    Vec3 size_{1.0f};
};

class SphereCollider : public Collider {
    DW_COMPONENT(SphereCollider)
public:
    SphereCollider() : Collider(Shape::Sphere) {}
    float radius() const { return radius_; }
    void setRadius(float r);

private:
    float radius_ = 0.5f;
};

// A capsule along one local axis; the height counts both caps.
class CapsuleCollider : public Collider {
    DW_COMPONENT(CapsuleCollider)
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };
    CapsuleCollider() : Collider(Shape::Capsule) {}
    float radius() const { return radius_; }
    void setRadius(float r);
    float height() const { return height_; }
    void setHeight(float h);
    Axis direction() const { return direction_; }
    void setDirection(Axis a);

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Axis direction_ = Axis::Y;
};

// A set of boxes acting as one collider (a floor of boards, a stack of crates).
class CompoundCollider : public Collider {
    DW_COMPONENT(CompoundCollider)
public:
    struct Box {
        Vec3 center{0.0f};
        Vec3 size{1.0f};
        Quat rotation{1, 0, 0, 0};
    };
    CompoundCollider() : Collider(Shape::Compound) {}
    const std::vector<Box>& boxes() const { return boxes_; }
    void setBoxes(std::vector<Box> boxes);
    void addBox(const Box& box);

private:
    std::vector<Box> boxes_;
};

// A triangle mesh. It stays exact on static colliders and kinematic bodies; on
// a body moved by the physics (or when made convex) its convex hull is used.
class MeshCollider : public Collider {
    DW_COMPONENT(MeshCollider)
public:
    MeshCollider() : Collider(Shape::Mesh) {}
    // Three indices per triangle; a bad mesh is logged and the collider left empty.
    void setMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);
    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    bool convex() const { return convex_; }
    void setConvex(bool on);

private:
    std::vector<Vec3> vertices_;
    std::vector<std::uint32_t> indices_;
    bool convex_ = false;
};

} // namespace dw
