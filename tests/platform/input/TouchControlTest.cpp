#include "platform/input/TouchControl.h"

#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIRect.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace dw;

namespace {

// A play screen: the stick bottom-left, the look area over the right half,
// and a button (the hook's throw button) lying on the look area.
struct ControlsFixture : ::testing::Test {
    World world;
    GameObject& canvas = world.createObject("canvasMain");
    Joystick* stick = nullptr;
    LookArea* look = nullptr;
    Rect button{1100, 500, 120, 120};

    ControlsFixture() {
        world.addSystem<InputSystem>();
        canvas.addComponent<Canvas>();
        auto& s = widget("joystick", {0, 420}, {300, 300});
        s.addComponent<Image>();
        stick = &s.addComponent<Joystick>();
        auto& l = widget("lookarea", {640, 0}, {640, 720});
        look = &l.addComponent<LookArea>();
        auto& b = widget("throw", button.min(), button.size());
        b.addComponent<Image>();
        b.addComponent<Button>();
        frame();
    }
    GameObject& widget(const char* name, Vec2 topLeft, Vec2 size) {
        auto& o = world.createObject(name, &canvas);
        o.addComponent<UIRect>().anchored(Anchor::TopLeft, topLeft, size);
        return o;
    }
    void frame() { world.frame(1.0 / 60); }
    // Down at `from`, one frame, then moved to `to`.
    void drag(Vec2 from, Vec2 to, int id = Input::kMouse) {
        Input::injectPointerDown(from, id);
        frame();
        Input::injectPointerMove(to, id);
        frame();
    }
};

// What a dragged element heard, one letter an event: B begin, D drag, E end.
class DragLog : public Component {
    DW_OPERATIONS(DragLog, DW_OP(OnBeginDrag), DW_OP(OnDrag), DW_OP(OnEndDrag))
public:
    std::string heard;
    void OnBeginDrag() { heard += 'B'; }
    void OnDrag() { heard += 'D'; }
    void OnEndDrag() { heard += 'E'; }
};

void expectVec(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
}

} // namespace

TEST_F(ControlsFixture, JoystickGivesTheDragFromItsCentre) {
    const Vec2 c(150, 570); // the stick's centre; full deflection at 150 px
    struct Case {
        const char* what;
        Vec2 from, to, value;
    };
    const Case cases[] = {
        {"held still", c, c, {0, 0}},
        {"full right", c, c + Vec2(150, 0), {1, 0}},
        {"half up the screen is half forwards", c, c + Vec2(0, -75), {0, 0.5f}},
        {"down and left", c, c + Vec2(-75, 75), {-0.5f, -0.5f}},
        {"far past the rim stays at length 1", c, c + Vec2(600, -600), {0.7071f, 0.7071f}},
        {"inside the dead zone", c, c + Vec2(3, 2), {0, 0}},
        {"landing off centre counts from the centre", c + Vec2(100, 0), c + Vec2(100, 0), {0.6667f, 0}},
        {"landing outside the stick", Vec2(400, 570), c, {0, 0}},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.what);
        drag(k.from, k.to);
        expectVec(stick->value(), k.value);
        Input::injectPointerUp(k.to);
        frame();
        expectVec(stick->value(), {0, 0}); // lifting lets the stick go back
    }
}

TEST_F(ControlsFixture, APointerTheUITookDoesNotTurnTheLookArea) {
    drag(button.center(), button.center() + Vec2(-200, -100));
    EXPECT_TRUE(Input::pointer(Input::kMouse)->takenByUI);
    expectVec(look->lookDelta(), {0, 0});
    EXPECT_FALSE(look->active());
    Input::injectPointerUp(button.center() + Vec2(-200, -100));
    frame();

    // The same drag starting on open sea does turn it: right and down are positive.
    drag(Vec2(900, 300), Vec2(940, 290));
    expectVec(look->lookDelta(), Vec2(40, -10) * look->sensitivity);
    frame();
    expectVec(look->lookDelta(), {0, 0}); // a held, still finger turns nothing
}

