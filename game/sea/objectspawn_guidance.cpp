// The step guidance: the fills, ticks and icons of the collecting guidance
// panel as each tutorial step lights them, the real-time step routines (they
// go on while the clock is stopped), and the per-frame counters and buttons.
#include "game/sea/DestroyClones.h"
#include "game/sea/objectspawn.h"
#include "game/shared/EventReport.h"
#include "game/shared/Keys.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/Analytics.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <string>

namespace game {

// Works with whichever component the element carries, Animator or Animation, and quietly does
// nothing for an unset element. Visibility is not touched, so an element that should also
// disappear needs setShown as well. Only an Animation gets a play call; an Animator is just
// enabled.
void animate(const dw::Ref<dw::GameObject>& element, bool on) {
    dw::GameObject* o = element.get();
    if (!o) return;
    if (auto* a = o->getComponent<dw::Animator>()) a->setEnabled(on);
    if (auto* a = o->getComponent<dw::Animation>()) {
        a->setEnabled(on);
        if (on) a->play();
    }
}

void setFill(const dw::Ref<dw::Image>& image, float amount) {
    if (dw::Image* i = image.get()) i->fillAmount = amount;
}

// Whatever the name says, this makes a single analytics::send call.
void objectspawn::reportToBoth(const char* event) { analytics::send(event); }

// --- the collecting tutorial, one timed call after another

void objectspawn::LeafAnimDely() {
    setShown(HammerCrafingPanel, true);
    // The panel is open now, so the sea is cleared. Bushes start only in Testing, after this call,
    // so none of them are swept away here.
    clearDebris();
    invoke("Testing", steptimes::bushesAfterLeaf);
}

// Second link after leafStepTest: it starts the bush spawner, and bushStepTest later cancels that
// spawner by the same string. Renaming the operation in one place only would leave bushes floating
// in after the catch.
void objectspawn::Testing() {
    animate(leafFilleranim);
    invoke("TickDely", steptimes::tick);
    invoke("RopeFiller", steptimes::tick);
    repeat("SpawnBushes", spawntimes::nextInChain);
}

void objectspawn::TickDely() {
    animate(leafanim);
    setShown(leafTick, true);
}

void objectspawn::RopeFiller() { animate(ropeFilleranim); }

void objectspawn::BushAnimDely() {
    setShown(HammerCrafingPanel, true);
    animate(leafFilleranim, false);
    animate(ropeFilleranim, false);
    // bushStepTest has already shown this picture and hidden the animated leaf fill, so repeating
    // it here changes nothing.
    setShown(leafFillePng, true);
    animate(BushFilleranim);
    invoke("BushTickDely", steptimes::tick);
}

void objectspawn::BushTickDely() {
    animate(Bushanim);
    setShown(BushTick, true);
    // Stays set until crateStepTest clears it on the first crate caught, so it spans the whole
    // wait for a crate.
    limitizes = true;
    invoke("LessWait", steptimes::cratesAfterBushes);
}

void objectspawn::LessWait() { repeat("SpawnCrate", spawntimes::nextInChain); }

void objectspawn::CrateAnimDely() {
    setShown(HammerCrafingPanel, true);
    clearDebris();
    animate(woodPlankFilleranim);
    animate(cratefilleranim);
    // Planks start here, once a crate was caught. afterCratePlacement checks isInvoking before
    // starting the same spawner, and plankStepTest cancels it.
    repeat("SpawnWood", spawntimes::nextInChain);
    invoke("CrateTickDely", steptimes::tick);
}

void objectspawn::CrateTickDely() {
    twotime = true;
    animate(crateanim);
    setShown(crateTick, true);
}

void objectspawn::WoodAnimDely() {
    setShown(HammerCrafingPanel, true);
    clearDebris();
    animate(woodFilleranim);
    animate(woodPlank2Filleranim);
    setShown(woodPlankFilleranim, false);
    invoke("WoodTickDely", steptimes::tick);
}

void objectspawn::WoodTickDely() {
    // Holds from the plank's tick until BarrelTickDely clears it, which covers the time barrels
    // are the kind to catch.
    onetime = true;
    animate(woodanim);
    setShown(woodTick, true);
    repeat("SpawnBarrel", spawntimes::nextInChain);
}

void objectspawn::BarrelAnimDely() {
    setShown(HammerCrafingPanel, true);
    clearDebris();
    // barrelFiller refers to an Image, while animate takes a GameObject, so the image's owner is
    // wrapped in a temporary Ref. The check comes first because the reference is followed to reach
    // that owner.
    if (barrelFiller) animate(dw::Ref<dw::GameObject>(&barrelFiller->gameObject()));
    animate(woodFilleranim, false);
    setFill(barrelFiller, 1);
    invoke("BarrelTickDely", steptimes::tick);
}

void objectspawn::BarrelTickDely() {
    animate(barrelanim);
    setShown(barrelTick, true);
    setShown(woodPlank2Filleranim, false);
    animate(woodPlank3Filleranim);
    // Unlike the earlier spawners, this one is not cancelled by its own step test: metalStepTest
    // leaves it running and OnHammerCompleting stops it.
    repeat("SpawnMetal", spawntimes::nextInChain);
    onetime = false;
}

void objectspawn::MetalAnimDely() {
    animate(metalanim);
    setFill(metalFiller, 1);
    invoke("MatelTickDely", steptimes::metalTick);
}

void objectspawn::MatelTickDely() {
    setShown(metalTick, true);
    clearDebris();
}

// --- the second collecting chain's quest guidance panel

void objectspawn::BushAnimDelyTwo() {
    setShown(quest1guidepanel, true);
    animate(bushquestAnimFiller);
    invoke("BushTickDelyTwo", steptimes::tick);
}

void objectspawn::BushTickDelyTwo() {
    animate(hammerQuestAnimFillerOne);
    animate(bushquestAnim);
    setShown(BushQuestTick, true);
}

// Clears what woodTwoStep left running before the plank's icon plays. The plank filler stopped
// here is started again in WoodTickDelyTwo, together with the hammer's second filler.
void objectspawn::WoodAnimDelyTwo() {
    animate(bushquestAnim, false);
    setShown(bushquestAnimFiller, false);
    animate(woodquestAnimFiller, false);
    setShown(woodquesfillrpng, true);
    animate(hammerQuestAnimFillerThree, false);
    setShown(quest1guidepanel, true);
    animate(woodquestAnim);
    invoke("WoodTickDelyTwo", steptimes::tick);
}

void objectspawn::WoodTickDelyTwo() {
    animate(woodquestAnimFiller);
    setShown(woodquesTick, true);
    animate(hammerQuestAnimFillerTwo);
    animate(hammerQuestAnimFillerOne, false);
}

void objectspawn::MetalAnimDelyTwo() {
    setShown(quest1guidepanel, true);
    animate(metalQuestAnim);
    invoke("MatelTickDelyTwo", steptimes::secondMetalTick);
}

// Last stage of the hammer's fill in this chain: filler One ran after the bush and Two after the
// plank, so both are stopped and Three takes over.
void objectspawn::MatelTickDelyTwo() {
    animate(metalQuestAnimFiller);
    setShown(MetalQuestTick, true);
    animate(woodquestAnimFiller, false);
    animate(hammerQuestAnimFillerTwo, false);
    animate(hammerQuestAnimFillerOne, false);
    animate(hammerQuestAnimFillerThree);
}

// --- step routines: they wait in real time, so a stopped clock does not hold them

dw::Routine objectspawn::RopeSetting() {
    co_await dw::waitRealSeconds(2);
    setShown(HammerCrafingPanel, true);
    animate(BushFilleranim);
    setShown(BushTick, true);
    co_await dw::waitRealSeconds(1);
    setShown(ropeFilleranim, false);
    animate(rope2Filleranim);
    animate(ropeanim);
    co_await dw::waitRealSeconds(0.75);
    setShown(ropeTick, true);
    animate(hammerFilleranim);
    setShown(leafFilleranim, false);
    setShown(leafFillePng, true);
    co_await dw::waitRealSeconds(0.5);
    setShown(rope2Filleranim, false);
    setShown(rope2FillerPng, true);
    reportToBoth("Quest1_Step3_Cleared");
}

// barrelStepTest starts this beside the timed BarrelAnimDely call. Both open the panel, fill the
// barrel and show its tick, so either may get there first. Step 7 is reported after 3.75 seconds.
dw::Routine objectspawn::WoodSetting() {
    co_await dw::waitRealSeconds(2);
    setShown(HammerCrafingPanel, true);
    setFill(barrelFiller, 1);
    setShown(barrelTick, true);
    animate(woodPlankanim);
    co_await dw::waitRealSeconds(1);
    animate(woodPlankanim);
    setFill(woodPlankFiller, 1);
    co_await dw::waitRealSeconds(0.75);
    setShown(woodPlankTick, true);
    setShown(hammerFilleranim, false);
    animate(hammer2Filleranim);
    reportToBoth("Quest1_Step7_Cleared");
}

dw::Routine objectspawn::MetalSetting() {
    co_await dw::waitRealSeconds(4);
    setShown(HammerCrafingPanel, true);
    setShown(barrelTick, true);
    co_await dw::waitRealSeconds(1);
    animate(metalanim);
    setFill(metalFiller, 1);
    co_await dw::waitRealSeconds(0.75);
    setShown(metalTick, true);
    // The hammer's fill has three stages, one element each. Both earlier ones are hidden so that
    // only the third is seen.
    setShown(hammerFilleranim, false);
    setShown(hammer2Filleranim, false);
    animate(hammer3Filleranim);
}

dw::Routine objectspawn::ActivateStepQuest1() {
    co_await dw::waitRealSeconds(5);
    setShown(stepquest1, true);
}

dw::Routine objectspawn::ActivateStepQuest2() {
    co_await dw::waitRealSeconds(5);
    setShown(stepquest2, true);
}

dw::Routine objectspawn::ActiveWinparticles() {
    setShown(WinParticles, true);
    co_await dw::waitRealSeconds(3);
    setShown(WinParticles, false);
}

dw::Routine objectspawn::DestroyObejects() {
    co_await dw::waitRealSeconds(1);
    // The instance is looked up after the wait, so nothing is cleared if there is none by then.
    if (DestroyClones* d = DestroyClones::instance.get()) d->DestroyAllClones();
}

// --- every frame

void objectspawn::leafFill() {
    // It starts at 1 and only grows, so the fill shows full. The log gets
    // the fill the panel shows when it changes: once, not every frame.
    if (fillertime < 1) return;
    fillertime += dw::Time::deltaTime();
    setFill(leafFiller, fillertime);
    // Only the logged value is capped, and that makes the exact comparison work: 1.016 and 1.032
    // both become 1, so after the first change from -1 nothing more is logged.
    const float shown = fillertime > 1 ? 1.0f : fillertime;
    if (shown != loggedFill) {
        loggedFill = shown;
        dw::log(std::to_string(shown));
    }
}

// Exactly one of the two buttons is shown. The second takes over once partA goes false, on the
// hammer's completion or on a restart into phase B, and in every other quest.
void objectspawn::tutorialQuestButtons() {
    const bool first = quests::isFirstRaft(valueOfquest) && partA;
    setShown(QuestBtn1, first);
    setShown(QuestBtn2, !first);
}

// While Step14 or Step15 is switched on, each call hides these hints again, even if something else
// has just opened one.
void objectspawn::closeFinishedSteps() {
    if (!(Step14 && Step14->activeSelf()) && !(Step15 && Step15->activeSelf())) return;
    for (auto* p : {&nailstep, &ropecraftquest2, &plankcraftquest2, &plankcraftquest3, &plankcraftquest4, &Step12})
        setShown(*p, false);
    // Set as the panels are hidden, so a true value here does not mean that a hint is on screen.
    plankcraftStepIsactive = RopecraftStepIsactive = nailStepIsactive = true;
}

void objectspawn::buildingFrame() {
    buildButtonGating();
    // Pairs each label with its stored counter. Woodtxt shows the plank count. The labels are held
    // by address, and an unset one is skipped below.
    const std::pair<dw::Ref<dw::Label>*, Key<int>> counts[] = {{&leaftxt, keys::leaves},  {&Bushtxt, keys::bush},
                                                               {&Cratetxt, keys::crates}, {&Barreltxt, keys::barrels},
                                                               {&Woodtxt, keys::plank},   {&Metaltxt, keys::metal}};
    for (const auto& [label, counter] : counts)
        if (dw::Label* l = label->get()) l->text = std::to_string(counter.get());
    QuestFifthCompleting();
    completionHint();
}

} // namespace game
