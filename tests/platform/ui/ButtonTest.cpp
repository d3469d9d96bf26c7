/*
 * Drives buttons through pointer calls and through click(), then checks which messages reached a
 * Recorder and in what order. Helpers put a Button on an Image and wire its click, down and up to
 * a listener object. A touch starts with pointerDown, which picks and captures a target, and ends
 * with pointerUp, which releases it, so the expectations depend on the order of the pointer calls
 * before them. A table covers the states that stop a press; single tests cover overlap, several
 * fingers, copies and colour.
 */
#include "UIFixture.h"
#include "platform/ui/CanvasGroup.h"

namespace uitest {
namespace {

class ButtonTest : public UIFixture {
protected:
    // A 200x100 button at the top-left of `parent` whose click, down and up reach `rec`.
    dw::Button& button(dw::GameObject& parent, const std::string& name, Vec2 pos, Recorder& rec) {
        // The Image gives the button its touch area as well as its look: the table below shows
        // that switching the Image off, or its raycastTarget, stops the press.
        auto& img = image(parent, name, Anchor::TopLeft, pos, {200, 100});
        auto& b = img.gameObject().addComponent<dw::Button>();
        b.addClick(rec.gameObject(), "hit").addPointerDown(rec.gameObject(), "down");
        b.addPointerUp(rec.gameObject(), "up");
        return b;
    }
    Recorder& recorder(const std::string& name = "listener") {
        return world.createObject(name).addComponent<Recorder>();
    }
    // Press and release at one point with the default finger, so a working button reports down, up
    // and hit: three calls.
    void tap(Vec2 p) {
        ui.pointerDown(p);
        ui.pointerUp(p);
    }
};

// One row of the press table: setup changes a working button or its panel, then the test compares
// both results. The two flags are separate because a button can refuse a press and still keep the
// touch from the world behind it.
struct PressCase {
    const char* what;
    std::function<void(dw::Button&, dw::GameObject& panel)> setup;
    bool fires;
    bool uiTakesTheTouch;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from the fixture.
class ButtonPress : public ButtonTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(ButtonPress, FiresOnlyWhenShownInteractableAndTakingTouches) {
    const PressCase& c = GetParam();
    auto& rec = recorder();
    auto& panel = node(canvas(), "panel", Anchor::TopLeft, {0, 0}, {400, 400});
    auto& b = button(panel, "button", {50, 50}, rec);
    // Runs after the button is fully wired, so each row differs from the working case by its one
    // change.
    c.setup(b, panel);
    const std::vector<std::string> all{"down", "up", "hit"};
    const std::vector<std::string> nothing;

    // The button spans x 50 to 250 and y 50 to 150, so this point is its centre.
    EXPECT_EQ(ui.pointerDown({150, 100}), c.uiTakesTheTouch);
    ui.pointerUp({150, 100});
    EXPECT_EQ(rec.calls, c.fires ? all : nothing) << "tapped";

