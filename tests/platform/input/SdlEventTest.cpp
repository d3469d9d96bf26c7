/*
 * Fills in SDL events by hand, passes them straight to Input::handleSdlEvent and checks the result
 * through the reads of Input after a frame. The fixture's window mapping halves window pixels into
 * canvas pixels.
 */
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using namespace dw;

namespace {
struct SdlFixture : ::testing::Test {
    World world;
    SdlFixture() {
        world.addSystem<InputSystem>();
        // A 2560x1440 window showing the 1280x720 canvas.
        Input::setWindowMapping(Vec2(2560, 1440), 0.5f);
    }
    void frame() { world.frame(1.0 / 60); }
    // Zeroing the event first leaves the fields not set here at 0.
    static SDL_Event key(SDL_Keycode sym, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    }
    // A `which` of SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch; the default 0
    // passes as a real mouse.
    static SDL_Event mouseButton(bool down, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
};
} // namespace

TEST_F(SdlFixture, KeysArriveByTheirLowerCaseNames) {
    struct Case {
        SDL_Keycode sym;
        const char* name;
    };
    const Case cases[] = {{SDLK_w, "w"},   {SDLK_SPACE, "space"}, {SDLK_ESCAPE, "escape"}, {SDLK_LSHIFT, "left shift"},
                          {SDLK_UP, "up"}, {SDLK_j, "j"}};
    for (auto& c : cases) {
        Input::handleSdlEvent(key(c.sym, true));
        frame();
        EXPECT_TRUE(Input::keyDown(c.name)) << c.name;
        Input::handleSdlEvent(key(c.sym, false));
        frame();
        EXPECT_TRUE(Input::keyUp(c.name)) << c.name;
    }
}

TEST_F(SdlFixture, KeyRepeatIsNotASecondPress) {
    Input::handleSdlEvent(key(SDLK_SPACE, true));
    frame();
    // SDL sends further key-down events with `repeat` set while a key is held. The first press
    // edge is over by this frame, so a keyDown here could come only from the repeat.
    Input::handleSdlEvent(key(SDLK_SPACE, true, true));
    frame();
    EXPECT_FALSE(Input::keyDown("space"));
    EXPECT_TRUE(Input::key("space"));
}

TEST_F(SdlFixture, WindowPixelsAndFingersBecomeCanvasPixels) {
    // 1280 and 720 times the scale 0.5 give 640 and 360.
    Input::handleSdlEvent(mouseButton(true, 1280, 720));
    frame();
    EXPECT_EQ(Input::pointerPosition(), Vec2(640, 360));
    Input::handleSdlEvent(mouseButton(false, 1280, 720));
    frame();

    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 3;
    // SDL gives finger positions as fractions of the window, so they need its size as well as the
    // scale: 0.25 * 2560 * 0.5 = 320 and 0.5 * 1440 * 0.5 = 360.
    f.tfinger.x = 0.25f;
    f.tfinger.y = 0.5f;
    Input::handleSdlEvent(f);
    frame();
    ASSERT_EQ(Input::touches().size(), 1u);
    EXPECT_EQ(Input::touches()[0].position, Vec2(320, 360));
}

TEST_F(SdlFixture, MouseCopiesOfTouchesAreNotCountedTwice) {
    // Only the mouse copy is sent, without its finger event, so no pointer at all may appear.
    Input::handleSdlEvent(mouseButton(true, 100, 100, SDL_TOUCH_MOUSEID));
    frame();
    EXPECT_FALSE(Input::pointerDown());
    EXPECT_TRUE(Input::pointers().empty());
}

TEST_F(SdlFixture, LosingFocusReleasesHeldKeys) {
    Input::handleSdlEvent(key(SDLK_d, true));
    frame();
    // No key-up for "d" follows, so the focus event alone has to let the key go and bring the axis
    // back to 0.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Input::handleSdlEvent(e);
    frame();
    EXPECT_FALSE(Input::key("d"));
    EXPECT_EQ(Input::axis("Horizontal"), 0.0f);
}
