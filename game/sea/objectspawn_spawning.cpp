// The spawner's start-up schedule and its spawn routines.
#include "game/sea/DestroyClones.h"
#include "game/sea/objectspawn.h"
#include "game/shared/Keys.h"
#include "game/shared/QuestTable.h"
#include "game/shared/Vitals.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/store/Prefs.h"

namespace game {

// Puts floating things into the sea, at most one per routine call, and leads the tutorial from one
// kind to the next. start() reads the quest number into valueOfquest, and startSchedule() then
// turns that quest's table row into repeating calls. Those calls reach the routines by name, so
// renaming a routine means changing its strings too. The spawn routines place through placeAt(),
// whose nullptr means nothing was placed, and most follow-up steps depend on that result. The
// flags limiting, spawning and limitizes are shared with update(), which changes them according to
// what is afloat or held.
void objectspawn::awake() { instances::objectspawn = this; }

void objectspawn::start() {
    instances::objectspawn = this;
    // Must come before startSchedule(), which picks the quest's row by this value.
    valueOfquest = keys::Quests.get();
    // Hidden before startSchedule() runs, because that may show one of these panels again as the
    // quest's guide; in the reverse order the guide would vanish at once.
    for (auto* panel :
         {&quest2position1, &quest2position2, &quest2position3, &quest2lastpostion, &hammerGuidePanel,
          &quest1guidepanel, &fenceGuidePanel, &plankcraftquest2, &stepquest2, &stepquest1, &quest2tuguide})
        setShown(*panel, false);
    limitizes = false;
    buildingStart();
    startSchedule();
    setShown(HammerCrafingPanel, false);
    firstRaftStart();
}

namespace {
// The panel is taken by value so that the coroutine keeps its own Ref after startSchedule() has
// returned.
dw::Routine showAfterRealSeconds(dw::Ref<dw::GameObject> panel, double seconds) {
    co_await dw::waitRealSeconds(seconds);
    setShown(panel, true);
}

// The timing of a scheduled call.
spawntimes::Repeat timingOf(quests::Cadence c) {
    using enum quests::Cadence;
    switch (c) {
    case leaf:
        return spawntimes::leaf;
    case bushes:
        return spawntimes::bushes;
    case crate:
        return spawntimes::crate;
    case wood:
        return spawntimes::wood;
    case barrel:
        return spawntimes::barrel;
    case metal:
        return spawntimes::metal;
    case cloth:
        return spawntimes::cloth;
    case Script:
        return spawntimes::questScript;
    case Testing:
        return spawntimes::questOneTesting;
    }
    // Reached only by a value outside the cadences listed above, which then gets the quest
    // script's timing.
    return spawntimes::questScript;
}
} // namespace

// Maps a guide from the quest table to the address of the member that holds its panel, so
// startSchedule() can show or hide it without knowing which one it is. None gives nullptr: nothing
// to switch.
dw::Ref<dw::GameObject>* objectspawn::guide(quests::Guide g) {
    using enum quests::Guide;
    switch (g) {
    case None:
        return nullptr;
    case fenceGuidePanel:
        // The this-> is needed here and below: using enum brings in an enumerator of the same
        // name, which hides the member inside this function.
        return &this->fenceGuidePanel;
    case quest2tuguide:
        return &this->quest2tuguide;
    case quest3tuguide:
        return &this->quest3tuguide;
    case quest4tuguide:
        return &this->quest4tuguide;
    case quest5tuguide:
        return &this->quest5tuguide;
    case quest7tuguide:
        return &this->quest7tuguide;
    case plankcraftquest3:
        return &this->plankcraftquest3;
    }
    return nullptr;
}

void objectspawn::startSchedule() {
    const int q = valueOfquest;
    if (quests::pastFirstRaft(q)) invokeRepeating("ObjectSpawn", starting_spawn_time, repeating_spawn_time);
    // 10 and above (and a negative index): only the random pool
    const quests::QuestRow* row = quests::questRow(q);
    if (!row) return;
    for (quests::Target t : row->resetsAtStart) dw::Prefs::setInt(quests::counterOf(t), 0);
    for (const quests::ScheduledCall& c : row->schedule) repeat(c.op, timingOf(c.cadence));
    if (auto* panel = guide(row->shows)) setShown(*panel, true);
    // Hiding comes after showing, so a panel named for both ends up hidden.
    if (auto* panel = guide(row->hides)) setShown(*panel, false);
    if (row->sharkRests) SharkAtack();
    // Zero or less means the quest has no delayed second step, and no routine is started.
    if (row->secondStepAfterReal > 0) startRoutine(showAfterRealSeconds(stepquest2, row->secondStepAfterReal));
}

// --- placing

bool objectspawn::pointIsFree(const dw::Vec3& p) {
    // The point counts as free only if both tests find nothing within 0.1 of it.
    return !dw::Physics::checkSphere(p, 0.1f) && !dw::Physics::checkCapsule(p, p, 0.1f);
}

// Copies tmpl to one randomly chosen point and returns the copy, or nullptr if the set is empty,
// the template is missing, the chosen point is gone or the spot is taken. It tries one point per
// call, so a blocked spot costs that turn and the caller's next repeat draws again. With testFree
// false the copy may land on top of something.
dw::GameObject* objectspawn::placeAt(const std::vector<dw::Ref<dw::GameObject>>& points, dw::GameObject* tmpl,
                                     bool testFree) {
    if (points.empty() || !tmpl) {
        dw::log(points.empty() ? "objectspawn: a spawn routine ran with an empty spawn point set"
                               : "objectspawn: a spawn routine has no template");
        return nullptr;
    }
    // The empty check above matters here: the random index needs at least one point to choose
    // from.
    const auto& point = points[std::size_t(dw::Random::range(0, int(points.size())))];
    if (!point) return nullptr;
    dw::Vec3 p = point->transform().position();
    if (testFree && !pointIsFree(p)) return nullptr;
    // The position comes from the point but the rotation from the template, so turning a spawn
    // point has no effect on what appears there.
    dw::GameObject& copy = dw::Objects::instantiate(*tmpl, p, tmpl->transform().rotation());
    temp = &copy;
    return &copy;
}

// Removes at most one object per call and does nothing if the name isn't found. Copies are looked
// up by their "(Clone)" names, so renaming a template means changing the strings passed here.
void objectspawn::removeOne(std::string_view name) {
    if (dw::GameObject* o = dw::Objects::find(name)) dw::Objects::destroy(*o);
}

// --- the spawn routines

void objectspawn::SpawnLeaf() {
    if (quests::pastFirstRaft(valueOfquest)) {
        setShown(StepLeaf1, false);
        setShown(Stepbush2, false);
        placeAt(New_spawnpoints, SpawnLeaf_obj.get());
    } else if (placeAt(Quest1New_spawnpoints, SpawnLeaf_obj.get())) {
        // Tested only after a leaf was really placed; a blocked point leaves the step for a later
        // call.
        leafStepTest();
    }
}

// Past the first raft the two hints are hidden even if no bush can be placed; before that, the
// tutorial step is tested only after a successful placement.
void objectspawn::SpawnBushes() {
    if (quests::pastFirstRaft(valueOfquest)) {
        setShown(Stepcrate4, false);
        setShown(leafFillePng, false);
        placeAt(New_spawnpoints, SpawnBushes_obj.get());
    } else if (placeAt(Quest1New_spawnpoints, SpawnBushes_obj.get())) {
        bushStepTest();
    }
}

// limitizes chooses the path during the first raft: set, crates use the quest-1 points and run the
// step test; clear, they use the general points like later quests. start() clears it.
void objectspawn::SpawnCrate() {
    if (quests::isFirstRaft(valueOfquest) && limitizes) {
        if (placeAt(Quest1New_spawnpoints, SpawnCrate_obj.get())) {
            crateStepTest();
            afterCratePlacement();
        }
        // Returns even when nothing was placed, so a blocked quest-1 point doesn't fall through to
        // the general points and hide the hints.
        return;
    }
    setShown(Stepcrate4, false);
    setShown(Stepwood5, false);
    if (placeAt(New_spawnpoints, SpawnCrate_obj.get())) afterCratePlacement();
}

// Follows the same split as SpawnCrate(), but checking decides instead of limitizes.
void objectspawn::SpawnWood() {
    if (quests::isFirstRaft(valueOfquest) && checking) {
        if (placeAt(Quest1New_spawnpoints, SpawnWood_obj.get())) plankStepTest();
        return;
    }
    setShown(Stepwood5, false);
    setShown(Stepbarrel6, false);
    placeAt(New_spawnpoints, SpawnWood_obj.get());
}

// Both paths use the quest-1 points; they differ in that the first runs the step test while the
// second hides the two hints.
void objectspawn::SpawnBarrel() {
    if (quests::isFirstRaft(valueOfquest) && checking) {
        if (placeAt(Quest1New_spawnpoints, SpawnBarrel_obj.get())) {
            barrelStepTest();
            afterBarrelPlacement();
        }
        return;
    }
    setShown(Stepbarrel6, false);
    setShown(Stepmetal8, false);
    if (placeAt(Quest1New_spawnpoints, SpawnBarrel_obj.get())) afterBarrelPlacement();
}

void objectspawn::SpawnMetal() {
    if (quests::pastFirstRaft(valueOfquest)) {
        setShown(Stepmetal8, false);
        placeAt(Quest1New_spawnpoints, SpawnMetal_obj.get());
        return;
    }
    // The barrel repeat stops as soon as metal is due, whether or not this call manages to place
    // any.
    cancelInvoke("SpawnBarrel");
    if (placeAt(Quest1New_spawnpoints, SpawnMetal_obj.get())) metalStepTest();
}

void objectspawn::SpawnCloth() { placeAt(New_spawnpoints, SpawnCloth_obj.get()); }

void objectspawn::SpawnIceBox() {
    if (quests::pastFirstRaft(valueOfquest)) placeAt(Quest1New_spawnpoints, SpawnIcebox_obj.get());
}

// The three Testing routines skip the free-spot test and rely on limiting to hold the number down.
// LimitizeSpawingItems() sets it from barrels alone: 3 afloat let all three run, 4 pause them all.
void objectspawn::SpawnCrateTesting() {
    if (quests::pastFirstRaft(valueOfquest) && !limiting) placeAt(New_spawnpoints, SpawnCrate_obj.get(), false);
}

void objectspawn::SpawnWoodTesting() {
    if (quests::pastFirstRaft(valueOfquest) && !limiting) placeAt(New_spawnpoints, SpawnWood_obj.get(), false);
}

void objectspawn::SpawnBarrelTesting() {
    if (quests::pastFirstRaft(valueOfquest) && !limiting) placeAt(Quest1New_spawnpoints, SpawnBarrel_obj.get(), false);
}

// The check counts planks the player holds, not planks afloat, and is made only after a placement:
// with 1 held the other repeats go on, with 2 they stop.
void objectspawn::SpawnTwoWood() {
    if (!placeAt(New_spawnpoints, SpawnWood_obj.get())) return;
    if (quests::isFirstBuild(valueOfquest) && keys::plank.get() >= 2) {
        count = 2;
        cancelInvoke("SpawnCrate");
        cancelInvoke("SpawnWood");
        setShown(Stepwood5, false);
        setShown(Stepbarrel6, false);
    }
}

void objectspawn::ObjectSpawn() {
    if (spawnobj.empty()) {
        dw::log("objectspawn: the random pool is empty");
        return;
    }
    // An entry listed more than once in the pool is drawn more often; an empty entry gives a null
    // template, which placeAt() logs and skips.
    dw::GameObject* pick = spawnobj[std::size_t(dw::Random::range(0, int(spawnobj.size())))].get();
    placeAt(spawnpoints, pick);
}

void objectspawn::hungerSpawn() {
    if (!placeAt(New_spawnpoints, hungerspawn_obj.get())) return;
    // update() starts this repeat below hintBelow and it ends only above it, so at exactly that
    // value it keeps going. The flag and the repeat must be cleared together: without the flag
    // update() could never start it again, and without the cancel a second repeat would join the
    // first.
    if (keys::hunger.get() > bands::hintBelow) {
        hungerflag = false;
        cancelInvoke("hungerSpawn");
    }
}

// Works like hungerSpawn(), with thirst and bottleflag.
void objectspawn::thurstSpawn() {
    if (!placeAt(New_spawnpoints, bottlespawn_obj.get())) return;
    if (keys::thirst.get() > bands::hintBelow) {
        bottleflag = false;
        cancelInvoke("thurstSpawn");
    }
}

void objectspawn::SpawnBushesTwo() {
    if (quests::isFirstRaft(valueOfquest) && placeAt(Quest1New_spawnpoints, SpawnBushes_obj.get())) bushesTwoStep();
}

void objectspawn::SpawnWoodTwo() {
    if (quests::isFirstRaft(valueOfquest) && placeAt(Quest1New_spawnpoints, SpawnWood_obj.get())) woodTwoStep();
}

void objectspawn::SpawnMetalTwo() {
    if (quests::isFirstRaft(valueOfquest) && placeAt(Quest1New_spawnpoints, SpawnMetal_obj.get())) metalTwoStep();
}

// spawning comes from CheckingMeshPieces(), where the last kind found decides: with 5 crates and 2
// barrels afloat, the crates set it false and the barrels then set it true, so this may place.
void objectspawn::SpawnCrateTwo() {
    if (quests::isFirstRaft(valueOfquest) && spawning && placeAt(New_spawnpoints, SpawnCrate_obj.get()))
        raftPieceGuidance();
}

void objectspawn::SpawnaingWoodTwo() {
    if (quests::isFirstRaft(valueOfquest) && spawning) placeAt(New_spawnpoints, SpawnWood_obj.get());
}

void objectspawn::SpawnaingBarrelTwo() {
    if (quests::isFirstRaft(valueOfquest) && spawning) placeAt(New_spawnpoints, SpawnBarrel_obj.get());
}

// --- the quest-1 chain: crate, plank, barrel, leaf, bush, then planks again

void objectspawn::SpawnCrateForQuest1() {
    if (!quests::isFirstBuild(valueOfquest) || !placeAt(New_spawnpoints, SpawnCrate_obj.get())) return;
    // Each link hands over when the player holds its item, but looks only after placing another,
    // so a pick-up is noticed at the next successful placement.
    if (keys::crates.get() > 0) {
        cancelInvoke("SpawnCrateForQuest1");
        repeat("SpawnWoodForQuest1", spawntimes::nextInChain);
    }
}

void objectspawn::SpawnWoodForQuest1() {
    if (!placeAt(Quest1New_spawnpoints, SpawnWood_obj.get())) return;
    // The plank is placed in any quest; only the handover to barrels is tied to the first build.
    if (quests::isFirstBuild(valueOfquest) && keys::plank.get() > 0) {
        cancelInvoke("SpawnCrateForQuest1");
        cancelInvoke("SpawnWoodForQuest1");
        repeat("SpawnBarrelForQuest1", spawntimes::nextInChain);
    }
}

void objectspawn::SpawnBarrelForQuest1() {
    if (!placeAt(Quest1New_spawnpoints, SpawnBarrel_obj.get())) return;
    if (keys::barrels.get() > 0) {
        setShown(quest1firstTut, true);
        // Cancels the earlier links as well as this one, so none keeps running beside the leaf
        // link.
        cancelInvoke("SpawnCrateForQuest1");
        cancelInvoke("SpawnWoodForQuest1");
        cancelInvoke("SpawnBarrelForQuest1");
        repeat("SpawnLeafForQuest1", spawntimes::nextInChain);
    }
}

void objectspawn::SpawnLeafForQuest1() {
    if (!placeAt(Quest1New_spawnpoints, SpawnLeaf_obj.get())) return;
    if (quests::isFirstBuild(valueOfquest) && keys::leaves.get() > 0) {
        cancelInvoke("SpawnLeafForQuest1");
        cancelInvoke("SpawnBarrelForQuest1");
        repeat("SpawnBushesForQuest1", spawntimes::nextInChain);
    }
}

void objectspawn::SpawnBushesForQuest1() {
    if (!placeAt(Quest1New_spawnpoints, SpawnBushes_obj.get())) return;
    if (quests::isFirstBuild(valueOfquest) && keys::bush.get() > 0) {
        // Setting Rope1 to 1 keeps the tutorial panel from being shown again at each later
        // placement.
        if (keys::Rope1.get() <= 0) {
            setShown(quest1secondTut, true);
            keys::Rope1.set(1);
        }
        // Once is enough: a second start on every later placement would stack
        // plank spawners without end.
        if (!isInvoking("SpawnTwoWoodForQuest1")) repeat("SpawnTwoWoodForQuest1", spawntimes::nextInChain);
    }
}

void objectspawn::SpawnTwoWoodForQuest1() {
    if (!placeAt(Quest1New_spawnpoints, SpawnWood_obj.get())) return;
    if (quests::isFirstBuild(valueOfquest) && keys::plank.get() > 1) {
        cancelInvoke("SpawnCrateForQuest1");
        cancelInvoke("SpawnWoodForQuest1");
    }
}

// --- starters reached by name

void objectspawn::JusCrate() {
    if (quests::isFirstRaft(valueOfquest) && keys::crates.get() >= 0) repeat("SpawnCrate", spawntimes::nextInChain);
}

// Needs a crate in hand but no plank yet; JustBarrel() needs both, which keeps the order crate,
// plank, barrel.
void objectspawn::JustWood() {
    if (quests::isFirstRaft(valueOfquest) && keys::crates.get() > 0 && keys::plank.get() >= 0)
        repeat("SpawnWood", spawntimes::nextInChain);
}

void objectspawn::JustBarrel() {
    if (quests::isFirstRaft(valueOfquest) && keys::barrels.get() >= 0 && keys::crates.get() > 0 &&
        keys::plank.get() > 0)
        repeat("SpawnBarrel", spawntimes::nextInChain);
}

// Switches off only the shark's bite component, found by its class name as a string; without the
// shark or that component it does nothing.
void objectspawn::SharkAtack() {
    if (!sharkAttack) return;
    if (dw::Component* shark = sharkAttack->getComponentByName("BiteAttackShark")) shark->setEnabled(false);
}

} // namespace game
