#pragma once
// Keeps a companion button usable exactly while another one is (the reward
// box glows and takes a tap only while the reward can be claimed).
#include "platform/core/Component.h"
#include "platform/ui/Button.h"

namespace game {

class Disablebtn : public dw::Component {
    DW_COMPONENT(Disablebtn)
public:
    dw::Ref<dw::Button> currentArmedbtn;
    dw::Ref<dw::Button> glowbtn;

    void update() override {
        auto* armed = currentArmedbtn.get();
        auto* glow = glowbtn.get();
        if (armed && glow) glow->interactable = armed->interactable;
    }
};

} // namespace game
