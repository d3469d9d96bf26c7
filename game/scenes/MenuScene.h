#pragma once
// The menu scene is built in parts, one file each: the sea and raft behind the
// menu, the main menu screen, its dialogs and the language screen, then the
// start-up screens and the intro story on top. The parts share this struct.
#include "platform/core/World.h"
#include "platform/ui/Button.h"

#include <string>
#include <vector>

namespace game {

class MainMenu;
class Localization;
class LocalizeStory;
class InternetConnection;
class settings;
class Story;
class TimedRewardPanel;

struct MenuScene {
    dw::World* world = nullptr;
    dw::GameObject* logic = nullptr; // "MainMenu": the menu's components, the target of its buttons
    MainMenu* mainMenu = nullptr;
    Localization* localization = nullptr;
    LocalizeStory* storyTexts = nullptr;
    InternetConnection* connection = nullptr;
    settings* sound = nullptr;
    Story* story = nullptr;
    TimedRewardPanel* reward = nullptr;

    // Canvases, bottom first: the menu, its dialogs, the story, loading, connecting.
    dw::GameObject* menuCanvas = nullptr;
    dw::GameObject* dialogCanvas = nullptr;
    dw::GameObject* storyCanvas = nullptr;
    dw::GameObject* loadingCanvas = nullptr;
    dw::GameObject* connectCanvas = nullptr;
    dw::GameObject* backdrop = nullptr;       // the sea, the raft, the camera and the sun
    dw::Component* sea = nullptr;             // the sea's surface
    dw::GameObject* water64 = nullptr;        // the sea the device tuning shows
    dw::GameObject* water32 = nullptr;        // the flat water it keeps hidden
    std::vector<dw::GameObject*> offerPanels; // the "limited offer" ribbons of the packs
};

void buildMenuBackdrop(MenuScene& scene);
void buildMainMenuScreen(MenuScene& scene);
void buildRewardBox(MenuScene& scene);
void buildMenuDialogs(MenuScene& scene);
void buildLanguageScreen(MenuScene& scene);
void buildStartupScreens(MenuScene& scene);
void buildStory(MenuScene& scene);
void buildMenuAds(MenuScene& scene); // the ad component, its MRec canvas, the menu's reward receiver
// The analytics start-up and the asset bundles.
void buildMenuServices(MenuScene& scene);
void buildMenuLook(MenuScene& scene); // our captions' languages, the gull over the raft, the tap ripple on the chest

// Every menu button also plays the click.
void addClick(MenuScene& scene, dw::Button& button, dw::GameObject& target, const std::string& operation,
              dw::OpArg arg = {});

} // namespace game
