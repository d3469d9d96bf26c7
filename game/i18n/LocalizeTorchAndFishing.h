#pragma once
// The localizer of the torch buttons and the fishing screen: the current
// language's texts go into its labels every frame.
#include "platform/core/Component.h"
#include "platform/ui/Label.h"

namespace game {

class LocalizeTorchAndFishing : public dw::Component {
    DW_COMPONENT(LocalizeTorchAndFishing)
public:
    dw::Ref<dw::Label> takeTorch, putOut, light, findSpot; // the torch buttons and the hint while it burns
    dw::Ref<dw::Label> catchFish, stopFishing, swingRod;   // the fishing screen

    void update() override;
};

} // namespace game
