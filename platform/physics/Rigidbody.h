#pragma once
// A body moved by the physics: it owns the colliders on its object and on
// children without a body of their own. After each step its pose is written
// to the transform; a transform set by code teleports it (velocity is kept).
// A kinematic body is not moved by the physics: it follows its transform and
// pushes the bodies it meets.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/PhysicsFwd.h"

namespace dw {

enum class ForceMode {
    Force,          // continuous, in newtons: acts over the next physics step
    Acceleration,   // continuous, ignoring mass
    Impulse,        // at once, in newton-seconds
    VelocityChange, // at once, ignoring mass
};

enum RigidbodyConstraints : unsigned {
    FreezeNone = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

class Rigidbody : public Component {
    DW_COMPONENT(Rigidbody)
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody&) = default;
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float kg);
    // Linear drag: every step the velocity is divided by (1 + drag * step).
    float drag() const { return drag_; }
    void setDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool on);
    // A RigidbodyConstraints mask; frozen axes also lose their velocity.
    unsigned constraints() const { return constraints_; }
    void setConstraints(unsigned mask);

    Vec3 velocity() const;
    void setVelocity(const Vec3& v);
    Vec3 angularVelocity() const; // radians per second, world axes
    void setAngularVelocity(const Vec3& w);

    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    void onEnable() override;
    void onDisable() override;

private:
    friend class detail::PhysicsImpl;
    bool finite(const Vec3& v, const char* what) const;
    Vec3 linearFactor() const;
    Vec3 angularFactor() const;

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool kinematic_ = false;
    unsigned constraints_ = FreezeNone;
    Vec3 velocity_{0.0f}, angularVelocity_{0.0f}; // kept while the body is out of the world
    Vec3 force_{0.0f}, torque_{0.0f};             // continuous forces for the next step
    Vec3 torqueImpulse_{0.0f};                    // given before the body was built
    detail::Unshared<detail::BodyState> state_;
};

} // namespace dw