TEST_F(ControlsFixture, JoystickTakesATouchOnItsOwnImage) {
    // The stick's base image takes touches, so the UI holds the pointer, but for the stick itself.
    drag(Vec2(150, 570), Vec2(300, 570));
    EXPECT_TRUE(Input::pointer(Input::kMouse)->takenByUI);
    expectVec(stick->value(), {1, 0});
}

TEST_F(ControlsFixture, TwoFingersDriveTheStickAndTheLookAreaAtOnce) {
    Input::injectPointerDown(Vec2(150, 570), 1);
    Input::injectPointerDown(Vec2(900, 360), 2);
    frame();
    Input::injectPointerMove(Vec2(150, 420), 1);
    Input::injectPointerMove(Vec2(910, 360), 2);
    frame();
    expectVec(stick->value(), {0, 1});
    expectVec(look->lookDelta(), Vec2(10, 0) * look->sensitivity);

    // A finger that slides from the look area onto the stick stays the look area's.
    Input::injectPointerUp(Vec2(150, 420), 1);
    frame();
    Input::injectPointerMove(Vec2(200, 570), 2);
    frame();
    expectVec(stick->value(), {0, 0});
    EXPECT_TRUE(look->active());
}

TEST_F(ControlsFixture, ASwitchedOffStickLetsGoAndIgnoresTouches) {
    drag(Vec2(150, 570), Vec2(300, 570));
    stick->setEnabled(false);
    frame();
    expectVec(stick->value(), {0, 0});
    Input::injectPointerUp(Vec2(300, 570));
    frame();
    drag(Vec2(150, 570), Vec2(150, 420));
    expectVec(stick->value(), {0, 0});
}

TEST_F(ControlsFixture, JumpButtonIsPressedForExactlyTheFrameOfTheTouch) {
    auto& j = widget("jump", {1100, 300}, {120, 120});
    j.addComponent<Image>(); // over the look area: its image keeps the touch from turning the view
    auto& jump = j.addComponent<JumpButton>();
    frame();
    Input::injectPointerDown(Vec2(1160, 360), 5);
    Input::injectPointerUp(Vec2(1160, 360), 5); // a quick tap inside one frame still jumps
    frame();
    EXPECT_TRUE(jump.pressed());
    expectVec(look->lookDelta(), {0, 0});
    frame();
    EXPECT_FALSE(jump.pressed());
    EXPECT_FALSE(jump.held());

    jump.press(); // as a UI button reaches it by name
    EXPECT_TRUE(jump.pressed());
    frame();
    EXPECT_FALSE(jump.pressed());
}

TEST_F(ControlsFixture, ADraggedElementHearsItsDragFromBeginningToEnd) {
    struct Step {
        enum Kind { Down, Move, Still, Up, SwitchOff } kind;
        Vec2 at;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        const char* heard;
    } cases[] = {
        {"a drag over two frames",
         {{Step::Down, {520, 120}}, {Step::Move, {560, 150}}, {Step::Move, {600, 190}}, {Step::Up, {600, 190}}},
         "BDDE"},
        {"held still, then let go", {{Step::Down, {520, 120}}, {Step::Still, {}}, {Step::Up, {520, 120}}}, "BE"},
        {"a touch beside it", {{Step::Down, {700, 400}}, {Step::Move, {720, 420}}, {Step::Up, {720, 420}}}, ""},
        {"switched off mid-drag",
         {{Step::Down, {520, 120}},
          {Step::Move, {560, 150}},
          {Step::SwitchOff, {}},
          {Step::Move, {600, 190}},
          {Step::Up, {600, 190}}},
         "BDE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& o = widget("plank", {480, 80}, {80, 80});
        o.addComponent<Image>();
        auto& drag = o.addComponent<DragEvents>();
        auto& log = o.addComponent<DragLog>();
        frame();
        for (const Step& s : c.steps) {
            if (s.kind == Step::Down) Input::injectPointerDown(s.at);
            if (s.kind == Step::Move) Input::injectPointerMove(s.at);
            if (s.kind == Step::Up) Input::injectPointerUp(s.at);
            if (s.kind == Step::SwitchOff) drag.setEnabled(false);
            frame();
        }
        EXPECT_EQ(log.heard, c.heard);
        EXPECT_FALSE(drag.dragging());
        world.destroyImmediate(o);
    }
}
