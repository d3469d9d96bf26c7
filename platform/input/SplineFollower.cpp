/*
 * Keeps one distance along a closed path and turns it into the object's position and, if asked,
 * its rotation. Each update first brings an object that was moved away back to the spot held in
 * that distance, then advances it. Without a valid path, nothing moves.
 */
#include "platform/input/SplineFollower.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace dw {

void SplineFollower::setPoints(std::vector<Vec3> worldPoints) {
    path_.setPoints(std::move(worldPoints));
    if (!path_.valid()) log("the path of " + gameObject().name() + " needs at least two distinct points");
}

float SplineFollower::progress() const { return path_.valid() ? distance_ / path_.length() : 0.0f; }

void SplineFollower::setProgress(float p) {
    if (!path_.valid()) return;
    // Wraps any value into one lap: 1.25 becomes 0.25 and -0.25 becomes 0.75.
    p = p - std::floor(p);
    distance_ = p * path_.length();
    place();
}

void SplineFollower::start() {
    if (!path_.valid()) return;
    setProgress(startProgress);
}

void SplineFollower::resume() {
    paused_ = false;
    rejoining_ = rejoinSpeed > 0 && path_.valid() && placed_;
}

void SplineFollower::update() {
    if (!path_.valid()) return;
    // The first frame puts a follower whose path was set after start on the path.
    if (!placed_) place();
    if (paused_) return;
    if (rejoining_) {
        const Vec3 spot = path_.positionAt(distance_);
        const Vec3 here = transform().position();
        const Vec3 next = rejoinVia ? rejoinVia(here, spot) : spot;
        if (glm::length(next - here) > 1e-4f) transform().lookAt(next);
        transform().setPosition(math::moveTowards(here, next, rejoinSpeed * Time::deltaTime()));
        // Measured to the spot, not to `next`, so reaching a point from rejoinVia does not end the
        // return.
        if (glm::length(spot - transform().position()) > 1e-4f) return;
        rejoining_ = false;
    }
    distance_ = std::fmod(distance_ + speed * Time::deltaTime(), path_.length());
    // fmod keeps the sign: on a length of 10, going from 1 by -3 gives -2, wrapped to 8.
    if (distance_ < 0) distance_ += path_.length();
    place();
}

void SplineFollower::place() {
    placed_ = true;
    transform().setPosition(path_.positionAt(distance_));
    if (faceAlongPath) {
        Vec3 t = path_.tangentAt(distance_);
        if (speed < 0) t = -t;
        transform().setRotation(lookRotation(t));
    }
}

} // namespace dw
