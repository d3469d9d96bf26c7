// The widget kit: what a screen lays out on the 1280x720 layout keeps to its
// nearest edges on screens of every shape, and every screen's texts, buttons
// and canvases come out alike.
#include "game/scenes/UiKit.h"

#include "platform/render/Layers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UISystem.h"
#include "tests/game/FreshWorld.h"

namespace {

namespace ui = game::ui;

// Where a widget must land on the canvas, as a share of the canvas's size plus pixels.
struct Span {
    float share, pixels;
};
struct PlaceCase {
    const char* what;
    ui::Place place;
    bool inWidget; // placed in a 300x200 widget at (100, 100) instead of on the screen
    Span x, y, w, h;
};

const PlaceCase kPlaces[] = {
    {"a corner button keeps to its corner", ui::rect(18, 20, 72, 72), false, {0, 18}, {0, 20}, {0, 72}, {0, 72}},
    {"a button on the right keeps its gap", ui::rect(1190, 18, 72, 72), false, {1, -90}, {0, 18}, {0, 72}, {0, 72}},
    {"a widget low in the middle keeps to the middle and the bottom",
     ui::rect(600, 620, 80, 60),
     false,
     {0.5f, -40},
     {1, -100},
     {0, 80},
     {0, 60}},
    {"a header stretches across the screen", ui::rect(0, 0, 1280, 80), false, {0, 0}, {0, 0}, {1, 0}, {0, 80}},
    {"a panel the size of the layout covers the screen",
     ui::rect(0, 0, 1280, 720),
     false,
     {0, 0},
     {0, 0},
     {1, 0},
     {1, 0}},
    {"an anchored widget hangs from its anchor",
     ui::at(dw::Anchor::BottomRight, -50, -50, 160, 160),
     false,
     {1, -210},
     {1, -210},
     {0, 160},
     {0, 160}},
    {"inside a widget a place counts from its top-left corner",
     ui::rect(10, 20, 50, 30),
     true,
     {0, 110},
     {0, 120},
     {0, 50},
     {0, 30}},
};

class UiKit : public gametest::FreshWorld, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(UiKit, PlacesKeepToTheirEdgesOnEveryShape) {
    for (const PlaceCase& c : kPlaces) {
        SCOPED_TRACE(c.what);
        fresh();
        dw::UISystem& system = dw::UISystem::of(W());
        system.setScreenMatch(dw::ScreenMatch::Expand);
        system.setScreenSize(GetParam().first, GetParam().second);
        dw::GameObject& screen = ui::canvas("screen");
        dw::GameObject& parent =
            c.inWidget ? ui::node("widget", screen, ui::at(dw::Anchor::TopLeft, 100, 100, 300, 200)) : screen;
        dw::GameObject& o = ui::node("placed", parent, c.place);
        W().frame(1.0 / 60);
        const dw::Rect r = o.getComponent<dw::UIRect>()->canvasRect();
        const dw::Vec2 size = system.canvasSize();
        EXPECT_NEAR(r.x, c.x.share * size.x + c.x.pixels, 0.01f);
        EXPECT_NEAR(r.y, c.y.share * size.y + c.y.pixels, 0.01f);
        EXPECT_NEAR(r.w, c.w.share * size.x + c.w.pixels, 0.01f);
        EXPECT_NEAR(r.h, c.h.share * size.y + c.h.pixels, 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, UiKit,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2560, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

class UiKitLook : public gametest::FreshWorld {};

TEST_F(UiKitLook, EveryScreensWidgetsComeOutAlike) {
    dw::GameObject& screen = ui::canvas("screen", 20);
    EXPECT_EQ(screen.layer(), dw::Layers::UI);
    EXPECT_EQ(screen.getComponent<dw::Canvas>()->sortOrder, 20);

    // A text shrinks to half its size rather than overflow, unless it keeps its size.
    const dw::Label& fitting = ui::label("fitting", screen, ui::rect(0, 0, 200, 40), "words", ui::textStyle(30, true));
    EXPECT_TRUE(fitting.bestFit);
    EXPECT_FLOAT_EQ(fitting.bestFitMinSize, 15);
    EXPECT_TRUE(fitting.bold);
    const dw::Label& fixed = ui::text(ui::node("fixed", screen, ui::rect(0, 0, 200, 40)), "0.0m", ui::fixedSize(28));
    EXPECT_FALSE(fixed.bestFit);
    EXPECT_FLOAT_EQ(fixed.fontSize, 28);

    // Pictures let touches through; panels and buttons take them.
    EXPECT_FALSE(ui::picture("picture", screen, ui::rect(0, 0, 10, 10), nullptr).raycastTarget);
    EXPECT_TRUE(ui::panel("panel", screen, ui::rect(0, 0, 10, 10), ui::night).raycastTarget);

    // A flat button's caption is "text", bold, in cream; a sprite button's is "Text".
    dw::Button& flat = ui::flatButton("ok", screen, ui::rect(0, 0, 200, 56), ui::sand, "OK", 28);
    dw::GameObject* caption = flat.gameObject().child("text");
    ASSERT_NE(caption, nullptr);
    const dw::Label& words = *caption->getComponent<dw::Label>();
    EXPECT_EQ(words.text, "OK");
    EXPECT_TRUE(words.bold);
    EXPECT_EQ(words.color, ui::cream);
    EXPECT_TRUE(flat.gameObject().getComponent<dw::Image>()->raycastTarget);
    dw::Button& toned = ui::button("go", screen, ui::at(dw::Anchor::Center, 0, 0, 200, 60), nullptr);
    ui::caption(toned.gameObject(), "Go");
    EXPECT_NE(toned.gameObject().child("Text"), nullptr);
}

} // namespace
