#pragma once
// The tutorial's part of the gameplay scene (it runs after the quest ladder):
// the introduction, the step panels, the guidance panels, the floors and the
// building quests' pieces, the tutorial texts and tips, and the wiring of the
// spawner's quest scripts to the rest of the scene. One file each; only the
// Tutorial*.cpp scene files include this.
#include "game/scenes/GameplayScene.h"

#include <string>

namespace game {
class objectspawn;
}

namespace game::tutorial {

struct Build {
    GameplayScene& scene;
    dw::World& world;
    objectspawn& s;
    dw::GameObject* hud = nullptr; // the play screen
};

void buildIntro(Build& b);    // TutorialAI, the introduction and its texts, the tips (TutorialIntro.cpp)
void buildSteps(Build& b);    // step panels, hints, the guidance panels (TutorialPanels.cpp)
void buildGuidance(Build& b); // the collecting and quest guidance panels (TutorialGuidance.cpp)
void buildFloors(Build& b);   // floors, ghosts, sprites, points (TutorialRaft.cpp)
void buildPieces(Build& b);   // the building quests' pieces (TutorialRaft.cpp)

// A step panel: a card at the top of the screen with one line of
// instruction; with `ok`, a button that closes it (and calls `okOperation`
// on the spawner when given).
dw::GameObject& stepPanel(Build& b, const std::string& name, const std::string& words, bool ok = false,
                          const std::string& okOperation = {});

} // namespace game::tutorial
