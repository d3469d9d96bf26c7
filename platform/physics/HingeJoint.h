#pragma once
// A hinge that turns its object about one local axis, driven towards a target
// angle by a spring with a damper, and held within limits. It runs on its own
// in the physics ticks (no solver), so a rod or a door swings by a set target
// and eases in like a sprung joint. The rest pose is the object's local
// rotation when the hinge first runs; the angle is measured from it.
#include "platform/core/Component.h"

namespace dw {

struct JointSpring {
    float spring = 0;         // pull towards the target, per degree of error (1/s^2)
    float damper = 0;         // brake, per degree per second (1/s)
    float targetPosition = 0; // degrees from the rest pose
};

struct JointLimits {
    float min = -180, max = 180; // degrees from the rest pose
};

class HingeJoint : public Component {
    DW_COMPONENT(HingeJoint)
public:
    Vec3 axis{0, 1, 0}; // in the object's own space
    bool useSpring = true;
    bool useLimits = false;
    JointLimits limits;

    const JointSpring& spring() const { return spring_; }
    // A target outside the limits is held at the nearest limit when limits are on.
    void setSpring(const JointSpring& s);
    float angle() const { return angle_; }       // degrees from the rest pose
    float velocity() const { return velocity_; } // degrees per second

    void fixedUpdate() override;

private:
    void pose();
    JointSpring spring_;
    float angle_ = 0, velocity_ = 0;
    bool haveRest_ = false;
    Quat rest_{1, 0, 0, 0};
};

} // namespace dw
