#pragma once
// The rewarded-video receiver behind the watch-video buttons. A button passes
// the reward name it offers; with the network up a rewarded video is asked
// for, and when the SDK reports the reward the ad component pays it here: one
// more of that resource, or 5 shells while no receiver is active (the menu's).
// With no network, or no video loaded, a notice shows for 2 s instead and
// nothing is asked for.
#include "game/shared/Instances.h"
#include "game/shared/Keys.h"
#include "game/shared/Links.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <string>
#include <string_view>

namespace game {

// What one watched video pays, by reward name: the counter raised by 1 and the
// event sent to the event analytics SDK (none where empty).
struct VideoReward {
    std::string_view name;
    Key<int> counter;
    std::string_view event;
};
inline constexpr VideoReward kVideoRewards[] = {
    {"wood", keys::wood, ""},
    {"grass", keys::grass, ""},
    {"metal", keys::metal, "Item_Collected_Metal"},
    {"firstaid", keys::medic, "Item_Collected_Medic"},
    {"water", keys::bottle, "Item_Collected_Bottle"},
    {"food", keys::food, "Item_Collected_Food"},
    {"crate", keys::crates, "Item_Collected_Crate"},
    {"barrel", keys::barrels, "Item_Collected_Barrel"},
    {"plank", keys::plank, "Item_Collected_WoodPlank"},
    {"leave", keys::leaves, "Item_Collected_Leaves"},
    {"bush", keys::bush, "Item_Collected_Grass"},
    {"oil", keys::oil, "Item_Collected_OilTank"},
    {"cloth", keys::cloth, "Item_Collected_Cloth"},
    {"nail", keys::nail, "Item_Collected_Nail"},
};
// Shells a video pays while no receiver is active.
inline constexpr int kShellsWithoutReceiver = 5;
// How long a notice stays, in game seconds.
inline constexpr float kNoticeSeconds = 2;

class WatchVideoBehaviour : public dw::Component, public RewardVideoLink {
    DW_OPERATIONS(WatchVideoBehaviour, DW_OP(WatchVideo), DW_OP(giveReward), DW_OP(off))
public:
    static WatchVideoBehaviour* inctance() {
        return instances::as<WatchVideoBehaviour>(instances::WatchVideoBehaviour);
    }
    // 1 while the no-video notice is shown.
    static inline int novideo = 0;

    // The reward name of the last watch-video request ("wood", "metal", ...).
    std::string videoName;
    dw::Ref<dw::GameObject> internetnot; // the no-internet notice
    dw::Ref<dw::GameObject> novideoob;   // the no-video notice
    dw::Ref<dw::GameObject> notifypanel; // the panel framing either

    const std::string& rewardName() const override { return videoName; }

    void awake() override { instances::WatchVideoBehaviour = this; }
    void start() override { off(); } // the notices start hidden
    void update() override;

    void WatchVideo(const std::string& video);
    void giveReward();
    void off();
};

} // namespace game
