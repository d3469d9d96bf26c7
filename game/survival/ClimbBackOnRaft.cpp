#include "game/survival/ClimbBackOnRaft.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/FirstPersonController.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Layers.h"

#include <cmath>
#include <optional>

namespace game {

namespace {

// The deck under a point, if a floor of the raft is there.
std::optional<dw::Vec3> deckBelow(const dw::Vec3& at) {
    dw::RaycastHit hit;
    const int mask = int(~dw::Layers::bit(dw::Layers::IgnoreRaycast));
    if (!dw::Physics::raycast(dw::Vec3(at.x, 6, at.z), dw::Vec3(0, -1, 0), 12, hit, dw::QueryTriggers::Ignore, mask))
        return std::nullopt;
    dw::GameObject* o = hit.gameObject();
    if (!o || !o->compareTag("Raft")) return std::nullopt;
    return hit.point;
}

} // namespace

void ClimbBackOnRaft::update() {
    auto* body = gameObject().getComponent<dw::FirstPersonController>();
    if (!body || !body->isActiveAndEnabled() || dw::Time::deltaTime() <= 0) return;
    if (body->feet().y >= 0) return; // not in the sea
    dw::JumpButton* button = body->jumpButton.get();
    if (!dw::Input::keyDown("space") && !(button && button->pressed())) return;

    // Where the player looks first, then all round, near before far.
    const dw::Vec3 here = transform().position();
    dw::Vec3 look = transform().forward();
    look.y = 0;
    const float yaw = std::atan2(look.x, look.z);
    for (float distance : {0.5f, 0.85f, reach})
        for (int i = 0; i < 8; ++i) {
            const float a = yaw + float(i) * dw::math::pi / 4;
            if (auto deck = deckBelow(here + dw::Vec3(std::sin(a), 0, std::cos(a)) * distance)) {
                // Switched off and on, the body forgets its swim and finds the deck anew.
                body->setEnabled(false);
                transform().setPosition(*deck + dw::Vec3(0, body->height * 0.5f + 0.02f, 0));
                body->setEnabled(true);
                return;
            }
        }
}

} // namespace game
