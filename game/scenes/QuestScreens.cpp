// The screens of the completion sequence: the building overlay, the reward
// panel after the first quest, the cleared screens and the ad notice.
#include "game/inventory/MenuInventory.h"
#include "game/quests/QuestManager.h"
#include "game/scenes/MenuArt.h"
#include "game/scenes/QuestSceneBuilders.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <string>

namespace game::ladder {

namespace {

// The cleared screen's way on: a fresh start of the gameplay scene at the next
// quest, through the inventory's Next (clock back to 1, full vitals) and Restart.
void wireNextPlay(Build& b, dw::Button& next) {
    // The search runs once, while the scene is built, so the MenuInventory must already exist;
    // buildGameplayScene calls the inventory's builder ahead of the quest ladder's. Destroyed
    // objects can still be in the list and are skipped.
    for (const auto& o : b.world.objects())
        if (!o->isDestroyed() && o->getComponent<MenuInventory>()) {
            next.addClick(*o, "Nextbutton");
            next.addClick(*o, "Restart");
            // Stop at the first match: a second inventory would put both operations on the button
            // again.
            return;
        }
    // The button is still built and shown in this case, only with no click action from here.
    dw::log("the cleared screen has no way on: the scene holds no MenuInventory");
}

// Everything hangs under the dimmer, so the manager shows or hides the whole overlay by switching
// Load alone.
void buildingOverlay(Build& b, dw::GameObject& canvas) {
    dw::GameObject& load = ui::dimmer("Load", canvas, 0.45f);
    dw::GameObject& card = ui::cardPanel("building", load, at(dw::Anchor::Center, 0, 0, 420, 240));
    // The slot holds the position and size, which leaves the wheel inside it free to turn without
    // disturbing the layout.
    dw::GameObject& slot = ui::node("wheelSlot", card, at(dw::Anchor::Top, 0, 28, 96, 96));
    dw::GameObject& wheel = ui::fill("wheel", slot); // turns about its middle
    ui::image(wheel, art::icon(art::Icon::Spinner, 128)).raycastTarget = false;
    ui::turning(wheel, -300);
    // Sits in the hub of the wheel: the wheel's middle is 28 + 96/2 = 76 below the card's top, and
    // the hammer's is 44 + 64/2 = 76. Move or resize one and the other must follow.
    ui::icon("hammer", card, at(dw::Anchor::Top, 0, 44, 64, 64), "hammer");
    ui::label("pleasew8", card, at(dw::Anchor::Bottom, 0, -34, 380, 60), "Please wait..", ui::textStyle(36, true));
    load.setActive(false);
    b.q.Load = &load;
}

// The panel only displays the reward. Its two columns mirror each other at -90 and 90, and the
// "x1" counts are fixed text, not read from quest data.
void rewardPanel(Build& b, dw::GameObject& canvas) {
    dw::GameObject& reward = ui::dimmer("questOneRewardPanel", canvas, 0.55f);
    dw::GameObject& card = ui::cardPanel("reward", reward, at(dw::Anchor::Center, 0, 0, 560, 360));
    ui::picture("gift", card, at(dw::Anchor::Top, 0, 20, 110, 110), art::icon(art::Icon::Gift, 128));
    ui::icon("bottle", card, at(dw::Anchor::Center, -90, 10, 96, 96), "bottle");
    ui::label("bottleCount", card, at(dw::Anchor::Center, -90, 74, 96, 36), "x1", ui::textStyle(30, true));
    ui::icon("food", card, at(dw::Anchor::Center, 90, 10, 96, 96), "food");
    ui::label("foodCount", card, at(dw::Anchor::Center, 90, 74, 96, 36), "x1", ui::textStyle(30, true));
    dw::Button& ok = ui::iconButton("rewardOk", card, at(dw::Anchor::Bottom, 0, -18, 90, 70), ui::Tone::Green,
                                    art::icon(art::Icon::Check, 96));
    // Closing goes through the manager's object by operation name, so renaming DeActiveRewardPanel
    // means changing this string too.
    ok.addClick(b.q.gameObject(), "DeActiveRewardPanel");
    reward.setActive(false);
    b.q.questOneRewardPanel = &reward;
}

// Placed straight on the canvas with no dimmer behind it, so the view around the banner stays
// clear.
void questCompletedBanner(Build& b, dw::GameObject& canvas) {
    dw::GameObject& banner = ui::cardPanel("QuestCompleted", canvas, at(dw::Anchor::Top, 0, 120, 300, 110));
    ui::picture("done", banner, at(dw::Anchor::Center, 0, 0, 84, 84), art::icon(art::Icon::Check, 128));
    banner.setActive(false);
    b.q.QuestCompleted = &banner;
}

// Needs b.nativeCanvas to be set, as does the hammer's screen; unlike the canvas in buildScreens,
// it has no fallback.
void clearedScreen(Build& b) {
    QuestManager& q = b.q;
    dw::GameObject& screen = ui::fill("ClearedScreen", *b.nativeCanvas);
    dw::GameObject& card = ui::cardPanel("cleared", screen, at(dw::Anchor::Center, 0, 0, 700, 440));
    ui::label("questcompleted", card, at(dw::Anchor::Top, 0, 26, 640, 64), "Quest Completed", ui::textStyle(48, true))
        .color = ui::kGold;
    ui::picture("done", card, at(dw::Anchor::Top, 0, 100, 90, 90), art::icon(art::Icon::Check, 128));
    ui::label("raftupgradedto", card, at(dw::Anchor::Top, 0, 204, 640, 48), " Raft upgraded to",
              ui::textStyle(32, false));
    // One number per quest: the raft level this quest's build reaches.
    for (int i = 0; i < 10; ++i) {
        // All ten labels share one spot and are left switched on here, so only one may stay active
        // when the screen is shown. Entry 0 reads "2" and entry 9 reads "11".
        auto& level = ui::label("RaftLevelimagec", card, at(dw::Anchor::Top, 0, 252, 200, 64), std::to_string(i + 2),
                                ui::textStyle(56, true));
        level.color = ui::kGold;
        // Pushed in quest order, so the index in the list is the quest's index.
        q.RaftLevelimagec.push_back(&level.gameObject());
    }
    dw::Button& next =
        ui::iconButton("nextQuest", card, at(dw::Anchor::Bottom, 0, -24, 140, 80), ui::Tone::Green, ui::arrowSprite());
    wireNextPlay(b, next);
    screen.setActive(false);
    q.ClearedScreen = &screen;
}

void hammerClearedScreen(Build& b) {
    QuestManager& q = b.q;
    dw::GameObject& screen = ui::fill("hammerClearscrean", *b.nativeCanvas);
    dw::GameObject& card = ui::cardPanel("cleared", screen, at(dw::Anchor::Center, 0, 0, 560, 380));
    ui::icon("hammer", card, at(dw::Anchor::Top, 0, 30, 150, 150), "hammer");
    // Overlaps the hammer's lower right corner: the hammer ends 75 right of the middle and 180
    // down, while the tick starts at 45 and 130.
    ui::picture("done", card, at(dw::Anchor::Top, 80, 130, 70, 70), art::icon(art::Icon::Check, 128));
    dw::Button& next =
        ui::iconButton("hammerNext", card, at(dw::Anchor::Bottom, 0, -28, 140, 80), ui::Tone::Green, ui::arrowSprite());
    // This way on calls the manager itself, so it works without a MenuInventory, unlike the button
    // on the other cleared screen.
    next.addClick(q.gameObject(), "ResetTutQuest");
    screen.setActive(false);
    q.hammerClearscrean = &screen;
}

} // namespace

void buildScreens(Build& b) {
    // The play screen stands in when the scene has no canvas, so at least one of the two must be
    // set.
    dw::GameObject& canvas = b.scene.canvas ? *b.scene.canvas : *b.play;
    buildingOverlay(b, canvas);
    questCompletedBanner(b, canvas);
    rewardPanel(b, canvas);
    clearedScreen(b);
    hammerClearedScreen(b);

    // A notice already in the world is reused with its active state untouched; only one built here
    // is hidden. AdMightAppear is set either way.
    if (dw::GameObject* notice = b.world.findIncludingInactive("AdmightAppear")) {
        b.q.AdMightAppear = notice;
    } else {
        dw::GameObject& own = ui::cardPanel("AdMightAppear", canvas, at(dw::Anchor::Center, 0, 0, 400, 140));
        ui::label("pleasew8", own, at(dw::Anchor::Center, 0, 0, 360, 60), "Please wait..", ui::textStyle(34, true));
        own.setActive(false);
        b.q.AdMightAppear = &own;
    }

    // The pause screen's raft level: the number after its "Raft level" line.
    if (dw::GameObject* line = b.world.findIncludingInactive("raftlevelpause")) {
        // As a child of the line, the number appears and disappears with it. Without that line
        // RaftLevel gains no entry here, so its length can't be assumed.
        auto& level =
            ui::label("RaftLevel", *line, at(dw::Anchor::Right, -70, 0, 60, 40), "1", ui::textStyle(30, true));
        level.color = ui::kGold;
        b.q.RaftLevel.push_back(&level);
    }
}

} // namespace game::ladder
