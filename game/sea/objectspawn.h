#pragma once
// The debris spawner and quest scripter of the gameplay scene. At scene start
// it reads the quest index and starts that quest's repeating spawn calls; each
// call places one copy of one item kind at a free spawn point. Every frame it
// keeps what floats in check: kinds the player already holds are taken away,
// spawners pause when too many copies float, and a tutorial panel clears the
// sea. Low hunger and thirst send food cans and water bottles.
//
// The quest scripts (the first raft, the building quests, the step guidance)
// live in this same component, each in a source file of its own; this header
// is the one place where their fields and operations are declared. The
// spawner's own code is objectspawn_spawning.cpp (start-up, spawn routines)
// and objectspawn_limits.cpp (the per-frame limits).
#include "game/shared/Instances.h"
#include "game/shared/Links.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <string_view>
#include <vector>

namespace dw {
class Button;
}

namespace game {

class objectspawn : public dw::Component, public SpawnerLink {
    DW_OPERATIONS(objectspawn,
                  // spawn routines
                  DW_OP(SpawnLeaf), DW_OP(SpawnBushes), DW_OP(SpawnCrate), DW_OP(SpawnWood), DW_OP(SpawnBarrel),
                  DW_OP(SpawnMetal), DW_OP(SpawnCloth), DW_OP(SpawnIceBox), DW_OP(SpawnCrateTesting),
                  DW_OP(SpawnWoodTesting), DW_OP(SpawnBarrelTesting), DW_OP(SpawnTwoWood), DW_OP(ObjectSpawn),
                  DW_OP(hungerSpawn), DW_OP(thurstSpawn), DW_OP(SpawnBushesTwo), DW_OP(SpawnWoodTwo),
                  DW_OP(SpawnMetalTwo), DW_OP(SpawnCrateTwo), DW_OP(SpawnaingWoodTwo), DW_OP(SpawnaingBarrelTwo),
                  DW_OP(SpawnCrateForQuest1), DW_OP(SpawnWoodForQuest1), DW_OP(SpawnBarrelForQuest1),
                  DW_OP(SpawnLeafForQuest1), DW_OP(SpawnBushesForQuest1), DW_OP(SpawnTwoWoodForQuest1), DW_OP(JusCrate),
                  DW_OP(JustWood), DW_OP(JustBarrel), DW_OP(SharkAtack),
                  // quest scripts started by the schedule
                  DW_OP(JustQuest0), DW_OP(JustQuset1), DW_OP(JustQuset3), DW_OP(JustQuset4), DW_OP(JustQuset5),
                  DW_OP(JustQuset7), DW_OP(ActivehammerButton))
public:
    static objectspawn* Instance() { return instances::as<objectspawn>(instances::objectspawn); }
    dw::GameObject* adNotice() const override { return admightAppear.get(); }

    // --- templates
    dw::Ref<dw::GameObject> SpawnLeaf_obj, SpawnBushes_obj, SpawnCrate_obj, SpawnWood_obj, SpawnBarrel_obj,
        SpawnMetal_obj, SpawnCloth_obj, SpawnIcebox_obj;
    dw::Ref<dw::GameObject> bottlespawn_obj;       // water bottle
    dw::Ref<dw::GameObject> hungerspawn_obj;       // food can
    std::vector<dw::Ref<dw::GameObject>> spawnobj; // the random pool

    // --- spawn point sets: the main points, the tutorial points, the random pool's points
    std::vector<dw::Ref<dw::GameObject>> New_spawnpoints, Quest1New_spawnpoints, spawnpoints;

    // --- scene objects the spawner shows, hides or switches
    dw::Ref<dw::GameObject> HammerCrafingPanel; // the collecting guidance panel
    dw::Ref<dw::GameObject> sharkAttack;        // the shark
    dw::Ref<dw::Button> thirstButton, hungerButton, raftButton;
    dw::Ref<dw::GameObject> StepLeaf1, Stepbush2, Stepcrate4, Stepwood5, Stepbarrel6, Stepmetal8, leafFillePng;
    dw::Ref<dw::GameObject> quest1firstTut, quest1secondTut, fenceGuidePanel, stepquest1, stepquest2;
    dw::Ref<dw::GameObject> quest2tuguide, quest3tuguide, quest4tuguide, quest5tuguide, quest7tuguide;
    dw::Ref<dw::GameObject> quest2position1, quest2position2, quest2position3, quest2lastpostion;
    dw::Ref<dw::GameObject> hammerGuidePanel, quest1guidepanel, plankcraftquest2, plankcraftquest3;
    dw::Ref<dw::GameObject> admightAppear; // the notice that an ad may follow

