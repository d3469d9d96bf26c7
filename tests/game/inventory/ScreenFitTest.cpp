// The gameplay screens fit every phone shape: the buttons keep to their
// edges, the full-screen panels cover the whole screen, and a resized window
// is followed.
#include "game/scenes/UiKit.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"
#include "tests/game/inventory/InventorySceneFixture.h"

namespace inventorytest {
namespace {

class ScreenFit : public InventoryScene, public ::testing::WithParamInterface<Shape> {
protected:
    dw::UISystem& ui() { return dw::UISystem::of(world); }
    dw::Rect rect(const std::string& path) { return obj(path).getComponent<dw::UIRect>()->canvasRect(); }
    void expectOnScreen(const std::string& path) {
        const dw::Rect r = rect(path);
        const dw::Vec2 c = ui().canvasSize();
        EXPECT_GE(r.x, -0.01f) << path;
        EXPECT_GE(r.y, -0.01f) << path;
        EXPECT_LE(r.x + r.w, c.x + 0.01f) << path;
        EXPECT_LE(r.y + r.h, c.y + 0.01f) << path;
    }
    void expectCoversScreen(const std::string& path) {
        const dw::Rect r = rect(path);
        const dw::Vec2 c = ui().canvasSize();
        EXPECT_NEAR(r.x, 0, 0.01f) << path;
        EXPECT_NEAR(r.y, 0, 0.01f) << path;
        EXPECT_NEAR(r.w, c.x, 0.01f) << path;
        EXPECT_NEAR(r.h, c.y, 0.01f) << path;
    }
    // The gap between a widget's right edge and the screen's, as on the 1280x720 layout.
    float rightGap(const std::string& path) {
        const dw::Rect r = rect(path);
        return ui().canvasSize().x - (r.x + r.w);
    }
};

TEST_P(ScreenFit, EveryScreenFitsAndKeepsToItsEdges) {
    const Shape& s = GetParam();
    ui().setScreenMatch(dw::ScreenMatch::Expand);
    ui().setScreenSize(s.w, s.h);
    load(6);
    for (const char* b :
         {"PauseButton", "InventoryButton", "healthSliderTrack", "closeInventory", "detailob", "requiredob",
          "pauseMenu", "pauseMenu/resumebtn", "pauseMenu/menubtn", "FailedPanel", "LoadingMenu"})
        expectOnScreen(b);
    EXPECT_NEAR(rightGap("PauseButton"), 18, 0.01f);
    EXPECT_NEAR(rightGap("closeInventory"), 20, 0.01f);
    // Nothing of the play screen or the menu shows around a full-screen panel.
    for (const char* p : {"InventoryPanel", "pausePanel", "LoadingMenu", "backdrop"}) expectCoversScreen(p);
    // The pause menu keeps to the right edge (the medium rectangle comes on the
    // left) and to the middle of the screen's height.
    const dw::Rect pause = rect("pauseMenu");
    EXPECT_NEAR(rightGap("pauseMenu"), game::ui::kBesideMRec, 0.01f);
    EXPECT_NEAR(pause.y + pause.h / 2, ui().canvasSize().y / 2, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenFit,
                         ::testing::Values(Shape{"4:3", 1024, 768}, Shape{"16:9", 1920, 1080},
                                           Shape{"19.5:9", 2340, 1080}, Shape{"21:9", 2560, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

TEST_F(InventoryScene, AResizedWindowIsFollowed) {
    dw::UISystem& ui = dw::UISystem::of(world);
    ui.setScreenMatch(dw::ScreenMatch::Expand);
    ui.setScreenSize(1280, 720);
    load(6);
    const auto pauseRect = [&] { return obj("PauseButton").getComponent<dw::UIRect>()->canvasRect(); };
    EXPECT_NEAR(pauseRect().x, 1190, 0.01f);
    ui.setScreenSize(2560, 1080); // wider: the button moves with the right edge
    frame();
    EXPECT_NEAR(pauseRect().x + pauseRect().w, ui.canvasSize().x - 18, 0.01f);
    ui.setScreenSize(1024, 768); // taller: it stays at the top
    frame();
    EXPECT_NEAR(pauseRect().y, 18, 0.01f);
    EXPECT_NEAR(pauseRect().x, 1190, 0.01f);
}

} // namespace
} // namespace inventorytest
