#include "platform/input/FirstPersonController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/PhysicsProbe.h"

#include <algorithm>
#include <cmath>

namespace dw {
namespace {

constexpr float kSkin = 0.02f;

// Controls may sit on a panel that is hidden when play starts: look past activity.
template <class T> T* findAnywhere() {
    for (auto& o : World::current().objects())
        if (!o->isDestroyed())
            if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
}

float degrees(float rad) { return rad * 180.0f / math::pi; }

} // namespace

void FirstPersonController::awake() {
    if (camera) return;
    if (GameObject* c = gameObject().child("Camera")) {
        camera = c;
        return;
    }
    GameObject& c = World::current().createObject("Camera", &gameObject());
    c.transform().setLocalPosition(Vec3(0, height * 0.5f - 0.1f, 0));
    camera = &c;
}

void FirstPersonController::start() {
    if (!joystick) joystick = findAnywhere<Joystick>();
    if (!lookArea) lookArea = findAnywhere<LookArea>();
    if (!jumpButton) jumpButton = findAnywhere<JumpButton>();
}

void FirstPersonController::onEnable() {
    // Whoever turned the player while the controller was off decides the view now.
    Vec3 view = camera ? camera->transform().forward() : transform().forward();
    pitch_ = std::clamp(degrees(std::asin(std::clamp(-view.y, -1.0f, 1.0f))), minPitch, maxPitch);
    float yawDeg = (std::abs(view.x) + std::abs(view.z) > 1e-6f) ? degrees(std::atan2(view.x, view.z)) : yaw();
    transform().setRotation(math::euler(0, yawDeg, 0));
    if (camera) camera->transform().setLocalRotation(math::euler(pitch_, 0, 0));
    verticalSpeed_ = 0;
    velocity_ = Vec3(0);
    grounded_ = false; // the player may have been moved meanwhile: the next probe finds the floor again
}

float FirstPersonController::yaw() const {
    Vec3 f = transform().forward();
    if (std::abs(f.x) + std::abs(f.z) < 1e-6f) return 0;
    return degrees(std::atan2(f.x, f.z));
}

Vec3 FirstPersonController::feet() const { return transform().position() - Vec3(0, height * 0.5f, 0); }

bool FirstPersonController::isInWater() const {
    return transform().position().y < waterLevel + (floatOnWater ? 0.02f : 0.0f);
}

Vec2 FirstPersonController::moveInput() {
    Vec2 v(Input::axis("Horizontal"), Input::axis("Vertical"));
    if (auto* j = joystick.get()) v += j->value();
    float len = glm::length(v);
    return len > 1 ? v / len : v;
}

bool FirstPersonController::jumpInput() {
    bool pressed = Input::keyDown("space");
    if (auto* b = jumpButton.get()) pressed = b->pressed() || pressed;
    return pressed;
}

void FirstPersonController::lookAt(const Vec3& worldPoint) {
    const Vec3 eye = camera ? camera->transform().position() : transform().position();
    const Vec3 d = worldPoint - eye;
    const float flat = std::sqrt(d.x * d.x + d.z * d.z);
    if (flat < 1e-5f && std::abs(d.y) < 1e-5f) return;
    if (flat >= 1e-5f) transform().setRotation(math::euler(0, degrees(std::atan2(d.x, d.z)), 0));
    pitch_ = std::clamp(degrees(std::atan2(-d.y, flat)), minPitch, maxPitch); // down is positive
    if (camera) camera->transform().setLocalRotation(math::euler(pitch_, 0, 0));
}

void FirstPersonController::look() {
    Vec2 d(0);
    if (auto* area = lookArea.get()) d = area->lookDelta();
    pitch_ = std::clamp(pitch_ + d.y, minPitch, maxPitch);
    transform().setRotation(math::euler(0, yaw() + d.x, 0));
    if (camera) camera->transform().setLocalRotation(math::euler(pitch_, 0, 0));
}

bool FirstPersonController::blockedAt(Vec3 centre) const {
    // The bottom of the probe sits a step up, so the floor and low ledges never block.
    const float r = std::max(radius - kSkin, 0.01f);
    Vec3 top = centre + Vec3(0, height * 0.5f - radius, 0);
    Vec3 bottom = centre + Vec3(0, -height * 0.5f + radius + stepOffset, 0);
    if (bottom.y > top.y) bottom.y = top.y;
    return detail::probeCapsule(gameObject(), bottom, top, r);
}

Vec3 FirstPersonController::moveAcross(Vec3 from, Vec3 delta) const {
    // Short steps, so a long frame cannot carry the capsule through a wall.
    const float maxStep = std::max(radius * 0.5f, 0.01f);
    const int steps = std::max(1, int(std::ceil(glm::length(delta) / maxStep)));
    const Vec3 step = delta / float(steps);
    // Wedged in something already (a spawn inside a wall): let it walk out.
    if (blockedAt(from)) return from + delta;
    Vec3 pos = from;
    for (int i = 0; i < steps; ++i) {
        Vec3 candidates[] = {pos + step, pos + Vec3(step.x, 0, 0), pos + Vec3(0, 0, step.z)};
        bool moved = false;
        for (auto& c : candidates)
            if (c != pos && !blockedAt(c)) { // sliding along a wall keeps the free axis
                pos = c;
                moved = true;
                break;
            }
        if (!moved) break;
    }
    return pos;
}

void FirstPersonController::settleVertically(Vec3& pos, float dt) {
    const float half = height * 0.5f;
    // A floating player counts as in the water right up to the surface, so it rests there.
    const bool inWater = pos.y < waterLevel + (floatOnWater ? 0.02f : 0.0f);
    const bool floating = floatOnWater && inWater;
    if ((grounded_ || floating) && jumpInput()) {
        verticalSpeed_ = jumpSpeed;
        grounded_ = false;
    } else if (!grounded_ && !floating) {
        verticalSpeed_ -= gravity * dt;
    }
    if (inWater) {
        verticalSpeed_ = std::max(verticalSpeed_, -sinkSpeed); // the water takes the fall
        if (floating && verticalSpeed_ <= sinkSpeed) {
            // Bob up to the surface and settle there.
            float target = std::clamp((waterLevel - pos.y) * 2.0f, -sinkSpeed, sinkSpeed);
            verticalSpeed_ = math::moveTowards(verticalSpeed_, target, gravity * dt);
        }
    }

    const float dy = verticalSpeed_ * dt;
    float newY = pos.y + dy;
    const Vec3 origin(pos.x, pos.y, pos.z);

    if (dy > 0) {
        if (auto hit = detail::probeRay(gameObject(), origin, Vec3(0, 1, 0), half + dy + kSkin)) {
            newY = std::min(newY, hit->point.y - half - kSkin);
            verticalSpeed_ = 0;
        }
        grounded_ = false;
    } else {
        // Reach below the feet for this frame's fall, or a step down while walking.
        float reach = half + std::max(-dy, grounded_ ? stepOffset : 0.0f) + kSkin;
        auto hit = detail::probeRay(gameObject(), origin, Vec3(0, -1, 0), reach);
        if (hit && newY - half <= hit->point.y + kSkin) {
            newY = hit->point.y + half;
            grounded_ = true;
        } else if (hit && grounded_ && newY - half - hit->point.y <= stepOffset) {
            newY = hit->point.y + half;
        } else {
            grounded_ = false;
        }
        if (grounded_) verticalSpeed_ = 0;
    }

    if (newY - half < floorLevel) {
        newY = floorLevel + half;
        verticalSpeed_ = 0;
        grounded_ = true;
    }
    pos.y = newY;
}

void FirstPersonController::update() {
    const float dt = Time::deltaTime();
    if (dt <= 0) return; // the game clock is stopped: so is the player
    look();

    const Vec2 in = moveInput();
    const float speed = (run || Input::key("left shift")) ? runSpeed : walkSpeed;
    Vec3 forward = transform().forward(), right = transform().right();
    forward.y = right.y = 0;
    Vec3 wish = (right * in.x + forward * in.y) * speed;

    const Vec3 start = transform().position();
    Vec3 pos = moveAcross(start, wish * dt);
    settleVertically(pos, dt);
    transform().setPosition(pos);
    velocity_ = (pos - start) / dt;
}

} // namespace dw
