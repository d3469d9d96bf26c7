// The spawner's start-up schedule and its spawn routines.
#include "game/sea/DestroyClones.h"
#include "game/sea/objectspawn.h"
#include "game/shared/Keys.h"
#include "game/shared/Vitals.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/store/Prefs.h"

namespace game {

void objectspawn::awake() { instances::objectspawn = this; }

void objectspawn::start() {
    instances::objectspawn = this;
    valueOfquest = keys::Quests.get();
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
// The first quest's second step shows this long (real time) after the start.
constexpr double kStepQuest2AfterSeconds = 5;

dw::Routine showAfterRealSeconds(dw::Ref<dw::GameObject> panel, double seconds) {
    co_await dw::waitRealSeconds(seconds);
    setShown(panel, true);
}
} // namespace

namespace {
// One repeating call of the start-up schedule.
struct Call {
    const char* op;
    spawntimes::Repeat when;
};
constexpr Call leaf{"SpawnLeaf", spawntimes::leaf}, bushes{"SpawnBushes", spawntimes::bushes},
    crate{"SpawnCrate", spawntimes::crate}, wood{"SpawnWood", spawntimes::wood},
    barrel{"SpawnBarrel", spawntimes::barrel}, metal{"SpawnMetal", spawntimes::metal},
    cloth{"SpawnCloth", spawntimes::cloth}, hammerButton{"ActivehammerButton", spawntimes::questScript};
constexpr Call script(const char* op) { return {op, spawntimes::questScript}; }
constexpr Call testing(const char* op) { return {op, spawntimes::questOneTesting}; }

// What a quest index starts with: the counters it sets to 0, its repeating
// calls in the order they start, and the guide it shows or the panel it hides.
struct QuestStart {
    std::vector<Key<int>> resets;
    std::vector<Call> calls;
    dw::Ref<dw::GameObject> objectspawn::*shows = nullptr;
    dw::Ref<dw::GameObject> objectspawn::*hides = nullptr;
};

const std::vector<QuestStart>& questStarts() {
    static const std::vector<QuestStart> starts = {
        {{}, {leaf, script("JustQuest0")}, nullptr, &objectspawn::fenceGuidePanel},
        {{keys::wood},
         {testing("SpawnCrateTesting"), testing("SpawnLeaf"), testing("SpawnBushes"), testing("SpawnWoodTesting"),
          testing("SpawnBarrelTesting"), testing("SpawnMetal"), script("JustQuset1")},
         &objectspawn::quest2tuguide},
        {{keys::wood, keys::grass, keys::metal}, {leaf, bushes, crate, wood, barrel, metal}},
        {{keys::woodenwall, keys::grass, keys::metal},
         {leaf, bushes, crate, wood, barrel, metal, script("JustQuset3")},
         &objectspawn::quest3tuguide},
        {{keys::wood, keys::grass, keys::metal},
         {leaf, bushes, crate, wood, barrel, metal, script("JustQuset4")},
         &objectspawn::quest4tuguide},
        {{keys::wood, keys::grass, keys::metal},
         {script("JustQuset5"), leaf, bushes, crate, wood, barrel},
         &objectspawn::quest5tuguide},
        {{}, {hammerButton, leaf, bushes, crate, wood, barrel, metal}},
        {{keys::woodenwall},
         {hammerButton, script("JustQuset7"), cloth, crate, wood, barrel, metal},
         &objectspawn::quest7tuguide,
         &objectspawn::plankcraftquest3},
        {{}, {hammerButton, leaf, bushes, crate, wood, barrel, cloth}},
        {{}, {hammerButton, crate, wood, barrel, metal}},
        // 10 and above (and a negative index): only the random pool
    };
    return starts;
}
} // namespace

void objectspawn::startSchedule() {
    const int q = valueOfquest;
    if (q >= 1) invokeRepeating("ObjectSpawn", starting_spawn_time, repeating_spawn_time);
    if (q < 0 || q >= int(questStarts().size())) return;
    const QuestStart& start = questStarts()[std::size_t(q)];
    for (const auto& k : start.resets) k.set(0);
    for (const Call& c : start.calls) repeat(c.op, c.when);
    if (start.shows) setShown(this->*start.shows, true);
    if (start.hides) setShown(this->*start.hides, false);
    if (q == 0) SharkAtack();
    if (q == 1) startRoutine(showAfterRealSeconds(stepquest2, kStepQuest2AfterSeconds));
}

// --- placing

bool objectspawn::pointIsFree(const dw::Vec3& p) {
    return !dw::Physics::checkSphere(p, 0.1f) && !dw::Physics::checkCapsule(p, p, 0.1f);
}

dw::GameObject* objectspawn::placeAt(const std::vector<dw::Ref<dw::GameObject>>& points, dw::GameObject* tmpl,
                                     bool testFree) {
    if (points.empty() || !tmpl) {
        dw::log(points.empty() ? "objectspawn: a spawn routine ran with an empty spawn point set"
                               : "objectspawn: a spawn routine has no template");
        return nullptr;
    }
    const auto& point = points[std::size_t(dw::Random::range(0, int(points.size())))];
    if (!point) return nullptr;
    dw::Vec3 p = point->transform().position();
    if (testFree && !pointIsFree(p)) return nullptr;
    dw::GameObject& copy = dw::Objects::instantiate(*tmpl, p, tmpl->transform().rotation());
    temp = &copy;
    return &copy;
}

void objectspawn::removeOne(std::string_view name) {
    if (dw::GameObject* o = dw::Objects::find(name)) dw::Objects::destroy(*o);
}

// --- the spawn routines

void objectspawn::SpawnLeaf() {
    if (valueOfquest > 0) {
        setShown(StepLeaf1, false);
        setShown(Stepbush2, false);
        placeAt(New_spawnpoints, SpawnLeaf_obj.get());
    } else if (placeAt(Quest1New_spawnpoints, SpawnLeaf_obj.get())) {
        leafStepTest();
    }
}

void objectspawn::SpawnBushes() {
    if (valueOfquest > 0) {
        setShown(Stepcrate4, false);
        setShown(leafFillePng, false);
        placeAt(New_spawnpoints, SpawnBushes_obj.get());
    } else if (placeAt(Quest1New_spawnpoints, SpawnBushes_obj.get())) {
        bushStepTest();
    }
}

void objectspawn::SpawnCrate() {
    if (valueOfquest == 0 && limitizes) {
        if (placeAt(Quest1New_spawnpoints, SpawnCrate_obj.get())) {
            crateStepTest();
            afterCratePlacement();
        }
        return;
    }
    setShown(Stepcrate4, false);
    setShown(Stepwood5, false);
    if (placeAt(New_spawnpoints, SpawnCrate_obj.get())) afterCratePlacement();
}

void objectspawn::SpawnWood() {
    if (valueOfquest == 0 && checking) {
        if (placeAt(Quest1New_spawnpoints, SpawnWood_obj.get())) plankStepTest();
        return;
    }
    setShown(Stepwood5, false);
    setShown(Stepbarrel6, false);
    placeAt(New_spawnpoints, SpawnWood_obj.get());
}

void objectspawn::SpawnBarrel() {
    if (valueOfquest == 0 && checking) {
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
    if (valueOfquest > 0) {
        setShown(Stepmetal8, false);
        placeAt(Quest1New_spawnpoints, SpawnMetal_obj.get());
        return;
    }
    cancelInvoke("SpawnBarrel");
    if (placeAt(Quest1New_spawnpoints, SpawnMetal_obj.get())) metalStepTest();
}

void objectspawn::SpawnCloth() { placeAt(New_spawnpoints, SpawnCloth_obj.get()); }

void objectspawn::SpawnIceBox() {
    if (valueOfquest > 0) placeAt(Quest1New_spawnpoints, SpawnIcebox_obj.get());
}

void objectspawn::SpawnCrateTesting() {
    if (valueOfquest > 0 && !limiting) placeAt(New_spawnpoints, SpawnCrate_obj.get(), false);
}

void objectspawn::SpawnWoodTesting() {
    if (valueOfquest > 0 && !limiting) placeAt(New_spawnpoints, SpawnWood_obj.get(), false);
}

void objectspawn::SpawnBarrelTesting() {
    if (valueOfquest > 0 && !limiting) placeAt(Quest1New_spawnpoints, SpawnBarrel_obj.get(), false);
}

void objectspawn::SpawnTwoWood() {
    if (!placeAt(New_spawnpoints, SpawnWood_obj.get())) return;
    if (valueOfquest == 1 && keys::plank.get() >= 2) {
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
    dw::GameObject* pick = spawnobj[std::size_t(dw::Random::range(0, int(spawnobj.size())))].get();
    placeAt(spawnpoints, pick);
}

void objectspawn::hungerSpawn() {
    if (!placeAt(New_spawnpoints, hungerspawn_obj.get())) return;
    if (keys::hunger.get() > bands::hintBelow) {
        hungerflag = false;
        cancelInvoke("hungerSpawn");
    }
}

void objectspawn::thurstSpawn() {
    if (!placeAt(New_spawnpoints, bottlespawn_obj.get())) return;
    if (keys::thirst.get() > bands::hintBelow) {
        bottleflag = false;
        cancelInvoke("thurstSpawn");
    }
}

void objectspawn::SpawnBushesTwo() {
    if (valueOfquest == 0 && placeAt(Quest1New_spawnpoints, SpawnBushes_obj.get())) bushesTwoStep();
}

void objectspawn::SpawnWoodTwo() {
    if (valueOfquest == 0 && placeAt(Quest1New_spawnpoints, SpawnWood_obj.get())) woodTwoStep();
}

void objectspawn::SpawnMetalTwo() {
    if (valueOfquest == 0 && placeAt(Quest1New_spawnpoints, SpawnMetal_obj.get())) metalTwoStep();
}

void objectspawn::SpawnCrateTwo() {
    if (valueOfquest == 0 && spawning && placeAt(New_spawnpoints, SpawnCrate_obj.get())) raftPieceGuidance();
}

void objectspawn::SpawnaingWoodTwo() {
    if (valueOfquest == 0 && spawning) placeAt(New_spawnpoints, SpawnWood_obj.get());
}

void objectspawn::SpawnaingBarrelTwo() {
    if (valueOfquest == 0 && spawning) placeAt(New_spawnpoints, SpawnBarrel_obj.get());
}

// --- the quest-1 chain: crate, plank, barrel, leaf, bush, then planks again

void objectspawn::SpawnCrateForQuest1() {
    if (valueOfquest != 1 || !placeAt(New_spawnpoints, SpawnCrate_obj.get())) return;
    if (keys::crates.get() > 0) {
        cancelInvoke("SpawnCrateForQuest1");
        repeat("SpawnWoodForQuest1", spawntimes::nextInChain);
    }
}

void objectspawn::SpawnWoodForQuest1() {
    if (!placeAt(Quest1New_spawnpoints, SpawnWood_obj.get())) return;
    if (valueOfquest == 1 && keys::plank.get() > 0) {
        cancelInvoke("SpawnCrateForQuest1");
        cancelInvoke("SpawnWoodForQuest1");
        repeat("SpawnBarrelForQuest1", spawntimes::nextInChain);
    }
}

void objectspawn::SpawnBarrelForQuest1() {
    if (!placeAt(Quest1New_spawnpoints, SpawnBarrel_obj.get())) return;
    if (keys::barrels.get() > 0) {
        setShown(quest1firstTut, true);
        cancelInvoke("SpawnCrateForQuest1");
        cancelInvoke("SpawnWoodForQuest1");
        cancelInvoke("SpawnBarrelForQuest1");
        repeat("SpawnLeafForQuest1", spawntimes::nextInChain);
    }
}

void objectspawn::SpawnLeafForQuest1() {
    if (!placeAt(Quest1New_spawnpoints, SpawnLeaf_obj.get())) return;
    if (valueOfquest == 1 && keys::leaves.get() > 0) {
        cancelInvoke("SpawnLeafForQuest1");
        cancelInvoke("SpawnBarrelForQuest1");
        repeat("SpawnBushesForQuest1", spawntimes::nextInChain);
    }
}

void objectspawn::SpawnBushesForQuest1() {
    if (!placeAt(Quest1New_spawnpoints, SpawnBushes_obj.get())) return;
    if (valueOfquest == 1 && keys::bush.get() > 0) {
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
    if (valueOfquest == 1 && keys::plank.get() > 1) {
        cancelInvoke("SpawnCrateForQuest1");
        cancelInvoke("SpawnWoodForQuest1");
    }
}

// --- starters reached by name

void objectspawn::JusCrate() {
    if (valueOfquest == 0 && keys::crates.get() >= 0) repeat("SpawnCrate", spawntimes::nextInChain);
}

void objectspawn::JustWood() {
    if (valueOfquest == 0 && keys::crates.get() > 0 && keys::plank.get() >= 0)
        repeat("SpawnWood", spawntimes::nextInChain);
}

void objectspawn::JustBarrel() {
    if (valueOfquest == 0 && keys::barrels.get() >= 0 && keys::crates.get() > 0 && keys::plank.get() > 0)
        repeat("SpawnBarrel", spawntimes::nextInChain);
}

void objectspawn::SharkAtack() {
    if (!sharkAttack) return;
    if (dw::Component* shark = sharkAttack->getComponentByName("BiteAttackShark")) shark->setEnabled(false);
}

} // namespace game
