#pragma once
// The gameplay scene is built in parts, one file each, in this order: the sea,
// raft, player, spawner and collecting (SeaAndCollectingScene.cpp and the
// Sea*.cpp files), then the vitals, inventory and pause screens, then the
// quest ladder, then the shark and the water (Shark*.cpp), then the tutorial
// (Tutorial*.cpp). Each part finds what the earlier ones made through this struct.
#include "platform/core/World.h"

#include <array>

namespace game {

class objectspawn;
class InstantiateHook;

struct GameplayScene {
    dw::World* world = nullptr;
    dw::GameObject* canvas = nullptr;    // the HUD canvas (1280x720 reference)
    dw::GameObject* player = nullptr;    // tagged "Player", with the first-person controller
    dw::GameObject* camera = nullptr;    // the player's camera (tagged "MainCamera")
    dw::GameObject* raft = nullptr;      // the raft root ("Raft"), parent of every thrown hook
    dw::GameObject* templates = nullptr; // inactive root holding every template

    // --- the raft
    dw::GameObject* ground = nullptr;             // the "Ground" trigger zone over the deck
    std::array<dw::GameObject*, 10> raftStages{}; // hidden; stage k shows once quest k is built

    // --- the sea
    dw::GameObject* sea = nullptr;   // the surface
    dw::GameObject* water = nullptr; // the trigger tagged "water" just under the surface

    // --- play
    objectspawn* spawner = nullptr; // also reachable as objectspawn::Instance
    InstantiateHook* launcher = nullptr;

    // --- the HUD (children of canvas)
    dw::GameObject* playscreen = nullptr;      // everything of the HUD below the panels
    dw::GameObject* touchControls = nullptr;   // the joystick, the look area and the jump button
    dw::GameObject* fireButton = nullptr;      // the throw button ("FireButton")
    dw::GameObject* handButton = nullptr;      // the hand pickup button ("handBtn")
    dw::GameObject* collectionLabel = nullptr; // "CollectionShowFadeBarrel", tagged "Collectbarrel"
};

// Each part adds its objects, components, UI and button wiring.
void buildSeaAndCollecting(GameplayScene& scene);   // sea, raft, player, spawner, hook, hand pickup, HUD
void buildVitalsAndInventory(GameplayScene& scene); // vitals bars, inventory screen, pause, failure
void buildQuestLadder(GameplayScene& scene);        // quest map, build button, raft stages, completion
void buildSharkAndWater(GameplayScene& scene);      // shark, spear, raft damage and repair, falling in
void buildWatchVideo(GameplayScene& scene);         // the watch-video buttons on the item pages, their notices
void buildTorchAndFishing(GameplayScene& scene);    // fire spots, torch in hand, crossbow, fishing
void buildTutorial(GameplayScene& scene);           // tutorial panels, floors, building pieces, tutorial texts
void buildLook(GameplayScene& scene); // our captions' languages, the gull, the caustics, the raft finder, the rod

} // namespace game
