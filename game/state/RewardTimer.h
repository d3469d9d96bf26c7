#pragma once
// The timed reward's clock: one per app run, kept across scene loads. It counts
// down `maxTime` seconds from the last claim and, while it counts, keeps the
// implied time of that claim in "TimedRewardsTime" (round-trip text), so the
// countdown goes on in real time while the app is closed.
#include "game/state/RoundTripTime.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <functional>
#include <vector>

namespace game {

class RewardTimer : public dw::Component {
    DW_OPERATIONS(RewardTimer, DW_OP(Claim), DW_OP(Reset))
public:
    // The live timer, or none. Reach it through get().
    static inline dw::Ref<RewardTimer> instance;
    // The live timer: the one in the scene, or a new one on an object of its own.
    static RewardTimer& get();

    Moment lastRewardTime{};
    double timer = 0;      // seconds left until the next claim
    float maxTime = 3600;  // the countdown's length in seconds
    bool canClaim = false; // the countdown has reached zero and nobody has claimed since

    // Raised once each time the countdown reaches zero. A listener goes with its owner.
    void onCanClaim(dw::Component& owner, std::function<void()> listener);

    void Claim();
    void Reset();

    void awake() override;
    void update() override;

private:
    void startCountdown();
    void raiseCanClaim();

    struct Listener {
        dw::Ref<dw::Component> owner;
        std::function<void()> fn;
    };
    std::vector<Listener> listeners_;
    bool isDuplicate_ = false;
};

} // namespace game