    // --- tuning
    float starting_spawn_time = 4;  // the random pool's first delay
    float repeating_spawn_time = 8; // and period
    float destroyTimer = 5;
    float fillertime = 1.0f;

    // --- state
    int valueOfquest = 0;                        // the quest index at scene start
    bool hungerflag = false, bottleflag = false; // the food and water spawners run
    bool isSpawning = false;                     // a tutorial panel is open
    bool limiting = false;                       // the quest-1 test spawners pause
    bool spawning = false;                       // the second tutorial phase's spawners may place
    bool limitizes = false, onetime = false, twotime = false, checking = true;
    bool partA = true, PartB = false;                                       // the tutorial's two phases
    std::vector<dw::Ref<dw::GameObject>> Findcrates, Findwood, Findbarrels; // copies last counted by tag
    dw::Ref<dw::GameObject> temp;                                           // the last copy placed
    int count = 0;

    void awake() override;
    void start() override;
    void update() override;

    // --- spawn routines (reached by name through repeating calls)
    void SpawnLeaf();
    void SpawnBushes();
    void SpawnCrate();
    void SpawnWood();
    void SpawnBarrel();
    void SpawnMetal();
    void SpawnCloth();
    void SpawnIceBox();
    void SpawnCrateTesting();
    void SpawnWoodTesting();
    void SpawnBarrelTesting();
    void SpawnTwoWood();
    void ObjectSpawn();
    void hungerSpawn();
    void thurstSpawn();
    void SpawnBushesTwo();
    void SpawnWoodTwo();
    void SpawnMetalTwo();
    void SpawnCrateTwo();
    void SpawnaingWoodTwo();
    void SpawnaingBarrelTwo();
    void SpawnCrateForQuest1();
    void SpawnWoodForQuest1();
    void SpawnBarrelForQuest1();
    void SpawnLeafForQuest1();
    void SpawnBushesForQuest1();
    void SpawnTwoWoodForQuest1();
    void JusCrate();
    void JustWood();
    void JustBarrel();
    void SharkAtack();

    // --- per-frame limits
    void LimitizeSpawingItems();
    void Destroyingitems();
    void DestroyingThreeItems();
    void CheckingMeshPieces();
    void LimitizeSpawingPartA();

    // Places one copy of `tmpl` at a point drawn from `points`; with
    // `testFree`, only when no collider lies within 0.1 of it. Null when nothing
    // was placed.
    dw::GameObject* placeAt(const std::vector<dw::Ref<dw::GameObject>>& points, dw::GameObject* tmpl,
                            bool testFree = true);
    static bool pointIsFree(const dw::Vec3& p);
    // Takes away the first object found by that name.
    static void removeOne(std::string_view name);

    // --- quest scripts. Each is filled in by the quest's own source file;
    // until it is, it does nothing and the spawner runs on its own.
    void JustQuest0() {}
    void JustQuset1() {}
    void JustQuset3() {}
    void JustQuset4() {}
    void JustQuset5() {}
    void JustQuset7() {}
    void ActivehammerButton() {}
    // The tutorial's step tests, run by a spawn routine after it placed a copy.
    void leafStepTest() {}         // SpawnLeaf at quest 0
    void bushStepTest() {}         // SpawnBushes at quest 0
    void crateStepTest() {}        // SpawnCrate at quest 0 with limitizes
    void afterCratePlacement() {}  // every SpawnCrate placement
    void plankStepTest() {}        // SpawnWood at quest 0 with checking
    void barrelStepTest() {}       // SpawnBarrel at quest 0 with checking
    void afterBarrelPlacement() {} // every SpawnBarrel placement
    void metalStepTest() {}        // SpawnMetal at quest 0
    void bushesTwoStep() {}        // SpawnBushesTwo
    void woodTwoStep() {}          // SpawnWoodTwo
    void metalTwoStep() {}         // SpawnMetalTwo
    void raftPieceGuidance() {}    // SpawnCrateTwo
    // The quests' own per-frame work, in the frame's order.
    void buildingFrame() {}        // build button gating, count labels, the fifth quest's test
    void leafFill() {}             // the leaf fill of the guidance panel
    void tutorialQuestButtons() {} // quest 0's quest buttons
    void closeFinishedSteps() {}   // step panels whose step is done

private:
    void startSchedule();
    void setThreeButtons(bool interactable);
};

} // namespace game
