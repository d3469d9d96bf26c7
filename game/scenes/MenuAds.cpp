// The menu scene's ad component and its reward receiver. The ad component
// makes its medium rectangle's canvas from the template here and keeps both
// for the whole app run; the receiver here is the menu's, so a video watched
// in the menu pays shells.
#include "game/scenes/MenuScene.h"
#include "game/scenes/UiKit.h"
#include "game/services/HomeScreen.h"
#include "game/services/WatchVideoBehaviour.h"
#include "platform/services/AdNetwork.h"
#include "platform/ui/Canvas.h"

namespace game {

using namespace ui;

void buildMenuAds(MenuScene& scene) {
    dw::World& w = *scene.world;

    // The template of the MRec's canvas: a card behind the medium rectangle,
    // over every screen of either scene (the ad component places it where the SDK puts the MRec).
    dw::GameObject& tmpl = canvas("recBannerCanvas", 45);
    tmpl.setTag("MRecCanvas");
    picture("recBannerBg", tmpl, at(dw::Anchor::TopLeft, 0, 0, 640, 540), card(640, 540));
    tmpl.setActive(false);

    auto& ads = w.createObject("HomeScreen").addComponent<HomeScreen>();
    ads.bannerPosition = dw::AdNetwork::BottomCenter; // clear of the HUD's buttons
    ads.recBannerPosition = dw::AdNetwork::CenterLeft;
    ads.recBannerCanvas = &tmpl;

    // The menu's receiver is its own notice frame, which it hides at start:
    // no receiver is active when a reward comes, so the video pays shells.
    dw::GameObject& frame = node("notifypanel", *scene.dialogCanvas, at(dw::Anchor::Center, 0, 0, 520, 170));
    image(frame, card(520, 170));
    auto& receiver = frame.addComponent<WatchVideoBehaviour>();
    receiver.notifypanel = &frame;
    dw::GameObject& noNet = fill("internetnot", frame);
    label("text", noNet, at(dw::Anchor::Center, 0, 0, 480, 130), "No internet connection. Connect to watch a video.");
    receiver.internetnot = &noNet;
    dw::GameObject& noVideo = fill("novideoob", frame);
    label("text", noVideo, at(dw::Anchor::Center, 0, 0, 480, 130), "No video is available right now.");
    receiver.novideoob = &noVideo;
    noNet.setActive(false);
    noVideo.setActive(false);
}

} // namespace game
