#pragma once
#include "platform/core/Math.h"

#include <cstdint>

namespace dw {

class GameObject;

// Position, rotation and scale of an object relative to its parent, with
// world-space views computed through the parent chain.
class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(const Vec3& p) {
        localPosition_ = p;
        touch();
    }
    void setLocalRotation(const Quat& q) {
        localRotation_ = glm::normalize(q);
        touch();
    }
    void setLocalScale(const Vec3& s) {
        localScale_ = s;
        touch();
    }
    void setLocalEuler(const Vec3& deg) { setLocalRotation(math::euler(deg)); }
    Vec3 localEuler() const { return math::eulerDegrees(localRotation_); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void setPosition(const Vec3& worldPos);
    void setRotation(const Quat& worldRot);
    Vec3 euler() const { return math::eulerDegrees(rotation()); }
    void setEuler(const Vec3& deg) { setRotation(math::euler(deg)); }

    Mat4 localMatrix() const;
    Mat4 localToWorld() const;
    Mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    Vec3 transformPoint(const Vec3& local) const { return Vec3(localToWorld() * Vec4(local, 1)); }
    Vec3 inverseTransformPoint(const Vec3& world) const { return Vec3(worldToLocal() * Vec4(world, 1)); }
    Vec3 transformDirection(const Vec3& local) const { return rotation() * local; }

    // Forward is +Z, right +X, up +Y (left-handed view, as the scenes are laid out).
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

    void translate(const Vec3& worldDelta) { setPosition(position() + worldDelta); }
    void rotate(const Vec3& eulerDeg) { setLocalRotation(localRotation_ * math::euler(eulerDeg)); }
    void rotateAround(const Vec3& point, const Vec3& axis, float degrees);
    // Turns the forward axis (+Z) towards the target.
    void lookAt(const Vec3& target, const Vec3& worldUp = Vec3(0, 1, 0));

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const;

    // Counts every change of any transform or parent, in every world, so that a
    // reader of many transforms can tell that none has moved since it last looked.
    static std::uint64_t changes() { return changes_; }
    // When this transform (or its parent) last changed, on the same count: an
    // object has not moved while no stamp along its parent chain has grown.
    std::uint64_t stamp() const { return stamp_; }
    void touch() { stamp_ = ++changes_; } // also for a new parent

private:
    GameObject* owner_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1.0f};
    std::uint64_t stamp_ = 0;
    inline static std::uint64_t changes_ = 0;
};

// Rotation whose +Z looks along `forward`, +Y as close to `up` as possible.
Quat lookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));

} // namespace dw
