#pragma once
// A full-screen texture drawn over everything that fades from opaque to clear
// at `fadeSpeed` per second; Fade starts it again (each story page fades in).
#include "platform/core/Component.h"
#include "platform/ui/DrawList.h"

namespace game {

class fadescript : public dw::Component {
    DW_OPERATIONS(fadescript, DW_OP(Fade))
public:
    float alpha = 1;
    float fadeDir = -1;
    dw::SpritePtr myGUITexture;
    float fadeSpeed = 0.8f;
    int drawDepth = -1000;

    void onOverlay() override;
    void Fade();
};

} // namespace game
