// The window's own duties: events to the app, quitting, real frame time, and
// cameras that draw into textures every frame, pacing to the display.
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "tests/platform/render/GlFixture.h"

#include <SDL2/SDL.h>

using namespace dw;
using namespace dw::test;

namespace {

using Window = GlSuite<480, 270>;

TEST_F(Window, HandsEveryEventToTheAppAndQuitsWhenClosed) {
    std::vector<Uint32> seen;
    backend().setEventHandler([&](const SDL_Event& e) { seen.push_back(e.type); });
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    // The event waits in SDL's queue until the next frame hands it on. The checks search the list
    // instead of comparing it whole, since the window can raise events of its own.
    SDL_PushEvent(&key);
    world().frame();
    EXPECT_NE(std::find(seen.begin(), seen.end(), Uint32(SDL_KEYDOWN)), seen.end());
    EXPECT_FALSE(world().quitRequested());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    world().frame();
    EXPECT_TRUE(world().quitRequested());
    EXPECT_NE(std::find(seen.begin(), seen.end(), Uint32(SDL_QUIT)), seen.end()) << "the app hears of it too";
    // The handler refers to a local vector, so it is removed before that vector goes out of scope.
    backend().setEventHandler({});
}

TEST_F(Window, MeasuresRealFrameTimeAndReportsItsSize) {
    // This result is thrown away: the call only marks the start, so that the next one measures the
    // delay alone. The lower bound sits 5 ms under the delay to leave room for timer error.
    backend().frameSeconds();
    SDL_Delay(40);
    double dt = backend().frameSeconds();
    EXPECT_GE(dt, 0.035);
    EXPECT_LT(dt, 1.0);
    EXPECT_EQ(backend().drawableWidth(), 480);
    EXPECT_EQ(backend().drawableHeight(), 270);
    EXPECT_EQ(Display::width(), 480) << "cameras take their aspect from the window";
}

TEST_F(Window, NeverDrawsMoreFramesThanTheDisplayShows) {
    // This window's swap does not wait (no vsync): the pacing does, a display frame each.
    const double frame = backend().displayFrameSeconds();
    ASSERT_GT(frame, 0.0);
    ASSERT_LE(frame, 1.0 / 23);
    constexpr int kFrames = 12;
    backend().paceToDisplay(); // the first call only marks the start
    const Uint64 start = SDL_GetPerformanceCounter();
    for (int i = 0; i < kFrames; ++i) {
        world().frame(1.0 / 60);
        backend().paceToDisplay();
    }
    const double took = double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
    EXPECT_GE(took, kFrames * (frame - 0.001));

    // A frame that already took longer than the display's is not held back further.
    SDL_Delay(Uint32(frame * 2000));
    const Uint64 late = SDL_GetPerformanceCounter();
    backend().paceToDisplay();
    EXPECT_LT(double(SDL_GetPerformanceCounter() - late) / double(SDL_GetPerformanceFrequency()), frame * 0.5);
}

TEST_F(Window, EnabledCamerasWithATargetDrawIntoItEveryFrame) {
    auto& o = world().createObject("Security camera");
    Camera& c = o.addComponent<Camera>();
    c.targetTexture = std::make_shared<RenderTarget>(128, 128, 16, "monitor");
    frame(3);
    EXPECT_EQ(c.targetTexture->renderCount(), 3u);
    // No main camera exists here, so the three draws above did not depend on one.
    EXPECT_EQ(Camera::main(), nullptr);
    c.setEnabled(false);
    frame(2);
    EXPECT_EQ(c.targetTexture->renderCount(), 3u) << "a disabled camera draws only when told to";
    EXPECT_EQ(glError(), GLenum(GL_NO_ERROR));
}

} // namespace
