#pragma once
// The crossbow's two steps: `animtionshoot` plays the shot, and 3 s later
// (game time) `animtiongetiem` plays the reload that brings the next bolt.
#include "platform/anim/AnimationClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace dw {
class Animation;
}

namespace game {

class CrossbowAnimation : public dw::Component {
    DW_OPERATIONS(CrossbowAnimation, DW_OP(animtionshoot), DW_OP(animtiongetiem))
public:
    static constexpr float kReloadDelay = 3; // seconds from the shot to the reload

    dw::AnimationClipPtr shoot, getitem;
    dw::Ref<dw::Animation> anim; // the crossbow's clip player

    void animtionshoot();
    void animtiongetiem();

private:
    void play(const dw::AnimationClipPtr& clip);
};

} // namespace game
