/*
 * Runs two independent cycles in one update, depth scale and height. Each has a flag for its
 * direction, and the moving phase schedules the named call that flips it.
 */
#include "game/presentation/ScaleObj.h"

#include "platform/core/Time.h"

#include <algorithm>

namespace game {

void ScaleObj::switchLater(const char* op, float seconds) {
    if (!isInvoking(op)) invoke(op, seconds);
}

void ScaleObj::update() {
    const float dt = dw::Time::deltaTime();
    // Tests the last scale written here, not the current one, which is read only inside the
    // branch.
    if (temp.z < maxDepth && !comeback) {
        temp = transform().localScale();
        temp.z += speed * dt;
        transform().setLocalScale(temp);
        switchLater("comebackbool", pulseSeconds);
    } else if (temp.z > minDepth && comeback) {
        temp = transform().localScale();
        temp.z -= speed * dt;
        transform().setLocalScale(temp);
        switchLater("comebackbooloff", pulseSeconds);
    }

    // Capped at 1 so that a long frame lands on the target and does not overshoot it.
    const float step = std::min(1.0f, dt * speedposition);
    const dw::Vec3 here = transform().position();
    if (!up) {
        transform().setPosition(dw::math::lerp(here, here + dw::Vec3(0, 1, 0), step));
        switchLater("upbool", bobSeconds);
    } else if (here.y > 0) {
        transform().setPosition(dw::math::lerp(here, dw::Vec3(here.x, 1, here.z), step));
        switchLater("upbooloff", bobSeconds);
    }
}

} // namespace game
