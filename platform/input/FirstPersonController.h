#pragma once
// The player's body: a capsule moved by code. It walks (or runs, with left
// shift or when the game asks) by the joystick and WASD, turns by the look area
// (yaw on the body, pitch on the camera child), jumps with the jump button or
// space, falls under gravity and stands on solid colliders found by probing
// below its feet. Off solid ground it falls into the water and sinks slowly to the
// floor level, or floats at the water level if the game says so. Switched off,
// it neither moves nor turns: the game turns the player itself meanwhile, and
// the view is picked up from there when it is switched on again.
//
// The object's position is the centre of the capsule.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/TouchControl.h"

namespace dw {

class FirstPersonController : public Component {
    DW_COMPONENT(FirstPersonController)
public:
    float walkSpeed = 2; // the game sets both speeds every frame
    float runSpeed = 4;
    bool run = false; // run without holding shift (a run button)
    float jumpSpeed = 5;
    float gravity = 19.6f;
    float height = 1.8f;
    float radius = 0.3f;
    float stepOffset = 0.3f; // ledges up to this high are stepped onto
    float minPitch = -80, maxPitch = 80;

    // The sea. Below the water level the fall slows to sinkSpeed, down to the
    // floor level (the sea bed), where the feet stop; with floatOnWater the
    // player bobs up to the surface instead and can jump out from there.
    float waterLevel = 0;
    float floorLevel = -30;
    float sinkSpeed = 1.5f;
    bool floatOnWater = false;

    Ref<Joystick> joystick; // unset: the first in the scene, looked up at start
    Ref<LookArea> lookArea;
    Ref<JumpButton> jumpButton;
    Ref<GameObject> camera; // unset: the child "Camera" (made at eye height if missing)

    bool isGrounded() const { return grounded_; }
    bool isInWater() const;
    Vec3 velocity() const { return velocity_; }
    float pitch() const { return pitch_; }
    float yaw() const;
    // Turns the body and tilts the camera so the view looks at a world point
    // (the pitch within its limits).
    void lookAt(const Vec3& worldPoint);
    Vec3 feet() const;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override { velocity_ = Vec3(0); }
    void update() override;

private:
    Vec2 moveInput();
    bool jumpInput();
    void look();
    Vec3 moveAcross(Vec3 from, Vec3 delta) const;
    bool blockedAt(Vec3 centre) const;
    void settleVertically(Vec3& pos, float dt);

    Vec3 velocity_{0};
    float verticalSpeed_ = 0;
    float pitch_ = 0;
    bool grounded_ = false;
};

} // namespace dw
