#pragma once
// The throw rig: on the first press of the pointer a body is thrown from the
// spawn point (an impulse of 50 along its forward axis), once per scene. The
// thrown body (capsuleraycasting) catches the first box it meets and backs
// away with it, asking the player's rig every frame to cast the view ray.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace game {

class test : public dw::Component {
    DW_OPERATIONS(test, DW_OP(RaycastHit))
public:
    static constexpr float kThrowImpulse = 50;
    static constexpr float kRayLength = 50;

    dw::Ref<dw::GameObject> throwobj; // the template thrown
    dw::Ref<dw::GameObject> spawnpoint;
    bool thrown = true; // still to throw
    dw::Ref<dw::Camera> fpsCam;
    dw::Vec3 rayOrigin{0.0f};
    dw::ViewRay ray{};
    dw::RaycastHit hit;

    void start() override;
    void update() override;
    // Casts `ray`; a box on it is only reported in the log.
    void RaycastHit();

private:
    dw::Ref<dw::GameObject> reported_; // the box the log named last: one line per box, not per frame
};

} // namespace game
