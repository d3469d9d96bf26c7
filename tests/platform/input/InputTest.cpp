/*
 * Injects keys and pointers into Input, steps a World by one frame and checks what the static
 * reads of Input then report. The order matters throughout: inject, call frame(), read, because
 * the assertions look at the state a frame has produced. The fixture gives each test its own World
 * with an InputSystem in it, while the last test leaves that system out to see the reads stay at
 * rest.
 */
#include "platform/input/Input.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"

#include <gtest/gtest.h>

using namespace dw;

namespace {
struct InputFixture : ::testing::Test {
    World world;
    InputFixture() { world.addSystem<InputSystem>(); }
    void frame() { world.frame(1.0 / 60); }
};
} // namespace

TEST_F(InputFixture, KeyEdgesLastOneFrame) {
    Input::injectKey("Space", true); // names are matched without case
    frame();
    EXPECT_TRUE(Input::keyDown("space"));
    EXPECT_TRUE(Input::key("space"));
    // Nothing is injected before this frame: the press edge ends by itself, while the held state
    // stays until a release comes in.
    frame();
    EXPECT_FALSE(Input::keyDown("space"));
    EXPECT_TRUE(Input::key("space"));
    Input::injectKey("space", false);
    frame();
    EXPECT_TRUE(Input::keyUp("space"));
    EXPECT_FALSE(Input::key("space"));
    frame();
    EXPECT_FALSE(Input::keyUp("space"));
}

TEST_F(InputFixture, MovementAxesFollowWasdAndArrows) {
    struct Case {
        std::vector<const char*> held;
        float horizontal, vertical;
    };
    const Case cases[] = {
        {{}, 0, 0},
        {{"w"}, 0, 1},
        {{"s", "a"}, -1, -1},
        {{"right", "up"}, 1, 1},
        {{"a", "d"}, 0, 0},     // opposite keys cancel
        {{"d", "right"}, 1, 0}, // both bindings of one side do not add up
        {{"left shift"}, 0, 0},
    };
    for (auto& c : cases) {
        for (auto* k : c.held) Input::injectKey(k, true);
        frame();
        EXPECT_EQ(Input::axis("Horizontal"), c.horizontal) << testing::PrintToString(c.held);
        EXPECT_EQ(Input::axis("Vertical"), c.vertical) << testing::PrintToString(c.held);
        // Without this release and the frame after it, keys would carry over into the next row: a
        // "w" still held would cancel the "s" of the third row and give 0 instead of -1.
        Input::releaseAll();
        frame();
    }
}

TEST_F(InputFixture, MouseAxesAreThisFramesPointerMovement) {
    // This first move and its frame set the starting point, so that only the later moves are
    // measured.
    Input::injectPointerMove(Vec2(100, 100));
    frame();
    Input::injectPointerMove(Vec2(130, 80));
    // Both moves fall in one frame and add up: x goes from 100 to 150 and reads 5, a tenth per
    // pixel, and y goes from 100 to 60 and reads 4 with its sign turned.
    Input::injectPointerMove(Vec2(150, 60));
    frame();
    EXPECT_FLOAT_EQ(Input::axis("Mouse X"), 5.0f);
    EXPECT_FLOAT_EQ(Input::axis("Mouse Y"), 4.0f); // up the screen is positive
    frame();
    EXPECT_EQ(Input::axis("Mouse X"), 0.0f);
    EXPECT_EQ(Input::pointerPosition(), Vec2(150, 60));
}

