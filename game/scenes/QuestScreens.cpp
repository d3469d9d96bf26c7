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
    for (const auto& o : b.world.objects())
        if (!o->isDestroyed() && o->getComponent<MenuInventory>()) {
            next.addClick(*o, "Nextbutton");
            next.addClick(*o, "Restart");
            return;
        }
    dw::log("the cleared screen has no way on: the scene holds no MenuInventory");
}

void buildingOverlay(Build& b, dw::GameObject& canvas) {
    dw::GameObject& load = menu::dimmer(b.world, "Load", canvas, 0.45f);
    dw::GameObject& card = cardPanel(b, "building", load, at(dw::Anchor::Center, 0, 0, 420, 240));
    dw::GameObject& slot = menu::node(b.world, "wheelSlot", card, at(dw::Anchor::Top, 0, 28, 96, 96));
    dw::GameObject& wheel = menu::fill(b.world, "wheel", slot); // turns about its middle
    menu::image(wheel, art::icon(art::Icon::Spinner, 128)).raycastTarget = false;
    menu::turning(wheel, -300);
    icon(b, "hammer", card, at(dw::Anchor::Top, 0, 44, 64, 64), "hammer");
    text(b, "pleasew8", card, at(dw::Anchor::Bottom, 0, -34, 380, 60), "Please wait..", 36, true);
    load.setActive(false);
    b.q.Load = &load;
}

void rewardPanel(Build& b, dw::GameObject& canvas) {
    dw::GameObject& reward = menu::dimmer(b.world, "questOneRewardPanel", canvas, 0.55f);
    dw::GameObject& card = cardPanel(b, "reward", reward, at(dw::Anchor::Center, 0, 0, 560, 360));
    menu::picture(b.world, "gift", card, at(dw::Anchor::Top, 0, 20, 110, 110), art::icon(art::Icon::Gift, 128));
    icon(b, "bottle", card, at(dw::Anchor::Center, -90, 10, 96, 96), "bottle");
    text(b, "bottleCount", card, at(dw::Anchor::Center, -90, 74, 96, 36), "x1", 30, true);
    icon(b, "food", card, at(dw::Anchor::Center, 90, 10, 96, 96), "food");
    text(b, "foodCount", card, at(dw::Anchor::Center, 90, 74, 96, 36), "x1", 30, true);
    dw::Button& ok = iconButton(b, "rewardOk", card, at(dw::Anchor::Bottom, 0, -18, 90, 70), menu::Tone::Green,
                                art::icon(art::Icon::Check, 96));
    ok.addClick(b.q.gameObject(), "DeActiveRewardPanel");
    reward.setActive(false);
    b.q.questOneRewardPanel = &reward;
}

void questCompletedBanner(Build& b, dw::GameObject& canvas) {
    dw::GameObject& banner = cardPanel(b, "QuestCompleted", canvas, at(dw::Anchor::Top, 0, 120, 300, 110));
    menu::picture(b.world, "done", banner, at(dw::Anchor::Center, 0, 0, 84, 84), art::icon(art::Icon::Check, 128));
    banner.setActive(false);
    b.q.QuestCompleted = &banner;
}

void clearedScreen(Build& b) {
    QuestManager& q = b.q;
    dw::GameObject& screen = menu::fill(b.world, "ClearedScreen", *b.nativeCanvas);
    dw::GameObject& card = cardPanel(b, "cleared", screen, at(dw::Anchor::Center, 0, 0, 700, 440));
    text(b, "questcompleted", card, at(dw::Anchor::Top, 0, 26, 640, 64), "Quest Completed", 48, true).color =
        menu::kGold;
    menu::picture(b.world, "done", card, at(dw::Anchor::Top, 0, 100, 90, 90), art::icon(art::Icon::Check, 128));
    text(b, "raftupgradedto", card, at(dw::Anchor::Top, 0, 204, 640, 48), " Raft upgraded to", 32);
    // One number per quest: the raft level this quest's build reaches.
    for (int i = 0; i < 10; ++i) {
        auto& level =
            text(b, "RaftLevelimagec", card, at(dw::Anchor::Top, 0, 252, 200, 64), std::to_string(i + 2), 56, true);
        level.color = menu::kGold;
        q.RaftLevelimagec.push_back(&level.gameObject());
    }
    dw::Button& next =
        iconButton(b, "nextQuest", card, at(dw::Anchor::Bottom, 0, -24, 140, 80), menu::Tone::Green, arrowSprite());
    wireNextPlay(b, next);
    screen.setActive(false);
    q.ClearedScreen = &screen;
}

void hammerClearedScreen(Build& b) {
    QuestManager& q = b.q;
    dw::GameObject& screen = menu::fill(b.world, "hammerClearscrean", *b.nativeCanvas);
    dw::GameObject& card = cardPanel(b, "cleared", screen, at(dw::Anchor::Center, 0, 0, 560, 380));
    icon(b, "hammer", card, at(dw::Anchor::Top, 0, 30, 150, 150), "hammer");
    menu::picture(b.world, "done", card, at(dw::Anchor::Top, 80, 130, 70, 70), art::icon(art::Icon::Check, 128));
    dw::Button& next =
        iconButton(b, "hammerNext", card, at(dw::Anchor::Bottom, 0, -28, 140, 80), menu::Tone::Green, arrowSprite());
    next.addClick(q.gameObject(), "ResetTutQuest");
    screen.setActive(false);
    q.hammerClearscrean = &screen;
}

} // namespace

void buildScreens(Build& b) {
    dw::GameObject& canvas = b.scene.canvas ? *b.scene.canvas : *b.play;
    buildingOverlay(b, canvas);
    questCompletedBanner(b, canvas);
    rewardPanel(b, canvas);
    clearedScreen(b);
    hammerClearedScreen(b);

    if (dw::GameObject* notice = b.world.findIncludingInactive("AdmightAppear")) {
        b.q.AdMightAppear = notice;
    } else {
        dw::GameObject& own = cardPanel(b, "AdMightAppear", canvas, at(dw::Anchor::Center, 0, 0, 400, 140));
        text(b, "pleasew8", own, at(dw::Anchor::Center, 0, 0, 360, 60), "Please wait..", 34, true);
        own.setActive(false);
        b.q.AdMightAppear = &own;
    }

    // The pause screen's raft level: the number after its "Raft level" line.
    if (dw::GameObject* line = b.world.findIncludingInactive("raftlevelpause")) {
        auto& level = text(b, "RaftLevel", *line, at(dw::Anchor::Right, -70, 0, 60, 40), "1", 30, true);
        level.color = menu::kGold;
        b.q.RaftLevel.push_back(&level);
    }
}

} // namespace game::ladder
