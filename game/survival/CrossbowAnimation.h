#pragma once
// The crossbow on its rack at the back of the deck. Standing at the rack on
// the raft, the player aims it with the view and its shoot button shows:
// `animtionshoot` plays the shot, the bolt flies 8 m, and a bolt that meets
// the shark drives it off as the spear does (it lets go of the raft 2 s
// later). 3 s after the shot (game time) `animtiongetiem` plays the reload
// that brings the next bolt; until then the crossbow has nothing to shoot.
#include "platform/anim/AnimationClip.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace dw {
class Animation;
}

namespace game {

class CrossbowAnimation : public dw::Component {
    DW_OPERATIONS(CrossbowAnimation, DW_OP(animtionshoot), DW_OP(animtiongetiem))
public:
    static constexpr float kReloadDelay = 3; // seconds from the shot to the reload
    static constexpr float kReach = 8;       // metres the bolt flies
    static constexpr float kUseDistance = 1.3f; // metres from the rack (level) within which the player works it

    dw::AnimationClipPtr shoot, getitem;
    dw::Ref<dw::Animation> anim;      // the crossbow's clip player
    dw::Ref<dw::GameObject> user;     // the player, who must stand at the rack
    dw::Ref<dw::GameObject> aim;      // the player's eye: the bolt goes where it looks
    dw::Ref<dw::GameObject> shootbtn; // shown while the player stands at the rack

    // Whether the player stands at the rack, on the raft.
    bool manned() const;

    void update() override;
    void animtionshoot();
    void animtiongetiem();

private:
    void play(const dw::AnimationClipPtr& clip);
    void loose(); // the bolt's flight: the shark it meets is driven off
};

} // namespace game
