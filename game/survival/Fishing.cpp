/*
 * Moves the fish between two points as a function of the game clock and carries the catch from
 * hook contact to death. The trigger callbacks keep isHooked, which both halts the swim in update
 * and lets FishCatched go ahead. FishCatched then queues CatchFish by name, and that ends the swim
 * by clearing isFishing.
 */
#include "game/survival/Fishing.h"

#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

#include <cmath>

namespace game {

namespace {
// 0 .. length .. 0 over a period of twice the length.
float pingPong(double t, float length) {
    // With length 1, t = 1.25 is past the length and gives 2 - 1.25 = 0.75, on the way back.
    const double period = 2.0 * double(length);
    double x = std::fmod(t, period);
    if (x < 0) x += period;
    return float(x <= length ? x : period - x);
}

// A normalised linear interpolation, the short way round.
dw::Quat nlerp(const dw::Quat& a, dw::Quat b, float t) {
    // A quaternion and its negative are the same rotation, so flipping b picks the nearer of the
    // two for the blend.
    if (glm::dot(a, b) < 0) b = -b;
    const float k = dw::math::clamp01(t);
    return glm::normalize(a * (1.0f - k) + b * k);
}

void setFlag(const dw::Ref<dw::Animator>& a, const char* flag, bool on) {
    if (dw::Animator* anim = a.get()) anim->setBool(flag, on);
}
} // namespace

void Fishing::start() {
    setFlag(anim, "Fishing", false);
    dw::GameObject *f = fish.get(), *from = startPoint.get(), *to = endPoint.get();
    if (!f || !from || !to) return;
    f->transform().setPosition(from->transform().position());
    aim(from->transform().position(), to->transform().position());
}

void Fishing::aim(const dw::Vec3& from, const dw::Vec3& to) {
    targetDirection = to - from;
    // Points that coincide give no direction to look along, so the earlier rotation stays.
    if (glm::length(targetDirection) > 1e-6f) targetRotation = dw::lookRotation(targetDirection);
}

void Fishing::update() {
    if (!isFishing || isHooked) return;
    dw::GameObject *f = fish.get(), *from = startPoint.get(), *to = endPoint.get();
    if (!f || !from || !to) return;
    const dw::Vec3 start = from->transform().position(), end = to->transform().position();
    const float d = dw::math::distance(f->transform().position(), end);
    const float length = dw::math::distance(start, end);
    if (d < kTurnNear)
        aim(end, start);
    else if (d > length - kTurnNear)
        aim(start, end);
    // The place comes from the clock, not from the last position: at speed 0.5 and 3 s,
    // pingPong(1.5, 1) gives 0.5, halfway back.
    f->transform().setPosition(dw::math::lerp(start, end, dw::math::clamp01(pingPong(dw::Time::time() * speed, 1))));
    f->transform().setRotation(nlerp(f->transform().rotation(), targetRotation, dw::Time::deltaTime() * rotateSpeed));
}

void Fishing::hookIn(dw::Collider& other) {
    if (other.gameObject().compareTag(kHookTag)) isHooked = true;
}

void Fishing::onTriggerExit(dw::Collider& other) {
    if (other.gameObject().compareTag(kHookTag)) isHooked = false;
}

void Fishing::FishCatched() {
    if (!isHooked) return;
    setFlag(anim, "Fishing", true);
    invoke("CatchFish", kCatchDelay);
}

void Fishing::CatchFish() {
    dw::setShown(fish, true);
    isFishing = false;
    isHooked = false;
    setFlag(anim, "Fishing", false);
    setFlag(fishanim, "FishDeath", true);
}

} // namespace game
