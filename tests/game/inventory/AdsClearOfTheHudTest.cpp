// The banner and the medium rectangle stay on the screen on every phone
// shape, and the banner (up all through play) keeps off every control of the
// HUD. (The medium rectangle comes only with the pause menu and goes with it.)
#include "game/services/HomeScreen.h"
#include "platform/services/AdNetwork.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"
#include "tests/game/inventory/InventorySceneFixture.h"

#include <algorithm>

namespace inventorytest {
namespace {

struct Shape {
    const char* what;
    int w, h;
};

class AdsClearOfTheHud : public InventoryScene, public ::testing::WithParamInterface<Shape> {};

bool overlap(const dw::AdNetwork::Box& a, const dw::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// A round control: the disc inside its rect.
bool overlapDisc(const dw::AdNetwork::Box& a, const dw::Rect& b) {
    const float r = std::min(b.w, b.h) / 2, cx = b.x + b.w / 2, cy = b.y + b.h / 2;
    const float nx = std::clamp(cx, a.x, a.x + a.w), ny = std::clamp(cy, a.y, a.y + a.h);
    return (nx - cx) * (nx - cx) + (ny - cy) * (ny - cy) < r * r;
}

TEST_P(AdsClearOfTheHud, TheBannerLeavesEveryControlFreeAndBothStayOnScreen) {
    const Shape& s = GetParam();
    dw::UISystem& ui = dw::UISystem::of(world);
    ui.setScreenMatch(dw::ScreenMatch::Expand);
    ui.setScreenSize(s.w, s.h);
    world.loadSceneNow(0); // the ads component comes with the menu and stays
    frame();
    load(6);
    const game::HomeScreen* ads = game::HomeScreen::instance();
    ASSERT_NE(ads, nullptr);
    const dw::Vec2 canvas = ui.canvasSize();
    struct Ad {
        const char* what;
        dw::AdNetwork::Box box;
    } shown[] = {
        {"banner", dw::AdNetwork::viewBox(dw::AdNetwork::Format::Banner, ads->bannerPosition, canvas)},
        {"MRec", dw::AdNetwork::viewBox(dw::AdNetwork::Format::MRec, ads->recBannerPosition, canvas)},
    };
    // The controls of play, as the player meets them at quest 6.
    EXPECT_FALSE(overlapDisc(shown[0].box, obj("Joystick").getComponent<dw::UIRect>()->canvasRect()))
        << "the banner covers the joystick";
    const char* banner[] = {"JumpButton",  "FireButton",      "handBtn",     "Hammarbtn", "questMapBtn",
                            "PauseButton", "InventoryButton", "torchactive", "Firebtn",   "torchoff"};
    for (const Ad& ad : shown) {
        SCOPED_TRACE(ad.what);
        EXPECT_GE(ad.box.x, 0);
        EXPECT_GE(ad.box.y, 0);
        EXPECT_LE(ad.box.x + ad.box.w, canvas.x + 0.01f);
        EXPECT_LE(ad.box.y + ad.box.h, canvas.y + 0.01f);
    }
    for (const char* b : banner)
        EXPECT_FALSE(overlap(shown[0].box, obj(b).getComponent<dw::UIRect>()->canvasRect()))
            << "the banner covers " << b;
}

INSTANTIATE_TEST_SUITE_P(Phones, AdsClearOfTheHud,
                         ::testing::Values(Shape{"4:3", 1024, 768}, Shape{"16:9", 1280, 720},
                                           Shape{"19.5:9", 2340, 1080}, Shape{"21:9", 2560, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

} // namespace
} // namespace inventorytest
