#pragma once
// The quest ladder's part of the gameplay scene (it runs last): the quest map
// and its quest panels, the build button and the HUD notices, the building
// overlay and the cleared screens, the hammer, the orbiting cameras and the
// fireworks. One file each; only the Quest*.cpp scene files include this.
#include "game/scenes/GameplayScene.h"
#include "game/scenes/UiKit.h"

#include <string>

namespace game {
class QuestManager;
class LocalizationQuestSystem;
class QuestMap;
} // namespace game

namespace game::ladder {

struct Build {
    GameplayScene& scene;
    dw::World& world;
    QuestManager& q;
    LocalizationQuestSystem& texts;
    dw::GameObject* play = nullptr;         // the play screen (HUD)
    dw::GameObject* nativeCanvas = nullptr; // shown with the cleared screens while play is paused
    QuestMap* mapper = nullptr;             // the quest map button's target
};

void buildStage(Build& b);    // the hammer, spawn point, cameras, fireworks, craft sparkle (QuestStage.cpp)
void buildHud(Build& b);      // build button, quest map button, torch, notices, hammer hint (QuestHud.cpp)
void buildQuestMap(Build& b); // the quest map, the level list and one panel per quest (QuestMapPanels.cpp)
void buildScreens(Build& b);  // building overlay, cleared screens, reward panel (QuestScreens.cpp)
void wireTexts(Build& b);     // labels of the other parts that the quest texts reach (QuestLadderScene.cpp)

using ui::at;

} // namespace game::ladder
