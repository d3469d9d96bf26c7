#pragma once
// The rewarded-video receiver behind the watch-video buttons. The ad component
// pays a watched video into the most recently created one; the main menu reads
// the reward name of the active one to know what a video pays.
#include "game/shared/Instances.h"
#include "game/shared/Links.h"
#include "platform/core/Component.h"

#include <string>

namespace game {

class WatchVideoBehaviour : public dw::Component, public RewardVideoLink {
    DW_COMPONENT(WatchVideoBehaviour)
public:
    static WatchVideoBehaviour* inctance() {
        return instances::as<WatchVideoBehaviour>(instances::WatchVideoBehaviour);
    }
    // 1 while the no-video notice is shown.
    static inline int novideo = 0;

    // The reward name of the last watch-video request ("wood", "metal", ...).
    std::string videoName;

    const std::string& rewardName() const override { return videoName; }

    void awake() override { instances::WatchVideoBehaviour = this; }
};

} // namespace game
