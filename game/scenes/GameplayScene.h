#pragma once
// The gameplay scene is built in parts, one file each, in this order: the sea,
// raft, player, spawner and collecting (GameplayScene.cpp), then the vitals,
// inventory and pause screens, then the quest ladder. Each part finds what the
// earlier ones made through this struct.
#include "platform/core/World.h"

namespace game {

struct GameplayScene {
    dw::World* world = nullptr;
    dw::GameObject* canvas = nullptr;     // the HUD canvas (1280x720 reference)
    dw::GameObject* player = nullptr;     // tagged "Player", with the first-person controller
    dw::GameObject* camera = nullptr;     // the player's camera
    dw::GameObject* raft = nullptr;       // the raft root
    dw::GameObject* templates = nullptr;  // inactive root holding every template
};

// Each part adds its objects, components, UI and button wiring.
void buildSeaAndCollecting(GameplayScene& scene);  // sea, raft, player, spawner, hook, hand pickup, HUD
void buildVitalsAndInventory(GameplayScene& scene); // vitals bars, inventory screen, pause, failure
void buildQuestLadder(GameplayScene& scene);        // quest map, build button, raft stages, completion

} // namespace game