TEST_F(InputFixture, PrimaryPointerEdgesIncludingATapWithinOneFrame) {
    Input::injectPointerDown(Vec2(10, 20));
    frame();
    EXPECT_TRUE(Input::pointerDown());
    EXPECT_TRUE(Input::pointerHeld());
    EXPECT_EQ(Input::pointerPosition(), Vec2(10, 20));
    frame();
    EXPECT_FALSE(Input::pointerDown());
    EXPECT_TRUE(Input::pointerHeld());
    Input::injectPointerUp(Vec2(12, 20));
    frame();
    EXPECT_TRUE(Input::pointerUp());
    EXPECT_FALSE(Input::pointerHeld());
    frame();
    EXPECT_FALSE(Input::pointerUp());
    EXPECT_TRUE(Input::pointers().empty());

    // Down and up both arrive before the frame runs, so the two edges must show together.
    Input::injectPointerDown(Vec2(50, 50));
    Input::injectPointerUp(Vec2(50, 50));
    frame();
    EXPECT_TRUE(Input::pointerDown());
    EXPECT_TRUE(Input::pointerUp());
    ASSERT_EQ(Input::pointers().size(), 1u); // still seen this frame, so a control can react to the tap
    EXPECT_TRUE(Input::pointers()[0].wentDown);
}

TEST_F(InputFixture, FirstFingerDownIsThePrimaryPointer) {
    Input::injectPointerDown(Vec2(100, 600), 7);
    frame();
    Input::injectPointerDown(Vec2(1000, 300), 8);
    // Finger 8 lands and moves before its first frame. Its delta counts from where it landed, 1100
    // - 1000 = 100, and its phase is still Began.
    Input::injectPointerMove(Vec2(1100, 300), 8);
    frame();
    EXPECT_FALSE(Input::pointerDown());
    EXPECT_EQ(Input::pointerPosition(), Vec2(100, 600));
    EXPECT_EQ(Input::axis("Mouse X"), 0.0f);
    ASSERT_EQ(Input::touches().size(), 2u);
    EXPECT_EQ(Input::pointer(8)->delta, Vec2(100, 0));
    EXPECT_EQ(Input::pointer(8)->phase, TouchPhase::Began);

    Input::injectPointerUp(Vec2(100, 600), 7);
    frame();
    frame();
    Input::injectPointerDown(Vec2(640, 360), 9);
    frame();
    EXPECT_TRUE(Input::pointerDown()); // the primary is free again: the next finger takes it
    EXPECT_EQ(Input::pointerPosition(), Vec2(640, 360));
}

TEST_F(InputFixture, APointerClaimedByOneControlIsRefusedToAnother) {
    int joystick = 0, lookArea = 0;
    Input::injectPointerDown(Vec2(100, 600));
    frame();
    EXPECT_TRUE(Input::claim(Input::kMouse, &joystick));
    // The holder may claim again and still gets true; the two ints only lend their addresses as
    // distinct owners.
    EXPECT_TRUE(Input::claim(Input::kMouse, &joystick));
    EXPECT_FALSE(Input::claim(Input::kMouse, &lookArea));
    EXPECT_FALSE(Input::claim(42, &lookArea)); // no such pointer
}

TEST_F(InputFixture, FocusLossLetsGoOfEverything) {
    Input::injectKey("w", true);
    Input::injectPointerDown(Vec2(5, 5));
    frame();
    // The release shows up in the next frame as ordinary up edges, so code waiting for a key or
    // pointer to lift still hears of it.
    Input::releaseAll();
    frame();
    EXPECT_FALSE(Input::key("w"));
    EXPECT_TRUE(Input::keyUp("w"));
    EXPECT_TRUE(Input::pointerUp());
    EXPECT_FALSE(Input::pointerHeld());
}

// A plain TEST, since the fixture would add the InputSystem.
TEST(InputWithoutSystem, ReadsAreQuietAndInjectionIsReportedOnce) {
    World world;
    // Clearing first keeps earlier lines out of the count; the two injections may then add one
    // line at most between them.
    Log::clear();
    Input::injectKey("w", true);
    Input::injectPointerDown(Vec2(1, 1));
    world.frame(1.0 / 60);
    EXPECT_FALSE(Input::key("w"));
    EXPECT_FALSE(Input::pointerDown());
    EXPECT_EQ(Input::axis("Horizontal"), 0.0f);
    EXPECT_LE(Log::lines().size(), 1u);
}
