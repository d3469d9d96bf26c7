#pragma once
// The player's three bars: health, hunger and thirst. Hunger and thirst drain
// by themselves, slowly on the raft (0.001 a second: the warning after 800 s,
// empty after 990 s) and fast off it (0.03 a second, about 33 s to empty);
// nothing drains during the first quest. Health falls only through damage. The
// bars are copied into "health", "hunger" and "thirst" every frame.
//
// Low bars raise warnings, the hunger, thirst and jump hints, the raft-health
// panel and, once per game, the first-refill help that stops the clock until
// the player drinks or eats. A bar that runs out fails the run: the failure
// screen, "QuestFailed_<quest>", an interstitial when online, the clock stopped
// a second later. The wasted failure also steps the quest ladder back one quest.
//
// Frame step: PlayerHealth.cpp. Failure, wasted failure and restart:
// PlayerHealthFailure.cpp. Hints and small button targets: PlayerHealthHints.cpp.
#include "game/shared/Flags.h"
#include "game/shared/Instances.h"
#include "game/shared/Links.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <vector>

namespace dw {
class Image;
class Label;
class Collider;
class FirstPersonController;
} // namespace dw

namespace game {

class PlayerHealth : public dw::Component, public VitalsLink {
    DW_OPERATIONS(PlayerHealth, DW_OP(failedwasted), DW_OP(CheckRaftHealth), DW_OP(Seting), DW_OP(ChangePosition),
                  DW_OP(okjump), DW_OP(Okhunger), DW_OP(Okthirst), DW_OP(getground), DW_OP(SetHealthSlider),
                  DW_OP(Changefiller), DW_OP(Restart), DW_OP(Delay), DW_OP(nativecall))
public:
    // The first vitals component of the scene; a later one removes its own object.
    static PlayerHealth* player() { return instances::as<PlayerHealth>(instances::PlayerHealthPlayer); }
    // The vitals component that started last (the use buttons reach the help through it).
    static PlayerHealth* Instance() { return instances::as<PlayerHealth>(instances::PlayerHealth); }
    // The player stands in the raft's "Ground" zone. Lives as long as the app.
    static inline bool& grounded = flags::grounded;
    // True while the hunger, thirst or jump hint is on screen.
    static inline bool &checkThunger = flags::checkThunger, &checkTthirst = flags::checkTthirst,
                       &checkTjump = flags::checkTjump;
    // Set and cleared by the refill buttons; nothing reads it.
    static inline int& startloss = flags::startloss;

    dw::Ref<dw::Image> healthSlider, HungerObject, ThirstObject;
    dw::Ref<dw::FirstPersonController> fps;
    float startingHealth = 1;
    float currentHealth = 1;
    dw::Ref<dw::GameObject> ignoregunplane;
    int flag = 0; // 1 once this scene's failure has sent its event and timed calls
    dw::Ref<dw::Label> Refillmsghealth, refillmsghunger, refillmsgthirst;
    dw::Ref<dw::GameObject> hungermsg, thirstmsg, UseAbblePanel; // the first-refill help
    std::vector<dw::Ref<dw::GameObject>> whenFailed;
    dw::Ref<dw::GameObject> failedob;    // the failure screen
    dw::Ref<dw::GameObject> FailedPanel; // the wasted-failure screen
    dw::Ref<dw::GameObject> raftHealthPanel;
    dw::Ref<dw::GameObject> HungerT, ThirstT, JumpT;
    dw::Ref<dw::GameObject> FireOff; // shown while the player stands on the raft
    dw::Ref<dw::GameObject> canvasMain, canvasNative;
    int valueOfquest = 0;
    dw::Ref<dw::GameObject> PlayershiftPosition, PlayershiftPosition2;
    dw::Ref<dw::GameObject> arrow, arrowtwo;
    dw::Ref<dw::GameObject> HealthstopButtonspenal;
    dw::Ref<dw::GameObject> admightAppear;
    dw::Ref<dw::Component> raft2; // the later raft's repair zone

    void start() override;
    void fixedUpdate() override { physicsRan_ = true; }
    void update() override;
    void onTriggerEnter(dw::Collider& other) override;
    void onTriggerStay(dw::Collider& other) override;
    void onTriggerExit(dw::Collider& other) override;
    void onDestroy() override;

    // Lowers health by `amount` (the shark's bite, the water).
    void TakeDamage(float amount) override;
    void setBar(Bar bar, float fill) override;
    void hideRefillHelp() override;

    void failedwasted();
    void CheckRaftHealth();
    void Seting();
    void ChangePosition();
    void okjump();
    void Okhunger();
    void Okthirst();
    void getground();
    void SetHealthSlider();
    void Changefiller();
    void Restart();
    void Delay();
    void nativecall();

    // The run has failed (or been wasted) in this scene: the bars no longer
    // drain or reach the store, so the refilled vitals stay until the next load.
    bool runOver() const override { return runOver_; }

private:
    void failed();
    dw::Routine failureAd();
    void stopRunForFailure();
    void drainAndJumpHint(int quest);
    void hungerSteps(float hunger);
    void thirstSteps(float thirst);
    void healthSteps(float health);
    void openRefillHelp();
    void ignoreGunPlane();
    float fill(const dw::Ref<dw::Image>& bar) const;
    void setFill(const dw::Ref<dw::Image>& bar, float value);

    bool runOver_ = false;
    bool physicsRan_ = false; // the raft's zone has had its first chance to report the player
    bool wasted_ = false;
    dw::Ref<dw::GameObject> wastedNotice_; // the ad notice the wasted failure showed
};

// The other hints of the family (the hammer hint, the shark's spear and
// raft-health tutorials): true while one of them is on screen.
bool questOrSharkHintShown();

} // namespace game
