#pragma once
// The debris spawner and quest scripter of the gameplay scene. At scene start
// it reads the quest index and starts that quest's repeating spawn calls; each
// call places one copy of one item kind at a free spawn point. Every frame it
// keeps what floats in check: kinds the player already holds are taken away,
// spawners pause when too many copies float, and a tutorial panel clears the
// sea. Low hunger and thirst send food cans and water bottles.
//
// The quest scripts live in this same component, one header (their fields)
// and one source file each: the first raft quest (objectspawn_firstraft),
// the building quests (objectspawn_building) and the step guidance
// (objectspawn_guidance). This header declares every operation. The
// spawner's own code is objectspawn_spawning.cpp (start-up, spawn routines)
// and objectspawn_limits.cpp (the per-frame limits).
#include "game/sea/SpawnTimings.h"
#include "game/sea/objectspawn_building.h"
#include "game/sea/objectspawn_firstraft.h"
#include "game/sea/objectspawn_guidance.h"
#include "game/shared/Instances.h"
#include "game/shared/Links.h"
#include "game/shared/QuestTable.h"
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

class objectspawn : public dw::Component,
                    public SpawnerLink,
                    public FirstRaftParts,
                    public BuildingParts,
                    public GuidanceParts {
    DW_OPERATIONS(
        objectspawn,
        // spawn routines
        DW_OP(SpawnLeaf), DW_OP(SpawnBushes), DW_OP(SpawnCrate), DW_OP(SpawnWood), DW_OP(SpawnBarrel),
        DW_OP(SpawnMetal), DW_OP(SpawnCloth), DW_OP(SpawnIceBox), DW_OP(SpawnCrateTesting), DW_OP(SpawnWoodTesting),
        DW_OP(SpawnBarrelTesting), DW_OP(SpawnTwoWood), DW_OP(ObjectSpawn), DW_OP(hungerSpawn), DW_OP(thurstSpawn),
        DW_OP(SpawnBushesTwo), DW_OP(SpawnWoodTwo), DW_OP(SpawnMetalTwo), DW_OP(SpawnCrateTwo), DW_OP(SpawnaingWoodTwo),
        DW_OP(SpawnaingBarrelTwo), DW_OP(SpawnCrateForQuest1), DW_OP(SpawnWoodForQuest1), DW_OP(SpawnBarrelForQuest1),
        DW_OP(SpawnLeafForQuest1), DW_OP(SpawnBushesForQuest1), DW_OP(SpawnTwoWoodForQuest1), DW_OP(JusCrate),
        DW_OP(JustWood), DW_OP(JustBarrel), DW_OP(SharkAtack),
        // quest scripts started by the schedule
        DW_OP(JustQuest0), DW_OP(JustQuset1), DW_OP(JustQuset3), DW_OP(JustQuset4), DW_OP(JustQuset5),
        DW_OP(JustQuset7), DW_OP(ActivehammerButton),
        // the first raft quest: phase A's controls
        DW_OP(OkOnStepSecond), DW_OP(OkOnBarrelSecond), DW_OP(OkOnMetalStep), DW_OP(LastStep), DW_OP(SetAll),
        DW_OP(Waitforninth), DW_OP(ActiveStep11Panel), DW_OP(ActivePanel), DW_OP(ActiveHammerMessagePanel),
        DW_OP(ActiveStephammmerPanel), DW_OP(OnHammerCompleting), DW_OP(OnWoodQuestCompleting),
        DW_OP(OnMetalQuestCompleting), DW_OP(closeGuidancePanel),
        // phase B's floors
        DW_OP(Mesh1Properties), DW_OP(Mesh2Properties), DW_OP(Mesh3Properties), DW_OP(Mesh4Properties),
        DW_OP(PlaceMeshPieces), DW_OP(FloorOneWaiting), DW_OP(Floor2ndWaiting), DW_OP(Floor3rdWaiting),
        DW_OP(Floor4thWaiting), DW_OP(Mesh1SpriteAnimation), DW_OP(Mesh2SpriteAnimation), DW_OP(Mesh3SpriteAnimation),
        DW_OP(Mesh4SpriteAnimation), DW_OP(Sprite1Delay), DW_OP(Sprite2Delay), DW_OP(Sprite3Delay), DW_OP(Sprite4Delay),
        DW_OP(ShowQuestBuildingPanel), DW_OP(JustJoistick), DW_OP(QuestOneComplete), DW_OP(HammerAnimations),
        DW_OP(QuestTwoComplete), DW_OP(QuestThreeComplete), DW_OP(QuestFourComplete),
        // the building quests
        DW_OP(FenceMeshProperties), DW_OP(RoofFenceMeshProperties), DW_OP(WallMeshProperties),
        DW_OP(TopWallMeshProperties), DW_OP(RoofTopMeshProperties), DW_OP(FencePlaceMeshPieces),
        DW_OP(RoofTopFencePlaceMeshPieces), DW_OP(WallPlaceMeshPieces), DW_OP(TopWallPlaceMeshPieces),
        DW_OP(RoofTopPlaceMeshPieces), DW_OP(ActivateFenceMesh), DW_OP(ActivateRoofTopFenceMesh),
        DW_OP(ActivateWallsMesh), DW_OP(ActivateTopWallsMesh), DW_OP(ActivateRoofTopsMesh),
        DW_OP(ActivateFenceMeshAnimations), DW_OP(ActivateRoofTopFenceMeshAnimations),
        DW_OP(ActivateWallMeshAnimations), DW_OP(ActivateTopWallMeshAnimations), DW_OP(ActivateRoofTopMeshAnimations),
        DW_OP(FenceDelay), DW_OP(RoofFenceDelay), DW_OP(WallDelay), DW_OP(TopWallDelay), DW_OP(RoofTopDelay),
        DW_OP(ShowFenceQuestBuildingPanel), DW_OP(ShowRoofTopFenceQuestBuildingPanel),
        DW_OP(ShowWallQuestBuildingPanel), DW_OP(ShowTopWallQuestBuildingPanel), DW_OP(ShowRoofTopQuestBuildingPanel),
        DW_OP(IncrementFenceCounter), DW_OP(IncrementRoofFenceCounter), DW_OP(IncrementWoodenwallCounter),
        DW_OP(IncrementWoodenwallCounterForQuest8), DW_OP(IncrementFenceCounter2), DW_OP(FenceMesh1SpriteAnimation),
        DW_OP(FenceMesh2SpriteAnimation), DW_OP(FenceMesh3SpriteAnimation), DW_OP(FenceMesh4SpriteAnimation),
        DW_OP(FenceSprite1Delay), DW_OP(FenceSprite2Delay), DW_OP(FenceSprite3Delay), DW_OP(FenceSprite4Delay),
        DW_OP(wallSprite1Delay), DW_OP(wallSprite2Delay), DW_OP(wallSprite3Delay), DW_OP(OnItemsofQuest5),
        DW_OP(OnItemsComplitionofQuest7), DW_OP(OnFourthQuestCompleting),
        // the step guidance
        DW_OP(LeafAnimDely), DW_OP(Testing), DW_OP(TickDely), DW_OP(RopeFiller), DW_OP(BushAnimDely),
        DW_OP(BushTickDely), DW_OP(LessWait), DW_OP(CrateAnimDely), DW_OP(CrateTickDely), DW_OP(WoodAnimDely),
        DW_OP(WoodTickDely), DW_OP(BarrelAnimDely), DW_OP(BarrelTickDely), DW_OP(MetalAnimDely), DW_OP(MatelTickDely),
        DW_OP(BushAnimDelyTwo), DW_OP(BushTickDelyTwo), DW_OP(WoodAnimDelyTwo), DW_OP(WoodTickDelyTwo),
        DW_OP(MetalAnimDelyTwo), DW_OP(MatelTickDelyTwo))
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
    dw::Ref<dw::GameObject> sharkAttack; // the shark
    dw::Ref<dw::Button> thirstButton, hungerButton, raftButton;
    dw::Ref<dw::GameObject> quest1firstTut, quest1secondTut, fenceGuidePanel;
    dw::Ref<dw::GameObject> quest2tuguide, quest3tuguide, quest4tuguide, quest5tuguide, quest7tuguide;
    dw::Ref<dw::GameObject> quest2position1, quest2position2, quest2position3, quest2lastpostion;
    dw::Ref<dw::GameObject> hammerGuidePanel;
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
    bool spawning = true;                        // the second tutorial phase's spawners may place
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

    // --- the first raft quest (objectspawn_firstraft.cpp)
    void JustQuest0();
    void OkOnStepSecond();
    void OkOnBarrelSecond();
    void OkOnMetalStep();
    void LastStep();
    void SetAll();
    void Waitforninth();
    void ActiveStep11Panel();
    void ActivePanel();
    void ActiveHammerMessagePanel();
    void ActiveStephammmerPanel();
    void OnHammerCompleting();
    void OnWoodQuestCompleting();
    void OnMetalQuestCompleting();
    void closeGuidancePanel(); // the guidance panel's own close: it always closes
    void Mesh1Properties() { meshProperties(1); }
    void Mesh2Properties() { meshProperties(2); }
    void Mesh3Properties() { meshProperties(3); }
    void Mesh4Properties() { meshProperties(4); }
    void PlaceMeshPieces();
    void FloorOneWaiting() { floorPlaced(1); }
    void Floor2ndWaiting() { floorPlaced(2); }
    void Floor3rdWaiting() { floorPlaced(3); }
    void Floor4thWaiting() { floorPlaced(4); }
    void Mesh1SpriteAnimation() { meshSpriteAnimation(1); }
    void Mesh2SpriteAnimation() { meshSpriteAnimation(2); }
    void Mesh3SpriteAnimation() { meshSpriteAnimation(3); }
    void Mesh4SpriteAnimation() { meshSpriteAnimation(4); }
    void Sprite1Delay() { spriteSettle(1); }
    void Sprite2Delay() { spriteSettle(2); }
    void Sprite3Delay() { spriteSettle(3); }
    void Sprite4Delay() { spriteSettle(4); }
    void ShowQuestBuildingPanel();
    void JustJoistick();
    void QuestOneComplete();
    void HammerAnimations();
    void QuestTwoComplete();
    void QuestThreeComplete();
    void QuestFourComplete();
    // the step tests, run by a spawn routine after it placed a copy
    void leafStepTest();
    void bushStepTest();
    void crateStepTest();
    void afterCratePlacement();
    void plankStepTest();
    void barrelStepTest();
    void afterBarrelPlacement();
    void metalStepTest();
    void bushesTwoStep();
    void woodTwoStep();
    void metalTwoStep();
    void raftPieceGuidance();
    void phaseAPanels();   // the nails' and the hammer's panels at the end of phase A
    void firstRaftStart(); // quest 0 at scene start: phase A, or phase B again after a restart
    void meshProperties(int piece);
    void floorPlaced(int piece);
    void meshSpriteAnimation(int piece);
    void spriteSettle(int piece);
    void turnPlayerTo(const dw::Ref<dw::GameObject>& target);
    void holdPlayer(bool held);

    // --- the building quests (objectspawn_building.cpp)
    void JustQuset1() { questScript(Fence); }
    void JustQuset3() { questScript(Wall); }
    void JustQuset4() { questScript(RoofTop); }
    void JustQuset5() { questScript(RoofFence); }
    void JustQuset7() { questScript(TopWall); }
    void ActivehammerButton();
    void FenceMeshProperties(int piece) { showGhost(Fence, piece); }
    void RoofFenceMeshProperties(int piece) { showGhost(RoofFence, piece); }
    void WallMeshProperties(int piece) { showGhost(Wall, piece); }
    void TopWallMeshProperties(int piece) { showGhost(TopWall, piece); }
    void RoofTopMeshProperties(int piece) { showGhost(RoofTop, piece); }
    void FencePlaceMeshPieces() { placePiece(Fence); }
    void RoofTopFencePlaceMeshPieces() { placePiece(RoofFence); }
    void WallPlaceMeshPieces() { placePiece(Wall); }
    void TopWallPlaceMeshPieces() { placePiece(TopWall); }
    void RoofTopPlaceMeshPieces() { placePiece(RoofTop); }
    void ActivateFenceMesh() { pieceBuilt(Fence); }
    void ActivateRoofTopFenceMesh() { pieceBuilt(RoofFence); }
    void ActivateWallsMesh() { pieceBuilt(Wall); }
    void ActivateTopWallsMesh() { pieceBuilt(TopWall); }
    void ActivateRoofTopsMesh() { pieceBuilt(RoofTop); }
    void ActivateFenceMeshAnimations() { pieceSprites(Fence); }
    void ActivateRoofTopFenceMeshAnimations() { pieceSprites(RoofFence); }
    void ActivateWallMeshAnimations() { pieceSprites(Wall); }
    void ActivateTopWallMeshAnimations() { pieceSprites(TopWall); }
    void ActivateRoofTopMeshAnimations() { pieceSprites(RoofTop); }
    void FenceDelay() { pieceSettle(Fence); }
    void RoofFenceDelay() { pieceSettle(RoofFence); }
    void WallDelay() { pieceSettle(Wall); }
    void TopWallDelay() { pieceSettle(TopWall); }
    void RoofTopDelay() { pieceSettle(RoofTop); }
    void ShowFenceQuestBuildingPanel() { dw::setShown(family(Fence).guidePanel, true); }
    void ShowRoofTopFenceQuestBuildingPanel() { dw::setShown(family(RoofFence).guidePanel, true); }
    void ShowWallQuestBuildingPanel() { dw::setShown(family(Wall).guidePanel, true); }
    void ShowTopWallQuestBuildingPanel() { dw::setShown(family(TopWall).guidePanel, true); }
    void ShowRoofTopQuestBuildingPanel() { dw::setShown(family(RoofTop).guidePanel, true); }
    void IncrementFenceCounter() { nextPiece(Fence); }
    void IncrementRoofFenceCounter() { nextPiece(RoofFence); }
    void IncrementWoodenwallCounter() { nextPiece(Wall); }
    void IncrementWoodenwallCounterForQuest8() { nextPiece(TopWall); }
    void IncrementFenceCounter2();
    void FenceMesh1SpriteAnimation() { fenceSpriteAnimation(1); }
    void FenceMesh2SpriteAnimation() { fenceSpriteAnimation(2); }
    void FenceMesh3SpriteAnimation() { fenceSpriteAnimation(3); }
    void FenceMesh4SpriteAnimation() { fenceSpriteAnimation(4); }
    void FenceSprite1Delay() { spriteStill(Fence, 1, 1); }
    void FenceSprite2Delay() { spriteStill(Fence, 2, 2); }
    void FenceSprite3Delay() { spriteStill(Fence, 3, 3); }
    void FenceSprite4Delay() { spriteStill(Fence, 4, 4); }
    void wallSprite1Delay() { spriteStill(Wall, 1, 1); }
    void wallSprite2Delay() { spriteStill(Wall, 2, 3); }
    void wallSprite3Delay() { spriteStill(Wall, 3, 3); }
    void OnItemsofQuest5();
    void OnItemsComplitionofQuest7();
    void OnFourthQuestCompleting();
    void QuestFifthCompleting();
    void completionHint(); // the quest's "all there, press build" hint, once a scene
    static bool questBuildable(int quest);
    void buildButtonGating();
    void questScript(Family f);
    void conversionHints(Family f);
    void showGhost(Family f, int piece);
    dw::Ref<dw::GameObject>& placePanel(Family f) {
        return f == Wall || f == TopWall ? wallstep14 : f == RoofTop ? rooftopstep14 : Step14;
    }
    void placePiece(Family f);
    void pieceBuilt(Family f);
    void pieceSprites(Family f);
    void pieceSettle(Family f);
    void nextPiece(Family f);
    void fenceSpriteAnimation(int piece);
    void spriteStill(Family f, int animPiece, int stillPiece);
    void buildingStart(); // a scene start leaves every family at its first piece

    // --- the step guidance (objectspawn_guidance.cpp)
    void LeafAnimDely();
    void Testing();
    void TickDely();
    void RopeFiller();
    void BushAnimDely();
    void BushTickDely();
    void LessWait();
    void CrateAnimDely();
    void CrateTickDely();
    void WoodAnimDely();
    void WoodTickDely();
    void BarrelAnimDely();
    void BarrelTickDely();
    void MetalAnimDely();
    void MatelTickDely();
    void BushAnimDelyTwo();
    void BushTickDelyTwo();
    void WoodAnimDelyTwo();
    void WoodTickDelyTwo();
    void MetalAnimDelyTwo();
    void MatelTickDelyTwo();
    dw::Routine RopeSetting();
    dw::Routine WoodSetting();
    dw::Routine MetalSetting();
    dw::Routine ActivateStepQuest1();
    dw::Routine ActivateStepQuest2();
    dw::Routine ActiveWinparticles();
    dw::Routine DestroyObejects();
    void winParticles() { startRoutine(ActiveWinparticles()); }
    void clearDebris() { startRoutine(DestroyObejects()); }
    static void reportToBoth(const char* event);
    // The quests' own per-frame work, in the frame's order.
    void buildingFrame();        // build button gating, count labels, the fifth quest's test
    void leafFill();             // the leaf fill of the guidance panel
    void tutorialQuestButtons(); // quest 0's quest buttons
    void closeFinishedSteps();   // step panels whose step is done
    // The guide panel a quest row names, or null.
    dw::Ref<dw::GameObject>* guide(quests::Guide g);

private:
    void startSchedule();
    void repeat(std::string_view op, spawntimes::Repeat r) { invokeRepeating(op, r.first, r.every); }
    void setThreeButtons(bool interactable);
};

} // namespace game
