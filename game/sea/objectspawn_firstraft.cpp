// The first raft quest: phase A's catch chain (leaf, bush, rope, crate,
// plank, barrel, metal) with its events and panels, the hammer, and phase B's
// raft pieces and floors, up to the build that completes quest 0.
#include "game/sea/objectspawn.h"
#include "game/shared/Keys.h"
#include "game/shared/Links.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/input/FirstPersonController.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Label.h"

#include <cmath>
#include <string>

namespace game {

namespace {} // namespace

// --- scene start

void objectspawn::firstRaftStart() {
    if (!quests::isFirstRaft(valueOfquest)) return;
    if (keys::PartB.get() != 1) {
        // The hammer was made but its cleared screen was left by a restart:
        // it cannot be made again, so phase B begins as its next button would.
        if (keys::Hammar.get() > 0) {
            cancelInvoke("SpawnLeaf");
            OnHammerCompleting();
            // The vitals read their bars at this same start: they begin full
            // rather than from the cleared keys.
            for (const auto& k : keys::vitals) k.set(1.0f);
            return;
        }
        setShown(StepLeaf1, true);
        return;
    }
    // Phase B again after a restart: the floors placed so far, the next
    // ghost's flags, and the player free to move.
    partA = false;
    PartB = true;
    spawning = true;
    const int placed = keys::FloorCount.get();
    auto fl = floors();
    for (int n = 1; n <= 4; ++n) setShown(*fl[std::size_t(n - 1)], n <= placed);
    for (auto* g : ghosts()) setShown(*g, false);
    // The next floor waits for its raft-piece hint; when its raft piece was
    // made already, the hint is behind it and the floor is offered again.
    const bool made = placed < 4 && keys::raftpiece.get() > placed;
    const int step = made ? placed + 1 : placed; // hints given so far
    mesh1 = step == 0;
    mesh2 = step == 1;
    mesh3 = step == 2;
    mesh4 = step == 3;
    checking = step < 3;
    holdPlayer(false);
    setShown(StepLeaf1, false);
    cancelInvoke("SpawnLeaf"); // phase A's leaves are done with
    for (const char* op : {"SpawnCrateTwo", "SpawnaingBarrelTwo", "SpawnaingWoodTwo"})
        repeat(op, spawntimes::nextInChain);
}

// --- the quest script of quest 0

void objectspawn::JustQuest0() {
    if (dw::Label* l = Rafttextquest0.get()) l->text = std::to_string(keys::raftpiece.get()) + "/4";
    // In phase B the next floor's ghost is offered once its raft-piece hint came.
    if (PartB) meshProperties(dw::saturatingAdd(keys::FloorCount.get(), 1));
}

// --- phase A's step tests

void objectspawn::leafStepTest() {
    if (keys::leaves.get() <= 0) return;
    reportToBoth("Quest1_Step1_Cleared");
    setShown(StepLeaf1, false);
    setShown(Stepbush2, true);
    winParticles();
    cancelInvoke("SpawnLeaf");
    invoke("LeafAnimDely", steptimes::cheer);
}

void objectspawn::bushStepTest() {
    if (keys::bush.get() <= 0) return;
    reportToBoth("Quest1_Step2_Cleared");
    setShown(Stepcrate4, true);
    setShown(leafFillePng, true);
    setShown(leafFilleranim, false);
    animate(leafanim, false);
    winParticles();
    cancelInvoke("SpawnBushes");
    invoke("BushAnimDely", steptimes::cheer);
}

void objectspawn::crateStepTest() {
    // The rope step: after the bush, once its panel was closed, or as soon as
    // the rope is made (converting takes the bush, so it would never come).
    const bool ropeMade = keys::grass.get() > 0;
    if (rope && ((keys::bush.get() > 0 && keys::leaves.get() >= 0 && !dw::isShown(Step3)) || ropeMade)) {
        rope = false;
        if (ropeMade) setShown(Step3, false);
        startRoutine(RopeSetting());
    }
    if (keys::crates.get() <= 0) return;
    reportToBoth("Quest1_Step4_Cleared");
    setShown(Stepcrate4, false);
    setShown(Stepwood5, true);
    animate(Bushanim, false);
    animate(ropeanim, false);
    setShown(BushFilleranim, false);
    setShown(BushFillerpng, true);
    animate(hammerFilleranim);
    winParticles();
    cancelInvoke("SpawnCrate");
    limitizes = false;
    invoke("CrateAnimDely", steptimes::cheer);
}

void objectspawn::afterCratePlacement() {
    if (!quests::isFirstRaft(valueOfquest)) return;
    // Started once: a second start on every placement would stack spawners.
    if (keys::bush.get() > 0 && keys::plank.get() == 0 && !bush1 && wood && !isInvoking("SpawnWood"))
        repeat("SpawnWood", spawntimes::nextInChain);
}

void objectspawn::plankStepTest() {
    if (keys::plank.get() <= 0) return;
    reportToBoth("Quest1_Step5_Cleared");
    setShown(Stepwood5, false);
    setShown(Stepbarrel6, true);
    setShown(cratefillerPng, true);
    animate(crateanim, false);
    setShown(cratefilleranim, false);
    winParticles();
    cancelInvoke("SpawnWood");
    invoke("WoodAnimDely", steptimes::cheer);
}

void objectspawn::barrelStepTest() {
    if (keys::barrels.get() <= 0) return;
    reportToBoth("Quest1_Step6_Cleared");
    setShown(Stepbarrel6, false);
    setShown(Stepmetal8, true);
    animate(woodanim, false);
    winParticles();
    cancelInvoke("SpawnBarrel");
    invoke("BarrelAnimDely", steptimes::cheer);
    startRoutine(WoodSetting());
}

void objectspawn::afterBarrelPlacement() {
    if (!quests::isFirstRaft(valueOfquest)) return;
    if (keys::bush.get() > 0 && keys::metal.get() == 0 && !bush1 && !wood && metal1 && !isInvoking("SpawnWood"))
        repeat("SpawnWood", spawntimes::nextInChain);
    if (keys::metal.get() > 0) metal1 = false;
}

void objectspawn::metalStepTest() {
    if (keys::metal.get() <= 0 || metalStepDone) return;
    metalStepDone = true;
    reportToBoth("Quest1_Step8_Cleared");
    reportToBoth("Tutorials_Completed");
    setShown(Stepmetal8, false);
    animate(woodPlank3Filleranim, false);
    animate(barrelFilleranim, false);
    animate(barrelanim, false);
    winParticles();
    // The scraps go on floating in until the hammer is made: the nails take
    // one and the hammer another.
    startRoutine(MetalSetting());
    keys::Tgameplay.set(1);
}

// --- phase A's controls

void objectspawn::OkOnStepSecond() {
    if (!quests::isFirstRaft(keys::Quests.get()) || keys::bush.get() <= 0 || !bush) return;
    setShown(HammerCrafingPanel, false);
    setShown(Stepbush2, false);
    setShown(Step3, true);
    bush = false;
}

void objectspawn::OkOnBarrelSecond() {
    if (!quests::isFirstRaft(keys::Quests.get()) || keys::plank.get() <= 0 || keys::barrels.get() <= 0 ||
        keys::crates.get() <= 0 || dw::isShown(Step7) || !wood)
        return;
    setShown(HammerCrafingPanel, false);
    setShown(Step3, false);
    setShown(Step7, true);
    wood = false;
}

void objectspawn::OkOnMetalStep() {
    if (!quests::isFirstRaft(keys::Quests.get()) || keys::metal.get() <= 0) return;
    setShown(HammerCrafingPanel, false);
    setShown(nailstep, true);
}

// All three handlers are tried, and their own conditions pick the step: with only a bush held,
// Step3 opens and the other two return early. The order matters, because if the first two both
// pass in one close, OkOnBarrelSecond must hide the Step3 that OkOnStepSecond has just shown.
void objectspawn::closeGuidancePanel() {
    OkOnStepSecond();
    OkOnBarrelSecond();
    OkOnMetalStep();
    // Whatever the step, the panel closes: while it is open the sea is cleared.
    setShown(HammerCrafingPanel, false);
}

void objectspawn::phaseAPanels() {
    // The nails are made: the next panel says what the hammer takes.
    if (!ninthShown && dw::isShown(nailstep) && keys::nail.get() > 0) {
        ninthShown = true;
        setShown(nailstep, false);
        Waitforninth();
    }
    // The hammer is made (never under a stopped clock: its panel sets the clock going).
    if (!eleventhAsked && keys::Hammar.get() > 0 && dw::Time::timeScale() > 0) {
        eleventhAsked = true;
        setShown(Step9, false);
        setShown(nailstep, false);
        ActiveStep11Panel();
    }
}

void objectspawn::LastStep() {
    dw::Time::setTimeScale(1);
    if (quests::isFirstRaft(keys::Quests.get()) && keys::metal.get() > 0 && keys::plank.get() > 0 &&
        keys::bush.get() > 0)
        setShown(Step12, true);
}

void objectspawn::SetAll() {
    for (const auto& k : {keys::bush, keys::metal, keys::plank}) k.set(0);
}

void objectspawn::Waitforninth() { setShown(Step9, true); }

// The notice and the ad depend on the network, but the delayed ActivePanel does not. Offline,
// Step11 still appears after the same wait.
void objectspawn::ActiveStep11Panel() {
    dw::Time::setTimeScale(1);
    if (dw::Device::networkReachable()) {
        setShown(admightAppear, true);
        ads::ShowAd(0);
    }
    invoke("ActivePanel", steptimes::step11Panel);
}

void objectspawn::ActivePanel() {
    dw::Time::setTimeScale(1);
    setShown(admightAppear, false);
    setShown(Step11, true);
}

void objectspawn::ActiveHammerMessagePanel() { invoke("ActiveStephammmerPanel", steptimes::hammerMessage); }

void objectspawn::ActiveStephammmerPanel() {
    dw::Time::setTimeScale(1);
    dw::log("testingg");
    if (dw::Component* q = questManager.get()) q->callOperation("TestHammercrafting");
}

void objectspawn::OnWoodQuestCompleting() {
    if (!quests::isFirstRaft(keys::Quests.get()) || keys::bush.get() <= 0 || keys::plank.get() < 0) return;
    setShown(questStepbush2, false);
    setShown(questStepwood5, true);
    metal1 = true;
}

void objectspawn::OnMetalQuestCompleting() {
    if (!quests::isFirstRaft(keys::Quests.get()) || keys::bush.get() <= 0 || keys::plank.get() <= 0 ||
        keys::metal.get() < 0)
        return;
    metal1 = false;
    setShown(questStepwood5, false);
    setShown(questStepmetal8, true);
}

void objectspawn::OnHammerCompleting() {
    if (!quests::isFirstRaft(valueOfquest) || PartB) return; // phase B begins once
    startRoutine(ActivateStepQuest1());
    dw::Time::setTimeScale(1);
    partA = false;
    PartB = true;
    spawning = true;
    for (const auto& k : {keys::barrels, keys::crates, keys::plank}) k.set(0);
    for (const auto& k : keys::clearedByHammer) k.set(0);
    for (const auto& k : keys::vitals) k.remove();
    keys::PartB.set(1); // a restart from here on goes on with phase B
    cancelInvoke("SpawnMetal");
    for (auto* p : {&HammerCrafingPanel, &nailstep, &Step3, &Step7, &Step9, &Step11}) setShown(*p, false);
    for (const char* op : {"SpawnCrateTwo", "SpawnaingBarrelTwo", "SpawnaingWoodTwo"})
        repeat(op, spawntimes::nextInChain);
    ads::HideRecBanner();
}

// --- the second collecting chain

void objectspawn::bushesTwoStep() {
    if (keys::bush.get() <= 0) return;
    winParticles();
    invoke("BushAnimDelyTwo", steptimes::cheer);
    cancelInvoke("SpawnBushesTwo");
    if (!isInvoking("SpawnWoodTwo")) repeat("SpawnWoodTwo", spawntimes::nextInChain);
    if (keys::Hammar.get() > 0 && QuestBushtxt) QuestBushtxt->text = "1";
}

void objectspawn::woodTwoStep() {
    if (keys::plank.get() <= 0) return;
    winParticles();
    invoke("WoodAnimDelyTwo", steptimes::lateCheer);
    cancelInvoke("SpawnBushesTwo");
    cancelInvoke("SpawnWoodTwo");
    if (!isInvoking("SpawnMetalTwo")) repeat("SpawnMetalTwo", spawntimes::nextInChain);
    animate(bushquestAnim, false);
    setShown(bushquestAnimFiller, false);
    animate(woodquestAnimFiller, false);
    setShown(BushQuestfillerpng, true);
    animate(hammerQuestAnimFillerThree);
    if (keys::Hammar.get() > 0 && QuestWoodtxt) QuestWoodtxt->text = "1";
}

void objectspawn::metalTwoStep() {
    onetime = false;
    if (keys::metal.get() <= 0) return;
    animate(woodquestAnimFiller, false);
    setShown(woodquesfillrpng, true);
    setShown(woodquesTick, true);
    setShown(MetalQuestTick, true);
    cancelInvoke("SpawnMetalTwo");
    winParticles();
    invoke("MetalAnimDelyTwo", steptimes::lateCheer);
    if (!isInvoking("ObjectSpawn")) invokeRepeating("ObjectSpawn", starting_spawn_time, repeating_spawn_time);
    reportToBoth("Tutorials_Completed");
    keys::Tgameplay.set(1);
    if (keys::Hammar.get() > 0 && QuestMetaltxt) QuestMetaltxt->text = "1";
}

// --- phase B: raft pieces and floors

void objectspawn::raftPieceGuidance() {
    if (keys::crates.get() <= 0 || keys::plank.get() <= 0 || keys::barrels.get() <= 0) return;
    if (dw::isShown(invetorypanel) || dw::isShown(progresspanel) || dw::isShown(Step13)) return;
    const int pieces = keys::raftpiece.get();
    bool hint = true;
    if (pieces == 0 && mesh1) {
        mesh1 = false;
        mesh2 = true;
    } else if (pieces == 1 && mesh2) {
        mesh2 = false;
        mesh3 = true;
    } else if (pieces == 2 && mesh3) {
        mesh2 = mesh3 = false;
        mesh4 = true;
    } else if (pieces >= 3 && mesh4) {
        keys::Hammar.set(1);
        mesh4 = false;
    } else {
        hint = false;
    }
    if (!hint) return;
    setShown(plankcraftTut, true);
    setShown(progresspanel, false);
    setShown(touchControlsPanel, true);
    setShown(playerscreenpanel, true);
}

void objectspawn::meshProperties(int piece) {
    bool allowed = false;
    switch (piece) {
    case 1:
        allowed = !mesh1 && mesh2;
        break;
    case 2:
        allowed = !mesh2 && mesh3 && !mesh4;
        break;
    case 3:
        allowed = !mesh3 && !mesh2 && !mesh1;
        if (allowed) checking = false;
        break;
    case 4:
        allowed = !checking && !mesh3 && !mesh1 && !mesh2 && keys::raftpiece.get() >= 4;
        break;
    default:
        return;
    }
    // A piece placed already, or offered and waiting for the place button, is
    // not offered again: the player is not turned and held a second time.
    const std::size_t i = std::size_t(piece - 1);
    if (!allowed || keys::FloorCount.get() >= piece || dw::isShown(*ghosts()[i])) return;
    setShown(Step13, true);
    setShown(*ghosts()[i], true);
    setShown(piece == 4 ? Mesh3 : Mesh4, false);
    animate(*ghostParts()[i]);
    auto tr = triggers();
    for (std::size_t n = 0; n < 4; ++n) setShown(*tr[n], n == i);
    turnPlayerTo(*ghostParts()[i]);
    holdPlayer(true);
}

void objectspawn::PlaceMeshPieces() {
    static constexpr const char* waits[] = {"FloorOneWaiting", "Floor2ndWaiting", "Floor3rdWaiting", "Floor4thWaiting"};
    const int placed = keys::FloorCount.get();
    if (placed < 0 || placed > 3) return;
    // Only the floor whose ghost is waiting.
    if (!dw::isShown(*ghosts()[std::size_t(placed)])) return;
    HammerAnimations();
    invoke(waits[placed], steptimes::pieceAfterHammer);
}

void objectspawn::floorPlaced(int piece) {
    const std::size_t i = std::size_t(piece - 1);
    if (keys::FloorCount.get() >= piece) return; // a second press of the same piece
    setShown(*floors()[i], true);
    if (piece == 1)
        for (std::size_t n = 1; n < 4; ++n) setShown(*floors()[n], false);
    setShown(*ghosts()[i], false);
    setShown(Step13, false);
    keys::FloorCount.set(piece);
    invoke("ShowQuestBuildingPanel", steptimes::buildingPanel);
    static constexpr const char* sprites[] = {"Mesh1SpriteAnimation", "Mesh2SpriteAnimation", "Mesh3SpriteAnimation",
                                              "Mesh4SpriteAnimation"};
    invoke(sprites[i], steptimes::pieceSprite);
    winParticles();
    holdPlayer(false);
    if (piece == 4) QuestOneComplete();
}

// Plays the piece's animated sprite first. The delayed call of the same number then swaps it for
// the still one through spriteSettle.
void objectspawn::meshSpriteAnimation(int piece) {
    const std::size_t i = std::size_t(piece - 1);
    setShown(*animSprites()[i], true);
    animate(*animSprites()[i]);
    static constexpr const char* delays[] = {"Sprite1Delay", "Sprite2Delay", "Sprite3Delay", "Sprite4Delay"};
    invoke(delays[i], steptimes::spriteSettle);
}

void objectspawn::spriteSettle(int piece) {
    const std::size_t i = std::size_t(piece - 1);
    setShown(*animSprites()[i], false);
    setShown(*sprites()[i], true);
}

void objectspawn::ShowQuestBuildingPanel() { setShown(quest1meshpanel, true); }

void objectspawn::JustJoistick() {
    if (keys::FloorCount.get() <= 4 && !justjoy) {
        setShown(justjoytick, true);
        setShown(touchControlsPanel, true);
    } else if (keys::FloorCount.get() > 4) {
        justjoy = true;
        setShown(justjoytick, false);
        setShown(touchControlsPanel, false);
    }
}

void objectspawn::QuestOneComplete() {
    for (auto* t : triggers()) setShown(*t, false);
    if (keys::FloorCount.get() > 3) setShown(Step12, true);
}

void objectspawn::HammerAnimations() {
    if (dw::Component* q = questManager.get()) q->callOperation("HammerAnimation");
}

void objectspawn::turnPlayerTo(const dw::Ref<dw::GameObject>& target) {
    dw::GameObject* p = player.get();
    if (!p || !target) return;
    const dw::Vec3 d = target->transform().position() - p->transform().position();
    // Almost directly above or below the target there is no meaningful heading, so the player
    // keeps the current one.
    if (std::abs(d.x) + std::abs(d.z) < 1e-4f) return;
    // Only the heading is set, measured from +z towards +x, and height is ignored: a target at
    // offset (1, 0, 0) gives 90 degrees. Pitch and roll become 0.
    p->transform().setEuler(dw::Vec3(0, glm::degrees(std::atan2(d.x, d.z)), 0));
}

void objectspawn::holdPlayer(bool held) {
    // The wish is recorded even when no controller is attached.
    offeredHeld = held;
    if (dw::FirstPersonController* c = personController.get()) c->setEnabled(!held);
}

// --- completion hints of the next quests: each shows once the quest's own
// build would succeed (the build button's test), so "all there" is true.

void objectspawn::QuestTwoComplete() {
    if (keys::Quests.get() == 1 && questBuildable(1)) setShown(Step15, true);
}

void objectspawn::QuestThreeComplete() {
    if (keys::Quests.get() == 2 && questBuildable(2)) setShown(Step15, true);
}

void objectspawn::QuestFourComplete() {
    if (keys::Quests.get() == 3 && questBuildable(3)) setShown(Step15, true);
}

} // namespace game
