#pragma once
// The quest ladder: the spine of the game. It owns the quest index ("Quests"),
// shows what the current quest asks for (targets, fills, count/target labels,
// ticks, the raft level, the torch lock, the hammer hint), and when the player
// presses build it tests and consumes the requirement, advances the ladder,
// grows the raft by one stage, pays the small reward and runs the completion
// sequence: building overlay, orbiting camera with fireworks, the cleared
// screen and the pause that holds play until the player goes on.
//
// The quest index is read once at scene start (`valueOfquest`); every quest
// therefore begins with a fresh start of the gameplay scene.
//
// The code is split by concern:
//   QuestManager.cpp             scene start and the small operations
//   QuestManager_table.cpp       the quest table: targets, fills, labels, ticks, hints
//   QuestManager_build.cpp       QuestBuild and the tutorial hammer completion
//   QuestManager_completion.cpp  the completion sequence and its hammer variant
//   QuestManager_raft.cpp        the raft stages
//   QuestLinks.cpp               what the ladder asks of the other parts of the scene
#include "game/shared/Flags.h"
#include "game/shared/QuestTable.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <string>
#include <utility>
#include <vector>

namespace dw {
class Button;
class Image;
class Label;
class ParticleSystem;
class FirstPersonController;
} // namespace dw

namespace game {

class QuestManager : public dw::Component {
    DW_OPERATIONS(QuestManager, DW_OP(QuestBuild), DW_OP(TestHammercrafting), DW_OP(okhammar), DW_OP(HammerAnimation),
                  DW_OP(JustWait), DW_OP(Delay), DW_OP(off), DW_OP(offLoad), DW_OP(orbit), DW_OP(offquest),
                  DW_OP(nativecall), DW_OP(HammeroffLoad), DW_OP(HammerCamOrbit), DW_OP(offHammerquest),
                  DW_OP(hammerorbitoff), DW_OP(orbitoff), DW_OP(ActiveRewardPanel), DW_OP(DeActiveRewardPanel),
                  DW_OP(ResetTutQuest), DW_OP(ResetRaft), DW_OP(btnsoundeffect), DW_OP(showbanner))
public:
    using Objects = std::vector<dw::Ref<dw::GameObject>>;
    using Labels = std::vector<dw::Ref<dw::Label>>;

    // True while the hammer hint is on screen; one of the hint-exclusion flags.
    static inline bool& Checkhammar = flags::Checkhammar;

    // --- requirement targets: the frame tick overwrites those the current quest
    // uses; the others keep the value the scene gives them.
    int NBarrels = 0, Ncloth = 0, NGrasses = 0, NWoods = 0, Nplanks = 0, NBushes = 0, NLeaves = 0, Ncrates = 0,
        Nmetal = 0, NiceBox = 0, Nwoodenwall = 0, Nnails = 0, Nraftpiece = 0;

    // --- scene references
    Objects Raft;   // the ten raft stages; stage k shows once quest k is built
    Objects Quests; // one quest panel per quest index
    dw::Ref<dw::GameObject> NotenoughCoins, Load, QuestCompleted, ClearedScreen, hammerClearscrean;
    dw::Ref<dw::GameObject> Hammar;    // the hammer, with the clip "HammarAnim"
    dw::Ref<dw::GameObject> Hammarbtn; // the build button's object
    dw::Ref<dw::GameObject> playscreen;
    dw::Ref<dw::ParticleSystem> craftparticle;
    dw::Ref<dw::GameObject> player, camorbit, camorbit2, FireWork, hammerFirework, HammarT;
    dw::Ref<dw::Button> torch;
    dw::Ref<dw::GameObject> unlocktorch;
    Labels RaftLevel;
    Objects RaftLevelimagep, RaftLevelimagec; // image i shows while the quest index is i
    dw::Ref<dw::GameObject> canvasMain, canvasNative, questOneRewardPanel, spawnpos, questonepices, AdMightAppear;
    dw::Ref<dw::Image> fillerimages1, fillerimages2, fillerimages3, fillerimages4, fillerimages5, fillerimages6,
        fillerimages7, fillerimages8, fillerimages9, fillerimages10;
    Objects tickleave, tickbush, tickcrate, tickwood, tickbarrel, tickmetal, tickclot, tickrope, tickplank;
    Labels Barrels, cloth, Grasses, Woods, planks, Bushes, Leaves, crates, metal, icebox, woodenwall, woodenwall2,
        nails, nails1, raftpiece;
    dw::Ref<dw::GameObject> Questtwo;
    dw::AudioClipPtr btnsound; // played through the AudioSource on this object
    dw::Ref<dw::FirstPersonController> fps;

    // --- state
    int valueOfquest = 0; // the quest index at scene start; every per-frame decision uses it
    int currentQuest = 0; // the same, used for the raft at start
    bool flagad = false;  // the pause after the cleared screen is scheduled in this scene
    bool flag = false;

    void start() override;
    void update() override;

    // --- operations reached by name
    void QuestBuild();
    void TestHammercrafting();
    void okhammar();
    void HammerAnimation();
    void JustWait();
    void Delay();
    void off();
    void offLoad();
    void orbit();
    void offquest();
    void nativecall();
    void HammeroffLoad();
    void HammerCamOrbit();
    void offHammerquest();
    void hammerorbitoff();
    void orbitoff();
    void ActiveRewardPanel();
    void DeActiveRewardPanel();
    void ResetTutQuest();
    void ResetRaft();
    void btnsoundeffect();
    void showbanner() {}

    // --- the quest table
    // The counters a build step tests, each with the target it is tested
    // against; empty for a step without a row (outside 0..9).
    struct Need {
        const char* counter;
        int QuestManager::*target;
    };
    static std::vector<Need> needsOfStep(int step);
    // The field that holds a target of the quest table.
    static int QuestManager::*targetField(quests::Target t);
    // The fill image of quest q (0..9), or null.
    dw::Image* fillOf(int quest) const;

    // --- per-frame steps, in the frame's order
    void showQuestPanel();
    void setTargets();
    void updateFill();
    void writeLabels();
    void showQuestTwo();
    void lockTorch();
    void hammerHint();
    void showRaftLevel();
    void showTicks();

    // --- the raft stages
    void showRaftAtStart(); // by the quest index read at start
    void showRaftByStage(); // by the shown-stage key "build"

private:
    void playHammerClip();
    void startCompletionCamera(const dw::Ref<dw::GameObject>& cam, const dw::Ref<dw::GameObject>& fireworks);
};

// --- what the ladder asks of the other parts of the gameplay scene
// True while another hint of the hint-exclusion family is on screen (the
// hunger, thirst and jump hints, the spear and raft-health tutorials).
bool otherHintShowing();
// The inventory's main canvas (the play screen), or null.
dw::GameObject* inventoryMainCanvas();
// After a build the shark leaves the raft; nothing happens while there is none.
void tellSharkToSwimAway();
// Asks the ad component for an interstitial; nothing while there is none.
void showInterstitial();

} // namespace game
