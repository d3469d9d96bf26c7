#pragma once
// The rewarded-video receiver behind the watch-video buttons. The ad component
// pays a watched video into the most recently created one; the main menu reads
// the reward name of the active one to know what a video pays.
#include "platform/core/Component.h"

#include <string>

namespace game {

class WatchVideoBehaviour : public dw::Component {
    DW_COMPONENT(WatchVideoBehaviour)
public:
    static inline WatchVideoBehaviour* inctance = nullptr;
    // 1 while the no-video notice is shown.
    static inline int novideo = 0;

    // The reward name of the last watch-video request ("wood", "metal", ...).
    std::string videoName;

    void awake() override { inctance = this; }
    void onDestroy() override {
        if (inctance == this) inctance = nullptr;
    }
};

} // namespace game
