// The menu scene (build index 0): what a player sees from the moment the app
// opens until the gameplay scene loads.
#include "game/scenes/MenuScene.h"

#include "game/i18n/Localization.h"
#include "game/i18n/LocalizeStory.h"
#include "game/scenes/MenuArt.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/UiKit.h"
#include "game/services/InternetConnection.h"
#include "game/state/MainMenu.h"
#include "game/state/RewardTimer.h"
#include "game/state/Story.h"
#include "game/state/fadescript.h"
#include "game/state/settings.h"
#include "platform/audio/Audio.h"

namespace game {

void addClick(MenuScene& scene, dw::Button& button, dw::GameObject& target, const std::string& operation,
              dw::OpArg arg) {
    button.addClick(target, operation, std::move(arg));
    button.addClick(*scene.logic, "btnsoundeffect");
}

void buildMenuScene(dw::World& world) {
    MenuScene scene;
    scene.world = &world;

    // The reward timer comes first: it outlives the scene, and the reward box
    // finds it when it is made.
    world.createObject("RewardTimer").addComponent<RewardTimer>();

    scene.logic = &world.createObject("MainMenu");
    scene.mainMenu = &scene.logic->addComponent<MainMenu>();
    scene.mainMenu->btnsound = dw::Audio::clip("click");
    scene.localization = &world.createObject("Localization").addComponent<Localization>();
    scene.storyTexts = &world.createObject("LocalizeStory").addComponent<LocalizeStory>();
    scene.sound = &world.createObject("settings").addComponent<settings>();

    auto& fade = world.createObject("fadescript").addComponent<fadescript>();
    fade.myGUITexture = art::plain(dw::Color::black());
    fade.fadeSpeed = 0.8f;

    scene.menuCanvas = &ui::canvas("menuCanvas", 0);
    scene.dialogCanvas = &ui::canvas("dialogCanvas", 10);
    scene.storyCanvas = &ui::canvas("storyCanvas", 20);
    scene.loadingCanvas = &ui::canvas("loadingCanvas", 30);
    scene.connectCanvas = &ui::canvas("connectCanvas", 40);

    buildMenuBackdrop(scene);
    buildMainMenuScreen(scene);
    buildRewardBox(scene);
    buildMenuDialogs(scene);
    buildLanguageScreen(scene);
    buildStory(scene);
    buildStartupScreens(scene);
    buildMenuAds(scene);
    buildMenuServices(scene);
    buildMenuLook(scene);
}

} // namespace game
