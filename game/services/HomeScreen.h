#pragma once
// The ad component: the one door to the ads SDK. It lives in the menu scene,
// persists across scene loads and exists once per app run. Every caller reaches
// it through `instance` and checks it first, so while no HomeScreen exists (the
// ads SDK is not wired yet) every ad request is simply skipped:
//
//     game::ads::ShowAd(0);
#include "game/shared/Instances.h"
#include "game/shared/Links.h"
#include "platform/core/Component.h"

namespace game {

class HomeScreen : public dw::Component, public AdsLink {
    DW_OPERATIONS(HomeScreen, DW_OP(ShowAd), DW_OP(ShowRecBanner), DW_OP(HideRecBanner))
public:
    static HomeScreen* instance() { return instances::as<HomeScreen>(instances::HomeScreen); }

    // 0 interstitial, 2 rewarded video, 3 toggles the medium rectangle; any
    // other value does nothing.
    void ShowAd(int adType) override { (void)adType; }
    // Show and hide the medium rectangle (pause and quit screens).
    void ShowRecBanner() override {}
    void HideRecBanner() override {}

    void awake() override { instances::HomeScreen = this; }
};

} // namespace game
