/*
 * Keeps a body's settings, and routes reads and writes of its velocity to the Bullet object while
 * there is a dynamic one, or to the component's own fields while there is not; live() makes that
 * choice. Continuous forces and torques add up in force_ and torque_, while impulses and velocity
 * changes act on the velocity at once. Frozen axes work as factors of 0 or 1 multiplied into the
 * velocities. Changes of mass or of the kinematic flag rebuild the body through its state pointer
 * when it has one.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsImpl.h"
#include "platform/physics/PhysicsWorld.h"

#include <cmath>

namespace dw {

namespace {
// Null when the body has no state, no proxy or a proxy that is not dynamic; callers then fall back
// to the stored fields.
btRigidBody* live(const detail::BodyState* bs) {
    return bs && bs->proxy && bs->proxy->dynamic ? bs->proxy->object.get() : nullptr;
}
} // namespace

Rigidbody::~Rigidbody() {
    if (auto* bs = state_.ptr) bs->impl->removeBody(*this);
}

void Rigidbody::onEnable() { PhysicsWorld::of(gameObject().world()).impl().addBody(*this); }

void Rigidbody::onDisable() {
    if (auto* bs = state_.ptr) bs->impl->removeBody(*this);
}

bool Rigidbody::finite(const Vec3& v, const char* what) const {
    // One NaN or infinity added to force_ or torque_ would spoil the whole sum, so such input is
    // dropped here, before it is added.
    if (std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) return true;
    log(gameObject().name() + ": a rigidbody " + what + " must be finite; it is ignored");
    return false;
}

Vec3 Rigidbody::linearFactor() const {
    // 1 leaves an axis free and 0 freezes it: FreezePositionX with FreezePositionZ gives (0, 1,
    // 0).
    return {constraints_ & FreezePositionX ? 0.0f : 1.0f, constraints_ & FreezePositionY ? 0.0f : 1.0f,
            constraints_ & FreezePositionZ ? 0.0f : 1.0f};
}

Vec3 Rigidbody::angularFactor() const {
    return {constraints_ & FreezeRotationX ? 0.0f : 1.0f, constraints_ & FreezeRotationY ? 0.0f : 1.0f,
            constraints_ & FreezeRotationZ ? 0.0f : 1.0f};
}

void Rigidbody::setMass(float kg) {
    // NaN needs its own test, as NaN <= 0 is false. Zero is refused because impulses are divided
    // by the mass.
    if (!std::isfinite(kg) || kg <= 0) {
        log(gameObject().name() + ": a rigidbody mass must be above 0, not " + std::to_string(kg) + "; it stays " +
            std::to_string(mass_));
        return;
    }
    if (kg == mass_) return;
    // Stored first, because the rebuild is handed this component.
    mass_ = kg;
    if (auto* bs = state_.ptr) bs->impl->rebuildBody(*this);
}

void Rigidbody::setDrag(float d) {
    // A negative drag would speed the body up: at a 0.02 s step, -50 makes the divisor 1 + drag *
    // step exactly 0.
    if (!std::isfinite(d) || d < 0) {
        log(gameObject().name() + ": a rigidbody drag must be 0 or more; it stays " + std::to_string(drag_));
        return;
    }
    drag_ = d;
}

void Rigidbody::setAngularDrag(float d) {
    if (!std::isfinite(d) || d < 0) {
        log(gameObject().name() + ": a rigidbody angular drag must be 0 or more; it stays " +
            std::to_string(angularDrag_));
        return;
    }
    angularDrag_ = d;
}

void Rigidbody::setUseGravity(bool on) { useGravity_ = on; }

void Rigidbody::setKinematic(bool on) {
    if (kinematic_ == on) return;
    // Keep the velocity for when the body is moved by the physics again.
    if (auto* o = live(state_.ptr)) {
        // Read before the rebuild below, while the dynamic object that holds them is still there.
        velocity_ = detail::toVec(o->getLinearVelocity());
        angularVelocity_ = detail::toVec(o->getAngularVelocity());
    }
    kinematic_ = on;
    if (auto* bs = state_.ptr) bs->impl->rebuildBody(*this);
}

void Rigidbody::setConstraints(unsigned mask) {
    // Bits outside the six axes are dropped.
    constraints_ = mask & FreezeAll;
    Vec3 lf = linearFactor(), af = angularFactor();
    // The stored velocities are masked too, so a frozen axis does not regain speed when they are
    // used later.
    velocity_ *= lf;
    angularVelocity_ *= af;
    if (auto* o = live(state_.ptr)) {
        o->setLinearFactor(detail::bt(lf));
        o->setAngularFactor(detail::bt(af));
        // Bullet's factors scale later impulses but leave the present velocity alone, so it is
        // masked by hand: (3, -2, 1) with X frozen becomes (0, -2, 1).
        o->setLinearVelocity(o->getLinearVelocity() * detail::bt(lf));
        o->setAngularVelocity(o->getAngularVelocity() * detail::bt(af));
    }
}

Vec3 Rigidbody::velocity() const {
    if (auto* o = live(state_.ptr)) return detail::toVec(o->getLinearVelocity());
    return velocity_;
}

void Rigidbody::setVelocity(const Vec3& v) {
    if (!finite(v, "velocity")) return;
    Vec3 fv = v * linearFactor();
    if (auto* o = live(state_.ptr))
        o->setLinearVelocity(detail::bt(fv));
    else
        velocity_ = fv;
}

Vec3 Rigidbody::angularVelocity() const {
    if (auto* o = live(state_.ptr)) return detail::toVec(o->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::setAngularVelocity(const Vec3& w) {
    if (!finite(w, "angular velocity")) return;
    Vec3 fw = w * angularFactor();
    if (auto* o = live(state_.ptr))
        o->setAngularVelocity(detail::bt(fw));
    else
        angularVelocity_ = fw;
}

void Rigidbody::addForce(const Vec3& force, ForceMode mode) {
    if (!finite(force, "force") || kinematic_) return;
    switch (mode) {
    case ForceMode::Force:
        force_ += force;
        return;
    case ForceMode::Acceleration:
        // Stored in newtons, so it can share the sum with plain forces: 10 m/s² on 2 kg adds 20 N.
        force_ += force * mass_;
        return;
    case ForceMode::Impulse:
        // Takes effect at once, so several impulses before one step add up: 6 Ns on 2 kg adds 3
        // m/s each time.
        setVelocity(velocity() + force / mass_ * linearFactor());
        return;
    case ForceMode::VelocityChange:
        setVelocity(velocity() + force * linearFactor());
        return;
    }
}

void Rigidbody::addForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
    if (!finite(force, "force") || !finite(worldPoint, "force position") || kinematic_) return;
    btRigidBody* o = live(state_.ptr);
    // Without a dynamic object the transform's position stands in for the centre of mass.
    Vec3 com = o ? detail::toVec(o->getCenterOfMassPosition()) : transform().position();
    Vec3 arm = worldPoint - com;
    switch (mode) {
    case ForceMode::Force:
    case ForceMode::Acceleration: {
        Vec3 f = mode == ForceMode::Force ? force : force * mass_;
        force_ += f;
        // The lever arm makes the turn: 10 N along Z applied 1 m along X gives a torque of (0,
        // -10, 0).
        torque_ += glm::cross(arm, f);
        return;
    }
    case ForceMode::Impulse:
    case ForceMode::VelocityChange: {
        Vec3 j = mode == ForceMode::Impulse ? force : force * mass_;
        if (o) {
            // Bullet takes the point relative to the centre of mass and changes both velocities
            // itself.
            o->applyImpulse(detail::bt(j), detail::bt(arm));
        } else {
            // The linear part needs just the mass, but the spin needs the inertia of a built body,
            // so it waits in torqueImpulse_.
            setVelocity(velocity() + j / mass_ * linearFactor());
            torqueImpulse_ += glm::cross(arm, j);
        }
        return;
    }
    }
}

void Rigidbody::addTorque(const Vec3& torque, ForceMode mode) {
    if (!finite(torque, "torque") || kinematic_) return;
    btRigidBody* o = live(state_.ptr);
    switch (mode) {
    case ForceMode::Force:
        torque_ += torque;
        return;
    // Goes straight into the velocity, so no inertia is needed: 5 rad/s² over a 0.02 s step adds
    // 0.1 rad/s.
    case ForceMode::Acceleration:
        // An angular acceleration over the next step.
        setAngularVelocity(angularVelocity() + torque * gameObject().world().fixedDeltaTime() * angularFactor());
        return;
    case ForceMode::Impulse:
        if (o)
            o->applyTorqueImpulse(detail::bt(torque));
        else
            torqueImpulse_ += torque;
        return;
    case ForceMode::VelocityChange:
        setAngularVelocity(angularVelocity() + torque * angularFactor());
        return;
    }
}

} // namespace dw
