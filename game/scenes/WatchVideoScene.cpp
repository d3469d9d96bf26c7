// The gameplay scene's watch-video buttons: on the page of every item a video
// can pay, a button that asks the reward receiver for a video of that item,
// and the receiver's notices over the whole screen.
#include "game/scenes/GameplayScene.h"
#include "game/scenes/VitalsSceneBuilders.h"
#include "game/services/WatchVideoBehaviour.h"
#include "platform/ui/Button.h"

#include <string>

namespace game {

using namespace ui;

namespace {

// The inventory page of an item, and the reward name its video pays. The
// collectable and useable items' lower half stays under the requirement
// panel's cover, so their button sits with the details; the convertibles'
// sits over the convert button. Both keep clear of the banner along the
// bottom of the screen.
struct VideoButton {
    const char* page;
    const char* reward;
    bool withDetails;
};
constexpr VideoButton kVideoButtons[] = {
    {"woodPressed", "plank", true},        {"bushPressed", "bush", true},        {"leavePressed", "leave", true},
    {"metalPressed", "metal", true},       {"barrelPressed", "barrel", true},    {"clothPressed", "cloth", true},
    {"oilcanPressed", "oil", true},        {"createPressed", "crate", true},     {"foodcanPressed", "food", true},
    {"waterbottlePressed", "water", true}, {"toolkitPressed", "firstaid", true}, {"woodenplankPressed", "wood", false},
    {"ropePressed", "grass", false},       {"nailsPressed", "nail", false},
};

} // namespace

void buildWatchVideo(GameplayScene& scene) {
    dw::World& world = *scene.world;
    auto& receiver = world.createObject("WatchVideo").addComponent<WatchVideoBehaviour>();

    // The notices sit over every screen, the pause menu's included.
    dw::GameObject& top = canvas("videoNoticeCanvas", 35);
    dw::GameObject& frame = dialog("notifypanel", top, 520, 170, "Watch video");
    receiver.notifypanel = &frame;
    dw::GameObject& noNet = group("internetnot", frame);
    label("text", noNet, rect(20, 60, 480, 90), "No internet connection. Connect to watch a video.",
          textStyle(24, false, cream))
        .wrap = true;
    receiver.internetnot = &noNet;
    dw::GameObject& noVideo = group("novideoob", frame);
    label("text", noVideo, rect(20, 60, 480, 90), "No video is available right now. Try again later.",
          textStyle(24, false, cream))
        .wrap = true;
    receiver.novideoob = &noVideo;
    for (dw::GameObject* o : {&frame, &noNet, &noVideo}) o->setActive(false);

    for (const auto& b : kVideoButtons) {
        dw::GameObject* page = world.findIncludingInactive(b.page);
        if (!page) continue;
        dw::Button& watch =
            flatButton("watchvideo", *page, b.withDetails ? rect(1040, 276, 206, 64) : rect(1050, 566, 196, 56), sand,
                       "+1  Watch video", 22);
        watch.addClick(receiver.gameObject(), "WatchVideo", std::string(b.reward));
    }
}

} // namespace game
