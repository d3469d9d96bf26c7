#pragma once
// The localizer of the torch buttons, the crossbow and the fishing screen: the current
// language's texts go into its labels every frame.
#include "platform/core/Component.h"
#include "platform/ui/Label.h"

namespace game {

class LocalizeTorchAndFishing : public dw::Component {
    DW_COMPONENT(LocalizeTorchAndFishing)
public:
    // The torch buttons, the hint while it burns and the warning that lighting takes every torch.
    dw::Ref<dw::Label> takeTorch, putOut, light, findSpot, allTorches;
    dw::Ref<dw::Label> shoot;                                        // the crossbow's button
    dw::Ref<dw::Label> catchFish, stopFishing, swingRod, noFishLeft; // fishing

    void update() override;
};

} // namespace game
