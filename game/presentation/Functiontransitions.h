#pragma once
// The fishing rod's two moves, reached by buttons: `playAnimations` lifts the
// rod out of its holder, ready to fish ("fishing rod"), `StopAnimations` puts
// it back down ("fishing rod Down1"). Both are clips of the animation player
// in `animation`; a missing clip or player logs a line and changes nothing.
#include "platform/anim/Animation.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class Functiontransitions : public dw::Component {
    DW_OPERATIONS(Functiontransitions, DW_OP(playAnimations), DW_OP(StopAnimations))
public:
    dw::Ref<dw::Animation> animation;

    static constexpr const char* kRaise = "fishing rod";
    static constexpr const char* kLower = "fishing rod Down1";

    void playAnimations() { play(kRaise); }
    void StopAnimations() { play(kLower); }

private:
    void play(const char* clip);
};

} // namespace game
