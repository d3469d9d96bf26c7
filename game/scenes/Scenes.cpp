/*
 * Registers both scenes and assembles gameplay by passing one GameplayScene through the builders
 * in order; the quest ladder, for one, reads the camera and canvas that buildSeaAndCollecting
 * fills in.
 */
#include "game/scenes/Scenes.h"

#include "game/scenes/GameplayScene.h"

namespace game {

void registerScenes() {
    dw::World::registerScene(0, "Menu", buildMenuScene);
    dw::World::registerScene(1, "Gameplay", buildGameplayScene);
}

void buildGameplayScene(dw::World& world) {
    GameplayScene scene;
    scene.world = &world;
    buildSeaAndCollecting(scene);
    buildVitalsAndInventory(scene);
    buildQuestLadder(scene);
    buildSharkAndWater(scene);
    buildWatchVideo(scene);
    buildTorchAndFishing(scene);
    buildTutorial(scene);
    buildLook(scene);
}

} // namespace game
