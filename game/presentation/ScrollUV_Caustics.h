#pragma once
// Scrolls the main texture of a surface (the caustic light under the raft):
// every physics step the offset is the game time times the two speeds. An
// object without a renderer switches this off at start; `DoActivateTrigger`
// stops or restarts the scrolling, which keeps its last offset when stopped.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace dw {
class MeshRenderer;
}

namespace game {

class ScrollUV_Caustics : public dw::Component {
    DW_OPERATIONS(ScrollUV_Caustics, DW_OP(DoActivateTrigger))
public:
    float horizontalScrollSpeed = 0.25f;
    float verticalScrollSpeed = 0.25f;
    bool scroll = true;
    dw::Ref<dw::MeshRenderer> _myRenderer;

    void start() override;
    void fixedUpdate() override;
    void DoActivateTrigger() { scroll = !scroll; }
};

} // namespace game
