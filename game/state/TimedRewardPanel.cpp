/*
 * Offers the timed reward in the menu and pays it out. awake draws a kind and a quantity and
 * subscribes to the shared RewardTimer; update shows either the countdown or the claim button; a
 * click restarts the timer and pays what was drawn. StartReward tells a first reward, free at once
 * at 0, from the later ones, which wait for the countdown at 2.
 */
#include "game/state/TimedRewardPanel.h"

#include "game/shared/EventReport.h"
#include "game/shared/Keys.h"
#include "game/state/RewardTimer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/store/Prefs.h"

#include <cmath>
#include <cstdio>

namespace game {

namespace {
struct RewardKind {
    // randomReward indexes both this table and RewardGiven, so a row moved here without its
    // display would pay something other than the box shows.
    Key<int> counter;
    const char* event;
};
// In the order of the box's reward displays.
constexpr RewardKind kKinds[] = {
    {keys::barrels, "DailyReward_Barrel"}, {keys::bush, "DailyReward_Bush"},   {keys::cloth, "DailyReward_Cloth"},
    {keys::crates, "DailyReward_Crates"},  {keys::food, "DailyReward_Food"},   {keys::leaves, "DailyReward_Leaves"},
    {keys::metal, "DailyReward_Metal"},    {keys::oil, "DailyReward_Oil"},     {keys::medic, "DailyReward_Medic"},
    {keys::bottle, "DailyReward_Bottle"},  {keys::plank, "DailyReward_Plank"},
};
constexpr int kKindCount = int(std::size(kKinds));

using dw::setShown;
void setButtonShown(const dw::Ref<dw::Button>& b, bool on) {
    if (auto* btn = b.get()) btn->gameObject().setActive(on);
}
} // namespace

std::string TimedRewardPanel::countdownText(double secondsLeft) {
    // Rounding up keeps the last second visible: 0.4 s shows as 00:00:01, and zero appears only at
    // the end. The tiny subtraction absorbs floating-point noise, so a hair over 60 s still reads
    // 00:01:00.
    long long total = secondsLeft > 0 ? (long long)std::ceil(secondsLeft - 1e-9) : 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return buf;
}

void TimedRewardPanel::awake() {
    setShown(rewardScreen, false);
    setShown(tapScreen, false);
    RewardTimer& timer = RewardTimer::get();
    // The timer outlives this scene, so the panel is passed as owner; its listener is dropped once
    // the panel is gone.
    timer.onCanClaim(*this, [this] { OnCanClaim(); });
    if (keys::StartReward.get() == 0) {
        setButtonShown(btnClaim, true);
        OnCanClaim();
    } else if (timer.canClaim) {
        // The countdown ran out while the menu was not on screen.
        OnCanClaim();
    } else if (auto* b = btnClaim.get()) {
        b->interactable = false;
    }
    // Drawn before the claim, so that the display switched on below is the very kind pay() hands
    // out.
    randomReward = dw::Random::range(0, int(RewardGiven.size()));
    randomQuantity = dw::Random::range(1, 3);
    for (size_t i = 0; i < RewardGiven.size(); ++i) setShown(RewardGiven[i], int(i) == randomReward);
}

void TimedRewardPanel::OnCanClaim() {
    if (auto* b = btnClaim.get()) b->interactable = true;
    if (auto* t = txtTimer.get()) t->text = "collect!";
}

void TimedRewardPanel::update() {
    RewardTimer& timer = RewardTimer::get();
    // Both conditions are needed: the timer already runs while the first reward is on offer, and
    // the button must stay visible then.
    if (timer.timer > 0 && keys::StartReward.get() == 2) {
        if (auto* t = txtTimer.get()) t->text = countdownText(timer.timer);
        setButtonShown(btnClaim, false);
    } else {
        setButtonShown(btnClaim, true);
        if (randomReward >= 0 && randomReward < kKindCount)
            if (auto* q = RewardName_Quantity.get()) q->text = "x" + std::to_string(randomQuantity);
    }
}

void TimedRewardPanel::OnClaimClick() {
    RewardTimer::get().Claim();
    playRewardSound();
    if (auto* b = btnClaim.get()) b->interactable = false;
    // From here on update follows the countdown, which Claim() has just restarted, and hides the
    // button.
    keys::StartReward.set(2);
    setShown(panelReward, true);
    pay();
}

void TimedRewardPanel::pay() {
    // The draw ranges over the displays set in the scene, which may outnumber the rows of kKinds;
    // an index past the table pays nothing.
    if (randomReward < 0 || randomReward >= kKindCount) return;
    const RewardKind& kind = kKinds[randomReward];
    kind.counter.add(randomQuantity);
    analytics::send(kind.event);
}

void TimedRewardPanel::Taptoopen() {
    invoke("open", 1);
    playRewardSound();
}

void TimedRewardPanel::open() { setShown(rewardScreen, true); }

void TimedRewardPanel::OnCloseRewardClick() { setShown(panelReward, false); }

void TimedRewardPanel::OnResetClick() {
    if (auto* b = btnClaim.get()) b->interactable = false;
    RewardTimer::get().Reset();
}

void TimedRewardPanel::playRewardSound() {
    if (!rewardsound) return;
    auto* source = gameObject().getComponent<dw::AudioSource>();
    if (!source) source = &gameObject().addComponent<dw::AudioSource>();
    source->playOneShot(rewardsound);
}

} // namespace game
