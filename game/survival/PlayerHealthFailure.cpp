// The end of a run: the failure when a bar runs out, the wasted failure that
// also steps the quest ladder back, the timed calls that stop the clock behind
// the interstitial, and the restart.
#include "game/shared/EventReport.h"
#include "game/shared/Keys.h"
#include "game/survival/PlayerHealth.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/input/FirstPersonController.h"
#include "platform/store/Prefs.h"

#include <string>

namespace game {

// A second after a failure the clock stops, and the ad (its notice up meanwhile) follows.
constexpr float kFailureScreenAfter = 1;

namespace {

void requestInterstitial() { ads::ShowAd(0); }

// The spawner's ad notice, when the spawner has one; otherwise ours.
dw::GameObject* spawnerAdNotice(const dw::Ref<dw::GameObject>& fallback) {
    if (SpawnerLink* s = spawnerLink())
        if (dw::GameObject* notice = s->adNotice()) return notice;
    return fallback.get();
}

} // namespace

void PlayerHealth::stopRunForFailure() {
    runOver_ = true;
    for (auto& o : whenFailed) dw::setShown(o, false);
    keys::health.set(1.0f);
    keys::hunger.set(1.0f);
    keys::thirst.set(1.0f);
}

void PlayerHealth::failed() {
    // Once per scene: from here on the frame step is over, so the refilled
    // vitals stay in the store and the ad routine is not started again.
    if (runOver_) return;
    stopRunForFailure();
    dw::setShown(failedob, true);
    dw::setShown(canvasMain, false);
    dw::setShown(canvasNative, true);
    if (dw::FirstPersonController* c = fps.get()) c->setEnabled(false);

    if (flag == 0) {
        const std::string event = "QuestFailed_" + std::to_string(dw::saturatingAdd(valueOfquest, 1));
        analytics::send(event);
        if (dw::Device::networkReachable()) invoke("Delay", kFailureScreenAfter);
        invoke("nativecall", kFailureScreenAfter);
        flag = 1;
    }
    startRoutine(failureAd());
}

dw::Routine PlayerHealth::failureAd() {
    co_await dw::nextFrame();
    if (dw::Device::networkReachable()) {
        dw::setShown(admightAppear, true);
        co_await dw::waitRealSeconds(1);
        dw::setShown(admightAppear, false);
        requestInterstitial();
    } else {
        dw::setShown(admightAppear, false);
    }
}

void PlayerHealth::failedwasted() {
    // A second press must not take a second quest away.
    if (wasted_) return;
    wasted_ = true;
    stopRunForFailure();
    dw::setShown(FailedPanel, true);
    dw::setShown(canvasMain, false);
    dw::setShown(canvasNative, true);
    if (dw::FirstPersonController* c = fps.get()) c->setEnabled(false);

    // Back one quest, never below the first.
    const int quest = keys::Quests.get();
    if (quest <= 1) {
        keys::build.set(-1);
        keys::Quests.set(0);
        keys::Value.set(0);
    } else {
        keys::build.add(-1);
        keys::Quests.set(quest - 1);
        keys::Value.add(-1);
    }

    if (flag == 0) {
        if (dw::Device::networkReachable()) {
            if (dw::GameObject* notice = spawnerAdNotice(admightAppear)) {
                notice->setActive(true);
                wastedNotice_ = notice;
            }
            invoke("Delay", kFailureScreenAfter);
        }
        invoke("nativecall", kFailureScreenAfter);
        flag = 1;
    }
}

void PlayerHealth::Delay() {
    dw::Time::setTimeScale(1);
    // The ad follows now; its notice has had its second.
    dw::setShown(wastedNotice_, false);
    wastedNotice_ = nullptr;
    requestInterstitial();
}

void PlayerHealth::nativecall() { dw::Time::setTimeScale(0); }

void PlayerHealth::Restart() { dw::Scenes::reloadActive(); }

} // namespace game