    // Without this the calls of the tap would be counted again. click() must send the same three
    // messages as a tap, in the same order, and obey the same conditions.
    rec.calls.clear();
    EXPECT_EQ(b.click(), c.fires);
    EXPECT_EQ(rec.calls, c.fires ? all : nothing) << "click()";
}

// Rows with false, true swallow the touch without firing: the Image is still hit although the
// Button refuses. Rows with false, false have nothing left to hit. The first field becomes part of
// the test name, so it must be unique and use just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, ButtonPress,
    ::testing::Values(
        PressCase{"shown_and_ready", [](dw::Button&, dw::GameObject&) {}, true, true},
        PressCase{"object_hidden", [](dw::Button& b, dw::GameObject&) { b.gameObject().setActive(false); }, false,
                  false},
        PressCase{"parent_hidden", [](dw::Button&, dw::GameObject& p) { p.setActive(false); }, false, false},
        PressCase{"not_interactable", [](dw::Button& b, dw::GameObject&) { b.interactable = false; }, false, true},
        PressCase{
            "image_ignores_touches",
            [](dw::Button& b, dw::GameObject&) { b.gameObject().getComponent<dw::Image>()->raycastTarget = false; },
            false, false},
        PressCase{"image_disabled",
                  [](dw::Button& b, dw::GameObject&) { b.gameObject().getComponent<dw::Image>()->setEnabled(false); },
                  false, false},
        PressCase{"button_disabled", [](dw::Button& b, dw::GameObject&) { b.setEnabled(false); }, false, true},
        PressCase{"group_above_not_interactable",
                  [](dw::Button&, dw::GameObject& p) { p.addComponent<dw::CanvasGroup>().interactable = false; }, false,
                  true},
        PressCase{"group_above_lets_touches_through",
                  [](dw::Button&, dw::GameObject& p) { p.addComponent<dw::CanvasGroup>().blocksRaycasts = false; },
                  false, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ButtonTest, TheTopmostWidgetTakesTheTouch) {
    auto& below = recorder("below");
    auto& above = recorder("above");
    auto& c = canvas();
    button(c, "first", {0, 0}, below);
    button(c, "second", {100, 0}, above); // a later sibling is drawn over the earlier one
    // The buttons overlap from x 100 to 200, so x 150 lies in both and x 50, tapped next, lies in
    // the first alone.
    tap({150, 50});
    EXPECT_TRUE(below.calls.empty());
    EXPECT_EQ(above.calls.size(), 3u);
    tap({50, 50});
    EXPECT_EQ(below.calls.size(), 3u);

    // A plain panel over a button blocks it, unless it lets touches through.
    below.calls.clear();
    auto& cover = image(c, "cover", Anchor::TopLeft, {0, 0}, {80, 80});
    // The 80x80 cover has no Button, yet pointerDown returns true: the touch is used up and does
    // not fall through to the button below.
    EXPECT_TRUE(ui.pointerDown({50, 50}));
    ui.pointerUp({50, 50});
    EXPECT_TRUE(below.calls.empty());
    cover.raycastTarget = false;
    tap({50, 50});
    EXPECT_EQ(below.calls.size(), 3u);
}

TEST_F(ButtonTest, AHigherSortOrderCanvasCoversOneMadeLater) {
    auto& front = recorder("front");
    auto& back = recorder("back");
    // The popup is made first with order 5 and the hud second with order 0, so creation order
    // alone would give the opposite result.
    button(canvas(5, "popup"), "ok", {0, 0}, front);
    button(canvas(0, "hud"), "throw", {0, 0}, back);
    tap({50, 50});
    EXPECT_EQ(front.calls.size(), 3u);
    EXPECT_TRUE(back.calls.empty());
}

TEST_F(ButtonTest, TheTouchOfAChildGoesToTheButtonAboveIt) {
    auto& rec = recorder();
    auto& b = button(canvas(), "slot", {0, 0}, rec);
    // The icon covers x 80 to 120 and y 30 to 70, so the tap at its centre hits the icon first and
    // has to be passed up to its parent.
    image(b.gameObject(), "icon", Anchor::Center, {0, 0}, {40, 40});
    tap({100, 50});
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"down", "up", "hit"}));
}

TEST_F(ButtonTest, ClickNeedsTheReleaseOverTheButtonThatWasPressed) {
    auto& a = recorder("a");
    auto& b = recorder("b");
    auto& c = canvas();
    button(c, "left", {0, 0}, a);
    button(c, "right", {300, 0}, b);
    ui.pointerDown({50, 50});
    EXPECT_TRUE(ui.capturedPointer());
    // The move is still reported as the UI's over the other button, because the capture made by
    // the press holds until the release.
    EXPECT_TRUE(ui.pointerMove({350, 50}));
    ui.pointerUp({350, 50});
    // The pressed button gets its up even when the finger has left it, so a held state can end;
    // just the hit is withheld.
    EXPECT_EQ(a.calls, (std::vector<std::string>{"down", "up"}));
    EXPECT_TRUE(b.calls.empty());
    EXPECT_FALSE(ui.capturedPointer());
    EXPECT_FALSE(ui.pointerUp({50, 50})) << "an up with no down is not the UI's";
}

TEST_F(ButtonTest, TouchesOffTheUIAreLeftToTheWorld) {
    auto& rec = recorder();
    button(canvas(), "b", {0, 0}, rec);
    EXPECT_TRUE(ui.pointerOverUI({10, 10}));
    EXPECT_FALSE(ui.pointerOverUI({600, 400}));
    EXPECT_FALSE(ui.pointerDown({600, 400}));
    EXPECT_FALSE(ui.capturedPointer());
    // A touch that began off the UI stays with the world, even when it later moves or is released
    // over the button at {10, 10}.
    EXPECT_FALSE(ui.pointerMove({10, 10}));
    EXPECT_FALSE(ui.pointerUp({10, 10}));
    EXPECT_TRUE(rec.calls.empty());
}

TEST_F(ButtonTest, EachFingerPressesItsOwnButton) {
    auto& hold = recorder("hold");
    auto& jump = recorder("jump");
    auto& c = canvas();
    button(c, "throw", {0, 0}, hold);
    button(c, "jump", {300, 0}, jump);
    // The second argument is the finger's id. Captures are kept per id, so releasing finger 1 must
    // leave the press of finger 0 intact.
    ui.pointerDown({50, 50}, 0);
    ui.pointerDown({350, 50}, 1);
    ui.pointerUp({350, 50}, 1);
    EXPECT_EQ(jump.calls, (std::vector<std::string>{"down", "up", "hit"}));
    EXPECT_EQ(hold.calls, (std::vector<std::string>{"down"}));
    EXPECT_TRUE(ui.capturedPointer(0));
    EXPECT_FALSE(ui.capturedPointer(1));
    ui.pointerUp({50, 50}, 0);
    EXPECT_EQ(hold.calls, (std::vector<std::string>{"down", "up", "hit"}));
}

TEST_F(ButtonTest, ActionsCarryTheirArgumentAndAGoneTargetIsLoggedAndSkipped) {
    auto& rec = recorder();
    auto& gone = world.createObject("gone");
    auto& img = image(canvas(), "lang", Anchor::TopLeft, {0, 0}, {100, 100});
    auto& b = img.gameObject().addComponent<dw::Button>();
    b.addClick(gone, "hit").addClick(rec.gameObject(), "pick", 5);
    // The target goes after it was bound, so the click meets a dead target first and must still
    // run the second action. The argument 5 is recorded as the suffix in pick5.
    world.destroyImmediate(gone);
    EXPECT_TRUE(b.click());
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"pick5"}));
    // ASSERT rather than EXPECT, since the next line indexes the first entry and needs it to
    // exist.
    ASSERT_EQ(dw::Log::lines().size(), 1u);
    EXPECT_NE(dw::Log::lines()[0].find("gone"), std::string::npos);
}

