/*
 * Computes world-space values on demand by walking the parent chain, and turns world-space input
 * back into the local values that are stored. No world result is cached, so each read costs one
 * step per ancestor, and a parent's move shows at once in its children. The setters finish with
 * touch, directly or through each other, to keep the change stamps true.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

namespace dw {

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

// Applied to a point from right to left: scale, then rotate, then translate.
Mat4 Transform::localMatrix() const {
    Mat4 m = glm::translate(Mat4(1.0f), localPosition_);
    m *= glm::toMat4(localRotation_);
    m = glm::scale(m, localScale_);
    return m;
}

Mat4 Transform::localToWorld() const {
    Mat4 m = localMatrix();
    for (Transform* p = parent(); p; p = p->parent()) m = p->localMatrix() * m;
    return m;
}

// Uses the parent's matrix only, as an object's own rotation and scale do not move its origin.
Vec3 Transform::position() const {
    Transform* p = parent();
    if (!p) return localPosition_;
    return Vec3(p->localToWorld() * Vec4(localPosition_, 1.0f));
}

Quat Transform::rotation() const {
    Quat q = localRotation_;
    for (Transform* p = parent(); p; p = p->parent()) q = p->localRotation_ * q;
    return q;
}

// Multiplies the scales axis by axis and ignores the rotations between them, so it is exact only
// while no rotated child sits under an uneven scale.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Transform* p = parent(); p; p = p->parent()) s *= p->localScale_;
    return s;
}

void Transform::setPosition(const Vec3& worldPos) {
    Transform* p = parent();
    localPosition_ = p ? Vec3(p->worldToLocal() * Vec4(worldPos, 1.0f)) : worldPos;
    touch();
}

void Transform::setRotation(const Quat& worldRot) {
    Transform* p = parent();
    // Solves parent * local = world for local; normalizing stops rounding errors from building up.
    localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * worldRot : worldRot);
    touch();
}

void Transform::rotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    if (glm::length(axis) == 0.0f) return;
    Quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // The point and axis are in world space. A 90 degree turn about +Y through the origin takes
    // (1,0,0) to (0,0,-1), and the object turns by the same amount.
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

Quat lookRotation(const Vec3& forwardIn, const Vec3& upIn) {
    if (glm::length(forwardIn) < 1e-6f) return Quat(1, 0, 0, 0);
    Vec3 f = glm::normalize(forwardIn);
    Vec3 up = upIn;
    // With up almost parallel to f the cross product below would be near zero and could not be
    // normalized, so another axis steps in: Y, or Z when f itself is close to vertical.
    if (std::abs(glm::dot(f, glm::normalize(up))) > 0.9999f) up = std::abs(f.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
    // Left-handed frame: right = up x forward, so +X stays on the right of +Z.
    Vec3 r = glm::normalize(glm::cross(up, f));
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

void Transform::lookAt(const Vec3& target, const Vec3& worldUp) {
    Vec3 d = target - position();
    // A target at the object's own position gives no direction, so the current rotation stays.
    if (glm::length(d) < 1e-6f) return;
    setRotation(lookRotation(d, worldUp));
}

} // namespace dw
