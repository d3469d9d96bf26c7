// The screens that hold the game: the pause menu over the play screen, the
// failure and wasted screens on the canvas behind ads, and the ad notice and
// the loading screen over everything.
#include "game/inventory/MenuInventory.h"
#include "game/scenes/VitalsSceneBuilders.h"
#include "game/state/PanelOffwhileopen.h"
#include "game/state/StopClockWhenShown.h"
#include "game/survival/PlayerHealth.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game {

using namespace ui;

namespace {

// The two ways out of a failure, side by side.
void failureButtons(VitalsParts& v, dw::GameObject& screen, const char* menuOperation) {
    // Both failure dialogs are 620 wide, so two 220-wide buttons at x 60 and 340 leave 60 at each
    // side and 60 between them (60 + 220 + 60 + 220 + 60 = 620). A change to the dialogs' width
    // has to be carried over here.
    dw::Button& again = flatButton("restartbtn", screen, rect(60, 250, 220, 64), sand, "Restart", 28);
    again.addClick(*v.logic, "Restart");
    dw::Button& menu = flatButton("menubtn", screen, rect(340, 250, 220, 64), slate, "Menu", 28);
    // Clicks reach the inventory's object by operation name. Restart is the same on both screens;
    // the way to the menu differs, so the caller names it.
    menu.addClick(*v.logic, menuOperation);
}

// Needs the HUD canvas, the logic object and the inventory already set in `v`. The panel is a
// child of the HUD canvas, so it can only be seen while that canvas is active.
void buildPauseMenu(VitalsParts& v) {
    MenuInventory& inv = *v.inventory;
    dw::GameObject& pause = panel("pausePanel", *v.hud, rect(0, 0, 1280, 720), dw::Color(0, 0, 0, 0.6f)).gameObject();
    pause.addComponent<StopClockWhenShown>().target = v.logic;
    pause.addComponent<PanelOffwhileopen>().off.push_back(&pause);

    // The medium rectangle comes with it on the left: the menu keeps to the right.
    const dw::Vec2 size{520, 440};
    // Centred in height only: (720 - 440) / 2 = 140 from the top. The right edge ends
    // `kBesideMRec` short of the 1280 layout.
    dw::GameObject& d = dialog("pauseMenu", pause, size.x, size.y, "", 1280 - size.x - kBesideMRec, (720 - size.y) / 2);
    label("pausetext", d, rect(20, 24, 480, 56), "Game Paused", textStyle(40, false, cream)).bold = true;
    label("raftlevelpause", d, rect(20, 86, 480, 40), "Raft level", textStyle(26, dw::Label::HAlign::Center, dim));

    // The three buttons are centred in the 520-wide dialog, (520 - 300) / 2 = 110, and step down
    // by 88: 70 of button and 18 of gap, the last ending at 396 of 440.
    dw::Button& resume = flatButton("resumebtn", d, rect(110, 150, 300, 70), sand, "Resume", 30);
    resume.addClick(*v.logic, "resumebutton");
    // Resume alone has two targets: the game logic and the pause panel itself.
    resume.addClick(pause, "paneloff");
    dw::Button& again = flatButton("restartbtn", d, rect(110, 238, 300, 70), slate, "Restart", 30);
    again.addClick(*v.logic, "Restart");
    dw::Button& menu = flatButton("menubtn", d, rect(110, 326, 300, 70), slate, "Menu", 30);
    menu.addClick(*v.logic, "Menubutton");

    pause.setActive(false);
    inv.pausePanel = &pause;
}

void buildFailureScreens(VitalsParts& v) {
    PlayerHealth& vitals = *v.vitals;
    dw::GameObject* behind = v.nativeCanvas;
    // Shared by both failure dialogs and never switched off by itself; it comes and goes with the
    // canvas.
    panel("backdrop", *behind, rect(0, 0, 1280, 720), dw::Color(0.03f, 0.05f, 0.08f, 0.94f));

    dw::GameObject& failed = dialog("failedob", *behind, 620, 360, "");
    label("questfailed", failed, rect(20, 30, 580, 70), "Quest Failed", textStyle(48, dw::Label::HAlign::Center, warn))
        .bold = true;
    label("text", failed, rect(40, 110, 540, 110), "A bar ran empty. Start the quest again with full strength.",
          textStyle(26, false, cream));
    failureButtons(v, failed, "Menubutton");
    failed.setActive(false);
    vitals.failedob = &failed;

    dw::GameObject& wasted = dialog("FailedPanel", *behind, 620, 360, "");
    label("wasted", wasted, rect(20, 24, 580, 70), "Wasted", textStyle(52, dw::Label::HAlign::Center, warn)).bold =
        true;
    label("questfailed2", wasted, rect(20, 94, 580, 44), "Quest Failed", textStyle(30, false, cream)).bold = true;
    label("text", wasted, rect(40, 146, 540, 80), "Your raft has lost its last stage.",
          textStyle(26, dw::Label::HAlign::Center, dim));
    // Same buttons as above, but the menu button runs its own operation here instead of the pause
    // menu's "Menubutton".
    failureButtons(v, wasted, "menuwasted");
    wasted.setActive(false);
    vitals.FailedPanel = &wasted;

    // The canvas is off as well as each dialog, so showing a failure takes both: the canvas and
    // the one dialog wanted.
    behind->setActive(false);
}

void buildTopScreens(VitalsParts& v) {
    MenuInventory& inv = *v.inventory;
    dw::GameObject* top = v.topCanvas;

    // The second before an interstitial.
    dw::GameObject& notice = panel("AdmightAppear", *top, rect(440, 290, 400, 140), night).gameObject();
    panel("band", notice, rect(0, 0, 400, 6), sand, false);
    label("pleasew8", notice, rect(20, 20, 360, 56), "Please wait..", textStyle(34, false, cream)).bold = true;
    label("text", notice, rect(20, 80, 360, 40), "An ad may follow", textStyle(24, dw::Label::HAlign::Center, dim));
    notice.setActive(false);
    inv.AdmightAppear = &notice;
    // The inventory and the vitals hold the same notice object, so hiding it through one hides it
    // for the other too.
    v.vitals->admightAppear = &notice;

    // The three seconds before the menu.
    dw::GameObject& loading =
        panel("LoadingMenu", *top, rect(0, 0, 1280, 720), dw::Color(0.04f, 0.07f, 0.10f, 1)).gameObject();
    label("loading", loading, rect(340, 280, 600, 70), "Saving stats", textStyle(44, false, cream)).bold = true;
    label("pleasew8", loading, rect(340, 360, 600, 50), "Please wait..", textStyle(30, dw::Label::HAlign::Center, dim));
    // Centred under the two texts: 605 + 70 / 2 = 640, as is 340 + 600 / 2.
    wheel("wheel", loading, rect(605, 430, 70, 70));
    loading.setActive(false);
    inv.LoadingMenu = &loading;
}

} // namespace

// Every object and component these builders use must be in `v` beforehand; they check nothing for
// null. In return they fill in the panel references of the inventory and the vitals.
void buildPauseAndFailure(VitalsParts& v) {
    buildPauseMenu(v);
    buildFailureScreens(v);
    buildTopScreens(v);
}

} // namespace game
