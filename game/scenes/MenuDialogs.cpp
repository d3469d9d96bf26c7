// The main menu's dialogs and notices: erase the saved game, quit, not enough
// shells, no video, the ad notice and the loading screen before play.
#include "game/i18n/Localization.h"
#include "game/i18n/LocalizeStory.h"
#include "game/scenes/MenuArt.h"
#include "game/scenes/MenuHelpers.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/UiKit.h"
#include "game/state/MainMenu.h"
#include "game/state/PanelOffwhileopen.h"

namespace game {

using namespace ui;
using dw::Anchor;

namespace {

// A yes or no button, drawn as a tick or a cross so it needs no words.
dw::Button& answer(dw::GameObject& parent, const char* name, float x, bool yes) {
    return button(name, parent, at(Anchor::Bottom, x, -26, 96, 96),
                  art::icon(yes ? art::Icon::Check : art::Icon::Cross, 128));
}

dw::GameObject& dialog(MenuScene& scene, const char* name, dw::GameObject*& cardOut,
                       const Place& place = at(Anchor::Center, 0, 0, 660, 340)) {
    auto& d = dimmer(name, *scene.dialogCanvas);
    d.setActive(false);
    auto& c = node("card", d, place);
    image(c, card(int(place.size.x), int(place.size.y)));
    cardOut = &c;
    return d;
}

dw::GameObject& notice(MenuScene& scene, const char* name) {
    auto& n = node(name, *scene.dialogCanvas, at(Anchor::Top, 0, 110, 560, 84));
    image(n, toneButton(Tone::Red, 560, 84)).raycastTarget = false;
    n.setActive(false);
    return n;
}
} // namespace

void buildMenuDialogs(MenuScene& scene) {
    MainMenu& menu = *scene.mainMenu;
    Localization& loc = *scene.localization;
    LocalizeStory& texts = *scene.storyTexts;

    // Erase the saved game? Yes erases it and starts afresh at once.
    dw::GameObject* c = nullptr;
    auto& erase = dialog(scene, "earsegamedata", c);
    menu.earsegamedata = &erase;
    loc.areyousure = &label("areyousure", *c, at(Anchor::Top, 0, 24, 600, 60), "Are you sure", textStyle(40, true));
    loc.deletesavedata = &label("deletesavedata", *c, at(Anchor::Top, 0, 90, 600, 90),
                                "You want to erase all existing data", textStyle(30, false));
    auto& eraseYes = answer(*c, "yes", -90, true);
    eraseYes.addClick(*scene.logic, "newgame");
    addClick(scene, eraseYes, *scene.logic, "startgame");
    auto& eraseNo = answer(*c, "no", 90, false);
    eraseNo.gameObject().addComponent<PanelOffwhileopen>().off = {&erase};
    addClick(scene, eraseNo, eraseNo.gameObject(), "paneloff");

    // Quit? The medium rectangle comes with it on the left, so the card keeps to the right.
    auto& quit = dialog(scene, "quitPanel", c, at(Anchor::Right, -kBesideMRec, 0, 540, 340));
    menu.quitPanel = &quit;
    loc.ExitDlable =
        &label("ExitDlable", *c, at(Anchor::Top, 0, 40, 500, 120), "Do you want to quit the game", textStyle(38, true));
    addClick(scene, answer(*c, "yes", -90, true), *scene.logic, "yes");
    addClick(scene, answer(*c, "no", 90, false), *scene.logic, "no");

    // Notices that close by themselves after 2 s.
    auto& poor = notice(scene, "notenoughobjects");
    menu.notenoughobjects = &poor;
    texts.notenoughresources = &caption(poor, "not enough resources!", textStyle(30, true));
    poor.child("Text")->setName("notenoughresources");
    auto& noVideo = notice(scene, "novideoob");
    menu.novideoob = &noVideo;
    texts.nointernet = &caption(noVideo, "Internet disconnected", textStyle(30, true));
    noVideo.child("Text")->setName("nointernet");

    // The second before an interstitial.
    auto& ad = dimmer("AdmightAppear", *scene.dialogCanvas, 0.75f);
    ad.setActive(false);
    menu.AdmightAppear = &ad;
    picture("badge", ad, at(Anchor::Center, 0, -40, 160, 160), art::icon(art::Icon::Ad, 160));
    auto& adSpin = picture("spinner", ad, at(Anchor::Center, 0, 110, 80, 80), art::icon(art::Icon::Spinner, 96));
    turning(adSpin.gameObject());

    // The loading screen shown while the game is about to load.
    auto& loading = fill("loadingscreen", *scene.dialogCanvas);
    image(loading, nullptr, dw::Color(0.03f, 0.12f, 0.22f, 1)); // opaque: nothing of the menu shows through
    loading.setActive(false);
    menu.loadingscreen = &loading;
    loc.Loading.push_back(
        &label("Loading", loading, at(Anchor::Center, 0, -60, 700, 90), "Loading", textStyle(64, true)));
    loc.pleasewait =
        &label("pleasewait", loading, at(Anchor::Center, 0, 30, 700, 60), "Please wait", textStyle(32, false));
    auto& spin = picture("spinner", loading, at(Anchor::Center, 0, 140, 96, 96), art::icon(art::Icon::Spinner, 128));
    turning(spin.gameObject());
}

} // namespace game
