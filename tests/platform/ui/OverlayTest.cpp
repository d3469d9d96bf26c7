/*
 * Checks full-screen overlays and the fading of groups, by alpha values and by rendered pixels. An
 * overlay lasts for one frame, so a component has to submit it again in each onOverlay call, and
 * the world's frame step drives that. The tests then read the combined alpha or draw the picture.
 */
#include "UIFixture.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UI.h"

namespace uitest {
namespace {

// A fade like the menu's: opaque at first, clearing at `speed` per second.
class Fade : public dw::Component {
    DW_COMPONENT(Fade)
public:
    float alpha = 1, speed = 1;
    void onOverlay() override {
        // Reduces alpha before drawing, so the first frame of 0.25 s already shows 0.75. The clamp
        // holds it at 0 once the fade is done.
        alpha = dw::math::clamp01(alpha - speed * dw::Time::deltaTime());
        dw::UI::drawOverlay(nullptr, dw::Color(0, 0, 0, alpha), -1000);
    }
};

class OverlayTest : public UIFixture {};

TEST_F(OverlayTest, TheFadeDrawsEachFrameWithItsAlphaAndStopsWhenItsObjectGoes) {
    auto& fade = world.createObject("fade").addComponent<Fade>();
    world.frame(0.25);
    EXPECT_NEAR(dw::UI::overlayAlpha(), 0.75f, 1e-5f);
    world.frame(0.25);
    EXPECT_NEAR(dw::UI::overlayAlpha(), 0.5f, 1e-5f);
    // An inactive object gets no onOverlay call, so nothing replaces the overlay of the frame
    // before.
    fade.gameObject().setActive(false);
    world.frame(0.25);
    EXPECT_EQ(dw::UI::overlayAlpha(), 0);
    EXPECT_TRUE(ui.buildDrawList().overlays.empty());
}

TEST_F(OverlayTest, OverlaysCoverEveryCanvasAndTheLowestDepthIsOnTop) {
    auto& c = canvas(100);
    image(c, "white", Anchor::TopLeft, {0, 0}, {1280, 720});
    ui.drawOverlay(nullptr, dw::Color(1, 0, 0, 1), 0);
    ui.drawOverlay(nullptr, dw::Color(0, 0, 1, 0.5f), -1000);
    EXPECT_NEAR(ui.overlayAlpha(), 1.0f, 1e-6f);
    const auto px = picture(64, 36);
    // Half blue over full red gives 127.5 in both channels, rounded to 128. Zero green shows that
    // the white canvas of order 100 is fully covered.
    EXPECT_EQ(px[0], 128); // the half-blue one is drawn last, over the red
    EXPECT_EQ(px[1], 0);
    EXPECT_EQ(px[2], 128);

    // With a sprite, the picture is stretched over the screen and tinted.
    ui.beginFrame();
    auto tex = std::make_shared<dw::Sprite>();
    tex->width = 1, tex->height = 1;
    tex->rgba = {0, 255, 0, 255};
    ui.drawOverlay(tex, dw::Color(1, 1, 1, 0.5f));
    EXPECT_NEAR(ui.overlayAlpha(), 0.5f, 1e-6f);
    const auto green = picture(64, 36);
    // Pixel 40, 20: half green over white leaves red at 128 and green at 255.
    EXPECT_EQ(green[(20 * 64 + 40) * 4 + 0], 128);
    EXPECT_EQ(green[(20 * 64 + 40) * 4 + 1], 255);
}

TEST_F(OverlayTest, ACanvasGroupFadesItsWholeSubtree) {
    auto& c = canvas();
    auto& panel = node(c, "panel", Anchor::TopLeft, {0, 0}, {1280, 720});
    panel.addComponent<dw::CanvasGroup>().alpha = 0.5f;
    image(panel, "a", Anchor::TopLeft, {0, 0}, {100, 100});
    image(c, "b", Anchor::TopLeft, {200, 0}, {100, 100});
    const auto px = picture();
    // White at half alpha on black gives 128 at x 50; the image outside the panel keeps 255 at x
    // 250.
    EXPECT_EQ(px[(50 * 1280 + 50) * 4], 128);
    EXPECT_EQ(px[(50 * 1280 + 250) * 4], 255);
}

} // namespace
} // namespace uitest
