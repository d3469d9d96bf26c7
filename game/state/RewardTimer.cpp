/*
 * Counts real seconds down to the next timed reward and tells its listeners when they run out.
 * awake settles which timer is the live one and restores the countdown from the stored claim time;
 * update then rewrites that time every frame until canClaim stops it, and Claim or Reset sets it
 * going again.
 */
#include "game/state/RewardTimer.h"

#include "game/shared/Keys.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/store/Prefs.h"

namespace game {

RewardTimer& RewardTimer::get() {
    if (!instance) {
        if (auto* found = dw::Objects::findComponent<RewardTimer>()) {
            instance = found;
        } else {
            auto& o = dw::Objects::create("RewardTimer");
            instance = &o.addComponent<RewardTimer>();
        }
    }
    return *instance.get();
}

void RewardTimer::awake() {
    gameObject().dontDestroyOnLoad();
    // get() may already have stored this very timer before its awake ran, so only a different one
    // makes this a duplicate.
    if (instance && instance.get() != this) {
        // The menu scene is built again on every visit; the first timer stays.
        isDuplicate_ = true;
        dw::Objects::destroy(gameObject());
        return;
    }
    instance = this;
    startCountdown();
}

void RewardTimer::startCountdown() {
    std::string stored = keys::TimedRewardsTime.get();
    timer = maxTime;
    if (stored.empty()) return;
    auto last = RoundTripTime::parse(stored);
    if (!last) {
        dw::log("the stored timed-reward time \"" + stored + "\" cannot be read; the countdown starts afresh");
        return;
    }
    // A claim 600 s ago leaves 3000 of 3600 s; one 5000 s ago gives -1400, which the first update
    // turns into a claimable reward.
    lastRewardTime = *last;
    timer = maxTime - RoundTripTime::seconds(RoundTripTime::now() - lastRewardTime);
    // A claim "in the future" (the device clock was set back) waits one period, not more.
    if (timer > maxTime) timer = maxTime;
}

void RewardTimer::update() {
    if (isDuplicate_ || canClaim) return;
    // Real time: the countdown must not stop while a pause holds the game clock.
    timer -= dw::Time::unscaledDeltaTime();
    if (timer <= 0) {
        // Set before the listeners run, so that a listener calling Claim() has the last word on
        // it.
        canClaim = true;
        raiseCanClaim();
        return;
    }
    // With 3000 of 3600 s left, the implied claim lies 600 s back.
    Moment implied = RoundTripTime::now() - RoundTripTime::fromSeconds(maxTime - timer);
    keys::TimedRewardsTime.set(RoundTripTime::formatLocal(implied));
}

void RewardTimer::onCanClaim(dw::Component& owner, std::function<void()> listener) {
    listeners_.push_back({dw::Ref<dw::Component>(&owner), std::move(listener)});
}

void RewardTimer::raiseCanClaim() {
    std::erase_if(listeners_, [](const Listener& l) { return !l.owner; });
    // A listener may register another one, which could move the vector's storage, so the loop
    // walks a copy. The owner is tested again because an earlier listener may have destroyed it.
    auto listeners = listeners_;
    for (auto& l : listeners)
        if (l.owner) l.fn();
}

void RewardTimer::Claim() {
    lastRewardTime = RoundTripTime::now();
    keys::TimedRewardsTime.set(RoundTripTime::formatLocal(lastRewardTime));
    timer = maxTime;
    canClaim = false;
}

void RewardTimer::Reset() {
    keys::TimedRewardsTime.remove();
    canClaim = false;
    timer = maxTime;
}

} // namespace game
