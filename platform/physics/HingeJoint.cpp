/*
 * Swings an object about a local axis by integrating an angle in degrees and writing it as a
 * rotation, without using forces or a Rigidbody. Each fixed step updates velocity, then angle,
 * then limits, then the pose.
 */
#include "platform/physics/HingeJoint.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace dw {

void HingeJoint::setSpring(const JointSpring& s) {
    if (!std::isfinite(s.spring) || !std::isfinite(s.damper) || !std::isfinite(s.targetPosition)) {
        log("HingeJoint on " + gameObject().name() + ": a spring value that is not a number, ignored");
        return;
    }
    spring_ = s;
    // Limits apply to the target as they stand now; changing them later does not clamp it again.
    if (useLimits) spring_.targetPosition = std::clamp(spring_.targetPosition, limits.min, limits.max);
}

void HingeJoint::fixedUpdate() {
    if (!haveRest_) {
        // Angle 0 is the rotation at the first step, so later poses do not accumulate error.
        rest_ = transform().localRotation();
        haveRest_ = true;
    }
    const float dt = Time::deltaTime();
    if (useSpring) {
        // Semi-implicit Euler: steady for the stiff springs a rod uses at the 0.02 s step.
        const float accel = spring_.spring * (spring_.targetPosition - angle_) - spring_.damper * velocity_;
        velocity_ += accel * dt;
    }
    // Spring 100, no damper, 30 degrees to go: velocity becomes 60 after 0.02 s and the angle
    // moves 1.2.
    angle_ += velocity_ * dt;
    if (useLimits && (angle_ < limits.min || angle_ > limits.max)) {
        angle_ = std::clamp(angle_, limits.min, limits.max);
        // Without this, speed built up against the stop would delay the swing back.
        velocity_ = 0;
    }
    pose();
}

void HingeJoint::pose() {
    const float len = glm::length(axis);
    if (len < 1e-6f) return;
    transform().setLocalRotation(rest_ * glm::angleAxis(glm::radians(angle_), axis / len));
}

} // namespace dw
