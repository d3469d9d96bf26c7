#pragma once
// What the tutorial and the building quests show the player while they play:
// step panels (short instructions, one after another), the collecting
// guidance panel with one fill, tick and animated icon per item kind, the
// quest guidance panel of the second collecting chain, and the counters of
// held raw items. The spawner (`objectspawn`) holds these as one of its
// parts; objectspawn_guidance.cpp drives them.
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <vector>

namespace dw {
class Image;
class Label;
} // namespace dw

namespace game {

struct GuidanceParts {
    using Obj = dw::Ref<dw::GameObject>;
    using Fill = dw::Ref<dw::Image>;

    // --- step panels
    Obj StepLeaf1, Stepbush2, Step3, Stepcrate4, Stepwood5, Stepbarrel6, Step7, Stepmetal8, Step9, Step11, Step12,
        Step13, Step14, Step15, wallstep14, rooftopstep14, nailstep, questStepbush2, questStepwood5, questStepmetal8,
        stepquest1, stepquest2;
    // conversion hints
    Obj plankcraftquest2, plankcraftquest3, plankcraftquest4, ropecraftquest2;
    Obj HammerCrafingPanel; // the collecting guidance panel
    Obj quest1guidepanel;   // the quest guidance panel of the second collecting chain
    Obj QuestBtn1, QuestBtn2;
    Obj WinParticles;

    // --- the collecting guidance panel: per kind a fill image, animated
    // fills, a still picture of the full fill, a tick and an animated icon
    Fill leafFiller, BushFiller, ropeFiller, crateFiller, woodFiller, woodPlankFiller, barrelFiller, metalFiller,
        hammerFiller;
    Obj leafFilleranim, BushFilleranim, ropeFilleranim, rope2Filleranim, cratefilleranim, woodFilleranim,
        woodPlankFilleranim, woodPlank2Filleranim, woodPlank3Filleranim, barrelFilleranim, metalFillernim,
        hammerFilleranim, hammer2Filleranim, hammer3Filleranim;
    Obj leafFillePng, BushFillerpng, ropeFillerPng, rope2FillerPng, cratefillerPng;
    Obj leafTick, BushTick, ropeTick, crateTick, woodTick, woodPlankTick, barrelTick, metalTick;
    Obj leafanim, Bushanim, ropeanim, crateanim, woodanim, woodPlankanim, barrelanim, metalanim, hammeranim;

    // --- the quest guidance panel
    Obj bushquestAnim, woodquestAnim, metalQuestAnim, hammerQuestAnim, bushquestAnimFiller, woodquestAnimFiller,
        metalQuestAnimFiller, hammerQuestAnimFillerOne, hammerQuestAnimFillerTwo, hammerQuestAnimFillerThree;
    Obj BushQuestTick, woodquesTick, MetalQuestTick, BushQuestfillerpng, woodquesfillrpng;
    dw::Ref<dw::Label> QuestBushtxt, QuestWoodtxt, QuestMetaltxt;

    // --- counters of held raw items
    dw::Ref<dw::Label> leaftxt, Bushtxt, Cratetxt, Barreltxt, Woodtxt, Metaltxt;

    float loggedFill = -1; // the leaf fill last written to the log
};

// To animate an element is to switch on its animation (its Animator or
// Animation component); to stop it is to switch that off, which freezes it.
void animate(const dw::Ref<dw::GameObject>& element, bool on = true);
void setFill(const dw::Ref<dw::Image>& image, float amount);

} // namespace game
