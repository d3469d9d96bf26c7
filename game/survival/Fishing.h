#pragma once
// The fish of the fishing spot, on the fish's trigger zone. The fish swims
// back and forth between two points on the game clock (start to end in
// 1/speed s) and turns towards where it goes. While the fishing hook (tagged
// "fishingHook") is in the zone the fish waits; the catch button then starts
// the rod's catch animation ("Fishing") and, 1.5 s later, the fish's death
// ("FishDeath"), which ends its swim for this scene.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace dw {
class Animator;
class Collider;
} // namespace dw

namespace game {

class Fishing : public dw::Component {
    DW_OPERATIONS(Fishing, DW_OP(FishCatched), DW_OP(CatchFish))
public:
    static constexpr float kCatchDelay = 1.5f; // from the press to the death
    static constexpr float kTurnNear = 0.1f;   // this close to an end the fish turns about
    static constexpr const char* kHookTag = "fishingHook";

    dw::Ref<dw::GameObject> startPoint, endPoint;
    dw::Ref<dw::GameObject> fish;
    float speed = 1;
    float rotateSpeed = 1;
    bool isFishing = true;
    bool isHooked = false;
    dw::Ref<dw::Animator> anim;     // the rod's, with the flag "Fishing"
    dw::Ref<dw::Animator> fishanim; // the fish's, with the flag "FishDeath"
    dw::Vec3 targetDirection{0.0f};
    dw::Quat targetRotation{1, 0, 0, 0};

    void start() override;
    void update() override;
    void onTriggerEnter(dw::Collider& other) override { hookIn(other); }
    void onTriggerStay(dw::Collider& other) override { hookIn(other); }
    void onTriggerExit(dw::Collider& other) override;

    void FishCatched();
    void CatchFish();

private:
    void hookIn(dw::Collider& other);
    void aim(const dw::Vec3& from, const dw::Vec3& to);
};

} // namespace game
