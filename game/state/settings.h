#pragma once
// The sound switch and the privacy-policy button of the main menu.
#include "platform/core/Component.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Image.h"

namespace game {

class settings : public dw::Component {
    DW_OPERATIONS(settings, DW_OP(toggleSound), DW_OP(privacyPolicy))
public:
    dw::SpritePtr soundSpriteOn, soundSpriteOff;
    dw::Ref<dw::Image> soundImage;

    void awake() override;
    // Sound off pauses every sound of the game, in every scene, until switched on.
    void toggleSound();
    void privacyPolicy();

    // The page the privacy-policy button opens (a build setting).
    static const char* privacyPolicyUrl();
};

} // namespace game
