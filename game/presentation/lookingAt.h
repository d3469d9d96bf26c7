#pragma once
// A button that makes the player look at something: `LookAtCubeOnClick` switches
// the first-person controller off and turns `player` to look at `cube`. The
// controller comes back on the next frame, facing the new way, so the player
// is never left unable to move or look.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace dw {
class FirstPersonController;
}

namespace game {

class lookingAt : public dw::Component {
    DW_OPERATIONS(lookingAt, DW_OP(LookAtCubeOnClick))
public:
    dw::Ref<dw::GameObject> player, cube;
    dw::Ref<dw::FirstPersonController> personController;
    void LookAtCubeOnClick();
    void update() override;

private:
    bool turned_ = false;
};

} // namespace game
