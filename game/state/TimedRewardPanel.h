#pragma once
// The timed-reward box of the main menu: the countdown, or the claim button
// once a reward is due (at once on a fresh install). Each visit of the menu
// draws one reward, a kind and a quantity of 1 or 2, and a claim pays exactly
// what the box showed.
#include "game/shared/Links.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <vector>

namespace game {

class TimedRewardPanel : public dw::Component, public RewardBoxLink {
    DW_OPERATIONS(TimedRewardPanel, DW_OP(OnClaimClick), DW_OP(OnCloseRewardClick), DW_OP(OnResetClick),
                  DW_OP(Taptoopen), DW_OP(open), DW_OP(OnCanClaim))
public:
    dw::Ref<dw::Button> btnClaim;
    dw::Ref<dw::Button> btnClaimbox;
    dw::Ref<dw::GameObject> rewardScreen; // the opened box
    dw::Ref<dw::GameObject> tapScreen;    // the box, waiting to be tapped open
    dw::Ref<dw::Label> txtTimer;
    dw::Ref<dw::GameObject> panelReward;
    // One display per item kind, in the order of the kinds below.
    std::vector<dw::Ref<dw::GameObject>> RewardGiven;
    dw::Ref<dw::Label> RewardName_Quantity;
    dw::AudioClipPtr rewardsound;

    int randomReward = 0;   // the item kind shown and paid
    int randomQuantity = 1; // 1 or 2

    void awake() override;
    void update() override;
    bool claimable() const override { return btnClaim && btnClaim->interactable; }

    void OnCanClaim();
    void OnClaimClick();
    void OnCloseRewardClick();
    void OnResetClick();
    void Taptoopen();
    void open();

    // "hh:mm:ss" of the time left, in whole seconds rounded up, so the box
    // reads 01:00:00 right after a claim and never 00:00:00 while it waits.
    static std::string countdownText(double secondsLeft);

private:
    void playRewardSound();
    void pay();
};

} // namespace game
