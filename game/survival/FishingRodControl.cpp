/*
 * Turns sideways input into a moving spring target on the rod's hinge and keeps the line's second
 * point level with that hinge.
 */
#include "game/survival/FishingRodControl.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/HingeJoint.h"
#include "platform/render/LineRenderer.h"

namespace game {

void FishingRodControl::start() {
    dw::GameObject* rod = fishingRod.get();
    if (!rod) return;
    hinge = rod->getComponent<dw::HingeJoint>();
    lineRenderer = rod->getComponentInChildren<dw::LineRenderer>(true);
}

void FishingRodControl::update() {
    dw::HingeJoint* h = hinge.get();
    if (!h) return;
    const float drag = dw::Input::axis("Mouse X");
    dw::JointSpring s = h->spring();
    // An axis value of 2 over 0.1 s lowers the target by 2 * 50 * 0.1 = 10 degrees; s is a copy,
    // so setSpring must hand it back.
    s.targetPosition -= drag * kSwing * dw::Time::deltaTime();
    h->setSpring(s);
    if (dw::LineRenderer* line = lineRenderer.get(); line && line->positionCount() > 1) {
        dw::Vec3 end = line->position(1);
        end.y = h->transform().position().y;
        line->setPosition(1, end);
    }
}

} // namespace game
