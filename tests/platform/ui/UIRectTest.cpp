/*
 * Checks how UI rects are placed: anchors within a parent, nesting, scale and rotation, and the
 * mapping between canvas units and screen pixels. The first table calls rectIn with an explicit
 * parent and needs no canvas; the later tests build nodes under the fixture's canvas and read
 * canvasRect, which takes the whole chain of parents into account. Y grows downwards, and the
 * expected numbers assume a 1280x720 canvas unless a test sets another screen size. The scaling
 * tests set the screen before they measure, since the canvas size follows from it.
 */
#include "UIFixture.h"

namespace uitest {
namespace {

void expectRect(const dw::Rect& got, const dw::Rect& want, float tol = 0.01f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.w, want.w, tol);
    EXPECT_NEAR(got.h, want.h, tol);
}

// Anchors and pivot are fractions, of the parent and of the rect itself; pos and size are in
// canvas units. The size is added to the span between the anchors, so it is the full size when
// they coincide and a negative inset when they are stretched.
struct AnchorCase {
    const char* what;
    dw::Rect parent;
    Vec2 anchorMin, anchorMax, pivot, pos, size;
    dw::Rect want;
};

class UIRectAnchors : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(UIRectAnchors, PlacesTheRectInItsParent) {
    const AnchorCase& c = GetParam();
    dw::World world;
    auto& r = world.createObject("w").addComponent<dw::UIRect>();
    r.anchorMin = c.anchorMin, r.anchorMax = c.anchorMax, r.pivot = c.pivot;
    r.anchoredPosition = c.pos, r.sizeDelta = c.size;
    expectRect(r.rectIn(c.parent), c.want);
}

// Same size as the reference canvas, so these rows can be compared with the canvas tests below.
const dw::Rect screen{0, 0, 1280, 720};
// In the last row the anchors span half of the parent's 400, giving a width of 200. The pivot
// lands at 100 + 0.5 * 400 = 300, and half the width to its left gives x = 200. Vertically the
// pivot is at 50 + 100 = 150, so a height of 20 starts at 140.
INSTANTIATE_TEST_SUITE_P(
    Table, UIRectAnchors,
    ::testing::Values(
        AnchorCase{"centred", screen, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {540, 310, 200, 100}},
        AnchorCase{
            "top-left, moved right and down", screen, {0, 0}, {0, 0}, {0, 0}, {20, 30}, {100, 50}, {20, 30, 100, 50}},
        AnchorCase{
            "bottom-right, moved in", screen, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1170, 660, 100, 50}},
        AnchorCase{"stretched over the parent", screen, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, screen},
        AnchorCase{"stretched, inset by a negative size",
                   screen,
                   {0, 0},
                   {1, 1},
                   {.5f, .5f},
                   {0, 0},
                   {-40, -20},
                   {20, 10, 1240, 700}},
        AnchorCase{"a strip along the top", screen, {0, 0}, {1, 0}, {.5f, 0}, {0, 10}, {-20, 60}, {10, 10, 1260, 60}},
        AnchorCase{"pivot away from the anchor",
                   screen,
                   {.5f, .5f},
                   {.5f, .5f},
                   {0, 1},
                   {0, 0},
                   {100, 40},
                   {640, 320, 100, 40}},
        AnchorCase{"inside an offset parent",
                   {100, 50, 400, 200},
                   {.25f, .5f},
                   {.75f, .5f},
                   {.5f, .5f},
                   {0, 0},
                   {0, 20},
                   {200, 140, 200, 20}}),
    [](const auto& info) {
        // GoogleTest parameter names may hold only letters, digits and underscores, and must be
        // unique, so two descriptions must not differ in punctuation alone. The cast matters
        // because isalnum is undefined for negative char values.
        std::string n = info.param.what;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

class UIRectTest : public UIFixture {};

TEST_F(UIRectTest, HelpersPinCornersAndFillWithMargins) {
    // Offsets move the pinned corner, so moving inwards from the bottom right takes negative
    // values: 1280 - 10 - 100 = 1170 and 720 - 10 - 50 = 660.
    auto& c = canvas();
    expectRect(node(c, "br", Anchor::BottomRight, {-10, -10}, {100, 50}).getComponent<dw::UIRect>()->canvasRect(),
               {1170, 660, 100, 50});
    expectRect(node(c, "top", Anchor::Top, {0, 8}, {300, 40}).getComponent<dw::UIRect>()->canvasRect(),
               {490, 8, 300, 40});
    // Margins run left, top, right, bottom: the width is 1280 - 10 - 30 = 1240 and the height 720
    // - 20 - 40 = 660.
    auto& filled = world.createObject("fill", &c).addComponent<dw::UIRect>().fill(10, 20, 30, 40);
    expectRect(filled.canvasRect(), {10, 20, 1240, 660});
}

TEST_F(UIRectTest, ChildrenLayOutInsideTheirParentsRect) {
    // The panel lands at (860, 20), which puts the inner rect at (870, 30) after its margin of 10.
    // The icon hangs from the inner rect's bottom left: y = 30 + 280 - 5 - 32 = 273.
    auto& panel = node(canvas(), "panel", Anchor::TopRight, {-20, 20}, {400, 300});
    auto& inner = world.createObject("inner", &panel).addComponent<dw::UIRect>().fill(10, 10, 10, 10);
    auto& icon = node(inner.gameObject(), "icon", Anchor::BottomLeft, {5, -5}, {32, 32});
    expectRect(inner.canvasRect(), {870, 30, 380, 280});
    expectRect(icon.getComponent<dw::UIRect>()->canvasRect(), {875, 273, 32, 32});
}

TEST_F(UIRectTest, TransformScaleAndRotationTurnAroundThePivot) {
    auto& c = canvas();
    auto& pulse = node(c, "pulse", Anchor::Center, {0, 0}, {200, 100});
    // The centre stays at (640, 360) while the size grows to 300 by 200, so the corner moves to
    // (490, 260).
    pulse.transform().setLocalScale({1.5f, 2, 1});
    expectRect(pulse.getComponent<dw::UIRect>()->canvasRect(), {490, 260, 300, 200});
    auto& child = world.createObject("child", &pulse).addComponent<dw::UIRect>().fill();
    expectRect(child.canvasRect(), {490, 260, 300, 200}); // scale carries down the tree

    // canvasRect reports the upright box around the turned rect, so width and height swap. The
    // corner at (200, 0) swings to (0, -200) and the one at (0, 100) to (100, 0). The wider
    // tolerance leaves room for rounding in the rotation.
    auto& spin = node(c, "spin", Anchor::TopLeft, {0, 0}, {200, 100});
    spin.getComponent<dw::UIRect>()->pivot = {0, 0};
    spin.transform().setLocalEuler({0, 0, 90});
    // A quarter turn anticlockwise on screen about the top-left corner swings the rect up.
    expectRect(spin.getComponent<dw::UIRect>()->canvasRect(), {0, -200, 100, 200}, 0.05f);
}

struct ScreenCase {
    int w, h;
    float scale;
};

class CanvasScaling : public UIFixture, public ::testing::WithParamInterface<ScreenCase> {};

// A filled rect has the canvas's own size, so multiplying it by the scale must give back the
// screen in pixels. At 2400x1080 the scale is sqrt(1.875 * 1.5) = 1.67705 and the canvas about
// 1431 by 644, which is shorter than the reference.
TEST_P(CanvasScaling, MatchesWidthAndHeightHalfwayAndCoversTheScreen) {
    const ScreenCase& s = GetParam();
    ui.setScreenSize(s.w, s.h);
    EXPECT_NEAR(ui.scaleFactor(), s.scale, 1e-3f);
    auto& full = world.createObject("full", &canvas()).addComponent<dw::UIRect>().fill();
    const dw::Rect r = full.canvasRect();
    EXPECT_NEAR(r.w * ui.scaleFactor(), float(s.w), 0.01f);
    EXPECT_NEAR(r.h * ui.scaleFactor(), float(s.h), 0.01f);
    const Vec2 corner = ui.screenToCanvas({float(s.w), float(s.h)});
    EXPECT_NEAR(corner.x, r.w, 0.01f);
    EXPECT_NEAR(corner.y, r.h, 0.01f);
}

// Scale = sqrt(w/1280 * h/720), worked by hand.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaling,
                         ::testing::Values(ScreenCase{1280, 720, 1}, ScreenCase{2560, 1440, 2},
                                           ScreenCase{2400, 1080, 1.67705f}, ScreenCase{960, 720, 0.86603f},
                                           ScreenCase{640, 360, 0.5f}),
                         [](const auto& info) { return std::to_string(info.param.w) + "x" + std::to_string(info.param.h); });

struct ExpandCase {
    const char* what;
    int w, h;
    Vec2 canvas; // the canvas size: never smaller than 1280x720 either way
};

class ExpandScaling : public UIFixture, public ::testing::WithParamInterface<ExpandCase> {};

// The scale here is the smaller of w/1280 and h/720. For 1024x768 that is 0.8 rather than 1.067,
// so the canvas becomes 1280 by 960 and the spare room goes to the height.
TEST_P(ExpandScaling, FitsTheWholeReferenceAndGivesTheLongSideTheRest) {
    const ExpandCase& s = GetParam();
    ui.setScreenMatch(dw::ScreenMatch::Expand);
    ui.setScreenSize(s.w, s.h);
    EXPECT_NEAR(ui.canvasSize().x, s.canvas.x, 0.05f) << s.what;
    EXPECT_NEAR(ui.canvasSize().y, s.canvas.y, 0.05f) << s.what;
    // A widget pinned to the bottom-right corner stays whole on the screen.
    auto& corner = node(canvas(), "corner", Anchor::BottomRight, {-10, -10}, {100, 50});
    // The margin of 10 is in canvas units and shrinks or grows with the scale: at 0.8 the right
    // edge is 1270 * 0.8 = 1016, 8 pixels from the screen's edge.
    const dw::Rect r = corner.getComponent<dw::UIRect>()->canvasRect();
    EXPECT_NEAR((r.x + r.w) * ui.scaleFactor(), float(s.w) - 10 * ui.scaleFactor(), 0.05f) << s.what;
    EXPECT_NEAR((r.y + r.h) * ui.scaleFactor(), float(s.h) - 10 * ui.scaleFactor(), 0.05f) << s.what;
}

// Test names come from the screen size, as the descriptions contain colons and spaces that
// GoogleTest does not accept.
INSTANTIATE_TEST_SUITE_P(Screens, ExpandScaling,
                         ::testing::Values(ExpandCase{"16:9", 1920, 1080, {1280, 720}},
                                           ExpandCase{"4:3 (taller)", 1024, 768, {1280, 960}},
                                           ExpandCase{"19.5:9 (wider)", 2340, 1080, {1560, 720}},
                                           ExpandCase{"21:9 (wider)", 2560, 1080, {1706.667f, 720}},
                                           ExpandCase{"portrait", 720, 1280, {1280, 2275.556f}}),
                         [](const auto& info) { return std::to_string(info.param.w) + "x" + std::to_string(info.param.h); });

// The screen size is set once, so each change of rule has to recompute the canvas by itself.
// Halfway gives a scale of about 0.924 and a width near 1109; Expand gives 0.8 and exactly 1280.
TEST_F(UIRectTest, SwitchingTheRuleRescalesAtOnce) {
    ui.setScreenSize(1024, 768);
    EXPECT_LT(ui.canvasSize().x, 1280); // halfway: narrower than the reference
    ui.setScreenMatch(dw::ScreenMatch::Expand);
    EXPECT_FLOAT_EQ(ui.canvasSize().x, 1280);
    ui.setScreenMatch(dw::ScreenMatch::Halfway);
    EXPECT_LT(ui.canvasSize().x, 1280);
}

TEST_F(UIRectTest, ANonsenseScreenSizeIsLoggedAndIgnored) {
    // A valid size with a scale other than 1 comes first, so that keeping the old scale can be
    // told apart from a reset to the default.
    ui.setScreenSize(2560, 1440);
    ui.setScreenSize(0, 1440);
    EXPECT_FLOAT_EQ(ui.scaleFactor(), 2);
    // Exactly one line means that the valid size logged nothing; it also guards the access to the
    // first entry below.
    ASSERT_EQ(dw::Log::lines().size(), 1u);
    EXPECT_NE(dw::Log::lines()[0].find("0x1440"), std::string::npos);
}

} // namespace
} // namespace uitest