TEST_F(ButtonTest, ACopiedButtonTargetsTheCopyOfItsTemplatesObjects) {
    auto& c = canvas();
    auto& slot = image(c, "slot", Anchor::TopLeft, {0, 0}, {100, 100}).gameObject();
    // The target sits inside the subtree that is copied, so the copy's action has to be redirected
    // to its own counter. Otherwise a click on the copy would reach the template.
    auto& own = world.createObject("counter", &slot).addComponent<Recorder>();
    slot.addComponent<dw::Button>().addClick(own.gameObject(), "hit");
    auto& copy = world.instantiate(slot, &c);
    EXPECT_TRUE(copy.getComponent<dw::Button>()->click());
    EXPECT_TRUE(own.calls.empty());
    EXPECT_EQ(copy.child("counter")->getComponent<Recorder>()->calls, (std::vector<std::string>{"hit"}));
}

TEST_F(ButtonTest, ANonInteractableButtonShowsItsDisabledColour) {
    auto& rec = recorder();
    auto& b = button(canvas(), "craft", {0, 0}, rec);
    b.disabledColor = {0.5f, 0.5f, 0.5f, 0.5f};
    // Builds a new draw list on each call, so a change to the button shows. This button's Image is
    // the sole thing drawn, which makes vertex 0 its corner.
    auto vertexColour = [&] { return ui.buildDrawList().vertices.at(0).color; };
    EXPECT_EQ(vertexColour(), dw::Color::white());
    b.interactable = false;
    EXPECT_EQ(vertexColour(), dw::Color(0.5f, 0.5f, 0.5f, 0.5f));
}

} // namespace
} // namespace uitest
