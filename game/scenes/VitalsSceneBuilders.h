#pragma once
// The pieces of the gameplay scene's second part (the vitals on the HUD, the
// inventory screen, the pause menu and the failure screens), one file each,
// built with the UI kit. Only the Vitals*.cpp / Inventory*.cpp scene files
// include this.
#include "game/scenes/GameplayScene.h"
#include "game/scenes/UiKit.h"
#include "game/shared/InventoryCatalogue.h"

#include <span>
#include <string>

namespace game {

class MenuInventory;
class InventoryPressed;
class InventoryScreen;
class LocalizeInventory;
class PlayerHealth;
class RequiredItemShown;

struct VitalsParts {
    GameplayScene* scene = nullptr;
    dw::GameObject* logic = nullptr; // "MenuInventory": the inventory's components
    MenuInventory* inventory = nullptr;
    InventoryPressed* pressed = nullptr;
    InventoryScreen* screen = nullptr;
    RequiredItemShown* hints = nullptr;
    LocalizeInventory* texts = nullptr;
    PlayerHealth* vitals = nullptr;
    dw::GameObject* hud = nullptr;          // the play screen's canvas
    dw::GameObject* nativeCanvas = nullptr; // "canvasNative": behind ads and failure screens
    dw::GameObject* topCanvas = nullptr;    // ad notice and loading screen, over everything
};

void buildVitalsHud(VitalsParts& v);       // bars, warnings, hints, first-refill help, raft-health panel
void buildInventoryScreen(VitalsParts& v); // the screen's frame, tabs, covers and notices
// The items of the four tabs, one grid button and one page per row.
void buildInventoryPages(VitalsParts& v, dw::GameObject& screenPanel,
                         std::span<const InventoryItem> items = catalogue::items);
void buildPauseAndFailure(VitalsParts& v); // pause menu, failure screens, ad notice, loading screen

} // namespace game
