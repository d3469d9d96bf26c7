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

using namespace vitals;

namespace {

// The two ways out of a failure, side by side.
void failureButtons(VitalsParts& v, dw::GameObject& screen, const char* menuOperation) {
    dw::Button& again = button("restartbtn", &screen, 60, 250, 220, 64, sand, "Restart", 28);
    again.addClick(*v.logic, "Restart");
    dw::Button& menu = button("menubtn", &screen, 340, 250, 220, 64, slate, "Menu", 28);
    menu.addClick(*v.logic, menuOperation);
}

void buildPauseMenu(VitalsParts& v) {
    MenuInventory& inv = *v.inventory;
    dw::GameObject& pause = panel("pausePanel", v.hud, 0, 0, 1280, 720, dw::Color(0, 0, 0, 0.6f)).gameObject();
    pause.addComponent<StopClockWhenShown>().target = v.logic;
    pause.addComponent<PanelOffwhileopen>().off.push_back(&pause);

    dw::GameObject& d = dialog("pauseMenu", &pause, 520, 440, "");
    text("pausetext", &d, 20, 24, 480, 56, "Game Paused", 40).bold = true;
    text("raftlevelpause", &d, 20, 86, 480, 40, "Raft level", 26, dw::Label::HAlign::Center, dim);

    dw::Button& resume = button("resumebtn", &d, 110, 150, 300, 70, sand, "Resume", 30);
    resume.addClick(*v.logic, "resumebutton");
    resume.addClick(pause, "paneloff");
    dw::Button& again = button("restartbtn", &d, 110, 238, 300, 70, slate, "Restart", 30);
    again.addClick(*v.logic, "Restart");
    dw::Button& menu = button("menubtn", &d, 110, 326, 300, 70, slate, "Menu", 30);
    menu.addClick(*v.logic, "Menubutton");

    pause.setActive(false);
    inv.pausePanel = &pause;
}

void buildFailureScreens(VitalsParts& v) {
    PlayerHealth& vitals = *v.vitals;
    dw::GameObject* behind = v.nativeCanvas;
    panel("backdrop", behind, 0, 0, 1280, 720, dw::Color(0.03f, 0.05f, 0.08f, 0.94f));

    dw::GameObject& failed = dialog("failedob", behind, 620, 360, "");
    text("questfailed", &failed, 20, 30, 580, 70, "Quest Failed", 48, dw::Label::HAlign::Center, warn).bold = true;
    text("text", &failed, 40, 110, 540, 110, "A bar ran empty. Start the quest again with full strength.", 26);
    failureButtons(v, failed, "Menubutton");
    failed.setActive(false);
    vitals.failedob = &failed;

    dw::GameObject& wasted = dialog("FailedPanel", behind, 620, 360, "");
    text("wasted", &wasted, 20, 24, 580, 70, "Wasted", 52, dw::Label::HAlign::Center, warn).bold = true;
    text("questfailed2", &wasted, 20, 94, 580, 44, "Quest Failed", 30).bold = true;
    text("text", &wasted, 40, 146, 540, 80, "Your raft has lost its last stage.", 26, dw::Label::HAlign::Center, dim);
    failureButtons(v, wasted, "menuwasted");
    wasted.setActive(false);
    vitals.FailedPanel = &wasted;

    behind->setActive(false);
}

void buildTopScreens(VitalsParts& v) {
    MenuInventory& inv = *v.inventory;
    dw::GameObject* top = v.topCanvas;

    // The second before an interstitial.
    dw::GameObject& notice = panel("AdmightAppear", top, 440, 290, 400, 140, night).gameObject();
    panel("band", &notice, 0, 0, 400, 6, sand, false);
    text("pleasew8", &notice, 20, 20, 360, 56, "Please wait..", 34).bold = true;
    text("text", &notice, 20, 80, 360, 40, "An ad may follow", 24, dw::Label::HAlign::Center, dim);
    notice.setActive(false);
    inv.AdmightAppear = &notice;
    v.vitals->admightAppear = &notice;

    // The three seconds before the menu.
    dw::GameObject& loading =
        panel("LoadingMenu", top, 0, 0, 1280, 720, dw::Color(0.04f, 0.07f, 0.10f, 1)).gameObject();
    text("loading", &loading, 340, 280, 600, 70, "Saving stats", 44).bold = true;
    text("pleasew8", &loading, 340, 360, 600, 50, "Please wait..", 30, dw::Label::HAlign::Center, dim);
    wheel("wheel", &loading, 605, 430, 70);
    loading.setActive(false);
    inv.LoadingMenu = &loading;
}

} // namespace

void buildPauseAndFailure(VitalsParts& v) {
    buildPauseMenu(v);
    buildFailureScreens(v);
    buildTopScreens(v);
}

} // namespace game
