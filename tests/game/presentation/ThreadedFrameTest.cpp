// A window that submits its GL on a render thread draws the very picture the
// main thread would, and once its uploads are made it never makes the main
// thread wait for the render thread in the middle of a frame.
#include "game/presentation/Showcase.h"
#include "platform/core/Random.h"
#include "platform/render/Quality.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/WindowBackend.h"
#include "platform/ui/DrawList.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace dw;

namespace {

struct Drawn {
    bool opened = false;
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    long waitsInSteadyFrames = -1;
};

// A small hidden window without vsync, its GL on a render thread or not.
WindowBackend::Options smallHiddenWindow(bool threaded) {
    WindowBackend::Options o;
    o.width = 320;
    o.height = 180;
    o.hidden = true;
    o.vsync = false;
    o.renderThread = threaded;
    return o;
}

Drawn drawShowcase(bool threaded) {
    Drawn d;
    WindowBackend::Options o = smallHiddenWindow(threaded);
    WindowBackend backend(o);
    {
#if defined(__SANITIZE_ADDRESS__)
        __lsan::ScopedDisabler driverAllocations; // Mesa's one-time allocations, not ours
#endif
        d.opened = backend.open();
        if (d.opened) backend.renderer()->scene().compileAll(); // programs compile at their first draw
    }
    if (!d.opened) return d;
    EXPECT_EQ(backend.rendersOnItsOwnThread(), threaded);
    Random::seed(3);
    Quality::reset();
    RenderSettings::reset();
    // A HUD too: its draw list is rebuilt (here: changed) every frame while the last one is drawn.
    UIDrawList ui;
    ui.canvasSize = {320, 180};
    backend.setUISource([&ui] { return &ui; });
    auto panel = [&ui](float x) {
        ui.vertices.clear();
        ui.indices = {0, 1, 2, 0, 2, 3};
        const Color c{0.9f, 0.2f, 0.1f, 0.8f};
        ui.vertices = {
            {{x, 10}, {0, 0}, c}, {{x + 40, 10}, {1, 0}, c}, {{x + 40, 40}, {1, 1}, c}, {{x, 40}, {0, 1}, c}};
        ui.commands.assign(1, UIDrawCmd{});
        ui.commands[0].indexCount = 6;
    };
    {
        World world;
        world.setBackend(&backend);
        game::Showcase::build(world, 24);
        for (int i = 0; i < 3; ++i) {
            panel(10 + float(i) * 20);
            world.frame(1.0 / 60);
        }
        const long before = backend.renderThread().calls();
        for (int i = 3; i < 8; ++i) {
            panel(10 + float(i) * 20);
            world.frame(1.0 / 60);
        }
        d.waitsInSteadyFrames = backend.renderThread().calls() - before;
        backend.renderer()->readFrame(d.rgba, d.width, d.height);
    }
    Quality::reset();
    RenderSettings::reset();
    return d;
}

TEST(ThreadedFrame, DrawsWhatTheMainThreadWouldAndNeverWaitsOnceWarm) {
    const Drawn direct = drawShowcase(false);
    if (!direct.opened) GTEST_SKIP() << "no OpenGL context could be made; try xvfb-run -a";
    const Drawn threaded = drawShowcase(true);
    ASSERT_TRUE(threaded.opened);
    ASSERT_EQ(threaded.width, direct.width);
    ASSERT_EQ(threaded.height, direct.height);
    ASSERT_EQ(threaded.rgba.size(), direct.rgba.size());
    std::size_t lit = 0;
    for (std::size_t i = 0; i + 3 < direct.rgba.size(); i += 4) lit += direct.rgba[i + 2] > direct.rgba[i] + 40;
    EXPECT_GT(lit, direct.rgba.size() / 8) << "a picture of a blue sky and sea, not an empty frame";
    std::size_t differing = 0;
    for (std::size_t i = 0; i < direct.rgba.size(); ++i) differing += threaded.rgba[i] != direct.rgba[i];
    EXPECT_EQ(differing, 0u) << "the same scene, the same frames, the same picture";
    EXPECT_EQ(threaded.waitsInSteadyFrames, 0) << "every upload and lookup was made in the first frames";
}

// A UI-only screen on the game's window: a bar fills for a few frames (drawn again where it
// grew), then stands still (shown again, not drawn). The render thread's picture is the one
// every frame drawn whole on the main thread makes.
Drawn drawFillingBar(bool threaded, bool reuse, long& reused) {
    Drawn d;
    WindowBackend::Options o = smallHiddenWindow(threaded);
    o.reuseStillFrames = reuse;
    WindowBackend backend(o);
    {
#if defined(__SANITIZE_ADDRESS__)
        __lsan::ScopedDisabler driverAllocations;
#endif
        d.opened = backend.open();
        if (d.opened) backend.renderer()->scene().compileAll();
    }
    if (!d.opened) return d;
    UIDrawList ui;
    ui.canvasSize = {320, 180};
    ui.indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    ui.commands.assign(1, UIDrawCmd{});
    ui.commands[0].indexCount = 12;
    ui.overlays.push_back({nullptr, {0, 0, 0.2f, 0.3f}});
    backend.setUISource([&ui] { return &ui; });
    World world;
    world.setBackend(&backend);
    for (int i = 0; i < 8; ++i) {
        const Color back{0.1f, 0.3f, 0.5f, 1}, bar{0.9f, 0.8f, 0.1f, 0.7f};
        const float x = 20 + float(std::min(i, 4)) * 50;
        ui.vertices = {{{0, 0}, {0, 0}, back},   {{320, 0}, {1, 0}, back}, {{320, 180}, {1, 1}, back},
                       {{0, 180}, {0, 1}, back}, {{10, 80}, {0, 0}, bar},  {{x, 80}, {1, 0}, bar},
                       {{x, 100}, {1, 1}, bar},  {{10, 100}, {0, 1}, bar}};
        world.frame(1.0 / 60);
    }
    backend.finish();
    reused = backend.renderer()->framesReused();
    backend.renderer()->readFrame(d.rgba, d.width, d.height);
    return d;
}

TEST(ThreadedFrame, AStillScreenIsShownAgainAndAPartDrawnAgainMatchesAWholeFrame) {
    long reused = 0;
    const Drawn whole = drawFillingBar(false, false, reused);
    if (!whole.opened) GTEST_SKIP() << "no OpenGL context could be made; try xvfb-run -a";
    EXPECT_EQ(reused, 0) << "off, every frame is drawn";
    for (bool threaded : {false, true}) {
        SCOPED_TRACE(threaded ? "on a render thread" : "on the main thread");
        const Drawn kept = drawFillingBar(threaded, true, reused);
        ASSERT_TRUE(kept.opened);
        EXPECT_EQ(reused, 3) << "the frames after the bar stopped";
        EXPECT_EQ(kept.rgba, whole.rgba);
    }
}

} // namespace
